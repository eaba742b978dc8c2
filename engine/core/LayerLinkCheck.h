#pragma once

#include <string>
#include <vector>

namespace Engine {

// Component and asset types register themselves from static initialisers in the files that define them,
// so a layer library works only when every one of its files is linked into the executable. Each file of a
// layer counts itself here as the program starts (engine/core/LayerUnit.h, force-included by the layer's
// build), together with the number of files its layer has; the runtime checks at construction that every
// layer it sees is there whole, and stops with a message naming the layer when one is not.
class LayerLinkCheck {
public:
    // Called by each file of a layer during static initialisation; returns true.
    static bool CountUnit(const char* layer, int layerUnits);

    // One line per layer linked in part; empty when every layer seen is whole.
    static std::vector<std::string> Problems();

    // Writes the problems to stderr and ends the process when there are any. Runs its check once.
    static void VerifyOrStop();
};

}  // namespace Engine
