#include "framework/runtime/AdIdUtility.h"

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
    source(std::move(callback));
}

void AdIdUtility::SetSource(AdIdSource source) { FrameworkScope::Get<SourceState>().source = std::move(source); }

bool AdIdUtility::HasSource() { return static_cast<bool>(FrameworkScope::Get<SourceState>().source); }

}  // namespace CorvaneGames::Pellmark
