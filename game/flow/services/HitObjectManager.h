#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "game/flow/services/HitObjectType.h"
#include "game/flow/services/SingletonBehaviour.h"

namespace Managers {

// The impact sounds and effect templates per surface kind, configured on the scene's manager.
class HitObjectManager : public Utilities::SingletonBehaviour<HitObjectManager> {
    ENGINE_COMPONENT(HitObjectManager)

public:
    using ClipPtr = std::shared_ptr<Engine::AudioClip>;
    using FxPtr = std::shared_ptr<Engine::ObjectTemplate>;

    // Each map gives at most one entry per kind; several maps give a kind several entries.
    std::vector<std::map<std::string, ClipPtr>> hitSound;
    std::vector<ClipPtr> dummyClipList;  // result of the sound lookup
    std::vector<ClipPtr> dummyClip;      // fallback sounds
    std::vector<std::map<std::string, FxPtr>> hitFx;
    std::vector<FxPtr> dummyFxList;  // result of the effect lookup
    std::vector<FxPtr> dummyFx;      // fallback effects

    static void DescribeFields(Engine::FieldTableBuilder<HitObjectManager>& t);

    // The kind's sounds in map order, or the fallback list when no map lists the kind. The result is the
    // manager's own list: the next lookup replaces its contents, so use it before looking up again.
    const std::vector<ClipPtr>& ObjectTypeSoundSelect(HitObjectType objectType);
    // The same over the effect maps.
    const std::vector<FxPtr>& ObjectTypeFx(HitObjectType objectType);

    // Entry `index` of the kind's sounds / effects (the helmet's fifth "Metal" sound, the explosion kinds);
    // none, with a warning, when the lookup has no such entry.
    ClipPtr ObjectTypeSoundAt(HitObjectType objectType, size_t index);
    FxPtr ObjectTypeFxAt(HitObjectType objectType, size_t index);

protected:
    void Awake() override;
};

}  // namespace Managers
