/*
 * Stores the completion callback before calling the starting one, so code run by the latter
 * already finds it set.
 */
#include "framework/gameutilities/LevelBase.h"

namespace CorvaneGames::Pellmark::GameUtilities {

void LevelBase::Load(Action onLoaded, Action onLoading) {
    Loaded = std::move(onLoaded);
    Call(onLoading);
}

void LevelBase::Unload(Action unLoaded, Action unLoading) {
    UnLoaded = std::move(unLoaded);
    Call(unLoading);
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
