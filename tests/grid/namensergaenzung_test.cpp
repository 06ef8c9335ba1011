#include <gtest/gtest.h>

#include "grid/namensergaenzung.h"

namespace {

std::optional<std::string> Faecher(std::string_view name)
{
    if (name == "Ma")
        return std::string("Mathe");
    return std::nullopt;
}

TEST(NamensErgaenzung, CompletesTheNameAfterTheLastComma)
{
    CNamensErgaenzung e;
    EXPECT_EQ(e.Taste(true, 'T', "Ma", 2, Faecher), (CErgaenzung{"Mathe", 2, 3}));
    EXPECT_EQ(e.Taste(true, 'T', "De,Ma", 5, Faecher), (CErgaenzung{"De,Mathe", 5, 3}));
    EXPECT_FALSE(e.Taste(true, 'T', "Ma", 1, Faecher));   // caret not at the end
    EXPECT_FALSE(e.Taste(true, 'T', "Xy", 2, Faecher));   // nothing found
    EXPECT_FALSE(e.Taste(false, 'T', "Ma", 2, Faecher));  // switched off
}

TEST(NamensErgaenzung, KeysThatNeverComplete)
{
    CNamensErgaenzung e;
    EXPECT_FALSE(e.Taste(true, 8, "Ma", 2, Faecher));
    EXPECT_FALSE(e.Taste(true, 'T', "Ma", 2, Faecher));  // the key after a backspace
    EXPECT_TRUE(e.Taste(true, 'T', "Ma", 2, Faecher));   // the one after that does again
    EXPECT_FALSE(e.Taste(true, 113, "Ma", 2, Faecher));  // F2
    EXPECT_TRUE(e.Taste(true, 114, "Ma", 2, Faecher));   // F3
    EXPECT_FALSE(e.Taste(true, 47, "Ma", 2, Faecher));
    EXPECT_TRUE(e.Taste(true, 48, "Ma", 2, Faecher));
    EXPECT_EQ(e.GetLetzteTaste(), 48);
}

}  // namespace
