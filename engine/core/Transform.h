#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {

enum class Space { World, Self };

// Position, rotation and scale of a GameObject, and its place in the hierarchy. Left-handed like
// the common engine: y up, forward +z, right +x; Euler angles in degrees applied in Z, X, Y order.
class Transform final : public Component {
    ENGINE_COMPONENT(Transform)

    ~Transform() override;

    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position);

    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation);

    // Degrees in [0, 360).
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale);
    // World scale approximated from the matrix (exact without skew).
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    // Turns the transform so that forward points along `direction` (world).
    void SetForward(glm::vec3 direction);

    Transform* parent() const { return parent_; }
    // Changes the parent (nullptr: root of the object's scene). With worldPositionStays the world
    // pose is kept, else the local values are kept. Refuses cycles (logged).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // Finds a direct child by name ("a"), or a descendant by a path of names ("a/b/c"); inactive
    // objects included. The first child with a matching name wins.
    Transform* Find(std::string_view nameOrPath) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    glm::vec3 TransformPoint(glm::vec3 point) const;
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    glm::vec3 TransformDirection(glm::vec3 direction) const;
    glm::vec3 InverseTransformDirection(glm::vec3 direction) const;
    glm::vec3 TransformVector(glm::vec3 vector) const;
    glm::vec3 InverseTransformVector(glm::vec3 vector) const;

    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0.0f, 1.0f, 0.0f});
    void LookAt(const Transform& target, glm::vec3 worldUp = {0.0f, 1.0f, 0.0f});
    // Moves by `translation`, in local axes by default (as the common engine).
    void Translate(glm::vec3 translation, Space relativeTo = Space::Self);
    // Rotates by Euler degrees, about local axes by default.
    void Rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(glm::vec3 axis, float angleDegrees, Space relativeTo = Space::Self);
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    // Grows on every change of this transform, of an ancestor, or of the parent link. Physics and
    // caches compare it to know whether the world pose moved.
    uint64_t Version() const;
    // The last stamp any transform took: unchanged since a reading means no transform changed at all.
    static uint64_t ChangeCounter();

    // Euler degrees (Z, X, Y order) <-> quaternion, as used by the rotation setters.
    static glm::quat EulerToQuat(glm::vec3 degrees);
    static glm::vec3 QuatToEuler(glm::quat rotation);

private:
    friend class GameObject;
    friend class ObjectLifecycle;

    Transform() = default;
    void Touch();
    void RemoveChild(Transform* child);

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    uint64_t stamp_ = 0;  // global change counter value of the last own change
    mutable uint64_t cachedVersion_ = ~uint64_t{0};
    mutable glm::mat4 cachedWorld_{1.0f};
};

}  // namespace Engine
