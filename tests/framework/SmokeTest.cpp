#include <gtest/gtest.h>

TEST(FrameworkLayer, Links) { SUCCEED(); }
