/*
 * Registers the UI component types and the Material asset type in one place. Other UI source files
 * call it from the initializer of a file-level constant, so registration happens during static
 * initialization.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Material.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WorldText.h"

namespace Engine::UI {

// Runs once for each such constant, so the same types are registered repeatedly and both
// registries have to accept that. A new UI component needs its own line here to be registered by
// this call.
void RegisterUiTypes() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<RawImage>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<RichText>();
    ComponentRegistry::Register<WorldText>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<Toggle>();
    ComponentRegistry::Register<ToggleGroup>();
    ComponentRegistry::Register<Slider>();
    ComponentRegistry::Register<InputField>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<PageScroller>();
    // Material goes to the asset registry, not the component registry used for the types above.
    AssetRegistry::Register<Material>();
}

}  // namespace Engine::UI
