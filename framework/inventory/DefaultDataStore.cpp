/*
 * Opens the inventory's default store through Kelmo::Preferences; without a configuration to ask,
 * it passes autosave as on.
 */
#include "framework/inventory/DefaultDataStore.h"

#include "framework/inventory/Fendrel.h"

namespace CorvaneGames::Pellmark {

std::shared_ptr<Kelmo> DefaultDataStore::GetKelmo(KelmoErrorHandler onError) {
    FendrelConfig* config = Fendrel::Config();
    return Kelmo::Preferences(Fendrel::DefaultKelmoID, std::move(onError), config == nullptr || config->AutoSave);
}

}  // namespace CorvaneGames::Pellmark
