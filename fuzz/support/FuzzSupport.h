#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
class Runtime;
}

namespace Fuzz {

// The input as bytes and as text.
inline std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) { return {data, size}; }
inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// A private folder for this process's files, made on first use (under /dev/shm when it exists), emptied of
// what the last input left with ClearScratch().
const std::string& ScratchDir();
void ClearScratch();

// One runtime for the whole run, on the mirrored assets and a data folder in the scratch folder; logging is
// off (a target that checks log lines captures them itself).
Engine::Runtime& SharedRuntime();
// A fresh runtime (the shared one is ended first): for readers that keep per-runtime state.
Engine::Runtime& FreshRuntime();
// The shipped assets folder.
std::string AssetsDir();
// The folder the shared runtime loads assets from: every entry of the shipped folder (linked), plus the
// folder kFuzzAssetsFolder for the input's files, emptied by ClearScratch().
const std::string& MirroredAssetsDir();
inline constexpr const char* kFuzzAssetsFolder = "Fuzz";
// The scene an input may be written as (Scenes/<name>.json of the mirror), removed by ClearScratch().
inline constexpr const char* kFuzzSceneName = "FuzzInput";

void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// A property of the reader does not hold: prints what and stops the run as a finding.
[[noreturn]] void Fail(std::string_view what);
inline void Check(bool holds, std::string_view what) {
    if (!holds) Fail(what);
}

}  // namespace Fuzz
