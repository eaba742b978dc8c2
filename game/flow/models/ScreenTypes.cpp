/*
 * Puts the screens' component types and two asset types into the engine's registries with a single
 * call. The work sits behind a once flag, so the function may be called repeatedly and from
 * several threads: one call registers, and calls made meanwhile wait until it is done. The day
 * slot, the coin marker, the review controller and the daily gift data also register themselves
 * through static initializers, so Register has to accept a type it already knows.
 */
#include "game/flow/models/ScreenTypes.h"

#include <mutex>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/flow/models/CrossPromoItem.h"
#include "game/flow/models/DailyRewardItemData.h"
#include "game/flow/models/DailyRewardItemModel.h"
#include "game/flow/models/RateUsReviewController.h"
#include "game/screens/crosspromo/CrossPromoViewModel.h"
#include "game/screens/dailyreward/DailyRewardViewModel.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/lootbox/LootBoxViewModel.h"
#include "game/screens/map/LevelPinView.h"
#include "game/screens/map/MapView.h"
#include "game/screens/missions/MissionViewModel.h"
#include "game/screens/rateus/RateUsViewModel.h"
#include "game/screens/settings/MapSettingsViewModel.h"
#include "game/screens/settings/SettingsViewModel.h"
#include "game/screens/startmenu/StartMenuViewModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "game/screens/victory/VictoryViewModel.h"

namespace Models {

void RegisterScreenTypes() {
    static std::once_flag once;
    // If a registration throws, call_once leaves the flag unset and the next call starts again
    // from the first line.
    std::call_once(once, [] {
        using Engine::ComponentRegistry;
        // A new screen type needs its header included above and its own line here; a view and its
        // view model are registered separately.
        ComponentRegistry::Register<Views::TopBarView>();
        ComponentRegistry::Register<ViewModels::TopBarViewModel>();
        ComponentRegistry::Register<Views::StartMenuView>();
        ComponentRegistry::Register<ViewModels::StartMenuViewModel>();
        ComponentRegistry::Register<Views::SettingsView>();
        ComponentRegistry::Register<ViewModels::SettingsViewModel>();
        ComponentRegistry::Register<Views::MapSettingsView>();
        ComponentRegistry::Register<ViewModels::MapSettingsViewModel>();
        ComponentRegistry::Register<Views::RateUsView>();
        ComponentRegistry::Register<ViewModels::RateUsViewModel>();
        ComponentRegistry::Register<RateUsReviewController>();
        ComponentRegistry::Register<Views::DailyRewardView>();
        ComponentRegistry::Register<ViewModels::DailyRewardViewModel>();
        ComponentRegistry::Register<DailyRewardItemModel>();
        ComponentRegistry::Register<DailyCoinItemData>();
        ComponentRegistry::Register<Views::MissionView>();
        ComponentRegistry::Register<ViewModels::MissionViewModel>();
        ComponentRegistry::Register<Views::VictoryView>();
        ComponentRegistry::Register<ViewModels::VictoryViewModel>();
        ComponentRegistry::Register<Views::DefeatView>();
        ComponentRegistry::Register<ViewModels::DefeatViewModel>();
        ComponentRegistry::Register<Views::LootBoxView>();
        ComponentRegistry::Register<ViewModels::LootBoxViewModel>();
        ComponentRegistry::Register<Views::CrossPromoView>();
        ComponentRegistry::Register<ViewModels::CrossPromoViewModel>();
        ComponentRegistry::Register<Views::MapView>();
        ComponentRegistry::Register<Views::LevelPinView>();
        // DailyRewardItemData derives from Engine::Asset rather than Behaviour, so it goes to the
        // asset registry and not to the component registry.
        Engine::AssetRegistry::Register<DailyRewardItemData>();
        Engine::AssetRegistry::Register<CrossPromoItem>();
    });
}

}  // namespace Models
