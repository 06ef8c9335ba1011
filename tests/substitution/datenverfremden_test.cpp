#include "substitution/datenverfremden.h"

#include <gtest/gtest.h>

#include "model/element.h"
#include "support/datenschule.h"

TEST(DatenVerfremden, NamesKeepTheirFirstCharacter)
{
    struct SFall {
        const char* name;
        const char* kurz;
        const char* lang;
    };
    for (const SFall& fall : {
             SFall{"Mz", "Mr", "Mr"},
             SFall{"Maier", "Mbjfs", "Meois"},
             SFall{"", "", ""},
             SFall{"M", "M", "M"},
             SFall{"Ab ?c", "Ac!@d", "Ac ?d"},    // blanks and "?" stay in long names only
             SFall{"Müller", "Mrmmfs", "Mrmmis"},  // beyond "z" is "r"
             SFall{"UAu", "UBv", "UBa"},           // capitals are no vowels
             SFall{"=Abc def", "=Bcd!efg", "=Abc eig"},
             SFall{"=Abc", "=Bcd", "=Abc"},
         }) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(VerfremdeKurzname(fall.name), fall.kurz);
        EXPECT_EQ(VerfremdeLangname(fall.name), fall.lang);
    }
}

TEST(DatenVerfremden, TeachersLoseShortAndLongNamesClassesTheirLongNames)
{
    datenschule::Leeren();
    CElement* le = datenschule::Neu('L', "Mz", "Maier");
    CElement* kla = datenschule::Neu('K', "5a", "Klasse fünf");
    CElement* raum = datenschule::Neu('R', "R1", "Raum");
    DatenVerfremden(TheDaten());
    EXPECT_EQ(le->m_strName, "Mr");
    EXPECT_EQ(le->m_strLangname, "Meois");
    EXPECT_EQ(kla->m_strName, "5a");
    EXPECT_EQ(kla->m_strLangname, "Kmetti grog");
    EXPECT_EQ(raum->m_strLangname, "Raum");
    EXPECT_NE(le->m_nFlags1 & 0x40, 0);
    datenschule::Leeren();
}
