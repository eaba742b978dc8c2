#pragma once

#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "framework/modules/Module.h"
#include "modules/privacy/PrivacyPolicyConfig.h"
#include "modules/privacy/PrivacyPolicyDebugger.h"

namespace CorvaneGames::PrivacyPolicyPopup {

class PrivacyPolicyView;

// The privacy-policy popup module. Starting downloads the current privacy-policy and terms texts from the
// configured addresses (both at once, within requestTimeout seconds of real time) into the configuration;
// a failed or slow download keeps the asset's text. The popups show whatever text is held when they open.
class PrivacyPolicy : public Pellmark::Module<PrivacyPolicy, PrivacyPolicyConfig, PrivacyPolicyDebugger> {
public:
    using Module::Initialize;

    static constexpr const char* kTimeoutContext = "PrivacyPolicy";
    static constexpr const char* kPrivacyPolicyTitle = "Privacy Policy";
    static constexpr const char* kTermsAndConditionsTitle = "Terms & Conditions";
    // A policy text is a page of prose; a longer answer is not one and is refused.
    static constexpr size_t kMaxTextBytes = 512 * 1024;

    PrivacyPolicy() = default;

    // Each call opens another popup (the wide template when the screen is wider than tall). The view, or
    // nullptr when the template is missing or carries no PrivacyPolicyView (logged).
    static PrivacyPolicyView* ShowPrivacyPopup();
    static PrivacyPolicyView* ShowTermsAndConditions();

    // The texts held now (empty without a configuration).
    static std::string PrivacyPolicyText();
    static std::string TermsAndConditionsText();

    // The load-time entry (before the first scene): with AutoInitialize, "Auto Initializing" and Initialize.
    static void Inject();
    static void RegisterLoadTimeEntries();

protected:
    void Initialize(Pellmark::SetResult setResult) override;

private:
    Engine::Routine InitializeRoutine();
    // Without a request: `invalidError`. Otherwise waits for it; a success replaces `*text`, anything else
    // logs `fetchError` and keeps it.
    Engine::Routine FetchText(std::shared_ptr<Engine::HttpRequest> request, std::string* text,
                              const char* invalidError, const char* fetchError);
    void OnTimeout();
    void StopListeningForTimeout();
    // The downloaded text when the request succeeded with a text of acceptable size.
    bool TakeText(const Engine::HttpRequest& request, std::string& text);
    static PrivacyPolicyView* Show(const char* title, const std::string& text);

    Engine::RoutineHandle initRoutine_;
    Pellmark::SetResult initResult_;
    bool timedOut_ = false;
};

}  // namespace CorvaneGames::PrivacyPolicyPopup
