/*
 * Passes whenever the test program has linked and can run.
 */
#include <gtest/gtest.h>

TEST(GameLayer, Links) { SUCCEED(); }
