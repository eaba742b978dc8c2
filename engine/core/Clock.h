#pragma once

// The runtime's clocks: the IClock interface, the virtual clock of tests and headless sessions, and
// the system clock of real-time sessions.
#include "engine/core/IClock.h"
#include "engine/core/SystemClock.h"
#include "engine/core/VirtualClock.h"
