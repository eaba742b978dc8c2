/*
 * Loads the shipped MainGame scene in an offline session and checks that its objects, lists and
 * screens are in place. The first test runs a session of its own and goes from the error log
 * through the registered view models to the top bar and the start menu. The other tests share a
 * fixture that builds a new session for each of them and inspects the scene through Find. No level
 * is played: the sessions are only stepped for a few seconds before the checks read their state.
 */
#include "game/combat/camera/AsActionCamera.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/combat/player/GunHanddle.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/tutorial/TutorialManager.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/HitObjectManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/services/LocalizationManager.h"
#include "game/flow/services/ObjectPool.h"
#include "game/flow/services/WaitUtils.h"
#include "game/flow/economy/CoinManager.h"
#include "game/flow/economy/LootBoxManager.h"
#include "game/flow/models/RateUsReviewController.h"
#include "game/screens/dailyreward/DailyRewardView.h"
#include "game/screens/map/MapView.h"
#include "game/screens/shop/ShopView.h"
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

#include <memory>
#include <string>
#include <vector>

namespace {

using Velden::Core::UIModule;

// Turns the lookup into a plain bool, so screens of different types fit into one table.
template <class T>
bool Registered() {
    return UIModule::Get<T>() != nullptr;
}

// The shipped main scene on the project's real assets, reached offline without the session bot.
TEST(MainGameSceneTest, TheShippedSceneRegistersEveryScreenAndOpensTheTopBar) {
    // A data folder of its own keeps saves of other runs out; the first-session check further down
    // depends on that.
    TestSupport::SandboxFolders folders("main-game-scene");
    Engine::LogCapture capture;
    App::SessionOptions options;
    options.assetsPath = App::DefaultAssetsPath();
    options.dataDir = folders.Options().dataPath;
    // Offline and without the bot, no network answer changes the log and nothing passes the menus
    // by itself, so the exact list of errors and the screen states can be predicted.
    options.offline = true;
    options.bot = false;
    App::Session session(options);
    ASSERT_TRUE(session.Start());
    capture.Clear();  // the start-up's own offline lines
    ASSERT_TRUE(Engine::SceneManager::LoadScene("MainGame"));
    // Loading alone is not enough: the log, the registrations and the top bar are judged after the
    // scene has run for two seconds.
    session.Runtime().StepSeconds(2.0);

    // Offline, remote configuration has no daily-reward unlock level; that one line is the game's own.
    EXPECT_EQ(capture.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"<UNLOCK LEVEL FROM FIREBASE ERROR>: no value"});
    EXPECT_EQ(capture.Texts(Engine::LogLevel::Exception), std::vector<std::string>{});

    // The lookups run here, after the stepping; the loop below only reports them. It uses EXPECT,
    // so one missing screen does not hide the next.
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
    // The asserts stop the test before a null pointer is used on the next line.
    ASSERT_NE(topBar, nullptr);
    ASSERT_NE(topBar->View(), nullptr);
    EXPECT_TRUE(topBar->View()->IsActive());

    // A fresh player's first session shows the start menu.
    auto* game = Managers::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->firstSession);
    // The debug level jump is placed, and hidden on a device that is not a tester's.
    ASSERT_TRUE(game->levelGoToInput && game->saveLevelButton && game->levelNumber && game->MainPlayer);
    ASSERT_NE(game->levelGoToInput->textComponent(), nullptr);
    // The name shows that the field refers to the intended child and not just to some text object.
    EXPECT_EQ(game->levelGoToInput->textComponent()->gameObject().Name(), "Label");
    // ActiveSelf reads the object's own flag, so a hidden parent cannot make this check pass.
    EXPECT_FALSE(game->levelGoToInput->gameObject().ActiveSelf());
    EXPECT_FALSE(game->saveLevelButton->gameObject().ActiveSelf());
    auto* ui = Managers::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    // Asked for directly instead of being reached through play, then given a second to open.
    ui->ShowStartMenuPopup({});
    session.Runtime().StepSeconds(1.0);
    auto* startMenu = UIModule::Get<ViewModels::StartMenuViewModel>();
    ASSERT_NE(startMenu->View(), nullptr);
    EXPECT_TRUE(startMenu->View()->IsActive());
}

// The shipped main scene holds everything a level and its screens read, so nothing is made on first use.
class MainGameContentTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests may count on a
    // started session and a loaded scene.
    void SetUp() override {
        options_.assetsPath = App::DefaultAssetsPath();
        options_.dataDir = folders_.Options().dataPath;
        options_.offline = true;
        options_.bot = false;
        session_ = std::make_unique<App::Session>(options_);
        ASSERT_TRUE(session_->Start());
        ASSERT_TRUE(Engine::SceneManager::LoadScene("MainGame"));
        session_->Runtime().StepSeconds(2.0);
    }

    // Searches the scene and passes true so that inactive objects are found as well. Instance()
    // would not do here, because it can make a missing manager and so hide its absence.
    template <class T>
    static T* Find() {
        return Engine::FindObjectOfType<T>(true);
    }

    // Members are destroyed in reverse order: the session goes first, while the folders it writes
    // to still exist.
    TestSupport::SandboxFolders folders_{"main-game-content"};
    App::SessionOptions options_;
    std::unique_ptr<App::Session> session_;
};

TEST_F(MainGameContentTest, EveryManagerIsPlacedInTheSceneAndNoneIsMadeOnFirstUse) {
    // Each name travels with its result, so a failure tells which manager is missing, and the loop
    // reports all of them in one run.
    const std::vector<std::pair<const char*, bool>> placed = {
        {"GameManager", Find<Managers::GameManager>() != nullptr},
        {"LevelManager", Find<Managers::LevelManager>() != nullptr},
        {"UIManager", Find<Managers::UIManager>() != nullptr},
        {"AudioManager", Find<Managers::AudioManager>() != nullptr},
        {"HitObjectManager", Find<Managers::HitObjectManager>() != nullptr},
        {"ObjectPool", Find<Utilities::ObjectPool>() != nullptr},
        {"EnemyManager", Find<EnemyManager>() != nullptr},
        {"DistanceGUIManager", Find<DistanceGUIManager>() != nullptr},
        {"TutorialManager", Find<TutorialManager>() != nullptr},
        {"WaitUtils", Find<WaitUtils>() != nullptr},
        {"LocalizationManager", Find<Managers::LocalizationManager>() != nullptr},
        {"CoinManager", Find<Managers::CoinManager>() != nullptr},
        {"LootBoxManager", Find<Managers::LootBoxManager>() != nullptr},
        {"RateUsReviewController", Find<Models::RateUsReviewController>() != nullptr},
        {"PlayerController", Find<PlayerController>() != nullptr},
        {"CameraFollow", Find<CameraFollow>() != nullptr},
        {"AsActionCamera", Find<AsActionCamera>() != nullptr},
    };
    for (const auto& [name, found] : placed)
        EXPECT_TRUE(found) << name;
    // The audio manager has to sit on the tagged object itself, not merely somewhere in the scene.
    Engine::GameObject* managers = Engine::GameObject::FindWithTag("Managers");
    ASSERT_NE(managers, nullptr);
    EXPECT_NE(managers->GetComponent<Managers::AudioManager>(), nullptr);

    // A manager missing from the scene would be made as a persistent "<type> (singleton)" object.
    Engine::SceneRoots& scenes = session_->Runtime().Scenes();
    // The table above cannot settle this alone: a manager made during the two seconds of stepping
    // would be found there too. Its name gives it away here, and this also covers types that the
    // table does not list.
    for (Engine::GameObject* root : scenes.Roots(scenes.PersistentScene()))
        EXPECT_EQ(root->Name().find(" (singleton)"), std::string::npos) << root->Name();
}

TEST_F(MainGameContentTest, TheLevelListsTheCombatListsAndTheScreensFieldsAreSet) {
    auto* levels = Find<Managers::LevelManager>();
    ASSERT_NE(levels, nullptr);
    // The size is asserted first because front() and back() are undefined on an empty vector.
    ASSERT_EQ(levels->levelNameList.size(), 12u);
    EXPECT_EQ(levels->levelNameList.front(), "Level_1");
    EXPECT_EQ(levels->levelNameList.back(), "Level_12");
    ASSERT_EQ(levels->loopedLevelNameList.size(), 4u);
    EXPECT_EQ(levels->loopedLevelNameList.front(), "Level_Loop_1");
    EXPECT_TRUE(levels->environmentLight);

    auto* effects = Find<Managers::HitObjectManager>();
    ASSERT_NE(effects, nullptr);
    // Sounds and effects are bounded from below because entries are addressed by index: entry 4
    // needs at least five sounds, and further ones do no harm.
    EXPECT_GE(effects->ObjectTypeSoundSelect(Managers::HitObjectType::Metal).size(), 5u);  // entry 4: helmet off
    EXPECT_GE(effects->ObjectTypeFx(Managers::HitObjectType::Explosion).size(), 2u);       // one per blast kind
    EXPECT_FALSE(effects->ObjectTypeSoundSelect(Managers::HitObjectType::Explosion).empty());

    auto* audio = Find<Managers::AudioManager>();
    EXPECT_FALSE(audio->_gameLevelSounds.empty());
    EXPECT_TRUE(audio->_uiAudioSource && audio->_gameSoundAudioSource);

    auto* tutorial = Find<TutorialManager>();
    // count() asks for key 0 without adding it, which operator[] on a standard map would do.
    EXPECT_EQ(tutorial->tutorials.count(0), 1u);

    auto* director = Find<CameraFollow>();
    EXPECT_TRUE(director->FPSCamera && director->FullFollowCamera && director->CoverStopCamera);
    EXPECT_FALSE(Find<AsActionCamera>()->ActionPresets.empty());
    auto* rig = Find<PlayerController>();
    EXPECT_TRUE(rig->characterControl && rig->enemyBullet);

    // The texts the screens look up exist in the game's string table.
    auto* texts = Find<Managers::LocalizationManager>();
    // The last three keys are the defeat texts that LevelLossTest compares. Its helper falls back
    // to the key when an entry is missing, so a gap in the table shows up here and not there.
    for (const char* key : {"Level", "COIN", "Selected", "No Thanks", "Hostage Died", "Out Of Arrow", "You Died"})
        EXPECT_TRUE(texts->CheckLocalizationString(key)) << key;

    auto* ui = Find<Managers::UIManager>();
    // The field is asserted before it is used. The component check then rules out that some other
    // object was assigned to it.
    ASSERT_TRUE(ui->_mapView);
    EXPECT_NE(ui->_mapView->GetComponent<Views::MapView>(), nullptr);

    auto* daily = Find<Views::DailyRewardView>();
    ASSERT_NE(daily, nullptr);
    ASSERT_EQ(daily->dailyRewardItemsDataList.size(), 7u);
    // The slot is tested before its gift, so an empty slot fails the check instead of being
    // dereferenced.
    for (const auto& slot : daily->dailyRewardItemsDataList)
        EXPECT_TRUE(slot && slot->dailyRewardItemData) << "a day slot without its gift";

    auto* shop = Find<Views::ShopView>();
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->GameCamera(), nullptr);
    EXPECT_NE(shop->StoreScene(), nullptr);
    EXPECT_NE(shop->StoreSCharacterAnimator(), nullptr);
    EXPECT_NE(shop->PlayerWeaponSkin(), nullptr);
    EXPECT_NE(shop->PlayerArmorSkin(), nullptr);
}

TEST_F(MainGameContentTest, TheViewModelsAreListedInTheScreenTablesOrder) {
    auto* module = UIModule::Instance();
    ASSERT_NE(module, nullptr);
    // The whole list is compared, so an added, missing or moved view model fails. The shop stands
    // before the loot box here; the table in the first test has another order because it only asks
    // whether each screen exists.
    const std::vector<std::string> expected = {
        "TopBarViewModel",  "StartMenuViewModel", "SettingsViewModel", "MapSettingsViewModel", "RateUsViewModel",
        "DailyRewardViewModel", "MissionViewModel", "VictoryViewModel", "DefeatViewModel", "ShopViewModel",
        "LootBoxViewModel", "CrossPromoViewModel", "ShowAnimViewModel",
    };
    // An empty entry is listed as "none", so it fails the comparison at its own position instead
    // of crashing.
    std::vector<std::string> listed;
    for (const auto& viewModel : module->viewModels)
        listed.emplace_back(viewModel ? std::string(viewModel->TypeName()) : "none");
    EXPECT_EQ(listed, expected);
}

}  // namespace
