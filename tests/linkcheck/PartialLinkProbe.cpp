// A program that links the engine layer the ordinary way (not whole), as a new tool might: the runtime must
// stop at construction and name the layer instead of running without the types of the files left out.
#include <cstdio>

#include "engine/core/Runtime.h"

int main() {
    Engine::Runtime runtime;
    std::puts("the runtime started");
    return 0;
}
