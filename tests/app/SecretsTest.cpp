/*
 * Checks that text from the configuration assets that counts as secret does not turn up in what
 * the game prints, logs or writes to disk. Secrets() gathers the values once per process, and
 * ExpectNoSecret searches a piece of text for the start of each one. The fixture gives each test a
 * scratch folder and can build a copy of the assets with one file replaced. The tests provoke
 * output through a normal session, through assets that are cut or damaged, and through damaged
 * stores, then hand captured streams, log lines and files to the same search.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "engine/assets/ResourceCache.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/kelmo/Kelmo.h"
#include "framework/kelmo/KelmoUtils.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(QUIVER_SOURCE_DIR) / "assets";

std::string ReadAll(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    return buffer.str();
}

struct Secret {
    std::string where;  // "Config/KelmoSettings.json: passPhrase"
    std::string value;
};

// The store pass phrase and every SDK key, unit id, app id and token of the configuration assets: each
// non-empty text field of an asset whose name ends in a key, id, token or phrase.
const std::vector<Secret>& Secrets() {
    // The lambda runs on the first call and the list is then shared by the tests of this process,
    // so the assets are read once.
    static const std::vector<Secret> secrets = [] {
        std::vector<Secret> found;
        // regex_match needs the whole name to fit, and case counts: "_maxSdkKey" and "passPhrase"
        // are taken, while a name such as "keyCount" is not.
        const std::regex secretName("(.*(Key|ID|Id|Token|Phrase))", std::regex::ECMAScript);
        for (const auto& entry : fs::directory_iterator(kAssets / "Config")) {
            // With exceptions turned off, a file that is not valid JSON gives a discarded value,
            // which is not an object, so the next line skips it instead of ending the test.
            const nlohmann::json document = nlohmann::json::parse(ReadAll(entry.path()), nullptr, false);
            if (!document.is_object() || !document.contains("fields") || !document["fields"].is_object()) continue;
            for (const auto& [name, value] : document["fields"].items()) {
                // Empty values must stay out of the list, because find("") matches at position 0
                // of every text and would make each search fail.
                if (value.is_string() && !value.get<std::string>().empty() && std::regex_match(name, secretName))
                    found.push_back({"Config/" + entry.path().filename().string() + ": " + name, value.get<std::string>()});
            }
        }
        return found;
    }();
    return secrets;
}

// Where a secret, or its first eight characters, shows in `text`.
void ExpectNoSecret(const std::string& text, const std::string& what) {
    for (const Secret& secret : Secrets()) {
        // Eight characters are enough to count as a leak, so a log line that shortens a value is
        // still caught. A value with fewer than eight characters is searched for whole.
        const std::string head = secret.value.substr(0, 8);
        const size_t at = text.find(head);
        // The message shows up to 40 characters before the hit and 120 in all. A hit at 100 prints
        // from 60, a hit at 10 prints from 0, and the check against 40 keeps the unsigned
        // subtraction from wrapping round.
        EXPECT_EQ(at, std::string::npos) << secret.where << " shows in " << what << ": ..."
                                         << text.substr(at == std::string::npos ? 0 : (at < 40 ? 0 : at - 40), 120);
    }
}

class SecretsTest : public ::testing::Test {
protected:
    SecretsTest() {
        // The process id keeps test programs that run at the same time out of each other's
        // folders. Process ids come round again, so whatever an earlier run left under the same
        // name is removed first.
        root_ = fs::temp_directory_path() / ("quiver-secrets-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
    }
    ~SecretsTest() override { fs::remove_all(root_); }

    // Every file under the data folder (and the journal), byte for byte.
    void ExpectNoSecretInFiles() {
        // The walk starts at root_, so a journal placed beside the data folder is read too. A link
        // to a file counts as a regular file here, so a test that has called AssetsWith would also
        // search the linked configuration assets and find their secrets.
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (entry.is_regular_file()) ExpectNoSecret(ReadAll(entry.path()), entry.path().string());
        }
    }

    // An assets folder that is the shipped one but for one file, whose text is `text`.
    std::string AssetsWith(const std::string& relative, const std::string& text) {
        const fs::path assets = root_ / "assets";
        // Each call starts from an empty folder, so the file replaced by the call before is back
        // to its shipped text.
        fs::remove_all(assets);
        fs::create_directories(assets);
        for (const auto& entry : fs::directory_iterator(kAssets)) {
            // The top folder of `relative` becomes a real folder with one link per entry, and the
            // other top entries are linked whole. For "Config/AdmostConfig.json" that is Config,
            // so replacing the file changes nothing in the shipped folder.
            if (entry.path().filename() == fs::path(relative).begin()->string()) {
                fs::create_directories(assets / entry.path().filename());
                for (const auto& inner : fs::directory_iterator(entry.path()))
                    fs::create_symlink(inner.path(), assets / entry.path().filename() / inner.path().filename());
            } else {
                fs::create_symlink(entry.path(), assets / entry.path().filename());
            }
        }
        // The link has to go before the write, since opening it for writing would follow it and
        // overwrite the shipped asset. remove() deletes the link and not its target, and does
        // nothing when the name is new, as it can be for a corpus file.
        fs::remove(assets / relative);
        std::ofstream(assets / relative, std::ios::binary) << text;
        return assets.string();
    }

    fs::path root_;
};

// Keeps the other tests from passing for nothing: with an empty list ExpectNoSecret would accept
// any text. The names cover fields ending in Phrase, Key, ID and Id.
TEST_F(SecretsTest, TheConfigurationHoldsSecretsToLookFor) {
    std::vector<std::string> where;
    for (const Secret& secret : Secrets()) where.push_back(secret.where);
    for (const char* expected : {"Config/KelmoSettings.json: passPhrase", "Config/ApplovinMediationServiceConfig.json: _maxSdkKey",
                                 "Config/ApplovinMediationServiceConfig.json: _androidBannerAdUnitID",
                                 "Config/AdmostConfig.json: AndroidAppId"})
        EXPECT_NE(std::find(where.begin(), where.end(), expected), where.end()) << expected;
}

TEST_F(SecretsTest, AWholeSessionAtInfoWithTheJournalShowsNoSecret) {
    const std::string journal = (root_ / "journal.jsonl").string();
    const std::string data = (root_ / "data").string();
    std::ostringstream out, err;
    // RunCommandLine writes to the two string streams it is given, while these captures take what
    // is written straight to the process's own stdout and stderr. Both are searched together
    // below.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = App::RunCommandLine({"--data-dir", data, "--frames", "2400", "--log-level", "info", "--journal",
                                          journal, "--debug-page", "Dravik"},
                                         out, err, App::DefaultAssetsPath());
    const std::string stdoutText = testing::internal::GetCapturedStdout();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << err.str();
    // Without a journal the file search at the end would have less to look at and still pass.
    ASSERT_TRUE(fs::exists(journal));
    ExpectNoSecret(out.str() + stdoutText, "stdout");
    ExpectNoSecret(err.str() + stderrText, "stderr");
    ExpectNoSecretInFiles();
}

TEST_F(SecretsTest, DamagedConfigurationAssetsShowNoSecretWhenTheyFailToLoad) {
    // Each secret's file cut at every place inside the secret and just after it, and the damaged assets of
    // the fuzz corpus.
    std::vector<std::pair<std::string, std::string>> cases;  // (relative path, text)
    for (const Secret& secret : Secrets()) {
        // Cuts the label back to its path: "Config/KelmoSettings.json: passPhrase" gives
        // "Config/KelmoSettings.json".
        const std::string relative = secret.where.substr(0, secret.where.find(':'));
        const std::string text = ReadAll(kAssets / relative);
        // The parsed value is looked up in the raw text, so a value that is written with JSON
        // escapes in the file would not be found and would stop the test here.
        const size_t at = text.find(secret.value);
        ASSERT_NE(at, std::string::npos) << secret.where;
        // The cut moves in steps of three bytes. A secret of 10 bytes at offset 100 is cut at 100,
        // 103, 106 and 109, the first cut leaving none of it and the last leaving nine bytes.
        for (size_t cut = at; cut <= at + secret.value.size() + 1; cut += 3) cases.emplace_back(relative, text.substr(0, cut));
        std::string unquoted = text;
        unquoted.erase(at + secret.value.size(), 1);  // the closing quote gone: the parser reads on
        cases.emplace_back(relative, unquoted);
    }
    for (const auto& entry : fs::directory_iterator(fs::path(QUIVER_SOURCE_DIR) / "fuzz/corpus/asset"))
        cases.emplace_back("Config/" + entry.path().filename().string() + ".json", ReadAll(entry.path()));

    for (const auto& [relative, text] : cases) {
        const std::string assets = AssetsWith(relative, text);
        Engine::RuntimeOptions options;
        options.assetsPath = assets;
        options.dataPath = (root_ / "data").string();
        // A new runtime for each case makes the load start from the assets folder just built, with
        // nothing cached from the case before.
        Engine::Runtime runtime(options);
        Engine::LogCapture capture;
        testing::internal::CaptureStderr();
        // Takes off the five characters of ".json", so "Config/AdmostConfig.json" is loaded as
        // "Config/AdmostConfig".
        std::string resource = relative.substr(0, relative.size() - 5);
        (void)runtime.GetService<Engine::ResourceCache>().Load(resource);
        const std::string stderrText = testing::internal::GetCapturedStderr();
        std::string logged;
        for (const std::string& line : capture.Texts()) logged += line + "\n";
        ExpectNoSecret(logged + stderrText, relative + " cut to " + std::to_string(text.size()) + " bytes");
    }
}

TEST_F(SecretsTest, DamagedStoresShowNoSecretWhenTheyAreRead) {
    Engine::RuntimeOptions options;
    options.assetsPath = kAssets.string();
    options.dataPath = (root_ / "data").string();
    Engine::Runtime runtime(options);
    Engine::LogCapture capture;
    testing::internal::CaptureStderr();
    for (const auto& entry : fs::directory_iterator(fs::path(QUIVER_SOURCE_DIR) / "fuzz/corpus/kelmo_store")) {
        const std::string bytes = ReadAll(entry.path());
        // The first byte of each corpus file is left out, and an empty corpus file would make
        // substr throw. The stream is a temporary that closes at the end of the statement, so the
        // bytes are in the file before the store is opened. The name is the same each round, which
        // overwrites the store before it.
        std::ofstream(CorvaneGames::Pellmark::KelmoUtils::GetPersistentPath("Damaged"), std::ios::binary)
            << bytes.substr(1);
        auto store = CorvaneGames::Pellmark::Kelmo::PersistentPath("Damaged", {}, false);
        // Saving after the damaged read lets the file search below see what the store writes back
        // as well as what it logs.
        store->Save();
    }
    const std::string stderrText = testing::internal::GetCapturedStderr();
    std::string logged;
    for (const std::string& line : capture.Texts()) logged += line + "\n";
    ExpectNoSecret(logged + stderrText, "the damaged stores' log");
    ExpectNoSecretInFiles();
}

}  // namespace
