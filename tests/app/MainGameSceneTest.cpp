#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/screens/crosspromo/CrossPromoViewModel.h"
#include "game/screens/dailyreward/DailyRewardViewModel.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/lootbox/LootBoxViewModel.h"
#include "game/screens/missions/MissionViewModel.h"
#include "game/screens/rateus/RateUsViewModel.h"
#include "game/screens/settings/MapSettingsViewModel.h"
#include "game/screens/settings/SettingsViewModel.h"
#include "game/screens/shop/ShopViewModel.h"
#include "game/screens/shop/ShowAnimViewModel.h"
#include "game/screens/startmenu/StartMenuViewModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "game/screens/victory/VictoryViewModel.h"
#include "support/SandboxFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Velden::Core::UIModule;

template <class T>
bool Registered() {
    return UIModule::Get<T>() != nullptr;
}

// The shipped main scene on the project's real assets, reached offline without the session bot.
TEST(MainGameSceneTest, TheShippedSceneRegistersEveryScreenAndOpensTheTopBar) {
    TestSupport::SandboxFolders folders("main-game-scene");
    Engine::LogCapture capture;
    App::SessionOptions options;
    options.assetsPath = App::DefaultAssetsPath();
    options.dataDir = folders.Options().dataPath;
    options.offline = true;
    options.bot = false;
    App::Session session(options);
    ASSERT_TRUE(session.Start());
    capture.Clear();  // the start-up's own offline lines
    ASSERT_TRUE(Engine::SceneManager::LoadScene("MainGame"));
    session.Runtime().StepSeconds(2.0);

    // Offline, remote configuration has no daily-reward unlock level; that one line is the game's own.
    EXPECT_EQ(capture.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"<UNLOCK LEVEL FROM FIREBASE ERROR>: no value"});
    EXPECT_EQ(capture.Texts(Engine::LogLevel::Exception), std::vector<std::string>{});

    const std::vector<std::pair<const char*, bool>> screens = {
        {"top bar", Registered<ViewModels::TopBarViewModel>()},
        {"start menu", Registered<ViewModels::StartMenuViewModel>()},
        {"settings", Registered<ViewModels::SettingsViewModel>()},
        {"map settings", Registered<ViewModels::MapSettingsViewModel>()},
        {"rate-us", Registered<ViewModels::RateUsViewModel>()},
        {"daily reward", Registered<ViewModels::DailyRewardViewModel>()},
        {"missions", Registered<ViewModels::MissionViewModel>()},
        {"victory", Registered<ViewModels::VictoryViewModel>()},
        {"defeat", Registered<ViewModels::DefeatViewModel>()},
        {"loot box", Registered<ViewModels::LootBoxViewModel>()},
        {"cross-promotion", Registered<ViewModels::CrossPromoViewModel>()},
        {"shop", Registered<ViewModels::ShopViewModel>()},
        {"store feature", Registered<ViewModels::ShowAnimViewModel>()},
    };
    for (const auto& [name, registered] : screens) {
        EXPECT_TRUE(registered) << name;
    }

    auto* topBar = UIModule::Get<ViewModels::TopBarViewModel>();
    ASSERT_NE(topBar, nullptr);
    ASSERT_NE(topBar->View(), nullptr);
    EXPECT_TRUE(topBar->View()->IsActive());

    // A fresh player's first session shows the start menu.
    auto* game = Managers::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->firstSession);
    auto* ui = Managers::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ui->ShowStartMenuPopup({});
    session.Runtime().StepSeconds(1.0);
    auto* startMenu = UIModule::Get<ViewModels::StartMenuViewModel>();
    ASSERT_NE(startMenu->View(), nullptr);
    EXPECT_TRUE(startMenu->View()->IsActive());
}

}  // namespace
