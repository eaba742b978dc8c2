/*
 * The single test always succeeds, so it proves only that this program links and starts.
 */
#include <gtest/gtest.h>

TEST(ModulesLayer, Links) { SUCCEED(); }
