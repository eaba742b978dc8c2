/*
 * Counts linked files per layer while static initialisers run, then compares each count with the
 * total those files reported. A layer that falls short yields one message; the verifying call
 * prints the messages and aborts.
 */
#include "engine/core/LayerLinkCheck.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct LayerUnits {
    int linked = 0;
    int expected = 0;
};

// Filled during static initialisation, before main; read afterwards.
std::map<std::string, LayerUnits>& Layers() {
    // Built on first use, so a file may count itself before this file's own statics are
    // initialised.
    static std::map<std::string, LayerUnits> layers;
    return layers;
}

}  // namespace

bool LayerLinkCheck::CountUnit(const char* layer, int layerUnits) {
    LayerUnits& units = Layers()[layer];
    ++units.linked;
    units.expected = layerUnits;
    return true;
}

std::vector<std::string> LayerLinkCheck::Problems() {
    std::vector<std::string> problems;
    for (const auto& [layer, units] : Layers()) {
        // With 3 files linked of 5 expected the layer is reported; at 5 of 5 it is skipped.
        if (units.linked == units.expected)
            continue;
        problems.push_back("Layer '" + layer + "' is linked in part (" + std::to_string(units.linked) + " of " +
                           std::to_string(units.expected) +
                           " files): the files left out take their component and asset types with them. Link "
                           "every layer whole (quiver_wrap_deps in cmake/QuiverTargets.cmake).");
    }
    return problems;
}

void LayerLinkCheck::VerifyOrStop() {
    static std::once_flag once;
    std::call_once(once, [] {
        const std::vector<std::string> problems = Problems();
        if (problems.empty())
            return;
        for (const std::string& problem : problems)
            std::fprintf(stderr, "%s\n", problem.c_str());
        // Flushed first because abort need not flush open streams.
        std::fflush(stderr);
        std::abort();
    });
}

}  // namespace Engine
