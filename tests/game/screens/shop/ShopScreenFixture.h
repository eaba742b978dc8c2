/*
 * Sets up a running shop for tests: economy, remote config, ads on a scripted network, texts,
 * store scene, top bar and shop view. SetUp writes the asset files, StartGame then brings up the
 * services and builds the scene, and OpenShop shows the screen; they have to run in that order.
 * BuildShop loads the templates that SetUp wrote, and the view models go to the UI module last,
 * when their fields are filled. Tests then act through the scripted service, the accessors for
 * model, view and view model, and the raw pointers to the store and the scroller buttons.
 */
#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalesProvider.h"
#include "engine/localization/LocalizationSettings.h"
#include "game/flow/services/LocalizationManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "game/flow/economy/EconomyFixture.h"
#include "game/flow/economy/StoreScene.h"
#include "game/flow/models/ScreenTestSupport.h"
#include "game/flow/models/ShopModel.h"
#include "game/screens/shop/ShopCategoryButton.h"
#include "game/screens/shop/ShopView.h"
#include "game/screens/shop/ShopViewModel.h"
#include "game/screens/topbar/TopBarView.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "modules/ads/Dravik.h"
#include "modules/ads/ScriptedMediationService.h"
#include "modules/remoteconfig/Quellin.h"

namespace EconomyTesting {

// The economy of EconomyFixture with the ad facade on a scripted network, the store scene, the top bar and
// the shop screen built in code (page and dot templates as assets), all registered with the UI module.
class ShopScreenFixture : public EconomyFixture {
protected:
    using Service = CorvaneGames::DravikModule::Testing::ScriptedMediationService;

    // Writes assets and starts nothing. The accessors below are of no use until the derived
    // fixture or the test has called StartGame.
    void SetUp() override {
        EconomyFixture::SetUp();
        // The fields name their targets by id: "thumbnail" points to the Image whose id is
        // "thumb". Both counters hang under the reward object, so switching that one object hides
        // the whole video badge. The check mark starts inactive.
        WriteAsset("UI/ShopEntry", R"({"type": "ObjectTemplate", "root": {"id": "root", "name": "Entry",
            "components": [{"type": "ShopItemElement", "fields": {"thumbnail": "thumb", "rewardObj": "reward",
                            "sValueCount": "needed", "dValueCount": "watched", "check": "check"}}],
            "children": [
              {"name": "Thumbnail", "components": [{"type": "RectTransform"}, {"type": "Image", "id": "thumb"}]},
              {"id": "reward", "name": "Reward", "children": [
                {"name": "Needed", "components": [{"type": "RichText", "id": "needed"}]},
                {"name": "Watched", "components": [{"type": "RichText", "id": "watched"}]}]},
              {"name": "Check", "active": false, "components": [{"type": "Image", "id": "check"}]}]}})");
        // Here the field finds its target by path, "Dot/On", and not by id, so renaming either
        // object breaks the link. The dot starts switched off.
        WriteAsset("UI/PageDot", R"({"type": "ObjectTemplate", "root": {"name": "Dot",
            "components": [{"type": "PageIndicatorElement", "fields": {"indicator": "Dot/On"}}],
            "children": [{"name": "On", "active": false}]}})");
        WriteAsset("Config/DravikConfig", R"({"type": "DravikConfig", "fields": {"Enabled": true}})");
    }

    // The loading scene's start (inventory, ads) and the main scene's (coins, shop, screens).
    void StartGame() {
        // The network is reported as reachable before the connection manager and the ads start, so
        // that they begin online.
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        CorvaneGames::Pellmark::InternetConnectionManager::Inject();
        service_ = std::make_unique<Service>();
        // The scripted service is registered before the facade is initialised below, so the facade
        // starts on it. Remote config is initialised before the ads as well.
        CorvaneGames::DravikModule::Dravik::RegisterService(*service_);
        StartEconomy();
        CorvaneGames::QuellinModule::Quellin::Instance().Initialize();
        CorvaneGames::DravikModule::Dravik::Instance().Initialize();
        StepFrames(1);
        BuildTexts();
        // The store scene exists before the shop screen, whose opening switches the store's
        // cameras and arrow models.
        BuildStore();
        BuildTopBar();
        BuildShop();
        ScreenTesting::MakeModule({topBar_.viewModel, shop_.viewModel});
        // The shop's content is pre-warmed in its first frames.
        StepFrames(2);
    }

    // The game's texts the shop shows.
    void BuildTexts() {
        Engine::LocalizationSettings& settings = Engine::LocalizationSettings::Instance();
        // English is the sole locale, which keeps the expected strings fixed.
        settings.SetAvailableLocales(std::make_shared<Engine::LocalesProvider>(
            std::vector<Engine::Locale>{Engine::Locale::FromCode("en")}));
        settings.StringDatabase().LoadCollectionJson(
            R"({"type": "StringTableCollection", "name": "GameTexts", "locales": ["en"], "entries": [
                {"key": "Selected", "texts": {"en": "Selected"}}, {"key": "Level", "texts": {"en": "Level"}}]})",
            "GameTexts");
        // The table name has to match the collection loaded above. "Level" is used as the first
        // part of a text such as "Level 5".
        Engine::GameObject::Create("Texts")->AddComponent<Managers::LocalizationManager>()->mtable = "GameTexts";
    }

    // Needs StartGame. The model is initialised before the view model opens, and half a second is
    // stepped so that pages, cameras and labels have settled.
    void OpenShop() {
        Model().Initialize();
        shop_.viewModel->Open();
        StepSeconds(0.5);
    }

    // Cameras and arrows are bare objects, which is enough because the tests ask only whether they
    // are active. The coin amount label and the coin piles stay unset; a test on coin packs adds
    // them itself before opening the shop.
    void BuildStore() {
        Engine::GameObject* root = Engine::GameObject::Create("StoreScene");
        store_ = root->AddComponent<Managers::StoreScene>();
        auto child = [root](const char* name) {
            return Engine::Handle<Engine::GameObject>(Engine::GameObject::Create(name, &root->transform()));
        };
        store_->playerVirtualCam = child("PlayerCam");
        store_->arrowHolderVirtualCam = child("ArrowCam");
        store_->bowVirtualCam = child("BowCam");
        store_->chestVirtualCam = child("ChestCam");
        store_->defarrow = child("DefaultArrow");
        store_->firearrow = child("FireArrow");
        store_->explosivearrow = child("ExplosiveArrow");
        store_->piercingarrow = child("PiercingArrow");
        store_->stealtharrow = child("StealthArrow");
    }

    // Sets no widgets on the view; the top bar is here for its model.
    void BuildTopBar() {
        topBar_ = ScreenTesting::MakeScreen<Views::TopBarView, ViewModels::TopBarViewModel>("TopBar");
    }

    // Forwards to AddChild to keep the handle lines in BuildShop short. T may be a widget or one
    // of the game's own components.
    template <class T>
    T* Labelled(Engine::GameObject& parent, const std::string& name) {
        return ScreenTesting::AddChild<T>(parent, name);
    }

    // Fills the view, then the view model's own fields. The scroller's buttons and the bars are
    // kept or looked up right away, so their handles have to be assigned before they are used.
    void BuildShop() {
        shop_ = ScreenTesting::MakeScreen<Views::ShopView, ViewModels::ShopViewModel>("Shop");
        Views::ShopView& view = *shop_.view;
        Engine::GameObject& content = *shop_.content;
        view.popupContentRoot = Engine::Handle<Engine::Transform>(&content.transform());
        view.buyButton = Engine::Handle<Views::CustomButtonElement>(Labelled<Views::CustomButtonElement>(content, "Buy"));
        view.unlockRewardButton =
            Engine::Handle<Views::CustomButtonElement>(Labelled<Views::CustomButtonElement>(content, "Unlock"));
        view.topCloseButton = Engine::Handle<Engine::UI::Button>(ScreenTesting::AddButton(content, "Close"));

        // Pages and both buttons share one parent and are created in the order Pages, Previous,
        // Next. Previous therefore does not start as the first child, and a test that finds it at
        // index 0 knows it was moved there.
        Engine::GameObject* scrollerObject = ScreenTesting::Child(content, "Scroller");
        scrollerObject->AddComponent<Engine::UI::RectTransform>();
        Engine::GameObject* pages = ScreenTesting::Child(*scrollerObject, "Pages");
        pages->AddComponent<Engine::UI::RectTransform>();
        previous_ = ScreenTesting::AddButton(*scrollerObject, "Previous");
        next_ = ScreenTesting::AddButton(*scrollerObject, "Next");
        auto* scroller = scrollerObject->AddComponent<Engine::UI::PageScroller>();
        // The scroller gets the same two buttons that previous_ and next_ keep, so a test can
        // follow their position among the children.
        scroller->SetPrevButton(previous_);
        scroller->SetNextButton(next_);
        view.scrollSnap = Engine::Handle<Engine::UI::PageScroller>(scroller);
        // Entries go under Pages rather than under the scroller itself, and the dots get a
        // separate root in the content.
        view.elementsRoot = Engine::Handle<Engine::Transform>(&pages->transform());
        view.indicatorRoot = Engine::Handle<Engine::Transform>(&ScreenTesting::Child(content, "Dots")->transform());

        view.moneyTextDisplay = Engine::Handle<Engine::UI::RichText>(Labelled<Engine::UI::RichText>(content, "Price"));
        view.moneyImageDisplay = Engine::Handle<Engine::UI::Image>(Labelled<Engine::UI::Image>(content, "CoinIcon"));
        view.unlockLevelDisplay = Engine::Handle<Engine::UI::RichText>(Labelled<Engine::UI::RichText>(content, "Level"));
        view.itemNameNewText = Engine::Handle<Engine::UI::RichText>(Labelled<Engine::UI::RichText>(content, "Name"));
        view.gameCamera = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("GameCamera"));
        // Created inactive while the game camera is active, so the swap on opening shows in both.
        // This is another object than the StoreScene that store_ points to.
        view.storeScene = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("StoreSet", nullptr, false));
        // Puts the label on a panel of its own, since the shop hides a statistic by switching off
        // the label's parent. With a shared parent, hiding one would hide the others too.
        auto panelLabel = [&content](const std::string& name) {
            Engine::GameObject* panel = ScreenTesting::Child(content, name + "Panel");
            return Engine::Handle<Engine::UI::Text>(ScreenTesting::AddChild<Engine::UI::Text>(*panel, name));
        };
        view.gunStability = panelLabel("Stability");
        view.gunDamage = panelLabel("Damage");
        view.gunAmmo = panelLabel("Ammo");
        view.itemName = panelLabel("ItemName");
        view.armorName = panelLabel("ArmorName");
        view.gunAmmoValue = Engine::Handle<Engine::UI::Slider>(Labelled<Engine::UI::Slider>(content, "AmmoBar"));
        view.damageValue = Engine::Handle<Engine::UI::Slider>(Labelled<Engine::UI::Slider>(content, "DamageBar"));
        view.gunStabilityValue =
            Engine::Handle<Engine::UI::Slider>(Labelled<Engine::UI::Slider>(content, "StabilityBar"));
        // The range has to hold the raw statistics; the ammo bar, for one, is expected to show 10.
        // The getters work here because the three handles were assigned just above.
        for (Engine::UI::Slider* bar : {view.GunAmmoValue(), view.DamageValue(), view.GunStabilityValue()})
            bar->SetMaxValue(200.0f);
        view.featureCanvas = Engine::Handle<Engine::UI::Canvas>(Labelled<Engine::UI::Canvas>(content, "Features"));
        // Builds a complete tab: image, label child, hint child and the button that ties them
        // together. The sprite names come from the tab's name, so "ArrowTab" switches between
        // "ArrowTabNormal" and "ArrowTabSelected".
        auto tab = [&content](const std::string& name, Models::ShopItemCategory page) {
            Engine::GameObject* object = ScreenTesting::Child(content, name);
            auto* image = object->AddComponent<Engine::UI::Image>();
            ScreenTesting::AddChild<Engine::UI::RichText>(*object, "Label");
            Engine::GameObject* hint = ScreenTesting::Child(*object, "Hint");
            auto* button = object->AddComponent<Views::ShopCategoryButton>();
            // Decides which category a click on this tab selects.
            button->tabPage = page;
            button->buttonImage = Engine::Handle<Engine::UI::Image>(image);
            button->normalSprite = name + "Normal";
            button->selectedSprite = name + "Selected";
            button->CategorieTutorialPanel = Engine::Handle<Engine::GameObject>(hint);
            return Engine::Handle<Views::ShopCategoryButton>(button);
        };
        view.arrowCategoryButton = tab("ArrowTab", Models::ShopItemCategory::Arrow);
        view.armorCategoryButton = tab("ArmorTab", Models::ShopItemCategory::Armor);
        view.bowCategoryButton = tab("BowTab", Models::ShopItemCategory::Bow);

        ViewModels::ShopViewModel& viewModel = *shop_.viewModel;
        // Both paths have to match the ones SetUp wrote, otherwise the shop has no template to
        // make pages and dots from.
        viewModel.shopEntryElementPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("UI/ShopEntry");
        viewModel.pageIndicatorElementPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("UI/PageDot");
        // Plain green and plain red, so that a colour check cannot mistake one feedback for the
        // other.
        viewModel.positiveFeedbackColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        viewModel.negativeFeedbackColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        viewModel.inGameMoneyTexture = "CoinSprite";
        viewModel.playerCameras = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("PlayerCameras"));
    }

    // A rewarded video is ready on the network.
    void VideoReady(bool ready = true) { service_->SetIsRewardedVideoLoaded(ready); }
    // The shown video ends (watched to the end or not).
    void VideoCloses(bool watched) { service_->Events().RewardedVideoClosed.Raise(watched); }
    // Raises the event alone and leaves the flag that VideoReady sets as it was. A test that needs
    // both the event and a ready video calls both.
    void VideoLoads() { service_->Events().RewardedVideoLoaded.Raise(); }

    // This and the accessors below dereference what StartGame built, so calling them earlier has
    // nothing to refer to.
    Models::ShopModel& Model() { return *shop_.viewModel->Model(); }
    ViewModels::ShopViewModel& Screen() { return *shop_.viewModel; }
    Views::ShopView& View() { return *shop_.view; }
    Models::TopBarModel& TopBar() { return *topBar_.viewModel->Model(); }

    // Owned here while the ad facade is handed a reference, so it has to live for as long as the
    // facade may call it. Null until StartGame.
    std::unique_ptr<Service> service_;
    // Points to a component that belongs to its game object; null until BuildStore, and not to be
    // deleted. The two button pointers below follow the same rule and are set in BuildShop.
    Managers::StoreScene* store_ = nullptr;
    Engine::UI::Button* previous_ = nullptr;
    Engine::UI::Button* next_ = nullptr;
    ScreenTesting::Screen<Views::TopBarView, ViewModels::TopBarViewModel> topBar_;
    ScreenTesting::Screen<Views::ShopView, ViewModels::ShopViewModel> shop_;
};

}  // namespace EconomyTesting
