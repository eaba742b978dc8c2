#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Runtime;
}

namespace Sdk::Firebase {

// The SDK's dependency-check outcome; only Available (0) lets the SDK be used.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

// The SDK's default application, handed out once the dependency check has found everything available.
struct AppHandle {
    std::string name = "[DEFAULT]";
};

// The headless phone's Firebase application: the check-and-fix-dependencies operation answers later (after
// the scripted delay of real time, else at the end of the frame) with the scripted status, or fails with the
// scripted error. Every request and answer is written to the session's journal under "Firebase".
//
// One per runtime (Instance()). Main thread only.
class FirebaseApp {
public:
    static constexpr std::string_view kJournalSource = "Firebase";

    // `error` is empty unless the check itself failed; then `status` means nothing.
    using CheckCompletion = std::function<void(DependencyStatus status, const std::string& error)>;

    explicit FirebaseApp(Engine::Runtime& runtime);
    FirebaseApp(const FirebaseApp&) = delete;
    FirebaseApp& operator=(const FirebaseApp&) = delete;

    static FirebaseApp& Instance();

    void CheckAndFixDependenciesAsync(CheckCompletion completion);
    // Null until a check has answered Available.
    const AppHandle* DefaultInstance() const { return available_ ? &app_ : nullptr; }

    // Scripting.
    void SetDependencyStatus(DependencyStatus status) { status_ = status; }
    void SetCheckError(std::string error) { error_ = std::move(error); }
    void SetCheckDelaySec(double delaySec) { delaySec_ = delaySec; }
    int CheckCalls() const { return checkCalls_; }

private:
    Engine::Runtime& runtime_;
    DependencyStatus status_ = DependencyStatus::Available;
    std::string error_;
    double delaySec_ = 0.0;
    int checkCalls_ = 0;
    bool available_ = false;
    AppHandle app_;
};

}  // namespace Sdk::Firebase
