/*
 * Enters the framework's UI module and widgets in the component registry, once per process, either
 * on an explicit call or during static initialisation.
 */
#include "game/screens/framework/VeldenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/framework/widgets/CustomButtonElement.h"
#include "game/screens/framework/widgets/ModernToggleElement.h"
#include "game/screens/framework/widgets/OnOffIndicator.h"
#include "game/screens/framework/widgets/PageIndicatorElement.h"
#include "game/screens/framework/widgets/SliderView.h"
#include "game/screens/framework/widgets/TextView.h"

namespace Velden {
namespace {

// Initialising this constant makes the call; its value is never read.
[[maybe_unused]] const bool kRegistered = (RegisterVeldenTypes(), true);

}  // namespace

void RegisterVeldenTypes() {
    // A function-local static is initialised on the first call, so the order of static
    // initialisers in other source files does not matter, and later calls skip the registrations.
    static const bool registered = [] {
        Engine::ComponentRegistry::Register<Core::UIModule>();
        Engine::ComponentRegistry::Register<::Views::CustomButtonElement>();
        Engine::ComponentRegistry::Register<::Views::ModernToggleElement>();
        Engine::ComponentRegistry::Register<::Views::OnOffIndicator>();
        Engine::ComponentRegistry::Register<::Views::PageIndicatorElement>();
        Engine::ComponentRegistry::Register<::Views::TextView>();
        Engine::ComponentRegistry::Register<::Views::SliderView>();
        return true;
    }();
    (void)registered;
}

}  // namespace Velden
