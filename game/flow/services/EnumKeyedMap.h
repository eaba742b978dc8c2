#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/EnumTraits.h"
#include "engine/log/Log.h"

namespace Utilities {

// The editor maps from an enumeration to a value, as components store them: JSON objects keyed by the
// enumerator's name ({"Metal": "Audio/MetalHit1", "Wood": "Audio/WoodHit"}), so each map holds at most one
// value per enumerator.
template <class K, class V>
struct EnumKeyedMap {
    using Map = std::map<std::string, V>;

    // The map's value for `key`, or nullptr.
    static const V* Find(const Map& map, K key) {
        auto it = map.find(std::string(Engine::EnumName(key)));
        return it == map.end() ? nullptr : &it->second;
    }

    // Appends, in list order, the value of every map that has one for `key`.
    static void Collect(const std::vector<Map>& maps, K key, std::vector<V>& out) {
        for (const Map& map : maps) {
            if (const V* value = Find(map, key))
                out.push_back(*value);
        }
    }

    // Logs a warning for every key that names no enumerator (such entries are never found).
    static void WarnUnknownKeys(const std::vector<Map>& maps, std::string_view owner,
                                std::string_view field) {
        for (const Map& map : maps) {
            for (const auto& entry : map) {
                if (!Engine::EnumFromName<K>(entry.first)) {
                    Engine::Log::Warning(std::string(owner) + ": " + std::string(field) + " lists \"" +
                                         entry.first + "\", which names no kind");
                }
            }
        }
    }
};

}  // namespace Utilities
