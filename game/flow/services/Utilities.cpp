/*
 * Writes tagged lines to the engine log and turns free text into identifier-like strings; the two
 * methods share no state.
 */
#include "game/flow/services/Utilities.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/util/Format.h"
#include "game/flow/services/EngineExtensions.h"

namespace Utilities {

void Utilities::Print(const Engine::Component& component, std::string_view message) {
    const std::string& identifier = Engine::Application::Identifier();
    const size_t dot = identifier.rfind('.');
    // An identifier "com.studio.game" gives "game"; one without a dot is used whole.
    const std::string last = dot == std::string::npos ? identifier : identifier.substr(dot + 1);
    Engine::Log::Info(Engine::Format("<{0}>{1}: {2}", last, EngineExtensions::Describe(component), message));
}

std::string Utilities::MakeSafeForCode(std::string_view text) {
    std::string safe;
    // The result never outgrows the input except for the one "_" that may be put in front.
    safe.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool keep =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (keep) {
            safe += static_cast<char>(c);
            ++i;
            continue;
        }
        // One "_" per character as the text's UTF-16 form counts them: a UTF-8 sequence is one character,
        // two for a four-byte one.
        size_t length = 1;
        // The lead byte alone gives the length: C3 starts a two-byte sequence and becomes one "_",
        // F0 a four-byte one and becomes two.
        if (c >= 0xF0) {
            length = 4;
        } else if (c >= 0xE0) {
            length = 3;
        } else if (c >= 0xC0) {
            length = 2;
        }
        safe += length == 4 ? "__" : "_";
        // A sequence cut short at the end of the text moves i past the size, which simply ends the
        // loop.
        i += length;
    }
    if (!safe.empty() && safe.front() >= '0' && safe.front() <= '9')
        safe.insert(safe.begin(), '_');
    return safe;
}

}  // namespace Utilities
