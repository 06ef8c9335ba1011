#include <gtest/gtest.h>
TEST(Placeholder, model) { SUCCEED(); }
