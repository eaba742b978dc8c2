#include <gtest/gtest.h>

#include "engine/log/Log.h"

// Tests read log output through Engine::LogCapture; stderr stays quiet unless QUIVER_TEST_LOG is set.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("QUIVER_TEST_LOG") == nullptr) {
        Engine::Log::SetStderrEnabled(false);
    }
    return RUN_ALL_TESTS();
}
