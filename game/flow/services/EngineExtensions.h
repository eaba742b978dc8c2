#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/RenderCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/util/Random.h"

// Helpers on engine objects.
class EngineExtensions {
public:
    // A child at a uniformly random index; none without children.
    static Engine::Transform* RandomChild(const Engine::Transform& node);

    // When index is below the child count: child = the T on that child (or none) and whether there is one;
    // otherwise child = none and false. The parent is a node, an object or any component (its node).
    template <class T>
    static bool TryGetComponentInChildrenAt(const Engine::Transform& parent, int index, T*& child) {
        child = nullptr;
        if (index < 0 || index >= parent.childCount())
            return false;
        child = parent.GetChild(index)->gameObject().GetComponent<T>();
        return child != nullptr;
    }
    template <class T>
    static bool TryGetComponentInChildrenAt(const Engine::Component& parent, int index, T*& child) {
        return TryGetComponentInChildrenAt(parent.transform(), index, child);
    }
    template <class T>
    static bool TryGetComponentInChildrenAt(const Engine::GameObject& parent, int index, T*& child) {
        return TryGetComponentInChildrenAt(parent.transform(), index, child);
    }

    // child = the T on a random child (or none); false without children.
    template <class T>
    static bool TryGetComponentInRandomChild(const Engine::Transform& parent, T*& child) {
        child = nullptr;
        Engine::Transform* picked = RandomChild(parent);
        if (picked == nullptr)
            return false;
        child = picked->gameObject().GetComponent<T>();
        return child != nullptr;
    }
    template <class T>
    static bool TryGetComponentInRandomChild(const Engine::Component& parent, T*& child) {
        return TryGetComponentInRandomChild(parent.transform(), child);
    }

    // Whether the mask holds the layer (the layer taken modulo 32). The bit is tested unsigned, so layer 31
    // (the sign bit) is reported too.
    static bool Includes(Engine::LayerMask mask, int layer);

    // The screen point of a world point; a point at or behind the camera plane is first moved just in front
    // of it (point - forward * d * 1.01, d the distance along forward), so it projects where it lies rather
    // than mirrored.
    static glm::vec2 WorldToScreenPointProjected(const Engine::RenderCamera& camera, glm::vec3 worldPoint);

    // "[<component>]: <message>" on the engine's log, warning and error channels; a component prints as
    // "<object name> (<type name>)".
    static void Log(const Engine::Component& component, std::string_view message);
    static void LogWarning(const Engine::Component& component, std::string_view message);
    static void LogError(const Engine::Component& component, std::string_view message);

    static std::string Describe(const Engine::Component& component);
};
