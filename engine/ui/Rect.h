#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace Engine::UI {

// An axis-aligned rectangle: position of the lower-left corner and size (pixels on screen, or units in a
// rect transform's own space).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }

    // Half-open on the upper edges, so neighbours never both contain a point; an empty rect holds nothing.
    bool Contains(glm::vec2 point) const {
        return width > 0.0f && height > 0.0f && point.x >= x && point.x < x + width && point.y >= y &&
               point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine::UI
