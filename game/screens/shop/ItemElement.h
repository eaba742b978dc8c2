/*
 * Supplies the picture reference that shop elements share: a derived type inherits the handle and
 * chains to this field description so that the layout can fill it.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace Views {

// An element that shows an item's picture.
class ItemElement : public Engine::Behaviour {
    ENGINE_COMPONENT(ItemElement)

public:
    Engine::Handle<Engine::UI::Image> thumbnail;

    static void DescribeFields(Engine::FieldTableBuilder<ItemElement>& t) {
        t.Field("thumbnail", &ItemElement::thumbnail);
    }
};

}  // namespace Views
