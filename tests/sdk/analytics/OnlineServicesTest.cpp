/*
 * Checks the start of the online services: a call moves the state to Initializing, and the frame
 * step settles it as Initialized or Failed and runs the waiting callbacks. Calls made while a
 * start is pending share its answer, and a failed start can be tried again. The journal is
 * compared at the end to prove which state each attempt began from.
 */
#include "sdk/analytics/OnlineServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk/journal/Journal.h"

namespace {

using Sdk::OnlineServices;
using State = Sdk::OnlineServices::State;

class OnlineServicesTest : public ::testing::Test {
protected:
    OnlineServices& Services() { return OnlineServices::Instance(); }

    // Starts an initialisation whose answers are appended to `answers` as "ok" or the error.
    void Initialize(std::vector<std::string>& answers) {
        // The callback refers to the caller's vector, which must therefore live until the frame
        // that answers has been stepped.
        Services().Initialize([&answers](bool success, const std::string& error) {
            answers.push_back(success ? "ok" : error);
        });
    }

    Engine::Runtime runtime_;
};

TEST_F(OnlineServicesTest, AnswersAtTheEndOfTheFrameAndCallsWaitingMeanwhileShareTheAnswer) {
    std::vector<std::string> answers;
    Initialize(answers);
    // Made while the first start is pending: it is not refused, and one step answers both, giving
    // two "ok" entries.
    Initialize(answers);
    EXPECT_EQ(Services().CurrentState(), State::Initializing);
    EXPECT_TRUE(answers.empty());  // asynchronous

    runtime_.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "ok"}));
    EXPECT_EQ(Services().CurrentState(), State::Initialized);

    Initialize(answers);  // already initialised: success, still at the end of the frame
    runtime_.Step();
    EXPECT_EQ(answers.size(), 3u);
    // Calls are counted, not real starts: the first, the one that joined it and the one made when
    // already initialised give 3.
    EXPECT_EQ(Services().InitializeCalls(), 3);
}

TEST_F(OnlineServicesTest, ScriptedFailureCanBeRetried) {
    std::vector<std::string> answers;
    Services().SetInitializationError("no project id");
    Initialize(answers);
    runtime_.Step();
    EXPECT_EQ(answers, std::vector<std::string>{"no project id"});
    EXPECT_EQ(Services().CurrentState(), State::Failed);

    Services().SetInitializationError("");
    Initialize(answers);
    runtime_.Step();
    EXPECT_EQ(answers.back(), "ok");
    EXPECT_EQ(Services().CurrentState(), State::Initialized);

    std::vector<std::string> lines;
    for (const Sdk::JournalEntry& entry : Sdk::Journal::Instance().EntriesFrom("OnlineServices"))
        lines.push_back(entry.call + " " + entry.fields.dump());
    // An Initialize entry holds the state before the call, so the retry shows "Failed". An
    // Initialized entry holds the outcome, with an error field only for the failure.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"(Initialize {"state":"Uninitialized"})",
                         R"(Initialized {"success":false,"error":"no project id"})",
                         R"(Initialize {"state":"Failed"})",
                         R"(Initialized {"success":true})",
                     }));
}

}  // namespace
