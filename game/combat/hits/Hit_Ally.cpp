#include "game/combat/hits/Hit_Ally.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/combat/arrow/CombatHooks.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/flow/LocalizationManager.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Ally>(), true);
}

void Hit_Ally::DescribeFields(Engine::FieldTableBuilder<Hit_Ally>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("anim", &Hit_Ally::anim);
}

void Hit_Ally::Start() { anim = Engine::Handle<Engine::Animator>(gameObject().GetComponentInParent<Engine::Animator>()); }

void Hit_Ally::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    CombatScene::ReportLevel(false);
    CombatHooks& hooks = CombatHooks::Get();
    if (hooks.setDefeatInformation) {
        std::string text;
        if (Managers::LocalizationManager* texts = Managers::LocalizationManager::Instance())
            text = texts->GetLocalizationString("Hostage Died").value_or("");
        hooks.setDefeatInformation(text.c_str());
    }
    ArrowHit(hit, bullet, nullptr);
    if (anim) anim->Play("AllyDead");
}
