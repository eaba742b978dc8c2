#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace TestSupport {

// A temp folder path unique to this process and the running test: ctest runs tests as parallel
// processes, so a fixed name would let one test delete another's files.
inline std::filesystem::path UniqueTempPath(const std::string& tag) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "quiver-" + tag + "-" + std::to_string(::getpid());
    if (info != nullptr) {
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    }
    for (char& c : name) {
        if (c == '/') c = '_';  // parameterised test names carry slashes
    }
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace TestSupport
