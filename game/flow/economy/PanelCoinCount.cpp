/*
 * Reads and writes the panels' stored coin total and turns a label's text back into a number.
 */
#include "game/flow/economy/PanelCoinCount.h"

#include <charconv>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/StringUtil.h"

namespace Managers {

int PanelCoinCount::StoredTotal() {
    return Engine::PlayerPrefs::GetInt(kTotalCoinKey, 0);
}

void PanelCoinCount::SetStoredTotal(int value) {
    Engine::PlayerPrefs::SetInt(kTotalCoinKey, value);
}

int PanelCoinCount::ParseLabel(std::string_view text, std::string_view owner, bool& warned) {
    const std::string trimmed = Engine::StringUtil::Trim(text);
    int value = 0;
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // The number has to fill the whole trimmed text: " 120 " gives 120, while "1,200" stops at the
    // comma and counts as 0, as does a value too large for an int.
    const auto [last, error] = std::from_chars(begin, end, value);
    if (error == std::errc() && last == end)
        return value;
    if (!warned) {
        warned = true;
        Engine::Log::Error(std::string(owner) + ": the label text \"" + std::string(text) +
                           "\" is not a whole number; it counts as 0");
    }
    return 0;
}

}  // namespace Managers
