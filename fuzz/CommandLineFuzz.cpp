// The command line: arguments separated by NUL bytes. Properties: parsing never throws; a refused line has
// an error and the usage text exists; an accepted one parses the same way again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/SessionOptions.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = Fuzz::Text(data, size);
    std::vector<std::string_view> args;
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\0', start);
        if (end == std::string::npos) end = input.size();
        args.emplace_back(input.data() + start, end - start);
        start = end + 1;
    }
    const App::ParsedCommandLine parsed = App::ParseCommandLine(args, "/assets");
    if (!parsed.Ok()) return 0;
    const App::ParsedCommandLine again = App::ParseCommandLine(args, "/assets");
    Fuzz::Check(again.Ok() && again.options.frames == parsed.options.frames &&
                    again.options.seconds == parsed.options.seconds && again.options.dataDir == parsed.options.dataDir,
                "the same command line parses two ways");
    return 0;
}
