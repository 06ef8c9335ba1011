#include <gtest/gtest.h>

#include "base/happ.h"
#include "base/meldung.h"
#include "support/testenv.h"

TEST(Meldung, placeholder) { EXPECT_EQ(MeldungText(0), ""); }
