/*
 * Routes SIGINT and SIGTERM to a session stop request, then runs the command line and exits with
 * its result.
 */
#include "app/CommandLine.h"
#include "app/ProcessSignals.h"
#include "app/Session.h"

#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

void OnStopSignal(int) { App::Session::RequestStop(); }

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    App::IgnoreFailureSignals();
    // Skips the program name; the views borrow argv's strings, which last until the program ends.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return App::RunCommandLine(args, std::cout, std::cerr, App::DefaultAssetsPath());
}
