// Default names and the test school in the language of the texts.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "base/texttabelle.h"
#include "support/fixture.h"
#include "model/kopfwerte.h"
#include "model/standardnamen.h"
#include "support/textueberlagerung.h"

namespace {

// English texts over the built-in table for the numbers the tests name.
class CEnglischeTexte final {
public:
    CEnglischeTexte() : m_Texte(Texte(), "EN") {}

private:
    static CTextUeberlagerung::Texte Texte()
    {
        return {
            {{6019, 1}, "Student"},       {{6020, 1}, "Form"},            {{6020, 3}, "Form plan large"},
            {{6021, 1}, "Teacher"},
            {{6022, 1}, "Room"},          {{6024, 1}, "Lesson"},          {{22103, 1}, "Substitution"},
            {{6101, 1}, "C1a=Classroom 1a"}, {{6102, 1}, "Cm=Chemistry*Science*Lab"},
            {{6125, 1}, "B=Basic course"}, {{6125, 2}, "A=Advanced course"},
        };
    }
    CTextUeberlagerung m_Texte;
};

TEST(StandardNamenTest, DefaultNamesInTheLanguageOfTheTexts)
{
    struct Fall {
        const char* name;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {"Klassenplan gross 2", "Klassenplan gross 2", "Form plan large 2"},
        {"Kla-Liste", "Kla-Liste", "For-Liste"},
        {"U-Lehrer", "U-Lehrer", "L-Teacher"},
        {"Ver-Raum 3", "Ver-Raum 3", "Sub-Room 3"},
        {"Stud", "Stud", "Stud"},
        {"Planung", "Planung", "Planung"},
        {"", "", ""},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(TranslateDefaultName(fall.name), fall.deutsch) << fall.name;
    CEnglischeTexte englisch;
    for (const Fall& fall : faelle) EXPECT_EQ(TranslateDefaultName(fall.name), fall.englisch) << fall.name;

    std::string a = "Lehrer";
    std::string b = "Raum";
    TheKopfWerte().m_bKopfFlag = true;
    TranslateDefaultNamePair(a, b);
    EXPECT_EQ(a + b, "LehrerRaum");
    TheKopfWerte().m_bKopfFlag = false;
    TranslateDefaultNamePair(a, b);
    EXPECT_EQ(a + b, "TeacherRoom");
}

TEST(StandardNamenTest, TestEntriesWithDigitsAndCourseLevels)
{
    // With the program's own texts only the numbered words give entries.
    EXPECT_EQ(FindTestEntry("Ch"), "");
    EXPECT_EQ(FindTestEntry("R12"), "Ra12=Raum 12");

    CEnglischeTexte englisch;
    EXPECT_EQ(FindTestEntry("R12"), "Ro12=Room 12");
    EXPECT_EQ(GetTestEntry("Ch"), "Cm=Chemistry*Science*Lab");
    EXPECT_EQ(GetTestEntry("Ch2"), "Cm2=Chemistry 2*Science");
    EXPECT_EQ(GetTestEntry("Chg"), "CmB=Chemistry Basic course*Science");
    EXPECT_EQ(GetTestEntry("ChL3"), "CmA3=Chemistry Advanced course 3*Science");
    EXPECT_EQ(GetTestEntry("Chx"), "");
    EXPECT_EQ(GetTestEntry("g"), "");
    EXPECT_EQ(TestEntryField(" Cm = Chemistry * Science ", 3), "Science");
    EXPECT_EQ(TestEntryField("Cm=Chemistry", 3), "");
    EXPECT_EQ(TestField(" Xy ", 1), "Xy");
    EXPECT_EQ(TestField("Xy", 2), "");
}

TEST(StandardNamenTest, Wildcards)
{
    EXPECT_TRUE(WildcardMatch("m*", "Mathe"));
    EXPECT_TRUE(WildcardMatch("Ma", "m?"));
    EXPECT_FALSE(WildcardMatch("m?", "Mat"));
    EXPECT_FALSE(WildcardMatch("Ma", "Mat"));
    EXPECT_FALSE(WildcardMatch("", ""));
    std::string text = "Deutsch";
    WildcardOverlay("D*", text);
    EXPECT_EQ(text, "Deutsc*");
    text = "Ü";
    WildcardOverlay("?ab", text);
    EXPECT_EQ(text, "Ü");
}

class TestSchuleTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheKopfWerte().m_bKopfFlag = false;
        SchulTest::TearDown();
    }
};

TEST_F(TestSchuleTest, TheShippedSchoolIsRewrittenUnlessTheFileCarriesTheHeaderFlag)
{
    CEnglischeTexte englisch;
    CFa* chemie = static_cast<CFa*>(fixture::NeuesElement('F', "Ch", "Chemie"));
    chemie->m_strFachgruppe = "NatW";
    auto* raum = static_cast<CRaum*>(fixture::NeuesElement('R', "R1a"));
    m_Schule.hugo->m_aLbef.resize(2);
    m_Schule.hugo->m_aLbef[0].m_strFach = "Ch";
    m_Schule.hugo->m_aLbef[1].m_strFach = "NatW";

    TheKopfWerte().m_bKopfFlag = true;
    TheDaten().TranslateTestSchool(1);
    TheDaten().TranslateTestSchool(0);
    EXPECT_EQ(chemie->m_strName, "Ch");
    EXPECT_EQ(raum->m_strName, "R1a");

    TheKopfWerte().m_bKopfFlag = false;
    TheDaten().TranslateTestSchool(1);
    EXPECT_EQ(m_Schule.hugo->m_aLbef[0].m_strFach, "Cm");
    EXPECT_EQ(m_Schule.hugo->m_aLbef[1].m_strFach, "Science");
    EXPECT_EQ(chemie->m_strName, "Ch");
    TheDaten().TranslateTestSchool(0);
    EXPECT_EQ(chemie->m_strName, "Cm");
    EXPECT_EQ(chemie->m_strLangname, "Chemistry");
    EXPECT_EQ(chemie->m_strFachgruppe, "Science");
    EXPECT_EQ(chemie->m_strText, "Lab");
    EXPECT_EQ(raum->m_strName, "C1a");
    EXPECT_EQ(raum->m_strLangname, "Classroom 1a");
    // Elements without an entry keep their names.
    EXPECT_EQ(m_Schule.hugo->m_strName, "Hugo");
}

}  // namespace
