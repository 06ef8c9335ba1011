#include <gtest/gtest.h>
TEST(Placeholder, document) { SUCCEED(); }
