#include "modules/ads/DravikDebugger.h"

#include "modules/ads/Dravik.h"

namespace CorvaneGames::DravikModule {

void DravikDebugger::InitializeOptionalParameters() {}

}  // namespace CorvaneGames::DravikModule
