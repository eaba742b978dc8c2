/*
 * Striking an ally reports the level as lost, records the reason and sticks the arrow through
 * ArrowHit, so the base OnHit with its double-kill branch and hit effects does not run.
 */
#include "game/combat/hits/Hit_Ally.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/combat/arrow/CombatScene.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Ally>(), true);
}

void Hit_Ally::DescribeFields(Engine::FieldTableBuilder<Hit_Ally>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("anim", &Hit_Ally::anim);
}

// Looks the animator up again at start, replacing a value from the data.
void Hit_Ally::Start() { anim = Engine::Handle<Engine::Animator>(gameObject().GetComponentInParent<Engine::Animator>()); }

void Hit_Ally::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    CombatScene::ReportLevel(false);
    CombatScene::SetDefeatInformation("Hostage Died");
    ArrowHit(hit, bullet, nullptr);
    if (anim) anim->Play("AllyDead");
}
