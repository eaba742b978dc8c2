#pragma once

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Sdk {

// The ways an outside SDK fails, as the stand-ins can be told to.
enum class SdkFault {
    NeverAnswers,           // a call that answers later never does
    AnswersLate,            // it answers, but only after the modules' shared time-out
    FailsToStart,           // the start answers with a failure
    NoFill,                 // ad loads answer "no fill"
    LoadError,              // ad loads answer a network error
    ShowError,              // ad shows fail to display
    CallbackOffMainThread,  // answers run on a thread of their own, as the phone's SDK may call back
    ThrowsFromCall,         // calls into the SDK throw
};

// "never-answers", "answers-late", "fails-to-start", "no-fill", "load-error", "show-error",
// "callback-off-main-thread", "throws".
std::string_view SdkFaultName(SdkFault fault);
std::optional<SdkFault> ParseSdkFault(std::string_view name);
const std::vector<SdkFault>& AllSdkFaults();

// What a stand-in throws from a call when told to.
class SdkCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The faults the stand-ins of one runtime are told to show, by stand-in name (its journal source). The
// stand-ins consult it at their calls; nothing is set by default. Main thread only.
class SdkFaultBoard {
public:
    // The modules' shared time-out (seconds) and how much later a late answer comes.
    static constexpr double kSharedTimeoutSec = 10.0;
    static constexpr double kLateAnswerSec = kSharedTimeoutSec + 5.0;

    explicit SdkFaultBoard(Engine::Runtime& runtime);
    static SdkFaultBoard& Instance();

    // The stand-ins and the faults each can show.
    static const std::vector<std::pair<std::string, std::vector<SdkFault>>>& Capabilities();
    static bool Supports(std::string_view standIn, SdkFault fault);

    void Set(std::string_view standIn, SdkFault fault);
    // Whether the stand-in is told to show the fault; a stand-in asks at the call the fault acts on.
    bool Has(std::string_view standIn, SdkFault fault) const;
    bool Any() const { return !faults_.empty(); }
    // Whether a stand-in has asked for a fault it is told to show, that is, the fault came into play.
    bool Shown(std::string_view standIn, SdkFault fault) const;

    // Throws SdkCallError ("<stand-in>.<call> failed (told to throw)") when the stand-in throws from calls.
    void ThrowIfTold(std::string_view standIn, std::string_view call) const;
    // Schedules a stand-in's later answer as the faults say: dropped when it never answers, moved past the
    // shared time-out when late, run on a thread of its own when off the main thread; otherwise as asked
    // (ReplyScheduler).
    void Answer(std::string_view standIn, double delaySec, std::function<void()> reply) const;

private:
    Engine::Runtime& runtime_;
    std::set<std::pair<std::string, SdkFault>, std::less<>> faults_;
    mutable std::set<std::pair<std::string, SdkFault>, std::less<>> shown_;
};

}  // namespace Sdk
