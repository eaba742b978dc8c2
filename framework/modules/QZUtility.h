#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/TypeName.h"

namespace CorvaneGames::Pellmark {

// Loads configuration assets for the framework.
class QZUtility {
public:
    static constexpr const char* kConfigFolder = "Config/";

    // The asset of type T at "Config/" + T's short type name; none when there is no such asset.
    template <class T>
    static std::shared_ptr<T> LoadConfig() {
        return Engine::Resources::Load<T>(kConfigFolder + std::string(Engine::TypeNameOf<T>()));
    }
};

}  // namespace CorvaneGames::Pellmark
