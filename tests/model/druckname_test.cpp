#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/druckname.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "support/fixture.h"

namespace {

// Keeps the two print-name settings and restores them afterwards.
class DrucknameTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().m_nLehrerDruckname = m_nLehrerVorher;
        TheDaten().m_nStudentDruckname = m_nStudentVorher;
        SchulTest::TearDown();
    }

    static CLe Lehrer(const std::string& titel, const std::string& vorname, const std::string& langname)
    {
        CLe le;
        le.m_strName = "HUG";
        le.m_strLangname = langname;
        le.m_strTitel = titel;
        le.m_strVorname = vorname;
        le.m_strPersonalNr = "4711";
        return le;
    }

    std::int32_t m_nLehrerVorher = TheDaten().m_nLehrerDruckname;
    std::int32_t m_nStudentVorher = TheDaten().m_nStudentDruckname;
};

TEST_F(DrucknameTest, SettingsStartWithTheirDefaults)
{
    const CDaten daten;
    EXPECT_EQ(daten.m_nStudentDruckname, 10);
    EXPECT_EQ(daten.m_nLehrerDruckname, 1);
}

TEST_F(DrucknameTest, TeacherCompositionsFollowTheSetting)
{
    struct Fall {
        std::int32_t feld;
        const char* titel;
        const char* vorname;
        const char* langname;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {1, "", "", "Hugo", "Hugo"},
        {1, "", "", "", "HUG"},  // the long name first, else the short name
        {2, "", "Eva", "Hugo", "Hugo"},
        {4, "", "Eva", "Hugo", "Eva Hugo"},
        {4, "", "", "Hugo", "Hugo"},
        {18, "", "", "Hugo", "4711"},
        {28, "Dr.", "Eva", "Hugo", "Dr. Hugo"},
        {28, "", "Eva", "Hugo", "Hugo"},
        {29, "Dr.", "Eva", "Hugo", "Dr. Eva Hugo"},
        {29, "Dr.", "", "Hugo", "Dr. Hugo"},
        {29, "", "Eva", "Hugo", "Eva Hugo"},
        {30, "Dr.", "Eva", "Hugo", "Dr. Hugo, Eva"},
        {30, "", "", "Hugo", "Hugo"},
        {30, "", "Eva", "Hugo", "Hugo, Eva"},
        {31, "Dr.", "Eva", "Hugo", "Hugo, Eva"},
        {31, "", "", "Hugo", "Hugo"},
        {3, "", "", "Hugo", "Hugo"},  // no description: the long name
        {2, "", "", "", "HUG"},       // empty composition: the short name
        {0, "", "", "Hugo", "HUG"},   // unknown field numbers: the short name
        {5, "", "", "Hugo", "HUG"},
        {-1, "", "", "Hugo", "HUG"},
    };
    for (const Fall& fall : faelle) {
        TheDaten().m_nLehrerDruckname = fall.feld;
        const CLe le = Lehrer(fall.titel, fall.vorname, fall.langname);
        EXPECT_EQ(le.GetText(1), fall.erwartet) << fall.feld << " " << fall.titel << "|" << fall.vorname << "|"
                                                << fall.langname;
        EXPECT_EQ(LeDruckname(le, fall.feld), fall.erwartet) << fall.feld;
    }
}

TEST_F(DrucknameTest, TeacherPartsAreKeptAsStoredAndOnlyJoinedWhenPresent)
{
    // Without a long name the first name still follows the comma: the parts
    // are used as stored, the comma comes only with a first name.
    const CLe ohneLang = Lehrer("", "Eva", "");
    EXPECT_EQ(LeDruckname(ohneLang, 31), ", Eva");
    const CLe mitBlanks = Lehrer(" Dr. ", "", "Hugo ");
    EXPECT_EQ(LeDruckname(mitBlanks, 28), " Dr.  Hugo ");
}

TEST_F(DrucknameTest, TeacherFlagZeroGivesTheShortNameAndAnyOtherFlagTheSetting)
{
    TheDaten().m_nLehrerDruckname = 29;
    const CLe le = Lehrer("Dr.", "Eva", "Hugo");
    EXPECT_EQ(le.GetText(0), "HUG");
    EXPECT_EQ(le.GetText(1), "Dr. Eva Hugo");
    EXPECT_EQ(le.GetText(2), "Dr. Eva Hugo");
    const CStpEl& basis = le;  // through the base
    EXPECT_EQ(basis.GetText(1), "Dr. Eva Hugo");
}

TEST_F(DrucknameTest, TeacherAliasIsTheDescriptionText)
{
    TheDaten().m_nLehrerDruckname = 3;
    CLe le = Lehrer("", "", "Hugo");
    CBeschreibung beschreibung;
    beschreibung.m_strName = "B1";
    beschreibung.m_strLangname = "Herr H.";
    le.m_pBeschreibung = &beschreibung;
    EXPECT_EQ(le.GetText(1), "Herr H.");
    EXPECT_EQ(BeschreibungText(&le, 0), "Herr H.");
    EXPECT_EQ(BeschreibungText(&le, 0x20000), "");
    EXPECT_EQ(BeschreibungText(nullptr, 0), "");
    beschreibung.m_strLangname.clear();
    EXPECT_EQ(le.GetText(1), "Hugo");  // empty alias: the long name
}

TEST_F(DrucknameTest, StudentCompositionsIgnoreTheFlag)
{
    struct Fall {
        std::int32_t feld;
        const char* vorname;
        const char* langname;
        const char* nummer;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {10, "Eva", "Meier", "77", "MEI"},
        {11, "Eva", "Meier", "77", "Meier"},
        {11, "Eva", "", "77", "MEI"},
        {12, "Eva", "Meier", "77", "Eva Meier"},
        {12, "", "Meier", "77", "Meier"},
        {15, "Eva", "Meier", "77", "77"},
        {15, "Eva", "Meier", "", "MEI"},  // empty number: the short name
        {24, "Eva", "Meier", "77", "Meier, Eva"},
        {24, "", "Meier", "77", "Meier"},
        {25, "Eva", "Meier", "77", "MEI, Eva Meier"},
        {25, "", "Meier", "77", "MEI, Meier"},
        {1, "Eva", "Meier", "77", "MEI"},  // a teacher field: the short name
        {0, "Eva", "Meier", "77", "MEI"},
    };
    for (const Fall& fall : faelle) {
        TheDaten().m_nStudentDruckname = fall.feld;
        CStudent student;
        student.m_strName = "MEI";
        student.m_strLangname = fall.langname;
        student.m_strVorname = fall.vorname;
        student.m_strIdNummer = fall.nummer;
        EXPECT_EQ(student.GetText(1), fall.erwartet) << fall.feld;
        EXPECT_EQ(student.GetText(0), fall.erwartet) << fall.feld;  // also with flag 0
    }
}

TEST_F(DrucknameTest, ClassesAndRoomsUseShortOrLongName)
{
    CKla kla;
    kla.m_strName = "1a";
    EXPECT_EQ(kla.GetText(0), "1a");
    EXPECT_EQ(kla.GetText(1), "1a");  // empty long name: the short name
    kla.m_strLangname = "Klasse 1a";
    EXPECT_EQ(kla.GetText(0), "1a");
    EXPECT_EQ(kla.GetText(1), "Klasse 1a");
    EXPECT_EQ(kla.GetText(7), "Klasse 1a");
    CRaum raum;
    raum.m_strName = "R1";
    raum.m_strLangname = "Turnhalle";
    const CStpEl& basis = raum;
    EXPECT_EQ(basis.GetText(0), "R1");
    EXPECT_EQ(basis.GetText(1), "Turnhalle");
}

}  // namespace
