/*
 * Gives the fuzz targets one engine runtime, a per-process folder tree to run it on, small file
 * helpers and the exit for a failed property. The tree is built on demand: making the runtime asks
 * for the mirrored assets, and the mirror asks for the scratch root. Both the mirror and the
 * runtime outlive single inputs, so the clean-up between inputs takes out what an input wrote and
 * leaves the links and the open database in place.
 */
#include "fuzz/support/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Fuzz {
namespace {

namespace fs = std::filesystem;

// Never destroyed: at exit the engine's own statics may be gone before it. What it holds then is not a leak
// of any input, so the leak check runs after each input (libFuzzer's) but not at exit.
std::unique_ptr<Engine::Runtime>& RuntimeSlot() {
    static auto* runtime = new std::unique_ptr<Engine::Runtime>();
    return *runtime;
}

std::unique_ptr<Engine::Runtime> MakeRuntime() {
    // Set before the runtime is built, so messages from its construction are dropped too.
    Engine::Log::SetLevel(Engine::LogLevel::None);
    Engine::RuntimeOptions options;
    options.assetsPath = MirroredAssetsDir();
    options.dataPath = ScratchDir() + "/data";
    std::error_code error;
    fs::create_directories(options.dataPath, error);
    return std::make_unique<Engine::Runtime>(options);
}

}  // namespace

// LeakSanitizer finds this function by its plain name; C linkage keeps that name although it sits
// in a namespace.
extern "C" const char* __lsan_default_options() { return "leak_check_at_exit=0"; }

const std::string& ScratchDir() {
    // Never destroyed: the clean-up at exit runs after the static destructors.
    static const std::string* dir = [] {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // The process id keeps fuzzing processes that run side by side out of each other's files.
        const fs::path path = base / ("quiver-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path, error);
        auto* made = new std::string(path.string());
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(ScratchDir(), ignored);
        });
        return made;
    }();
    return *dir;
}

void ClearScratch() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ScratchDir(), error)) {
        const std::string name = entry.path().filename().string();
        if (name == "data") {
            // The preferences database stays open with the runtime.
            for (const auto& inner : fs::directory_iterator(entry.path(), error)) {
                // A prefix test, so SQLite's side files stay with the database: "prefs.sqlite-wal"
                // is kept, "old-prefs.sqlite" is removed.
                if (inner.path().filename().string().rfind("prefs.sqlite", 0) != 0) fs::remove_all(inner.path(), error);
            }
        } else if (name == "assets") {
            // Only the inputs' own entries go. The mirror is built once per process, so links
            // removed here would not come back.
            fs::remove_all(entry.path() / kFuzzAssetsFolder, error);
            fs::remove(entry.path() / "Scenes" / (std::string(kFuzzSceneName) + ".json"), error);
        } else {
            fs::remove_all(entry.path(), error);
        }
    }
}

const std::string& MirroredAssetsDir() {
    static const std::string dir = [] {
        const fs::path mirror = fs::path(ScratchDir()) / "assets";
        std::error_code error;
        fs::create_directories(mirror, error);
        for (const auto& entry : fs::directory_iterator(AssetsDir(), error)) {
            if (entry.path().filename() == "Scenes") {
                // A real folder, so an input scene can be written beside the shipped ones.
                fs::create_directories(mirror / "Scenes", error);
                for (const auto& scene : fs::directory_iterator(entry.path(), error))
                    fs::create_symlink(scene.path(), mirror / "Scenes" / scene.path().filename(), error);
            } else {
                // Writing to a linked name would write through to the shipped file, so inputs need
                // names the shipped folder does not use.
                fs::create_symlink(entry.path(), mirror / entry.path().filename(), error);
            }
        }
        return mirror.string();
    }();
    return dir;
}

std::string AssetsDir() { return std::string(QUIVER_SOURCE_DIR) + "/assets"; }

Engine::Runtime& SharedRuntime() {
    std::unique_ptr<Engine::Runtime>& slot = RuntimeSlot();
    if (slot == nullptr) slot = MakeRuntime();
    return *slot;
}

Engine::Runtime& FreshRuntime() {
    std::unique_ptr<Engine::Runtime>& slot = RuntimeSlot();
    // The old runtime must be gone before the next is constructed; assigning directly would have
    // two alive at once. References from earlier calls dangle after this.
    slot.reset();
    slot = MakeRuntime();
    return *slot;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream buffer;
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    buffer << stream.rdbuf();
    return buffer.str();
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

void Fail(std::string_view what) {
    // The precision argument bounds the print, as a string_view need not end in a NUL.
    std::fprintf(stderr, "fuzz property failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace Fuzz
