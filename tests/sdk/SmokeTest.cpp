#include <gtest/gtest.h>

TEST(SdkLayer, Links) { SUCCEED(); }
