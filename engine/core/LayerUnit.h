// Force-included into every file of a layer library by quiver_layer() (cmake/QuiverTargets.cmake), which
// defines QUIVER_LAYER_NAME and QUIVER_LAYER_UNITS (the symbol of the layer's generated file count). Reading
// the count links the generated file in whenever any file of the layer is linked.
#pragma once

#if defined(QUIVER_LAYER_NAME) && defined(QUIVER_LAYER_UNITS)

#include "engine/core/LayerLinkCheck.h"

extern "C" const int QUIVER_LAYER_UNITS;

namespace {
[[maybe_unused]] const bool kLayerUnitCounted = Engine::LayerLinkCheck::CountUnit(QUIVER_LAYER_NAME, QUIVER_LAYER_UNITS);
}  // namespace

#endif
