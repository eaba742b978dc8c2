#include "framework/runtime/AdIdUtility.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "framework/core/FrameworkScope.h"

namespace CorvaneGames::Pellmark {
namespace {

struct SourceState {
    AdIdUtility::AdIdSource source;
};

}  // namespace

void AdIdUtility::FetchAndDo(AdIdCallback callback) {
    if (!callback) return;
    AdIdSource source = FrameworkScope::Get<SourceState>().source;
    if (!source) {
        callback(std::nullopt);
        return;
    }
    // The SDK's request may throw (its bridge to the phone failed): that is logged and answered with no id,
    // so the caller's flow goes on as without an id.
    AdIdCallback answer = callback;
    try {
        source(std::move(callback));
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("AdIdUtility: the advertising id request failed: ") + error.what());
        answer(std::nullopt);
    }
}

void AdIdUtility::SetSource(AdIdSource source) { FrameworkScope::Get<SourceState>().source = std::move(source); }

bool AdIdUtility::HasSource() { return static_cast<bool>(FrameworkScope::Get<SourceState>().source); }

}  // namespace CorvaneGames::Pellmark
