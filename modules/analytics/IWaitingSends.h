#pragma once

#include <cstddef>

namespace CorvaneGames::BriskoModule {

// An adapter that holds sends back until its start-up has ended. The registry drops them when it will never
// start the adapter (it was refused for being disabled).
class IWaitingSends {
public:
    virtual ~IWaitingSends() = default;
    // Forgets the sends held so far (they never run) and returns how many there were.
    virtual size_t DropWaitingSends() = 0;
};

}  // namespace CorvaneGames::BriskoModule
