#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Sdk {

// The headless engine's online-services initialisation (what the engine's analytics and other online
// services need before they talk to their servers). Initialize is asynchronous: it answers at the end of
// the frame it was called in, with success or with the error the test or session scripted
// (SetInitializationError). A failed initialisation may be tried again; once it has succeeded, later calls
// answer success at the end of their frame without starting anew. Calls made while one is running wait for
// its answer.
//
// Every request and answer is written to the session's journal under the source "OnlineServices".
// One service per runtime (Instance()). Main thread only.
class OnlineServices {
public:
    static constexpr std::string_view kJournalSource = "OnlineServices";

    enum class State { Uninitialized, Initializing, Initialized, Failed };

    // `success` false comes with the error text.
    using Completion = std::function<void(bool success, const std::string& error)>;

    explicit OnlineServices(Engine::Runtime& runtime);
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

    static OnlineServices& Instance();

    void Initialize(Completion completion);
    State CurrentState() const { return state_; }
    static std::string_view StateName(State state);

    // The error the next initialisations fail with; empty (the default) makes them succeed.
    void SetInitializationError(std::string error) { scriptedError_ = std::move(error); }
    int InitializeCalls() const { return initializeCalls_; }

private:
    void Finish();

    Engine::Runtime& runtime_;
    State state_ = State::Uninitialized;
    std::string scriptedError_;
    std::vector<Completion> waiting_;
    int initializeCalls_ = 0;
    bool answerQueued_ = false;
};

}  // namespace Sdk
