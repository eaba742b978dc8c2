/*
 * Stores position, rotation and scale relative to the parent, derives world values through the
 * parent chain, and edits the hierarchy. Setters write local fields and stamp the transform; the
 * world setters first convert through the parent. The cached world matrix holds as long as the
 * newest stamp on the way to the root is unchanged, so a change need not be pushed down to the
 * children. SetParent keeps child lists, scene root lists and scene ids in step before it reports
 * a change of activity to the lifecycle.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRoots.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// One counter for every transform of the process: a change anywhere bumps it, so a cache that saw the
// same value has nothing to re-check (see Transform::ChangeCounter).
uint64_t gChangeCounter = 0;

// Stamps start at 1 and keep growing, so a later change outranks every earlier one; Version
// depends on that.
uint64_t NextStamp() { return ++gChangeCounter; }

// Maps a finite angle into [0, 360). fmod keeps the sign, so -90 stays -90 and is lifted to 270,
// while 450 becomes 90.
float NormalizeDegrees(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) {
        result += 360.0f;
    }
    // fmod of a value just below 0 can round up to exactly 360.
    if (result >= 360.0f) {
        result -= 360.0f;
    }
    return result;
}

glm::vec3 NormalizeDegrees(glm::vec3 degrees) {
    return {NormalizeDegrees(degrees.x), NormalizeDegrees(degrees.y), NormalizeDegrees(degrees.z)};
}

}  // namespace

Transform::~Transform() = default;

void Transform::Touch() {
    stamp_ = NextStamp();
}

uint64_t Transform::ChangeCounter() { return gChangeCounter; }

// Touching an ancestor raises this maximum for its whole subtree. With stamps 5 here, 9 on the
// parent and 3 on the root the version is 9; once the root is stamped 12, it is 12.
uint64_t Transform::Version() const {
    uint64_t version = stamp_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        version = std::max(version, t->stamp_);
    }
    return version;
}

// Although const, this writes the cache here and in the ancestors, so threads must not call it on
// the same hierarchy at the same time without a lock.
glm::mat4 Transform::localToWorldMatrix() const {
    const uint64_t version = Version();
    if (version != cachedVersion_) {
        // Read from right to left: a point is scaled, then rotated, then moved.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        cachedWorld_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        cachedVersion_ = version;
    }
    return cachedWorld_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    if (parent_ == nullptr) {
        return localPosition_;
    }
    // The fourth column of the matrix holds the translation.
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(glm::vec3 position) {
    if (parent_ == nullptr) {
        SetLocalPosition(position);
        return;
    }
    SetLocalPosition(glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(position, 1.0f)));
}

void Transform::SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    Touch();
}

// Multiplies the ancestors' rotations on the left, nearest parent first. Leaving the matrix out
// keeps scale and shear from leaking into the result.
glm::quat Transform::rotation() const {
    glm::quat result = localRotation_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        result = t->localRotation_ * result;
    }
    return result;
}

void Transform::SetRotation(glm::quat rotation) {
    if (parent_ == nullptr) {
        SetLocalRotation(rotation);
        return;
    }
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    SetLocalRotation(glm::inverse(parent_->rotation()) * rotation);
}

void Transform::SetLocalRotation(glm::quat rotation) {
    const float length = glm::length(rotation);
    // Stores a unit quaternion, so repeated turns do not build up a length error. A zero, infinite
    // or NaN length gives the identity; glm's constructor takes w first.
    localRotation_ = length > 0.0f && std::isfinite(length) ? rotation / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    Touch();
}

glm::quat Transform::EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(radians.x, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat qy = glm::angleAxis(radians.y, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat qz = glm::angleAxis(radians.z, glm::vec3(0.0f, 0.0f, 1.0f));
    // Z first, then X, then Y (about the fixed axes).
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(glm::quat rotation) {
    // For M = Ry * Rx * Rz: M(1,2) = -sin x, M(0,2)/M(2,2) give y, M(1,0)/M(1,1) give z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm indexes by column first; this allows the row and column order used in the formulas.
    auto at = [&m](int row, int col) { return m[col][row]; };
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Beyond about 89.7 degrees of x, the arguments of both atan2 calls approach 0 and y and z can
    // no longer be told apart.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: put the whole turn into y.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    // Angles come back in [0, 360), so an x of -10 degrees reads as 350.
    return NormalizeDegrees(glm::degrees(glm::vec3(x, y, z)));
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

void Transform::SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    Touch();
}

glm::vec3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    // Takes the world rotation off the world matrix and reads the diagonal. An unrotated child of
    // scale 2 under a parent of scale 3 gives 6. Shear from turned children under uneven scale
    // ends up off the diagonal and is dropped.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(rotation())) * glm::mat3(localToWorldMatrix());
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

void Transform::SetForward(glm::vec3 direction) {
    // LookAt subtracts the position again, so just the direction counts; one no longer than 1e-6
    // leaves the rotation unchanged.
    LookAt(position() + direction);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself. SetParent relies on that to
    // refuse an object as its own parent.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Follows one level per path part: "Arm/Hand" takes the direct child Arm, then Hand among its
// children. The first match in sibling order wins and there is no going back, so a second Arm is
// not tried when the first one has no Hand.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    size_t start = 0;
    while (current != nullptr) {
        const size_t slash = nameOrPath.find('/', start);
        const std::string_view part =
            nameOrPath.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().Name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

void Transform::RemoveChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    GameObject& object = gameObject();
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("Cannot set the parent of '" + object.Name() + "' to itself or one of its children.");
        return;
    }
    if (parent != nullptr && !parent->IsAlive()) {
        return;
    }
    // World values and activity depend on the current parent, so they have to be read before
    // parent_ changes.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = object.ActiveInHierarchy();

    Runtime& runtime = *OwnerRuntime();
    SceneRoots& scenes = runtime.Scenes();
    if (parent_ == nullptr) {
        scenes.RemoveRoot(&object);
    } else {
        parent_->RemoveChild(this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        const SceneId scene = parent_->gameObject().sceneId_;
        // The subtree now lives in the parent's scene.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject().sceneId_ = scene;
            stack.insert(stack.end(), t->children_.begin(), t->children_.end());
        }
    } else {
        // sceneId_ still holds the former parent's scene, so the object becomes a root there and
        // its subtree needs no new ids.
        scenes.AddRoot(&object, object.sceneId_);
    }
    // Needed even when the local values stay the same: the new ancestors may carry older stamps,
    // and the matrix cached under the old parent would then pass as current.
    Touch();

    // Otherwise the local values are kept and the object moves along with its new parent's frame.
    if (worldPositionStays) {
        if (parent_ == nullptr) {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        } else {
            localPosition_ = glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(worldPosition, 1.0f));
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRotation);
            const glm::vec3 parentScale = parent_->lossyScale();
            // A world scale of 6 under a parent scale of 3 becomes 2. An axis with parent scale 0
            // has no such quotient and gets 0.
            localScale_ = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                           parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                           parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f};
        }
        Touch();
    }

    // Moving under an inactive parent (or out from under one) changes the activity of the subtree.
    const bool nowActive = object.activeSelf_ && (parent_ == nullptr || parent_->gameObject().ActiveInHierarchy());
    // Comes last, so that whatever the lifecycle runs sees the finished hierarchy. Objects being
    // destroyed are left out.
    if (wasActive != nowActive && !object.destroying_) {
        if (nowActive) {
            runtime.Lifecycle().OnActivated(object);
        } else {
            runtime.Lifecycle().OnDeactivated(object);
        }
    }
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return OwnerRuntime()->Scenes().RootIndex(&gameObject());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        OwnerRuntime()->Scenes().SetRootIndex(&gameObject(), index);
        return;
    }
    std::vector<Transform*>& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // Counts on the parent listing each of its children, since erase needs a valid iterator.
    siblings.erase(it);
    // Clamped to the list without this transform: of four siblings, index 9 becomes 3, the last
    // place.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    Touch();
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // SetSiblingIndex clamps any index past the end, so the number of siblings need not be known
    // here.
    SetSiblingIndex(1 << 30);
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Applies rotation only, so the length of the direction is kept whatever the scale.
glm::vec3 Transform::TransformDirection(glm::vec3 direction) const {
    return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
    return glm::inverse(rotation()) * direction;
}

// The 3x3 part drops the translation but keeps rotation and scale. For an unrotated root at (5, 0,
// 0) with scale 2, (1, 0, 0) becomes (2, 0, 0) here, (7, 0, 0) as a point and (1, 0, 0) as a
// direction.
glm::vec3 Transform::TransformVector(glm::vec3 vector) const {
    return glm::mat3(localToWorldMatrix()) * vector;
}

glm::vec3 Transform::InverseTransformVector(glm::vec3 vector) const {
    return glm::mat3(worldToLocalMatrix()) * vector;
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    const glm::vec3 direction = worldPoint - position();
    const float length = glm::length(direction);
    // A target at the transform's own position gives no direction, so the rotation stays. The
    // negated test also stops on NaN.
    if (!(length > 1e-6f)) {
        return;
    }
    const glm::vec3 forwardDir = direction / length;
    glm::vec3 upDir = worldUp;
    // With parallel vectors the cross product that yields the side axis vanishes. Looking along y
    // picks z as up; looking along z picks x. A zero worldUp lands here too.
    if (glm::length(glm::cross(upDir, forwardDir)) < 1e-6f) {
        // Looking straight along the up axis: any perpendicular up will do.
        upDir = std::abs(forwardDir.z) < 0.9f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    }
    // The left-handed form turns +z toward the target, which matches forward().
    SetRotation(glm::quatLookAtLH(forwardDir, upDir));
}

void Transform::LookAt(const Transform& target, glm::vec3 worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::Translate(glm::vec3 translation, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // Turned into world axes but not scaled, so a translation of 1 moves one world unit even
        // on a scaled object.
        SetPosition(position() + TransformDirection(translation));
    } else {
        SetPosition(position() + translation);
    }
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space relativeTo) {
    const glm::quat delta = EulerToQuat(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world axes.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Rotate(glm::vec3 axis, float angleDegrees, Space relativeTo) {
    const float length = glm::length(axis);
    // angleAxis needs a unit axis; a zero axis cannot be normalised and leaves the rotation
    // unchanged.
    if (!(length > 0.0f)) {
        return;
    }
    const glm::quat delta = glm::angleAxis(glm::radians(angleDegrees), axis / length);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    // The order is free, since each conversion reads the parent and not this transform's other
    // value.
    SetPosition(position);
    SetRotation(rotation);
}

}  // namespace Engine
