#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/ui/TextBase.h"
#include "game/flow/services/SingletonBehaviour.h"

namespace Managers {

// The objects of the 3D store set the shop shows: the bow on display, the chest with its coin piles, the
// arrow models and the four virtual cameras the shop switches between.
class StoreScene : public Utilities::SingletonBehaviour<StoreScene> {
    ENGINE_COMPONENT(StoreScene)

public:
    Engine::Handle<Engine::SkinnedMeshRenderer> storeBowMesh;
    Engine::Handle<Engine::GameObject> coin10KModel;
    Engine::Handle<Engine::GameObject> coin25KModel;
    Engine::Handle<Engine::GameObject> coin50KModel;
    Engine::Handle<Engine::GameObject> coin100KModel;
    Engine::Handle<Engine::GameObject> coin200KModel;
    // States "MoneyBoxGoldClosed", "MoneyBoxGoldClosing", "MoneyBoxGoldOpening"; the open state is tagged
    // "Opened".
    Engine::Handle<Engine::Animator> chest;
    Engine::Handle<Engine::UI::TextBase> coinAmount;
    Engine::Handle<Engine::GameObject> playerVirtualCam;
    Engine::Handle<Engine::GameObject> arrowHolderVirtualCam;
    Engine::Handle<Engine::GameObject> bowVirtualCam;
    Engine::Handle<Engine::GameObject> chestVirtualCam;
    Engine::Handle<Engine::GameObject> firearrow;
    Engine::Handle<Engine::GameObject> piercingarrow;
    Engine::Handle<Engine::GameObject> explosivearrow;
    Engine::Handle<Engine::GameObject> defarrow;
    Engine::Handle<Engine::GameObject> stealtharrow;

    static void DescribeFields(Engine::FieldTableBuilder<StoreScene>& t);

    Engine::GameObject* PlayerVirtualCam() const { return playerVirtualCam.Get(); }
    Engine::GameObject* ArrowHolderVirtualCam() const { return arrowHolderVirtualCam.Get(); }
    Engine::GameObject* BowVirtualCam() const { return bowVirtualCam.Get(); }
    Engine::GameObject* ChestVirtualCam() const { return chestVirtualCam.Get(); }

    // Shows the piles for a coin pack's amount and opens or closes the chest.
    void ChestOpenClosed(int value);
};

}  // namespace Managers
