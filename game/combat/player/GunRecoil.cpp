/*
 * Keeps a recoil offset that Fire pushes away and FixedUpdate pulls back towards CurrentRecoil1.
 * Each physics step first eases the offset itself, then moves the target transform part of the way
 * towards it, so the visible motion trails the offset.
 */
#include "game/combat/player/GunRecoil.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/util/MathUtil.h"
#include "engine/util/Random.h"
#include "framework/core/FrameworkScope.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<GunRecoil>(), true);

struct LatestRecoil {
    Engine::Handle<GunRecoil> instance;
};
}  // namespace

GunRecoil* GunRecoil::recoil() { return CorvaneGames::Pellmark::FrameworkScope::Get<LatestRecoil>().instance.Get(); }

void GunRecoil::DescribeFields(Engine::FieldTableBuilder<GunRecoil>& t) {
    t.Field("RecoilPositionTranform", &GunRecoil::RecoilPositionTranform);
    t.Field("PositionDampTime", &GunRecoil::PositionDampTime);
    t.Field("Recoil", &GunRecoil::Recoil);
    t.Field("RecoilKickBack", &GunRecoil::RecoilKickBack);
    t.Field("CurrentRecoil1", &GunRecoil::CurrentRecoil1);
}

void GunRecoil::Awake() { CorvaneGames::Pellmark::FrameworkScope::Get<LatestRecoil>().instance = this; }

// Kicks add up: a second call before the offset has settled starts from what is left of the first.
void GunRecoil::Fire() {
    CurrentRecoil.x += Engine::Random::Range(-RecoilKickBack.x, RecoilKickBack.x);
    CurrentRecoil.y += Engine::Random::Range(-RecoilKickBack.y, RecoilKickBack.y);
    CurrentRecoil.z += RecoilKickBack.z;
}

void GunRecoil::FixedUpdate() {
    const float step = Engine::Time::FixedDeltaTime();
    // The factor is the share of the remaining gap closed in this step. With Recoil 5 and a step
    // of 0.02 it is 0.1, and the clamp to 1 keeps large values from overshooting the rest value.
    CurrentRecoil += (CurrentRecoil1 - CurrentRecoil) * Engine::MathUtil::Clamp01(Recoil * step);
    if (Engine::Transform* target = RecoilPositionTranform.Get()) {
        // Spherical interpolation of the two offsets seen as directions (their lengths blend linearly).
        const glm::vec3 from = transform().localPosition();
        const float t = Engine::MathUtil::Clamp01(PositionDampTime * step);
        const float fromLength = glm::length(from);
        const float toLength = glm::length(CurrentRecoil);
        glm::vec3 result = glm::mix(from, CurrentRecoil, t);
        // A zero-length offset has no direction to divide out, so the plain linear blend is kept
        // in that case.
        if (fromLength > 1e-6f && toLength > 1e-6f) {
            const glm::vec3 a = from / fromLength;
            const glm::vec3 b = CurrentRecoil / toLength;
            // Rounding can push the dot product slightly past 1, where acos would return NaN.
            const float angle = std::acos(Engine::MathUtil::Clamp(glm::dot(a, b), -1.0f, 1.0f));
            // For nearly equal directions the sine below approaches zero, so the linear blend
            // stands.
            if (angle > 1e-5f) {
                const glm::vec3 direction =
                    (std::sin((1.0f - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
                result = direction * (fromLength + (toLength - fromLength) * t);
            }
        }
        target->SetLocalPosition(result);
    }
}
