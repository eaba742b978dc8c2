/*
 * Downloads the policy and terms texts at start-up and opens popups that show them. Initialize
 * opens a timeout window and starts InitializeRoutine, which sends both requests, waits for them
 * and reports success; OnTimeout can end that early and report failure. The two paths share
 * timedOut_, initRoutine_ and initResult_. Downloaded texts go into the configuration, where the
 * popups read them when they open.
 */
#include "modules/privacy/PrivacyPolicy.h"

#include <cctype>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/net/HttpClient.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "framework/runtime/TimeoutManager.h"
#include "modules/privacy/MarkdownText.h"
#include "modules/privacy/PrivacyPolicyView.h"

namespace CorvaneGames::PrivacyPolicyPopup {
namespace {

// Empty text is blank too. The cast is needed because isspace is undefined for negative char
// values.
bool IsBlank(const std::string& text) {
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// Null stands for a blank address; FetchText turns it into the "invalid" error without waiting.
std::shared_ptr<Engine::HttpRequest> SendRequest(const std::string& url) {
    if (IsBlank(url))
        return nullptr;
    return Engine::HttpClient::Instance().Get(url);
}

}  // namespace

void PrivacyPolicy::Inject() {
    AutoInitializeFromLoad();
}

void PrivacyPolicy::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "PrivacyPolicy",
                                        &PrivacyPolicy::Inject, Pellmark::LoadOrder::kModules);
}

// Returns a copy, so a later download does not change text already handed out.
std::string PrivacyPolicy::PrivacyPolicyText() {
    PrivacyPolicyConfig* config = Config();
    return config != nullptr ? config->privacyPolicyText : std::string();
}

std::string PrivacyPolicy::TermsAndConditionsText() {
    PrivacyPolicyConfig* config = Config();
    return config != nullptr ? config->termsAndConditions : std::string();
}

void PrivacyPolicy::Initialize(Pellmark::SetResult setResult) {
    initResult_ = std::move(setResult);
    timedOut_ = false;
    if (Pellmark::TimeoutManager* timeouts = Pellmark::TimeoutManager::Instance()) {
        // The context is created before the routine starts, because the routine listens on it by
        // the same name.
        timeouts->CreateContext(kTimeoutContext, Config()->requestTimeout);
    }
    Engine::RoutineHandle handle = Pellmark::Coroutines::Extensions::Start(InitializeRoutine());
    // The timeout can already strike while Start runs. OnTimeout has then cleared the handle, and
    // storing it here would bring back a routine that is over.
    if (!timedOut_)
        initRoutine_ = handle;
}

Engine::Routine PrivacyPolicy::InitializeRoutine() {
    if (Pellmark::TimeoutManager* timeouts = Pellmark::TimeoutManager::Instance()) {
        timeouts->StartListeningForTimeout(kTimeoutContext, {this, &PrivacyPolicy::OnTimeout});
    }
    if (timedOut_)
        co_return;  // the window had already ended

    PrivacyPolicyConfig* config = Config();
    // Both requests go out before the first wait, so their times overlap: answers after 1.0 and
    // 1.5 seconds take about 1.5 in total, not 2.5.
    const std::shared_ptr<Engine::HttpRequest> privacyRequest = SendRequest(config->privacyPolicyUrl);
    const std::shared_ptr<Engine::HttpRequest> termsRequest = SendRequest(config->termsAndConditionsUrl);

    // Named first: no temporaries with destructors inside the co_await expressions.
    Engine::Routine privacy =
        FetchText(privacyRequest, &config->privacyPolicyText, "Privacy Policy URL is invalid",
                  "Privacy Policy couldn't be fetched");
    co_await privacy;
    Engine::Routine terms =
        FetchText(termsRequest, &config->termsAndConditions, "Terms and conditions URL is invalid",
                  "Terms and conditions couldn't be fetched");
    co_await terms;

    // Comes before the result is reported, so a later timeout cannot report a second one.
    StopListeningForTimeout();
    initRoutine_ = {};
    // Also reached when a download failed: FetchText logs the failure and keeps the old text, and
    // the module still counts as initialised.
    if (initResult_)
        initResult_(Pellmark::InitializationResult::Initialized);
}

// Taking `request` by value keeps it alive in the coroutine while it is suspended, so the raw
// pointer in the wait condition stays valid. `text` must outlive the wait as well.
Engine::Routine PrivacyPolicy::FetchText(std::shared_ptr<Engine::HttpRequest> request, std::string* text,
                                         const char* invalidError, const char* fetchError) {
    if (!request) {
        Logger().Error(invalidError);
        co_return;
    }
    Engine::HttpRequest* pending = request.get();
    co_await Engine::WaitUntil{[pending] { return pending->IsDone(); }};
    std::string downloaded;
    if (TakeText(*request, downloaded)) {
        *text = std::move(downloaded);
    } else {
        Logger().Error(fetchError);
    }
}

bool PrivacyPolicy::TakeText(const Engine::HttpRequest& request, std::string& text) {
    if (request.Result() != Engine::HttpResult::Success) {
        Logger().Debug("Download of " + request.Url() + " failed: " + request.Error());
        return false;
    }
    // Exactly 524288 bytes still pass; one more is refused. The check runs on the finished answer.
    if (request.Text().size() > kMaxTextBytes) {
        Logger().Debug("Download of " + request.Url() + " is larger than " + std::to_string(kMaxTextBytes) +
                       " bytes; refused");
        return false;
    }
    text = request.Text();
    return true;
}

void PrivacyPolicy::OnTimeout() {
    // Set first, because Initialize and InitializeRoutine test it when the timeout strikes during
    // start-up. The handle is not stored yet at that point, and the routine ends itself through
    // this flag.
    timedOut_ = true;
    // Stopping the routine keeps it from reporting success after the failure below. A text fetched
    // before the timeout stays in the configuration.
    if (initRoutine_.IsRunning())
        Pellmark::Coroutines::Extensions::Stop(initRoutine_);
    initRoutine_ = {};
    StopListeningForTimeout();
    if (initResult_)
        initResult_(Pellmark::InitializationResult::FailedToInitialize);
}

// Both endings of the start-up call this. The object and method pair is the same one that was
// registered.
void PrivacyPolicy::StopListeningForTimeout() {
    if (Pellmark::TimeoutManager* timeouts = Pellmark::TimeoutManager::Instance()) {
        timeouts->StopListeningForTimeout(kTimeoutContext, {this, &PrivacyPolicy::OnTimeout});
    }
}

PrivacyPolicyView* PrivacyPolicy::ShowPrivacyPopup() {
    return Show(kPrivacyPolicyTitle, PrivacyPolicyText());
}

PrivacyPolicyView* PrivacyPolicy::ShowTermsAndConditions() {
    return Show(kTermsAndConditionsTitle, TermsAndConditionsText());
}

PrivacyPolicyView* PrivacyPolicy::Show(const char* title, const std::string& text) {
    PrivacyPolicyConfig* config = Config();
    if (config == nullptr) {
        Instance().Logger().Error("Config is not found!");
        return nullptr;
    }
    // A square screen counts as tall: 1920x1080 takes the wide template, 1000x1000 the portrait
    // one.
    const bool wide = Engine::Screen::height() < Engine::Screen::width();
    Engine::GameObject* popup = Engine::Instantiate(wide ? config->wideScreenPrefab : config->portraitPrefab);
    PrivacyPolicyView* view = popup != nullptr ? popup->GetComponent<PrivacyPolicyView>() : nullptr;
    // Covers a failed instantiation as well as a template without the view. In the second case the
    // new object is destroyed, so no unusable popup stays in the scene.
    if (view == nullptr) {
        Instance().Logger().Error("The privacy popup template is missing or carries no PrivacyPolicyView.");
        if (popup != nullptr)
            Engine::Destroy(popup);
        return nullptr;
    }
    view->SetTitle(title);
    view->SetText(text);
    return view;
}

}  // namespace CorvaneGames::PrivacyPolicyPopup
