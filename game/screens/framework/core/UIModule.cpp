/*
 * Builds and serves the lookup from a view model's exact type to its handle. InitializeModule
 * fills the map from the serialized list and Find reads the map alone, so a change to the list has
 * no effect on lookups until InitializeModule runs again.
 */
#include "game/screens/framework/core/UIModule.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Velden::Core {

void UIModule::DescribeFields(Engine::FieldTableBuilder<UIModule>& t) {
    t.Field("viewModels", &UIModule::viewModels);
}

void UIModule::InitializeModule() {
    // Starting from an empty map lets a repeated call rebuild the index; otherwise the old entries
    // would make the whole list look like duplicates.
    vmDictionary_ = {};
    for (size_t i = 0; i < viewModels.size(); ++i) {
        ViewModel<>* viewModel = viewModels[i].Get();
        if (viewModel == nullptr) {
            Engine::Log::Error("UIModule: view model entry " + std::to_string(i) + " is empty; skipped");
            continue;
        }
        const std::string typeName(viewModel->TypeName());
        // typeid of the dereferenced pointer yields the runtime type, since ViewModel<> is
        // polymorphic. With the list A, B, A the third insertion fails and entry 2 is reported.
        const auto [entry, added] = vmDictionary_.try_emplace(std::type_index(typeid(*viewModel)),
                                                              Engine::Handle<ViewModel<>>(viewModel));
        if (!added) {
            // One screen's configuration slip must not leave every later screen without a model.
            Engine::Log::Error("UIModule: view model type " + typeName + " is listed more than once (entry " +
                               std::to_string(i) + " on '" + viewModel->gameObject().Name() +
                               "'); the first entry is kept and this one is skipped");
            continue;
        }
        try {
            viewModel->Initialize();
        } catch (const std::exception& e) {
            Engine::Log::Error("UIModule: " + typeName + ".Initialize failed: " + e.what());
        }
    }
}

ViewModel<>* UIModule::Find(const std::type_info& type) const {
    const auto entry = vmDictionary_.find(std::type_index(type));
    return entry != vmDictionary_.end() ? entry->second.Get() : nullptr;
}

}  // namespace Velden::Core
