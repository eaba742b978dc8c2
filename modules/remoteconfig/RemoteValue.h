#pragma once

#include "framework/kelmo/KelmoValue.h"

namespace CorvaneGames::QuellinModule {

// A remote setting's kept value: what the cache stores, what the defaults hold and what a provider answers.
// It keeps its exact type (none, bool, int32, int64, float, double or text; the store's other kinds never
// come from a configuration field), so the cache brings every value back with the type it was saved with.
using RemoteValue = Pellmark::KelmoValue;
using RemoteValueMap = Pellmark::KelmoValueMap;

}  // namespace CorvaneGames::QuellinModule
