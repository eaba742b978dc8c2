/*
 * Keeps the list of group members still to be hit and picks the camera preset from its size. A
 * caller removes the member first and asks for the preset afterwards, so that the choice reflects
 * the new count.
 */
#include "game/combat/props/ExplosionMulti.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/util/Random.h"
#include "game/combat/arrow/AsHoldrakeKit.h"
#include "game/combat/camera/AsActionCamera.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ExplosionMulti>(), true);
}

void ExplosionMulti::DescribeFields(Engine::FieldTableBuilder<ExplosionMulti>& t) {
    t.Field("expList", &ExplosionMulti::expList);
}

void ExplosionMulti::OnFollowCameraControl() {
    // An empty list also gets preset 1, so the varied presets appear only while exactly one member
    // remains.
    if (AsActionCamera* camera = AsHoldrakeKit::ActionCam<AsActionCamera>())
        camera->PresetIndex = expList.size() == 1 ? Engine::Random::Range(2, 4) : 1;
}

bool ExplosionMulti::RemoveMember(const Engine::GameObject* member) {
    auto it = std::find_if(expList.begin(), expList.end(), [member](const auto& e) { return e.Get() == member; });
    if (it == expList.end()) return false;
    expList.erase(it);
    return true;
}
