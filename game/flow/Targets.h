#pragma once

#include <string>

// One row of the target rewards table.
struct Targets {
    int Coin = 0;
    bool skull = false;
    std::string TextKey;
    int Odd = 0;

    bool operator==(const Targets&) const = default;
};
