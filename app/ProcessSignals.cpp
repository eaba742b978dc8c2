/*
 * Sets SIGXFSZ to ignored for the whole process through std::signal.
 */
#include "app/ProcessSignals.h"

#include <csignal>

namespace App {

void IgnoreFailureSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace App
