#include "framework/modules/Service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/support/FakeModule.h"
#include "framework/support/FrameworkTestFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

using Result = InitializationResult;

class ServiceTest : public FrameworkTestFixture {
protected:
    void SetUp() override {
        FrameworkTestFixture::SetUp();
        StartRuntime();
    }
    FakeService& Service() { return FakeService::Instance(); }
    std::string Line(const std::string& message) { return Plain("FAKESERVICE", message); }

    void QueueThree() {
        for (const char* name : {"SendLevelStart", "SendCustom", "SendLevelEnd"}) {
            Service().WhenInitialized([this, name] { ran_.push_back(name); }, name);
        }
    }
    std::vector<std::string> ran_;
};

TEST_F(ServiceTest, HeldOperationsRunInOrderAfterSuccessWithTheirLines) {
    Service().Initialize();
    QueueThree();
    EXPECT_TRUE(ran_.empty());
    Log().Clear();
    Service().pending(Result::Initialized);
    EXPECT_EQ(ran_, (std::vector<std::string>{"SendLevelStart", "SendCustom", "SendLevelEnd"}));
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{
                                 Line("SendLevelStart invoked after successful initialization"),
                                 Line("SendCustom invoked after successful initialization"),
                                 Line("SendLevelEnd invoked after successful initialization"),
                                 Formatted("FAKESERVICE", "Status: Initialized"),
                             }));
    EXPECT_TRUE(Service().Ready());
}

TEST_F(ServiceTest, HoldingWritesAWarningPerNamedOperation) {
    QueueThree();
    Service().WhenInitialized([] {}, "");
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Warning),
              (std::vector<std::string>{
                  Line("SendLevelStart will be invoked after successful initialization"),
                  Line("SendCustom will be invoked after successful initialization"),
                  Line("SendLevelEnd will be invoked after successful initialization"),
              }));
}

TEST_F(ServiceTest, HeldOperationsNeverRunAfterFailureButLaterOnesRunAtOnce) {
    Service().Initialize();
    QueueThree();
    Service().pending(Result::FailedToInitialize);
    EXPECT_TRUE(ran_.empty());
    EXPECT_EQ(Service().InitializationResult(), Result::FailedToInitialize);
    Log().Clear();
    Service().WhenInitialized([this] { ran_.push_back("after"); }, "SendCustom");
    EXPECT_EQ(ran_, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(Log().Texts().empty());  // no line once the start-up has ended
}

TEST_F(ServiceTest, AFailedStartReleasesWhatHeldOperationsKeep) {
    Service().Initialize();
    auto payload = std::make_shared<std::string>("event parameters");
    Service().WhenInitialized([payload] { (void)payload; }, "SendCustom");
    EXPECT_EQ(payload.use_count(), 2);
    Service().pending(Result::FailedToInitialize);
    EXPECT_EQ(payload.use_count(), 1);  // dropped with the failure, not kept for the rest of the session
}

TEST_F(ServiceTest, StartUpHasNoConfigurationCheckAndRefusesRepeats) {
    std::vector<Result> heard;
    Service().WhenReady([&](Result r) { heard.push_back(r); });
    Service().Initialize();  // FakeModule has no configuration here: the service does not care
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, Line("Initializing...")));
    Service().Initialize();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Already initializing!")));
    Service().pending(Result::Initialized);
    Service().pending(Result::FailedToInitialize);
    Service().Initialize();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Already initialized!")));
    EXPECT_EQ(heard, (std::vector<Result>{Result::Initialized}));
    EXPECT_EQ(Log().Count(Formatted("FAKESERVICE", "Status: Initialized")), 1u);
}

TEST_F(ServiceTest, LoadTimeEntryRegistersWithTheModule) {
    FakeService::Inject();
    EXPECT_EQ(Service().registrations, 1);
    EXPECT_EQ(&FakeService::Module(), &FakeModule::Instance());
    EXPECT_EQ(FakeService::ModuleConfig(), nullptr);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
