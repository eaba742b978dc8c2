#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Sdk {

// How the stand-ins of the outside SDKs answer later: an answer due after a delay of real time is run at the
// start of the first frame at or past that time; an answer without a delay is run at the end of the current
// frame (as an SDK answering off the main thread that is handed back to it). Nothing runs inside the call
// that asked, and nothing runs after the runtime has gone.
//
// One scheduler per runtime (Instance()). Main thread only.
class ReplyScheduler {
public:
    explicit ReplyScheduler(Engine::Runtime& runtime);
    ~ReplyScheduler();
    ReplyScheduler(const ReplyScheduler&) = delete;
    ReplyScheduler& operator=(const ReplyScheduler&) = delete;

    static ReplyScheduler& Instance();

    // delaySec <= 0: at the end of this frame; otherwise at the first frame start delaySec of real time
    // from now. A negative infinity or NaN delay is read as 0.
    void After(double delaySec, std::function<void()> reply);
    // Answers not delivered yet.
    size_t PendingCount() const { return pending_.size() + queued_; }

private:
    struct Pending {
        double dueSec;
        long sequence;
        std::function<void()> reply;
    };
    void RunDue();

    Engine::Runtime& runtime_;
    int hook_ = 0;
    long nextSequence_ = 0;
    size_t queued_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace Sdk
