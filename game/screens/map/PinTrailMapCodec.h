#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/FieldTableBuilder.h"
#include "game/screens/map/PinTrail.h"

namespace Engine {

// The level map's pins by number, written as a JSON object whose keys are the numbers in decimal:
// {"0": {...}, "1": {...}}. The numbers run from 0 to N - 1 without gaps (the k-th level of a loop); a key
// that is not such a number, or a gap, fails the read with the rule it breaks.
template <>
struct FieldCodec<std::map<int, Views::PinTrail>> {
    static constexpr FieldKind kKind = FieldKind::Map;
    using Map = std::map<int, Views::PinTrail>;

    static bool Read(Map& out, const nlohmann::json& json, FieldReadContext& context) {
        if (!json.is_object()) {
            context.Error("expected an object of pins keyed by their numbers");
            return false;
        }
        Map values;
        bool ok = true;
        for (auto it = json.begin(); it != json.end(); ++it) {
            auto scope = context.Key(it.key());
            int number = 0;
            if (!ParseNumber(it.key(), number)) {
                context.Error("a pin's key must be its number in decimal (0, 1, 2, ...)");
                ok = false;
                continue;
            }
            Views::PinTrail pin;
            ok = FieldCodec<Views::PinTrail>::Read(pin, it.value(), context) && ok;
            values.emplace(number, std::move(pin));
        }
        if (!ok) return false;
        int expected = 0;
        for (const auto& entry : values) {
            if (entry.first != expected) {
                context.Error("the pins must be numbered 0 to " + std::to_string(values.size() - 1) +
                              " without gaps; " + std::to_string(expected) + " is missing");
                return false;
            }
            ++expected;
        }
        out = std::move(values);
        return true;
    }

    static nlohmann::json Write(const Map& values) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [number, pin] : values) object[std::to_string(number)] = FieldCodec<Views::PinTrail>::Write(pin);
        return object;
    }

    static void Copy(Map& destination, const Map& source, const IObjectRemap& remap) {
        destination.clear();
        for (const auto& [number, pin] : source) OpsOf<Views::PinTrail>().copy(&destination[number], &pin, remap);
    }

private:
    // Plain decimal digits without a sign or leading zeros, within the range of int.
    static bool ParseNumber(std::string_view text, int& out) {
        if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return false;
        int value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        out = value;
        return true;
    }
};

}  // namespace Engine
