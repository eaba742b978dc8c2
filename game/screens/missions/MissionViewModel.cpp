/*
 * Runs the missions popup: it shows progress, goal and reward for three missions and pays coins
 * when one is claimed. Progress, goals and claim counts live in PlayerData; the claim count,
 * wrapped by Step, picks the current rung of a mission's goal and coin ladders. Bind hooks the
 * buttons and calls MissionInitialize, which fills the reward lists through AddRewardValues and
 * then refreshes the view. A claim goes through Claim and PayClaim to GiveHoldrakeReward, and ends
 * in GetScrollSelection, which redraws everything. The reward lists must be filled before a claim,
 * since the payout reads its amount from them.
 */
#include "game/screens/missions/MissionViewModel.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/LocalizationManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/economy/CoinManager.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/topbar/TopBarViewModel.h"

namespace ViewModels {
namespace {

// The comma expression runs both registrations while the file's static objects are initialized and
// then yields true. The constant exists to carry that initializer, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::MissionView>(),
                                           Engine::ComponentRegistry::Register<MissionViewModel>(), true);

using Models::PlayerData;

// Coins paid per step, one ladder per mission. AddRewardValues indexes all three up to
// kLadderSteps - 1 without a bounds check, so each ladder needs at least kLadderSteps entries; a
// larger kLadderSteps needs longer ladders here.
const std::vector<int> kDeadCoins{500, 750, 1000, 1500, 1500, 1600, 1700, 1800, 2000, 2000, 2000};
const std::vector<int> kHeadCoins{500, 750, 1000, 1500, 1500, 1500, 1500, 1700, 2000, 2000, 2000};
const std::vector<int> kExplosionCoins{750, 1000, 1000, 1500, 1500, 1500, 1500, 1600, 1700, 1800, 2000};

// One mission's stored values and widgets.
struct Mission {
    // Pointers to PlayerData's static functions rather than copied numbers, so every call reads
    // the value as stored at that moment. PayClaim depends on this when it reads the claim count
    // again after raising it.
    int (*progress)();
    void (*setProgress)(int);
    int (*goal)();
    void (*setGoal)(int);
    int (*claims)();
    void (*setClaims)(int);
    // Handed to ShowRewardedVideo to tell which mission the video was started for.
    const char* placement;
};

Mission MissionOf(missionType type) {
    switch (type) {
        case missionType::HeadShot:
            return {&PlayerData::ArrowHeadShotCount, &PlayerData::SetArrowHeadShotCount,
                    &PlayerData::ArrowHeadShotCountMax, &PlayerData::SetArrowHeadShotCountMax,
                    &PlayerData::ArrowHeadRewardCount, &PlayerData::SetArrowHeadRewardCount,
                    "Mission-Holdrake-Head Reward"};
        case missionType::Explosion:
            return {&PlayerData::ArrowExplosionShotCount, &PlayerData::SetArrowExplosionShotCount,
                    &PlayerData::ArrowExplosionShotMax, &PlayerData::SetArrowExplosionShotMax,
                    &PlayerData::ArrowExplosionRewardCount, &PlayerData::SetArrowExplosionRewardCount,
                    "Mission-Holdrake-Explosion Reward"};
        // Dead shares its branch with default, so a value outside the enum still gets a complete
        // set of functions and no pointer is left unset.
        case missionType::Dead:
        default:
            return {&PlayerData::ArrowDeadCount, &PlayerData::SetArrowDeadCount, &PlayerData::ArrowDeadMax,
                    &PlayerData::SetArrowDeadMax, &PlayerData::ArrowDeadRewardCount,
                    &PlayerData::SetArrowDeadRewardCount, "Mission-Holdrake-Dead Reward"};
    }
}

// Wraps an ever-growing claim count onto the ladder, so that after the last step the first one
// comes again. The remainder in C++ takes the sign of the dividend, hence the correction: on a
// ladder of 11 steps, 11 claims give 0, 12 give 1, and -1 gives -1 + 11 = 10.
int Step(int claims) {
    const int step = claims % MissionViewModel::kLadderSteps;
    return step < 0 ? step + MissionViewModel::kLadderSteps : step;
}

// The fallback covers a ladder shorter than the step asks for; the callers pass the goal already
// stored, which then stays as it is.
int At(const std::vector<int>& ladder, int step, int fallback) {
    return step >= 0 && step < static_cast<int>(ladder.size()) ? ladder[static_cast<size_t>(step)] : fallback;
}

// Yields an empty string outside the list, also while the labels have not been built yet; the
// reward text is then a bare "+".
std::string At(const std::vector<std::string>& labels, int step) {
    return step >= 0 && step < static_cast<int>(labels.size()) ? labels[static_cast<size_t>(step)] : std::string();
}

void SetText(Engine::UI::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetInteractable(Engine::UI::Button* button, bool state) {
    if (button != nullptr) {
        button->SetInteractable(state);
    }
}

// A missing manager or a missing entry gives an empty word, so the reward label falls back to the
// number alone.
std::string CoinWord() {
    auto* localization = Utilities::FindManager<Managers::LocalizationManager>();
    return localization != nullptr ? localization->GetLocalizationString("COIN").value_or(std::string())
                                   : std::string();
}

}  // namespace

// Shortens amounts from 1000 up to thousands with at most one decimal, cut off and not rounded:
// 750 gives "750 ", 1500 gives "1.5K ", 2000 gives "2K " and 1790 gives "1.7K ". The trailing
// space separates the number from the coin word that AddRewardValues appends.
std::string MissionViewModel::CoinLabel(int amount) {
    if (amount < 1000) {
        return std::to_string(amount) + " ";
    }
    const int thousands = amount / 1000;
    const int tenths = (amount % 1000) / 100;
    return std::to_string(thousands) + (tenths != 0 ? "." + std::to_string(tenths) : std::string()) + "K ";
}

void MissionViewModel::Bind() {
    Views::MissionView* view = View();
    Models::MissionModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    if (auto* b = view->DeadButton()) b->onClick.AddListener(this, &MissionViewModel::OnDeadClaim);
    if (auto* b = view->AdDeadButton()) b->onClick.AddListener(this, &MissionViewModel::OnAdDeadClaim);
    if (auto* b = view->ExplosionButton()) b->onClick.AddListener(this, &MissionViewModel::OnExplosionClaim);
    if (auto* b = view->AdxplosionButton()) b->onClick.AddListener(this, &MissionViewModel::OnAdExplosionClaim);
    if (auto* b = view->HeadShotButton()) b->onClick.AddListener(this, &MissionViewModel::OnHeadClaim);
    if (auto* b = view->AdHeadShotButton()) b->onClick.AddListener(this, &MissionViewModel::OnAdHeadClaim);
    if (auto* b = view->CloseButton()) b->onClick.AddListener(model, &Models::MissionModel::Close);
    MissionInitialize();
    // A token other than 0 means a subscription is still in place. Dropping it first keeps one
    // table listener at a time, since the token can remember just one.
    if (stringTableToken_ != 0) {
        view->MStringTable().RemoveTableChanged(stringTableToken_);
    }
    // The callback holds a handle instead of this, and does nothing if the handle no longer yields
    // the view model when the table changes.
    Engine::Handle<MissionViewModel> self(this);
    stringTableToken_ = view->MStringTable().AddTableChanged([self](Engine::StringTable*) {
        if (MissionViewModel* viewModel = self.Get()) {
            viewModel->OnStringTableChanged();
        }
    });
}

void MissionViewModel::Unbind() {
    Views::MissionView* view = View();
    Models::MissionModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    Engine::UI::Button* buttons[] = {view->DeadButton(),     view->AdDeadButton(),     view->ExplosionButton(),
                                     view->AdxplosionButton(), view->HeadShotButton(), view->AdHeadShotButton()};
    // Clears every listener on the six claim buttons, including those added by other code. The
    // close button below loses just the model's Close.
    for (Engine::UI::Button* button : buttons) {
        if (button != nullptr) {
            button->onClick.RemoveAllListeners();
        }
    }
    if (auto* close = view->CloseButton()) {
        close->onClick.RemoveListener(model, &Models::MissionModel::Close);
    }
    if (stringTableToken_ != 0) {
        view->MStringTable().RemoveTableChanged(stringTableToken_);
        // Back to 0, so that the next Bind does not try to remove a subscription that is already
        // gone.
        stringTableToken_ = 0;
    }
}

// The reward labels have the coin word baked in, so a table change means building them again;
// AddRewardValues also redraws the view.
void MissionViewModel::OnStringTableChanged() {
    AddRewardValues();
}

void MissionViewModel::MissionInitialize() {
    if (Views::MissionView* view = View()) {
        view->MStringTable().GetTable();
    }
    AddRewardValues();
    GetScrollSelection();
}

// Rebuilds the reward lists and the stored goals from the claim counts. The lists are emptied
// first because the loop appends: otherwise the new labels would land behind the old ones, and
// lookups by step would keep finding the old language.
void MissionViewModel::AddRewardValues() {
    DeadRewardValues.clear();
    HeadRewardValues.clear();
    ExplosionRewardValues.clear();
    DeadRewardFloatValues.clear();
    HeadRewardFloatValues.clear();
    ExplosionRewardFloatValues.clear();

    // The goals are derived again from the claim counts and written back before the refresh at the
    // end, because GetAllValue compares progress with the stored goals.
    PlayerData::SetArrowDeadMax(At(deadRewardStepValues, Step(PlayerData::ArrowDeadRewardCount()),
                                   PlayerData::ArrowDeadMax()));
    PlayerData::SetArrowHeadShotCountMax(At(headRewardStepValues, Step(PlayerData::ArrowHeadRewardCount()),
                                            PlayerData::ArrowHeadShotCountMax()));
    PlayerData::SetArrowExplosionShotMax(At(explosionRewardStepValues,
                                            Step(PlayerData::ArrowExplosionRewardCount()),
                                            PlayerData::ArrowExplosionShotMax()));

    const std::string coinWord = CoinWord();
    // Amounts and labels are pushed in the same order, so one step index fits both: the label
    // shown for a step names the amount paid for it.
    for (int step = 0; step < kLadderSteps; ++step) {
        DeadRewardFloatValues.push_back(kDeadCoins[static_cast<size_t>(step)]);
        HeadRewardFloatValues.push_back(kHeadCoins[static_cast<size_t>(step)]);
        ExplosionRewardFloatValues.push_back(kExplosionCoins[static_cast<size_t>(step)]);
        DeadRewardValues.push_back(CoinLabel(kDeadCoins[static_cast<size_t>(step)]) + coinWord);
        HeadRewardValues.push_back(CoinLabel(kHeadCoins[static_cast<size_t>(step)]) + coinWord);
        ExplosionRewardValues.push_back(CoinLabel(kExplosionCoins[static_cast<size_t>(step)]) + coinWord);
    }
    GetScrollSelection();
}

void MissionViewModel::GetScrollSelection() {
    if (auto* topBar = Velden::Core::UIModule::Get<TopBarViewModel>()) {
        topBar->OnShowMoneyChanged(true, true);
    }
    GetAllValue(missionDataType::ArrowMission);
}

// Redraws the texts and buttons from PlayerData. The parameter's type is qualified because, inside
// the class, the plain name missionDataType finds the variable that Claim compares.
void MissionViewModel::GetAllValue(ViewModels::missionDataType type) {
    Views::MissionView* view = View();
    if (view == nullptr) {
        return;
    }
    // The plain claim buttons start out disabled, so they stay that way when the type is not
    // ArrowMission and the function returns early.
    SetInteractable(view->DeadButton(), false);
    SetInteractable(view->HeadShotButton(), false);
    SetInteractable(view->ExplosionButton(), false);
    if (type != missionDataType::ArrowMission) {
        return;
    }
    SetText(view->DeadCurrentValue(), std::to_string(PlayerData::ArrowDeadCount()));
    SetText(view->HeadShotCurrentValue(), std::to_string(PlayerData::ArrowHeadShotCount()));
    SetText(view->ExplosionCurrentValue(), std::to_string(PlayerData::ArrowExplosionShotCount()));
    SetText(view->DeadMaxValue(), std::to_string(PlayerData::ArrowDeadMax()));
    SetText(view->HeadShotMaxValue(), std::to_string(PlayerData::ArrowHeadShotCountMax()));
    SetText(view->ExplosionMaxValue(), std::to_string(PlayerData::ArrowExplosionShotMax()));

    // Progress may run past the goal, hence >= and not ==: 12 of 10 is as ready as 10 of 10.
    const bool deadReady = PlayerData::ArrowDeadCount() >= PlayerData::ArrowDeadMax();
    const bool headReady = PlayerData::ArrowHeadShotCount() >= PlayerData::ArrowHeadShotCountMax();
    const bool explosionReady = PlayerData::ArrowExplosionShotCount() >= PlayerData::ArrowExplosionShotMax();
    SetInteractable(view->DeadButton(), deadReady);
    SetInteractable(view->HeadShotButton(), headReady);
    SetInteractable(view->ExplosionButton(), explosionReady);
    SetInteractable(view->AdDeadButton(), deadReady);
    SetInteractable(view->AdHeadShotButton(), headReady);
    SetInteractable(view->AdxplosionButton(), explosionReady);

    // Uses the same Step of the claim count as PayClaim, so the text matches what the next claim
    // pays.
    SetText(view->RewardDeadValue(), "+" + At(DeadRewardValues, Step(PlayerData::ArrowDeadRewardCount())));
    SetText(view->RewardHeadValue(), "+" + At(HeadRewardValues, Step(PlayerData::ArrowHeadRewardCount())));
    SetText(view->RewardExplosionValue(),
            "+" + At(ExplosionRewardValues, Step(PlayerData::ArrowExplosionRewardCount())));
}

// The flag of these three wrappers becomes Claim's withVideo: false pays at once, true shows a
// rewarded video first.
void MissionViewModel::DeadReward(bool value) {
    Claim(missionType::Dead, value);
}

void MissionViewModel::HeadReward(bool value) {
    Claim(missionType::HeadShot, value);
}

void MissionViewModel::ExplosionReward(bool value) {
    Claim(missionType::Explosion, value);
}

// Pays the current step and moves the mission on to the next. It does not compare progress with
// the goal itself; that is done in GetAllValue, which enables the buttons.
void MissionViewModel::PayClaim(missionType type) {
    Views::MissionView* view = View();
    const Mission mission = MissionOf(type);
    // Taken before the claim count goes up, because the payout belongs to the step just finished.
    const int step = Step(mission.claims());
    Engine::UI::Button* button = nullptr;
    Engine::UI::Text* rewardLabel = nullptr;
    Engine::UI::Text* goalLabel = nullptr;
    const std::vector<std::string>* labels = &DeadRewardValues;
    const std::vector<int>* goals = &deadRewardStepValues;
    if (view != nullptr) {
        switch (type) {
            case missionType::HeadShot:
                button = view->HeadShotButton();
                rewardLabel = view->RewardHeadValue();
                goalLabel = view->HeadShotMaxValue();
                break;
            case missionType::Explosion:
                button = view->ExplosionButton();
                rewardLabel = view->RewardExplosionValue();
                goalLabel = view->ExplosionMaxValue();
                break;
            case missionType::Dead:
                button = view->DeadButton();
                rewardLabel = view->RewardDeadValue();
                goalLabel = view->DeadMaxValue();
                break;
        }
    }
    // The ladder is chosen outside the view check, so the payment and the new goal come out right
    // even without a view; just the texts and the coins' start point need the widgets.
    if (type == missionType::HeadShot) {
        labels = &HeadRewardValues;
        goals = &headRewardStepValues;
    } else if (type == missionType::Explosion) {
        labels = &ExplosionRewardValues;
        goals = &explosionRewardStepValues;
    }
    GiveHoldrakeReward(step, button != nullptr ? &button->transform() : nullptr, type);
    // Kept because the stored goal is replaced further down, while the subtraction needs the goal
    // that was reached. With progress 12 and goal 10, 2 carries over to the next step.
    const int oldGoal = mission.goal();
    mission.setClaims(mission.claims() + 1);
    const int newStep = Step(mission.claims());
    SetText(rewardLabel, "+" + At(*labels, newStep));
    // Progress beyond the goal carries over.
    mission.setProgress(mission.progress() - oldGoal);
    mission.setGoal(At(*goals, newStep, oldGoal));
    SetText(goalLabel, std::to_string(mission.goal()));
}

void MissionViewModel::Claim(missionType type, bool withVideo) {
    // The left-hand name is a variable, the right-hand one the enum: before :: the compiler looks
    // for types and namespaces and skips variables.
    if (missionDataType == missionDataType::ArrowMission) {
        if (!withVideo) {
            PayClaim(type);
        } else {
            const Mission mission = MissionOf(type);
            Engine::Handle<MissionViewModel> self(this);
            Managers::GameManager::ShowRewardedVideo(
                [self, type] {
                    MissionViewModel* viewModel = self.Get();
                    if (viewModel == nullptr) {
                        return;
                    }
                    // Read inside the callback and ahead of PayClaim, which raises the count.
                    // Reading it afterwards would make the second payment use the next step's
                    // amount. A step worth 750 thus pays 750 twice, 1500 in all.
                    const int step = Step(MissionOf(type).claims());
                    viewModel->PayClaim(type);
                    Engine::Transform* from = nullptr;
                    if (Views::MissionView* view = viewModel->View()) {
                        Engine::UI::Button* button = type == missionType::HeadShot    ? view->HeadShotButton()
                                                     : type == missionType::Explosion ? view->ExplosionButton()
                                                                                      : view->DeadButton();
                        from = button != nullptr ? &button->transform() : nullptr;
                    }
                    // The video doubles the claim: the same step paid a second time.
                    viewModel->GiveHoldrakeReward(step, from, type);
                    // Refreshes again after the payment, since the refresh at the end of Claim may
                    // have run before this callback.
                    viewModel->GetScrollSelection();
                },
                {}, mission.placement);
        }
    }
    GetScrollSelection();
}

// Adds one step's coins to the inventory, updates the top bar and starts the coin animation. An
// index outside the list pays nothing, which is also the case while AddRewardValues has not filled
// the lists.
void MissionViewModel::GiveHoldrakeReward(int index, Engine::Transform* from, missionType type) {
    const std::vector<int>& coins = type == missionType::HeadShot    ? HeadRewardFloatValues
                                    : type == missionType::Explosion ? ExplosionRewardFloatValues
                                                                     : DeadRewardFloatValues;
    if (index < 0 || index >= static_cast<int>(coins.size())) {
        return;
    }
    const int amount = coins[static_cast<size_t>(index)];
    auto* inventory = Utilities::FindManager<Managers::InventoryManager>();
    if (inventory != nullptr) {
        inventory->AddCoin(amount);
    }
    if (Models::TopBarModel* topBar = Models::TopBarModel::Find()) {
        if (inventory != nullptr) {
            // Copied from the inventory after AddCoin, so the top bar shows the full balance and
            // not just the reward.
            topBar->Money = inventory->GetCoin();
        }
    }
    if (auto* coinsFly = Utilities::FindManager<Managers::CoinManager>()) {
        // The number of flying coins is a constant and does not depend on the amount paid.
        coinsFly->AddCoinsHouseMission(from, kCoinFlyCount, Managers::CoinManager::MoneyImage::coin);
    }
}

}  // namespace ViewModels
