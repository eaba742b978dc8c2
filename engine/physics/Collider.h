#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsShape.h"

class btCollisionShape;
class btCollisionObject;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// World-space axis-aligned bounds.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

// Base of the collider components. A collider is in its world while it is enabled and its object is active
// in the hierarchy; it leaves at once when disabled, deactivated or destroyed (no events reach it after
// that). It is part of the Rigidbody found on its object or the nearest ancestor (attachedRigidbody), else it
// is static. Layer and tag are its object's.
//
// A solid collider of a body is a child of the body's compound shape; a trigger (or a collider without a
// body) is a Bullet object of its own that follows its transform.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    // The body this collider moves with, nullptr when static.
    Rigidbody* attachedRigidbody() const;

    // The world the collider is in (nullptr while it is out of every world).
    PhysicsWorld* World() const { return world_; }

    // The collider's primitive posed in world space, as the last sync saw it (queries sync first).
    const PhysicsShape& WorldShape() const { return worldShape_; }
    Bounds bounds() const;
    // The point of the collider nearest to `position` (the position itself when inside).
    glm::vec3 ClosestPoint(glm::vec3 position) const;

    // "isTrigger"; the subclasses add their dimensions.
    static void DescribeFields(FieldTableBuilder<Collider>& t);

protected:
    Collider();

    // The primitive in the object's frame, with the object's world scale applied: `position` is the scaled
    // centre offset and `rotation` the identity.
    virtual PhysicsShape LocalShape(glm::vec3 lossyScale) const = 0;
    // Subclasses call this when a dimension changed; the world rebuilds the shape at its next sync.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger_ = false;

private:
    friend class PhysicsWorld;

    PhysicsShape CurrentShape() const;

    PhysicsWorld* world_ = nullptr;
    const Transform* transform_ = nullptr;  // its object's, cached for the sync's scan
    Rigidbody* body_ = nullptr;       // the body it belongs to, compound child or not
    bool inCompound_ = false;         // a child shape of body_'s compound
    int childIndex_ = -1;
    size_t worldIndex_ = 0;           // slot in the world's collider list
    bool dirty_ = false;              // waiting in the world's dirty list
    uint64_t syncedVersion_ = ~uint64_t{0};
    glm::vec3 syncedScale_{0.0f};
    PhysicsShape localShape_;         // LocalShape at syncedScale_
    PhysicsShape worldShape_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // while standalone (static, or a trigger)
};

}  // namespace Engine
