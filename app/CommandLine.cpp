/*
 * Turns the arguments into one session run and an exit code. Bad arguments and help return before
 * a Session exists, and a failed Start returns before Run. The debug pages are printed after Run,
 * so they show the state the session ended in, and they come ahead of the summary.
 */
#include "app/CommandLine.h"

#include "app/Session.h"
#include "app/SessionOptions.h"

#include <ostream>

#ifndef QUIVER_DEFAULT_ASSETS
#define QUIVER_DEFAULT_ASSETS "assets"
#endif

namespace App {

std::string DefaultAssetsPath() { return QUIVER_DEFAULT_ASSETS; }

int RunCommandLine(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                   std::string defaultAssetsPath) {
    ParsedCommandLine parsed = ParseCommandLine(args, std::move(defaultAssetsPath));
    if (!parsed.Ok()) {
        err << "quiver: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    if (parsed.options.help) {
        out << UsageText();
        return 0;
    }
    Session session(parsed.options);
    if (!session.Start()) {
        err << "quiver: the start scene \"" << session.StartScene() << "\" cannot be loaded from "
            << parsed.options.assetsPath << "\n";
        return 1;
    }
    session.Run();
    for (const std::string& page : parsed.options.debugPages) {
        out << session.DebugPage(page);
    }
    out << session.Summary().ToText() << "\n";
    return 0;
}

}  // namespace App
