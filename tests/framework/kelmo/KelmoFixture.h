/*
 * Gives the kelmo tests a sandboxed runtime and direct access to what a store has written. SetUp
 * builds the folders, copies the shipped settings, starts the log capture and then the runtime;
 * TearDown ends them in the reverse order and scans the captured log for the pass phrase. The
 * storage helpers take a StoreKind, so one test body can run on preferences and on files. PrintTo
 * lets gtest show stored values in readable form.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <type_traits>
#include <variant>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/kelmo/Kelmo.h"
#include "support/SandboxFolders.h"

namespace CorvaneGames::Pellmark {

// Readable failure messages for stored values.
inline void PrintTo(const KelmoValue& value, std::ostream* out) {
    *out << KindName(value.Kind());
    // A value that is neither text, JSON nor arithmetic prints just the kind name written above.
    std::visit(
        [out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // Text longer than 40 bytes is cut to 40 and marked with three dots, which keeps
            // failure messages short. In the arithmetic branch the unary plus promotes bool and
            // 8-bit types to int, so true prints as 1.
            if constexpr (std::is_same_v<V, std::string>) {
                *out << " \"" << (v.size() > 40 ? v.substr(0, 40) + "..." : v) << "\"";
            } else if constexpr (std::is_same_v<V, nlohmann::json>) {
                *out << " " << v.dump();
            } else if constexpr (std::is_arithmetic_v<V>) {
                *out << " " << +v;
            }
        },
        value.Value());
}

}  // namespace CorvaneGames::Pellmark

namespace CorvaneGames::Pellmark::Testing {

enum class StoreKind { Preferences, File };

// gtest allows only letters, digits and underscores in these suffixes, so a new kind needs a label
// of that form.
inline std::string KindLabel(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Preferences ? "Preferences" : "File";
}

// A runtime on its own temporary data and assets folders, with the shipped pass phrase setting, and a log
// capture. Restart() ends the runtime (the framework's session with it) and starts a new one on the same
// folders, as a relaunch of the game would.
class KelmoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folders_.emplace("kelmo-test");
        root_ = folders_->Root();
        if (InstallPassPhrase()) {
            std::filesystem::copy_file(ShippedSettingsPath(), root_ / "assets" / "Config" / "KelmoSettings.json");
        }
        // The capture exists before the runtime, so lines logged during start-up can be checked
        // too.
        capture_ = std::make_unique<Engine::LogCapture>();
        StartRuntime();
    }

    void TearDown() override {
        // The runtime ends before the scan, so lines it logs while shutting down are also
        // searched.
        runtime_.reset();
        // The pass phrase is a secret: no line of any test may show it.
        const std::string passPhrase = ShippedPassPhrase();
        for (const std::string& line : capture_->Texts()) {
            EXPECT_EQ(line.find(passPhrase), std::string::npos) << "a log line shows the pass phrase";
        }
        capture_.reset();
        folders_.reset();
    }

    // SetUp() calls this, not the constructor, so an override in a derived fixture takes effect.
    virtual bool InstallPassPhrase() const { return true; }

    void StartRuntime() {
        Engine::RuntimeOptions options = folders_->Options();
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }
    void Restart() {
        // Ending the old runtime first matters: a plain assignment would build the new one while
        // the old one was still alive on the same folders.
        runtime_.reset();
        StartRuntime();
    }

    void WriteAsset(const std::string& resourcePath, const std::string& json) {
        folders_->WriteAsset(resourcePath, json);
    }

    static std::string ShippedSettingsPath() { return std::string(QUIVER_SOURCE_DIR) + "/assets/Config/KelmoSettings.json"; }
    static std::string ShippedPassPhrase() {
        std::ifstream in(ShippedSettingsPath());
        // at() throws on a missing field, so a settings file of the wrong shape stops the test
        // instead of yielding some default phrase.
        return nlohmann::json::parse(in).at("fields").at("passPhrase").get<std::string>();
    }

    std::filesystem::path DataDir() const { return root_ / "data"; }
    // The id "playerData" gives data/playerData.kelmo under the sandbox root.
    std::string FilePath(const std::string& id) const { return (DataDir() / (id + ".kelmo")).string(); }

    // A file that does not exist reads as an empty vector, the same as an empty file.
    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::shared_ptr<Kelmo> Open(StoreKind kind, const std::string& id, KelmoErrorHandler onError = {},
                                bool autosave = false) {
        return kind == StoreKind::Preferences ? Kelmo::Preferences(id, std::move(onError), autosave)
                                              : Kelmo::PersistentPath(id, std::move(onError), autosave);
    }

    // What is stored for a store, exactly as kept (the preference text or the file's bytes); empty when
    // nothing is.
    std::string StoredCopy(StoreKind kind, const std::string& id) const {
        // Preferences hold Base64 text and files hold raw bytes, so compare copies of the same
        // kind only.
        if (kind == StoreKind::Preferences) return Engine::PlayerPrefs::GetString(id, "");
        std::vector<uint8_t> bytes = ReadBytes(FilePath(id));
        return {bytes.begin(), bytes.end()};
    }
    bool HasStored(StoreKind kind, const std::string& id) const {
        return kind == StoreKind::Preferences ? Engine::PlayerPrefs::HasKey(id)
                                              : std::filesystem::exists(FilePath(id));
    }
    // The blob itself (the preference text decoded).
    std::vector<uint8_t> StoredBlob(StoreKind kind, const std::string& id) const {
        if (kind == StoreKind::File) return ReadBytes(FilePath(id));
        // Text that is not valid Base64 gives an empty blob, just as a missing key does.
        auto decoded = Engine::Crypto::Base64::Decode(Engine::PlayerPrefs::GetString(id, ""));
        return decoded ? *decoded : std::vector<uint8_t>{};
    }
    // Replaces what is stored without going through Kelmo, so an open store does not learn of it;
    // open the store again to read the new blob.
    void PutStoredBlob(StoreKind kind, const std::string& id, const std::vector<uint8_t>& blob) {
        if (kind == StoreKind::File) {
            WriteBytes(FilePath(id), blob);
        } else {
            Engine::PlayerPrefs::SetString(id, Engine::Crypto::Base64::Encode(blob));
        }
    }

    Engine::LogCapture& Log() { return *capture_; }

private:
    std::optional<TestSupport::SandboxFolders> folders_;
    std::filesystem::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::LogCapture> capture_;
};

}  // namespace CorvaneGames::Pellmark::Testing
