// The teacher file for EduMaster and the timetable file for GAS: the exact
// lines of a small school, the A/B weeks of GAS and the files that cannot
// be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interfaces/other/imexedumaster.h"
#include "interfaces/other/imexgas.h"
#include "interfaces/other/schuljahrschultest.h"
#include "model/gru.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

// Slot of day and period in the fixture's grid of six periods a day.
int GasSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

using EduMasterGasTest = SchuljahrSchulTest;

TEST_F(EduMasterGasTest, EduMasterWritesOneTeacherLineWithoutAFinalSeparator)
{
    m_Schule.hugo->m_strLangname = "L1";
    m_Schule.hugo->m_strVorname = "V1";
    m_Schule.hugo->m_strPersonalNr = "4711";
    m_Schule.maier->m_strLangname = "Maier; Anna";
    m_Schule.maier->m_strText = "Teil;zeit";
    const auto ordner = testenv::FreshDir("edumaster");
    const auto datei = ordner / "ho_em.txt";
    EXPECT_GE(EduMasterExport(datei.string()), 0);
    EXPECT_EQ(DateiText(datei), "TE;1;L1;V1;4711;\r\n"
                                "TE;1;Maier, Anna;;;Teil,zeit\r\n"
                                "TE;1;;;;\r\n");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // A teacher ignored in the timetable is passed over.
    m_Schule.maier->m_nFlags1 |= CElement::kIgnoriert;
    EXPECT_GE(EduMasterExport(datei.string()), 0);
    EXPECT_EQ(DateiText(datei), "TE;1;L1;V1;4711;\r\nTE;1;;;;\r\n");
}

TEST_F(EduMasterGasTest, EduMasterWritesAnEmptyFileForNoTeachersAndShowsAFileItCannotWrite)
{
    for (CLe* le : {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt}) le->SetGeloescht(true);
    const auto ordner = testenv::FreshDir("edumaster_leer");
    EXPECT_EQ(EduMasterExport((ordner / "ho_em.txt").string()), 0);
    EXPECT_TRUE(std::filesystem::exists(ordner / "ho_em.txt"));
    EXPECT_EQ(DateiText(ordner / "ho_em.txt"), "");

    EXPECT_EQ(EduMasterExport((ordner / "fehlt" / "ho_em.txt").string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("ho_em.txt"), std::string::npos);
}

TEST_F(EduMasterGasTest, GasWritesABlockPerCouplingLineWithTrimmedQuotedTexts)
{
    m_Schule.hugo->m_strName = "ABC";
    m_Schule.r101->m_strName = " R1 ";
    CUnt& de = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 3);
    Platziere(de, 0, GasSlot(1, 1));
    Platziere(de, 1, GasSlot(1, 2));
    Platziere(de, 2, GasSlot(3, 4));
    de.m_strText1 = " Text ";
    CUnt& ma = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 1);
    Platziere(ma, 0, GasSlot(2, 6));
    m_Schule.maier->m_strName = "M,a%d";
    const auto ordner = testenv::FreshDir("gas");
    const auto datei = ordner / "GAS.TXT";
    EXPECT_GE(GasExport(datei.string()), 0);
    EXPECT_EQ(DateiText(datei), "\"ABC\",1,0,2,\"Text\",,,\"R1\"\r\n"
                                "\"ABC\",3,3,1,\"Text\",,,\"R1\"\r\n"
                                "\"M,a%d\",2,5,1,,,,\r\n");
}

TEST_F(EduMasterGasTest, GasWritesTheWeekTypesOfTheLessonGroupInAFiveDayGridOnly)
{
    CUnt& b = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
    Platziere(b, 0, GasSlot(2, 1));
    m_Schule.wpf->m_nWochentypen = 0x4000;  // B weeks only
    b.m_pGru = m_Schule.wpf;
    CUnt& beide = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 1);
    Platziere(beide, 0, GasSlot(4, 3));
    const auto ordner = testenv::FreshDir("gas_wochen");
    const auto datei = ordner / "GAS.TXT";

    testenv::SetSchuljahr(20250901, 20260630, 2);
    EXPECT_GE(GasExport(datei.string()), 0);
    EXPECT_EQ(DateiText(datei), "\"Hugo\",7,0,1,,,,\r\n"
                                "\"Maier\",4,2,1,,,,\r\n"
                                "\"Maier\",9,2,1,,,,\r\n");

    testenv::SetSchuljahr(20250901, 20260630, 3);
    EXPECT_GE(GasExport(datei.string()), 0);
    EXPECT_EQ(DateiText(datei), "\"Hugo\",2,0,1,,,,\r\n"
                                "\"Maier\",4,2,1,,,,\r\n");
}

TEST_F(EduMasterGasTest, GasShowsAFileItCannotOpen)
{
    const auto ordner = testenv::FreshDir("gas_fehlt");
    EXPECT_LT(GasExport((ordner / "fehlt" / "GAS.TXT").string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("GAS.TXT"), std::string::npos);
}

}  // namespace
