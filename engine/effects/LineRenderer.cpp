/*
 * Keeps a line's list of points together with its width, colour and material settings. Reads and
 * writes of single points go through the same range check, which reports a bad index through
 * Log::Error and carries on. Positions are stored exactly as given; they are converted only in
 * WorldPositions, so changing useWorldSpace reinterprets the stored points.
 */
#include "engine/effects/LineRenderer.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<LineRenderer>(), true);

void ReportIndex(const LineRenderer& line, int index) {
    Log::Error("LineRenderer on \"" + line.gameObject().Name() + "\": no point " + std::to_string(index) +
               " of " + std::to_string(line.positionCount()));
}

}  // namespace

void LineRenderer::DescribeFields(FieldTableBuilder<LineRenderer>& t) {
    t.Field("material", &LineRenderer::material);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("loop", &LineRenderer::loop);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
    t.Field("startColor", &LineRenderer::startColor);
    t.Field("endColor", &LineRenderer::endColor);
    t.Field("positions", &LineRenderer::positions_);
}

void LineRenderer::SetPositionCount(int count) {
    // Maps negatives to 0 before the cast, since -1 cast to size_t would ask for a huge list.
    // Going from 2 to 4 points keeps the first two.
    positions_.resize(count > 0 ? static_cast<size_t>(count) : 0u);
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= positionCount()) {
        ReportIndex(*this, index);
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        ReportIndex(*this, index);
        return glm::vec3(0.0f);
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) {
        return positions_;
    }
    std::vector<glm::vec3> world;
    world.reserve(positions_.size());
    // TransformPoint runs at call time, so the result reflects the transform as it is now and goes
    // stale when the object moves.
    for (const glm::vec3& point : positions_) {
        world.push_back(transform().TransformPoint(point));
    }
    return world;
}

}  // namespace Engine
