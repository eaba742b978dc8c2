/*
 * Checks the order and timing of the events that a relay sends when the live virtual camera
 * changes. Each listener writes a line with the event and the camera's name into one list, so a
 * single comparison covers what was sent and in which order. Switching on the second camera starts
 * a blend, and the clock is then stepped to either side of its end.
 */
#include "game/combat/camera/CameraBlendRelay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/RenderCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "game/combat/camera/CameraBlendWatcher.h"
#include "tests/game/flow/GameFlowTestFixture.h"

namespace {

// A brain with its watcher and relay; the default blend takes 2 s.
class CameraBlendRelayTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        Engine::GameObject* main = Engine::GameObject::Create("Main Camera", nullptr, false);
        main->AddComponent<Engine::RenderCamera>();
        main->AddComponent<Engine::CameraBrain>();
        watcher_ = main->AddComponent<CameraBlendWatcher>();
        relay_ = main->AddComponent<CameraBlendRelay>();
        main->SetActive(true);
        first_ = Engine::GameObject::Create("First")->AddComponent<Engine::VirtualCamera>();
        // Starts switched off so that the first camera is the live one and turning this one on is
        // the change under test.
        second_ = Engine::GameObject::Create("Second", nullptr, false)->AddComponent<Engine::VirtualCamera>();
        relay_->onCameraActivatedToEvent.AddListener([this](Engine::VirtualCamera* c) { Note("activated to", c); });
        relay_->onCameraActivatedFromEvent.AddListener([this](Engine::VirtualCamera* c) { Note("activated from", c); });
        relay_->onCameraBlendToCompleteEvent.AddListener([this](Engine::VirtualCamera* c) { Note("blended to", c); });
        relay_->onCameraBlendFromCompleteEvent.AddListener([this](Engine::VirtualCamera* c) { Note("blended from", c); });
        StepFrames(2);
        // Drops whatever was noted while the first camera came up, so the tests see only their own
        // change.
        seen_.clear();
    }

    void Note(const std::string& what, Engine::VirtualCamera* camera) {
        seen_.push_back(what + " " + (camera != nullptr ? camera->gameObject().Name() : std::string("none")));
    }

    CameraBlendWatcher* watcher_ = nullptr;
    CameraBlendRelay* relay_ = nullptr;
    Engine::VirtualCamera* first_ = nullptr;
    Engine::VirtualCamera* second_ = nullptr;
    std::vector<std::string> seen_;
};

TEST_F(CameraBlendRelayTest, AChangeIsRelayedAtOnceAndItsBlendsEndAfterThePoll) {
    second_->gameObject().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(seen_, (std::vector<std::string>{"activated to Second", "activated from First"}));
    // 1.5 s is still inside the 2 s blend, so nothing is added; 0.7 s more makes 2.2 s, which
    // leaves 0.2 s for the watcher's poll to notice the end.
    StepSeconds(1.5);
    EXPECT_EQ(seen_.size(), 2u);
    StepSeconds(0.7);
    EXPECT_EQ(seen_, (std::vector<std::string>{"activated to Second", "activated from First", "blended to Second",
                                               "blended from First"}));
    // The watcher lets go of the outgoing camera once the blend is over.
    EXPECT_FALSE(watcher_->fromCamera);
}

}  // namespace
