#pragma once

#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "game/flow/services/SingletonBehaviour.h"
#include "game/screens/framework/core/ViewModel.h"

namespace Velden::Core {

// Holds every view model of the scene and finds one by its exact type; the rest of the game reaches a
// screen only through UIModule::Get<T>() and that screen's Model. It is the game's scene singleton
// (Utilities::SingletonBehaviour): Instance() is the scene's module, found on first use and kept.
class UIModule : public Utilities::SingletonBehaviour<UIModule> {
    ENGINE_COMPONENT(UIModule)

public:
    // Every view model of the scene, in the editor's order ("viewModels").
    std::vector<Engine::Handle<ViewModel<>>> viewModels;

    static void DescribeFields(Engine::FieldTableBuilder<UIModule>& t);

    // Indexes every listed view model under its exact type, in list order, and initialises each right after
    // adding it (so a model's constructor finds its own view model and every earlier one). A type listed
    // twice is a configuration error: it is logged, the first entry is kept and the set-up goes on. Empty
    // entries are logged and skipped; a view model whose Initialize throws is logged and the rest still run.
    void InitializeModule();

    // The view model registered under exactly T (never under a base type); none before InitializeModule, for
    // a type without an entry, or once the module is gone.
    template <class T>
    static T* Get() {
        static_assert(std::is_base_of_v<ViewModel<>, T>, "UIModule::Get looks up view models");
        UIModule* module = Instance();
        return module != nullptr ? static_cast<T*>(module->Find(typeid(T))) : nullptr;
    }

    // The entry of exactly this type, or none.
    ViewModel<>* Find(const std::type_info& type) const;

private:
    std::unordered_map<std::type_index, Engine::Handle<ViewModel<>>> vmDictionary_;
};

}  // namespace Velden::Core
