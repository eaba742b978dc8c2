#pragma once

#include "framework/core/Callback.h"
#include "framework/core/InitializationResult.h"

namespace CorvaneGames::Pellmark {

using InitializationCallback = Callback<InitializationResult>;

// Anything with an asynchronous start-up: WhenReady calls back once with the result (at once when the
// start-up has already ended).
class IAsyncInitialize {
public:
    virtual ~IAsyncInitialize() = default;
    virtual void WhenReady(InitializationCallback callback) = 0;
};

}  // namespace CorvaneGames::Pellmark
