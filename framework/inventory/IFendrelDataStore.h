#pragma once

#include <memory>

#include "framework/kelmo/Kelmo.h"

namespace CorvaneGames::Pellmark {

// Where the inventory's store comes from. The inventory opens it once, at its start-up.
class IFendrelDataStore {
public:
    virtual ~IFendrelDataStore() = default;
    virtual std::shared_ptr<Kelmo> GetKelmo(KelmoErrorHandler onError) = 0;
};

}  // namespace CorvaneGames::Pellmark
