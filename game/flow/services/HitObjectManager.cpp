/*
 * Finds the impact sounds and effects for a struck surface kind in lists of maps keyed by the
 * kind's name. The list lookups gather every match into a member list and return a reference to
 * it, or to the fallback list when nothing matched. The indexed lookups run the same search and
 * then pick one entry, so they too replace what an earlier list lookup returned.
 */
#include "game/flow/services/HitObjectManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "game/flow/services/EnumKeyedMap.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<HitObjectManager>(), true);

// A null entry in the list is treated like an index past its end. The list may already be the
// fallback list, and the logged count is then the fallback's: index 4 of a kind that no map lists,
// with two fallback sounds, reports 2 listed.
template <class V>
V EntryAt(const std::vector<V>& list, HitObjectType type, size_t index, const char* what) {
    if (index < list.size() && list[index] != nullptr)
        return list[index];
    Engine::Log::Warning("HitObjectManager: no " + std::string(what) + " " + std::to_string(index) +
                         " for \"" + std::string(Engine::EnumName(type)) + "\" (" +
                         std::to_string(list.size()) + " listed); nothing is played");
    return nullptr;
}

}  // namespace

void HitObjectManager::DescribeFields(Engine::FieldTableBuilder<HitObjectManager>& t) {
    t.Field("hitSound", &HitObjectManager::hitSound);
    t.Field("dummyClip", &HitObjectManager::dummyClip);
    t.Field("hitFx", &HitObjectManager::hitFx);
    t.Field("dummyFx", &HitObjectManager::dummyFx);
}

void HitObjectManager::Awake() {
    Utilities::EnumKeyedMap<HitObjectType, ClipPtr>::WarnUnknownKeys(hitSound, "HitObjectManager",
                                                                     "hitSound");
    Utilities::EnumKeyedMap<HitObjectType, FxPtr>::WarnUnknownKeys(hitFx, "HitObjectManager", "hitFx");
}

const std::vector<HitObjectManager::ClipPtr>& HitObjectManager::ObjectTypeSoundSelect(
    HitObjectType objectType) {
    // Collect only appends, so without this the previous kind's sounds would stay in the result.
    dummyClipList.clear();
    Utilities::EnumKeyedMap<HitObjectType, ClipPtr>::Collect(hitSound, objectType, dummyClipList);
    return dummyClipList.empty() ? dummyClip : dummyClipList;
}

const std::vector<HitObjectManager::FxPtr>& HitObjectManager::ObjectTypeFx(HitObjectType objectType) {
    dummyFxList.clear();
    Utilities::EnumKeyedMap<HitObjectType, FxPtr>::Collect(hitFx, objectType, dummyFxList);
    return dummyFxList.empty() ? dummyFx : dummyFxList;
}

HitObjectManager::ClipPtr HitObjectManager::ObjectTypeSoundAt(HitObjectType objectType, size_t index) {
    return EntryAt(ObjectTypeSoundSelect(objectType), objectType, index, "sound");
}

HitObjectManager::FxPtr HitObjectManager::ObjectTypeFxAt(HitObjectType objectType, size_t index) {
    return EntryAt(ObjectTypeFx(objectType), objectType, index, "effect");
}

}  // namespace Managers
