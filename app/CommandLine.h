#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// The whole executable behind main(): parses the flags, runs a session and prints its summary.
// Exit codes: 0 done, 1 the session could not start, 2 bad command line (usage on `err`).
int RunCommandLine(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                   std::string defaultAssetsPath);

// The assets folder the build was made from.
std::string DefaultAssetsPath();

}  // namespace App
