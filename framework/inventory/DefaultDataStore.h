#pragma once

#include <memory>

#include "framework/inventory/IFendrelDataStore.h"
#include "framework/singletons/Singleton.h"

namespace CorvaneGames::Pellmark {

// The inventory's store unless another is given: the preferences store "fendrel", autosaving as
// FendrelConfig::AutoSave says.
class DefaultDataStore : public IFendrelDataStore, public Singleton<DefaultDataStore> {
public:
    std::shared_ptr<Kelmo> GetKelmo(KelmoErrorHandler onError) override;
};

}  // namespace CorvaneGames::Pellmark
