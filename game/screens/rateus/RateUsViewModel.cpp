/*
 * Runs the rating popup. Binding resets it to the question with transparent stars and attaches the
 * clicks; a star click ends in Rate, which swaps the texts, lights the stars and decides on the
 * store review and on closing. The close button goes straight to the model without passing through
 * this class.
 */
#include "game/screens/rateus/RateUsViewModel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/flow/models/RateUsReviewController.h"

namespace ViewModels {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::RateUsView>(),
                                           Engine::ComponentRegistry::Register<RateUsViewModel>(), true);

constexpr int kFullRating = 5;

// Tolerates both a star handle that resolves to null and a button without a target graphic.
void SetStarColor(Engine::UI::Button* star, const Engine::Color& color) {
    if (star == nullptr) {
        return;
    }
    if (Engine::UI::Graphic* graphic = star->targetGraphic()) {
        graphic->SetColor(color);
    }
}

void SetActive(Engine::UI::Text* text, bool active) {
    if (text != nullptr) {
        text->gameObject().SetActive(active);
    }
}

}  // namespace

void RateUsViewModel::Bind() {
    Views::RateUsView* view = View();
    Models::RateUsModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    if (auto* close = view->CloseButton()) {
        close->onClick.AddListener(model, &Models::RateUsModel::Close);
    }
    SetActive(view->BeforeEvaluationText(), true);
    SetActive(view->AfterEvaluationText(), false);
    const auto& stars = view->Stars();
    for (size_t i = 0; i < stars.size(); ++i) {
        Engine::UI::Button* star = stars[i].Get();
        SetStarColor(star, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        if (star != nullptr) {
            const int value = static_cast<int>(i) + 1;
            // The lambda keeps a handle instead of a raw this, so a click that outlives the view
            // model does nothing. The rating is captured by value, which gives each star its own
            // number.
            star->onClick.AddListener([self = Engine::Handle<RateUsViewModel>(this), value] {
                if (RateUsViewModel* viewModel = self.Get()) {
                    viewModel->Rate(value);
                }
            });
        }
    }
}

void RateUsViewModel::Unbind() {
    Views::RateUsView* view = View();
    Models::RateUsModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    if (auto* close = view->CloseButton()) {
        close->onClick.RemoveListener(model, &Models::RateUsModel::Close);
    }
    for (const auto& handle : view->Stars()) {
        if (Engine::UI::Button* star = handle.Get()) {
            // The lambdas from Bind leave nothing to name them by, so the star's whole listener
            // list is cleared, including listeners added elsewhere.
            star->onClick.RemoveAllListeners();
        }
    }
}

void RateUsViewModel::Rate(int value) {
    Views::RateUsView* view = View();
    Models::RateUsModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    SetActive(view->BeforeEvaluationText(), false);
    SetActive(view->AfterEvaluationText(), true);
    const auto& stars = view->Stars();
    // Both limits count: a rating of 3 with five stars paints indices 0, 1 and 2, while a rating
    // above the list size stops at its end.
    for (int i = 0; i < value && i < static_cast<int>(stars.size()); ++i) {
        SetStarColor(stars[static_cast<size_t>(i)].Get(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    if (value >= model->PassThreshold) {
        if (auto* review = Models::RateUsReviewController::Instance()) {
            StartCoroutine(review->TriggerNativeRateUsPopup());
        }
    }
    // Below five the thanks text stays up until something else closes the popup.
    if (value == kFullRating) {
        model->Close();
    }
}

}  // namespace ViewModels
