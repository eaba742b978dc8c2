/*
 * Exercises the static PlayerPrefs calls against a real file on disk. Each test starts a Runtime
 * whose data path lies in a folder of the test's own, works through PlayerPrefs, then starts
 * another Runtime on the same folder to see what was kept. The second test puts unreadable bytes
 * where the store expects its database and follows how they are moved out of the way.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep test processes that run side by side out of each other's
        // files.
        folder_ = fs::temp_directory_path() /
                  ("quiver-playerprefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
    }
    void TearDown() override {
        runtime_.reset();
        fs::remove_all(folder_);
    }
    void StartRuntime() {
        // The old runtime must be gone before the next is built; assigning alone would construct
        // the new one while the old still lived.
        runtime_.reset();
        Engine::RuntimeOptions options;
        options.dataPath = (folder_ / "data").string();
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }

    fs::path folder_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(PlayerPrefsTest, StoresInTheDataFolderAndSurvivesARestart) {
    StartRuntime();
    PlayerPrefs::SetInt("Coin", 1500);
    PlayerPrefs::SetFloat("BestDistance", 12.5f);
    PlayerPrefs::SetString("SelectedGun", "vq-Weapon-Default");
    EXPECT_TRUE(fs::exists(folder_ / "data" / "prefs.sqlite"));
    StartRuntime();
    // The default differs from the stored 1500, so a lost value cannot pass unnoticed.
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 1000), 1500);
    EXPECT_EQ(PlayerPrefs::GetFloat("BestDistance"), 12.5f);
    EXPECT_EQ(PlayerPrefs::GetString("SelectedGun", "x"), "vq-Weapon-Default");
    // The key holds a string, so an int read falls back to the default 3.
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedGun", 3), 3);
    EXPECT_TRUE(PlayerPrefs::HasKey("Coin"));
    PlayerPrefs::DeleteKey("Coin");
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::HasKey("SelectedGun"));
}

TEST_F(PlayerPrefsTest, DamagedFileIsSetAsideUnderTheClocksTimeStamp) {
    fs::create_directories(folder_ / "data");
    {
        std::ofstream out(folder_ / "data" / "prefs.sqlite", std::ios::binary);
        out << "garbage that is no database";
    }
    Engine::LogCapture capture;
    StartRuntime();
    PlayerPrefs::SetInt("fresh", 1);
    // The virtual clock starts at 2024-01-01T00:00:00Z.
    const fs::path setAside = folder_ / "data" / "prefs.sqlite.corrupt-20240101-000000";
    EXPECT_TRUE(fs::exists(setAside));
    EXPECT_EQ(PlayerPrefs::Store().SetAsidePath(), setAside.string());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 "PlayerPrefs: " + (folder_ / "data" / "prefs.sqlite").string() +
                                     " is damaged (file is not a database); it was set aside as " +
                                     setAside.string() + " and a fresh store is used"));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);

    // A second damaged file in the same second gets its own name.
    runtime_.reset();
    {
        std::ofstream out(folder_ / "data" / "prefs.sqlite", std::ios::binary | std::ios::trunc);
        out << "more garbage";
    }
    // The virtual clock begins again with the new runtime, so the stamp repeats and the name needs
    // the "-2".
    StartRuntime();
    // The answer does not matter; the call makes sure the store has been opened before the folder
    // is examined.
    PlayerPrefs::HasKey("x");
    EXPECT_TRUE(fs::exists(folder_ / "data" / "prefs.sqlite.corrupt-20240101-000000-2"));
    EXPECT_TRUE(fs::exists(setAside));
}

}  // namespace
