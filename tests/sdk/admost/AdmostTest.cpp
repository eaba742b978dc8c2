#include "sdk/admost/Admost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk/journal/Journal.h"

namespace {

using Sdk::Admost::Admost;

class AdmostTest : public ::testing::Test {
protected:
    Admost& Sdk() { return Admost::Instance(); }
    void Start() {
        Sdk().Initialize({"app"}, [this](bool success, const std::string& message) {
            // A failure with the message "bad id" becomes "failed:bad id"; a success without a
            // message becomes "ok:".
            answers.push_back((success ? "ok:" : "failed:") + message);
        });
    }

    Engine::Runtime runtime_;
    std::vector<std::string> answers;
};

TEST_F(AdmostTest, AStartAnswersAtTheEndOfItsFrameWithTheScriptedResult) {
    Sdk().SetInitResult(false, "bad id");
    Start();
    EXPECT_TRUE(answers.empty());
    runtime_.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"failed:bad id"}));
    EXPECT_FALSE(Sdk().Initialized());
    ASSERT_EQ(Sdk().CallsNamed("Initialize").size(), 1u);
    EXPECT_EQ(Sdk().CallsNamed("Initialize")[0]->config->androidAppId, "app");
    // The one recorded call leaves two journal entries by the time its frame has ended.
    EXPECT_EQ(Sdk::Journal::Instance().EntriesFrom("Admost").size(), 2u);
}

TEST_F(AdmostTest, AHeldStartWaitsForTheTest) {
    Sdk().SetHoldInitialization(true);
    Start();
    runtime_.StepFrames(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Sdk().CompleteInitialization(true));
    // Completing by hand runs the callback before it returns, so no further step is needed.
    EXPECT_EQ(answers, (std::vector<std::string>{"ok:"}));
    EXPECT_TRUE(Sdk().Initialized());
    // Nothing is pending after the first completion, so a second one is refused.
    EXPECT_FALSE(Sdk().CompleteInitialization(true));
}

TEST_F(AdmostTest, RemoteReadsFallBackToTheDefaultForAMissingKeyOrAnotherKind) {
    Sdk().SetRemoteValue("count", int64_t{4});
    Sdk().SetRemoteValue("name", std::string("x"));
    EXPECT_EQ(Sdk().GetRemoteConfigLong("count", 1), 4);
    // Numbers convert between kinds: the stored integer 4 reads as 4.0, not as the default 1.0.
    EXPECT_DOUBLE_EQ(Sdk().GetRemoteConfigDouble("count", 1.0), 4.0);
    EXPECT_EQ(Sdk().GetRemoteConfigLong("name", 1), 1);
    EXPECT_EQ(Sdk().GetRemoteConfigString("missing", "d"), "d");
    EXPECT_TRUE(Sdk().GetRemoteConfigBool("name", true));
    // Reads that fall back to the default are recorded too.
    EXPECT_EQ(Sdk().CallsNamed("GetRemoteConfigLong").size(), 2u);
}

}  // namespace
