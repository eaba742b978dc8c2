#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "framework/observables/Subject.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace CorvaneGames::Pellmark {

// A refused argument; ParamName() names the parameter.
class ArgumentNullError : public std::invalid_argument {
public:
    ArgumentNullError(std::string paramName, const std::string& message)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// Turns the platform's focus and pause notifications into one observable pause state, Paused: true on the
// first of "focus lost" or "paused", false again once the application has focus, is not paused and the
// outside pause getter does not hold it paused.
class PauseStateManager : public SingletonBehaviour<PauseStateManager> {
    ENGINE_COMPONENT(PauseStateManager)

public:
    static Utilities::Subject<bool>& Paused();

    // Replaces the outside pause getter (true: something outside still holds the application paused).
    // An absent function throws ArgumentNullError for "externalPauseStateGetter"; the previous one stays.
    void SetExternalPauseStateGetter(std::function<bool()> externalPauseStateGetter);

    // Load-time entry (after the first scene): makes the persistent component and installs the default
    // outside getter, which always answers false.
    static void Inject();

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

private:
    void Evaluate();

    bool paused_ = false;
    bool lostFocus_ = false;
    std::function<bool()> externalPauseStateGetter_;
};

}  // namespace CorvaneGames::Pellmark
