#pragma once

#include <string>
#include <string_view>

namespace Engine {

class PreferencesStore;

// Static facade over the current runtime's PreferencesStore, as game code reads it. Every Set is
// committed at once; a value read with another type than it was stored with gives the default.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static PreferencesStore& Store();
};

}  // namespace Engine
