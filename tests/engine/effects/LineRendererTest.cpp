/*
 * Checks a line's points: resizing, access by index with errors logged for bad indices, and
 * conversion to world space.
 */
#include "engine/effects/LineRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

TEST(LineRendererTest, KeepsItsPointsAndReportsBadIndices) {
    Runtime runtime;
    LineRenderer* line = GameObject::Create("Trace")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 0, 5});
    // Point 0 was never set, so it shows that new points start at the origin.
    EXPECT_EQ(line->Positions(), (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 5}}));

    // Starts capturing here so that the log holds just the two bad calls, in call order.
    LogCapture log;
    line->SetPosition(2, {1, 1, 1});
    EXPECT_EQ(line->GetPosition(-1), glm::vec3(0.0f));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"LineRenderer on \"Trace\": no point 2 of 2",
                                        "LineRenderer on \"Trace\": no point -1 of 2"}));
    // A negative count must end as 0, not wrap to a huge size.
    line->SetPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST(LineRendererTest, LocalPointsFollowTheObject) {
    Runtime runtime;
    LineRenderer* line = GameObject::Create("Trace")->AddComponent<LineRenderer>();
    const std::vector<glm::vec3> points = {{0, 0, 0}, {0, 0, 1}};
    line->SetPositions(points);
    line->transform().SetPosition({2, 0, 0});
    EXPECT_EQ(line->WorldPositions(), points);
    // The same points now count as local: with the object at (2, 0, 0), (0, 0, 1) becomes (2, 0,
    // 1).
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPositions(), (std::vector<glm::vec3>{{2, 0, 0}, {2, 0, 1}}));
}

}  // namespace
}  // namespace Engine
