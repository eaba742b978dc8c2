/*
 * Moves the wanderer by setting its transform directly, with no rigidbody involved. Each frame may
 * pick a new target, then takes a horizontal step towards it, then settles the height.
 * ChooseTarget and Run share target_ and running_, while Fall alone owns the vertical speed. Start
 * has to come first, since it fixes the origin that all patrol points are measured from.
 */
#include "game/combat/enemies/Enemy.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/util/Random.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Enemy>(), true);

// The feet are probed from this far above the position, so ground the enemy stands on is found.
constexpr float kProbeHeight = 0.5f;
constexpr float kTiny = 1e-4f;

}  // namespace

void Enemy::DescribeFields(Engine::FieldTableBuilder<Enemy>& t) {
    t.Field("PatolDistance", &Enemy::PatolDistance);
    t.Field("AiDelayMin", &Enemy::AiDelayMin);
    t.Field("AiDelayMax", &Enemy::AiDelayMax);
    t.Field("RunSpeed", &Enemy::RunSpeed);
    t.Field("animation", &Enemy::animation);
}

void Enemy::Start() {
    if (!animation) animation = Engine::Handle<Engine::Animation>(gameObject().GetComponent<Engine::Animation>());
    origin_ = target_ = transform().position();
    PlayClip(kIdleClip);
    // Ordering the two delays lets them be entered either way round.
    const float low = std::min(AiDelayMin, AiDelayMax);
    const float high = std::max(AiDelayMin, AiDelayMax);
    nextChoiceSec_ = Engine::Time::TimeSinceStart() + Engine::Random::Range(low, high);
}

void Enemy::Update() {
    const float dt = Engine::Time::DeltaTime();
    const float now = Engine::Time::TimeSinceStart();
    // Choosing first lets a new target count in this same frame; falling last probes the ground
    // under the position just reached.
    if (now >= nextChoiceSec_) ChooseTarget(now);
    Run(dt);
    Fall(dt);
}

void Enemy::ChooseTarget(float nowSec) {
    const float angle = Engine::Random::Range(0.0f, 2.0f * 3.14159265f);
    // The square root spreads points evenly over the disc instead of crowding them at the centre.
    // With a distance of 10, a random value of 0.25 gives radius 5, and that inner circle holds a
    // quarter of the area.
    const float radius = std::max(PatolDistance, 0.0f) * std::sqrt(Engine::Random::Value());
    target_ = origin_ + glm::vec3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
    const float low = std::min(AiDelayMin, AiDelayMax);
    const float high = std::max(AiDelayMin, AiDelayMax);
    nextChoiceSec_ = nowSec + Engine::Random::Range(low, high);
    running_ = true;
    PlayClip(kRunClip);
}

void Enemy::Run(float dt) {
    if (!running_) return;
    const glm::vec3 position = transform().position();
    glm::vec3 toTarget = target_ - position;
    toTarget.y = 0.0f;
    const float distance = glm::length(toTarget);
    const float step = RunSpeed * dt;
    // Snaps to the target when one step would reach or pass it, which prevents jitter around it.
    // The kTiny floor also keeps the division below from dividing by zero when the step is 0.
    if (distance <= std::max(step, kTiny)) {
        transform().SetPosition(glm::vec3(target_.x, position.y, target_.z));
        running_ = false;
        PlayClip(kIdleClip);
        return;
    }
    const glm::vec3 direction = toTarget / distance;
    transform().LookAt(position + direction);
    transform().SetPosition(position + direction * step);
}

void Enemy::Fall(float dt) {
    const glm::vec3 position = transform().position();
    fallSpeed_ += Engine::Physics::Gravity().y * dt;
    // Downward distance for this frame, never negative. From rest with gravity -9.81 and dt 0.02,
    // the speed becomes -0.1962 and the drop about 0.0039.
    const float drop = std::max(-fallSpeed_ * dt, 0.0f);
    // Nearest collider below the feet that is not the enemy's own.
    const glm::vec3 probe = position + glm::vec3(0.0f, kProbeHeight, 0.0f);
    // Negative means no ground found yet.
    float ground = -1.0f;
    for (const Engine::RaycastHit& hit :
         Engine::Physics::RaycastAll(probe, glm::vec3(0.0f, -1.0f, 0.0f), kProbeHeight + drop + kTiny)) {
        if (hit.collider == nullptr || hit.collider->transform().IsChildOf(transform())) continue;
        if (ground < 0.0f || hit.distance < ground) ground = hit.distance;
    }
    if (ground >= 0.0f) {
        // Puts the feet exactly on the hit point: a distance of 0.5 keeps the height, and 0.3
        // lifts the enemy by 0.2.
        transform().SetPosition(glm::vec3(position.x, probe.y - ground, position.z));
        fallSpeed_ = 0.0f;
        grounded_ = true;
        return;
    }
    grounded_ = false;
    transform().SetPosition(position + glm::vec3(0.0f, -drop, 0.0f));
}

void Enemy::PlayClip(const char* name) {
    Engine::Animation* clips = animation.Get();
    // Restarting a clip that already plays would make it stutter, and a missing clip leaves the
    // current one running.
    if (clips == nullptr || clips->IsPlaying(name) || !clips->HasClip(name)) return;
    clips->CrossFade(name);
}
