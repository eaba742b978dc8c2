#pragma once

#include "engine/core/Handle.h"
#include "game/combat/hits/AsBulletHiter.h"
#include "game/flow/services/HitObjectType.h"

class DamageManager;

// Crates and other breakable props: damage to the prop, material sound and effect, optional break into
// fragments that pay coins.
class Hit_Box : public AsBulletHiter {
    ENGINE_COMPONENT(Hit_Box)

public:
    static constexpr float kBreakRadius = 5.0f;
    static constexpr int kBreakCoins = 20;

    float DamageMult = 1.0f;
    Engine::Handle<DamageManager> damageManage;
    Managers::HitObjectType _objectType = Managers::HitObjectType::Default;
    bool fragmentation = false;

    static void DescribeFields(Engine::FieldTableBuilder<Hit_Box>& t);

    void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) override;
    // The box breaks into its fragments and pays coins.
    void Break();

protected:
    void Start() override;
};
