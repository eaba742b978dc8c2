#include "app/ProcessSignals.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/kelmo/AtomicFile.h"

namespace App {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    return buffer.str();
}

// In a child process: under a 4 KiB file-size limit, a store write of 64 KiB fails with the file-size
// error and leaves the old file as it was. Exit code 0 when all of that held.
[[noreturn]] void WritePastTheLimit(const std::string& path) {
    IgnoreFailureSignals();
    std::string error;
    const std::vector<uint8_t> old(100, 'o');
    if (!CorvaneGames::Pellmark::AtomicFile::Write(path, old, error)) std::exit(3);
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::exit(4);
    const std::vector<uint8_t> large(64 * 1024, 'n');
    if (CorvaneGames::Pellmark::AtomicFile::Write(path, large, error)) std::exit(5);
    if (error.find("File too large") == std::string::npos) std::exit(6);
    if (ReadAll(path) != std::string(100, 'o')) std::exit(7);
    if (std::filesystem::exists(CorvaneGames::Pellmark::AtomicFile::TemporaryPath(path))) std::exit(8);
    std::exit(0);
}

TEST(ProcessSignalsTest, AWritePastTheFileSizeLimitFailsInsteadOfKillingTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path =
        (std::filesystem::temp_directory_path() / ("fsize-limit-" + std::to_string(::getpid()) + ".kelmo")).string();
    EXPECT_EXIT(WritePastTheLimit(path), testing::ExitedWithCode(0), "");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace App
