#include "app/SdkFaults.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace App {
namespace {

TEST(SdkFaultsTest, AGoodFileListsItsFaultsInOrder) {
    SdkFaultPlan plan;
    std::string error;
    ASSERT_TRUE(SdkFaultPlan::Parse(R"({"faults": [{"sdk": "Admost", "fault": "never-answers"},
        {"sdk": "SimulatedAds", "fault": "no-fill"}, {"sdk": "FirebaseRemoteConfig", "fault": "throws"}]})",
                                    plan, error))
        << error;
    // Stops the test here on a wrong count, so the indexing below stays in range.
    ASSERT_EQ(plan.faults.size(), 3u);
    EXPECT_EQ(plan.faults[0], std::make_pair(std::string("Admost"), Sdk::SdkFault::NeverAnswers));
    EXPECT_EQ(plan.faults[1], std::make_pair(std::string("SimulatedAds"), Sdk::SdkFault::NoFill));
    EXPECT_EQ(plan.faults[2], std::make_pair(std::string("FirebaseRemoteConfig"), Sdk::SdkFault::ThrowsFromCall));
    // Reuses the plan that still holds three faults: it ends up empty only because a parse
    // replaces earlier entries instead of adding to them.
    EXPECT_TRUE(SdkFaultPlan::Parse(R"({"faults": []})", plan, error));
    EXPECT_TRUE(plan.Empty());
}

TEST(SdkFaultsTest, ABadFileIsRefusedNamingTheEntry) {
    // `error` is just the start of the expected message, so a row can stop before a list of known
    // names, as "(known: " does.
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : std::vector<Case>{
             {"{", "not JSON"},
             {R"([])", R"(expected {"faults": [...]})"},
             {R"({"faults": {}})", R"(expected {"faults": [...]})"},
             {R"({"faults": [3]})", R"(faults[0]: expected {"sdk": ..., "fault": ...})"},
             {R"({"faults": [{"sdk": "Admost", "fault": "throws", "when": 3}]})", R"(faults[0]: unknown key "when")"},
             {R"({"faults": [{"sdk": "Admost"}]})", R"(faults[0]: "sdk" and "fault" must both be texts)"},
             {R"({"faults": [{"sdk": "Admost", "fault": "throws"}, {"sdk": "Nobody", "fault": "throws"}]})",
              R"(faults[1]: unknown stand-in "Nobody" (known: )"},
             {R"({"faults": [{"sdk": "Admost", "fault": "no-fill"}]})",
              R"(faults[0]: Admost cannot show the fault "no-fill" (it can: never-answers, )"},
             {R"({"faults": [{"sdk": "SimulatedAds", "fault": "sometimes"}]})",
              R"(faults[0]: SimulatedAds cannot show the fault "sometimes")"},
             {R"({"faults": [{"sdk": "AppLovinMax", "fault": "no-fill"}, {"sdk": "Vibration", "fault": "no-fill"}]})",
              R"(faults[1]: Vibration cannot show the fault "no-fill" (it can: fails-to-start, throws))"},
         }) {
        SdkFaultPlan plan;
        std::string error;
        EXPECT_FALSE(SdkFaultPlan::Parse(c.text, plan, error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\n" << error;
    }
}

TEST(SdkFaultsTest, TheCommandLineExitsWithCodeTwoNamingTheFileAndEntry) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("sdk-faults-" + std::to_string(::getpid()) + ".json")).string();
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // command line reads it.
    std::ofstream(path) << R"({"faults": [{"sdk": "Admost", "fault": "no-fill"}]})";
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"--sdk-faults", path, "--frames", "1"}, out, err, DefaultAssetsPath()), 2);
    EXPECT_NE(err.str().find("--sdk-faults " + path + ": faults[0]: Admost cannot show the fault \"no-fill\""),
              std::string::npos)
        << err.str();
    std::filesystem::remove(path);
    std::ostringstream out2, err2;
    // This path opens but its data never ends, so the refusal has to come without reading to the
    // end.
    EXPECT_EQ(RunCommandLine({"--sdk-faults", "/dev/zero"}, out2, err2, DefaultAssetsPath()), 2);
    EXPECT_NE(err2.str().find("not a readable file"), std::string::npos) << err2.str();
}

}  // namespace
}  // namespace App
