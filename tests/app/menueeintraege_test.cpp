#include "app/menueeintraege.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuNamen, EqualNamesAreRaisedUntilUnique)
{
    std::vector<std::string> namen{"Kl", "Kl", "Kl", "Kz", "Kz", "K8", "K8", "", ""};
    MenuNamenEindeutig(namen);
    EXPECT_EQ(namen, (std::vector<std::string>{"Kl", "Km", "Kn", "Kz", "Kz0", "K8", "K9", "", "0"}));
}

}  // namespace
