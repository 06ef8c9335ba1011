// The lesson value rows: headings and offers by country, state and minute
// timetable, the texts of one lesson and one coupling line, and the stores.

#include <gtest/gtest.h>

#include <string>

#include "document/hdoc.h"
#include "input/untwerte.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/untschueler.h"
#include "model/untstdliste.h"
#include "model/zeitrasterschalter.h"
#include "support/fixture.h"
#include "support/koppschule.h"

namespace {

using koppschule::NeuerUnt;

class UntWerteKatalogTest : public SchulTest {
protected:
    void TearDown() override
    {
        GetZeitrasterSchalter().bMinutenDaten = false;
        SetBundeslandKz("");
        TheDaten().SetLandCode("DE");
        SchulTest::TearDown();
    }
    static CSpaltenInfoArray Katalog()
    {
        CSpaltenInfoArray zeilen;
        zeilen.SetSize(kUntWerteZeilen);
        UntWerteKatalog(zeilen);
        return zeilen;
    }
    // The lesson's rows with coupling line `zeile`.
    static CSpaltenInfoArray Werte(CUnt& unt, int zeile)
    {
        CSpaltenInfoArray zeilen;
        GetUntWerte(unt, zeilen, zeile);
        return zeilen;
    }

    CHDoc m_Doc;
};

TEST_F(UntWerteKatalogTest, OffersFollowCountryStateAndMinuteTimetable)
{
    struct Fall {
        const char* land;
        const char* bundesland;
        bool minuten;
        int zeile;
        bool angeboten;
        std::int32_t kopf;
    };
    const Fall faelle[] = {
        {"DE", "", false, 3, true, -100002},      // "Wst"
        {"DE", "", true, 3, false, -100002},
        {"DE", "", false, 58, false, -2109702},   // "Wo-St." only in minutes
        {"DE", "", true, 58, true, -2109702},
        {"DE", "", true, 41, false, -2105002},    // (B) not in minutes
        {"DE", "", true, 45, true, -2105402},     // (F) stays
        {"DE", "", false, 60, false, -2115502},   // "K-Upis" only in Austria
        {"AT", "", false, 65, true, -2116102},
        {"AT", "", false, 66, false, -4050102},   // "User1" never
        {"DE", "", false, 16, true, -102902},     // "ZeilenText"
        {"DE", "BRAN", false, 16, true, -4922302},  // "Sprache"
        {"AT", "BRAN", false, 17, true, -103102},
        {"DE", "BRAN", false, 17, true, -4922202},
    };
    for (const Fall& f : faelle) {
        TheDaten().SetLandCode(f.land);
        SetBundeslandKz(f.bundesland);
        GetZeitrasterSchalter().bMinutenDaten = f.minuten;
        const CSpaltenInfoArray zeilen = Katalog();
        SCOPED_TRACE(std::string(f.land) + "/" + f.bundesland + " row " + std::to_string(f.zeile));
        EXPECT_EQ(zeilen[f.zeile].m_bVerfuegbar != 0, f.angeboten);
        EXPECT_EQ(zeilen[f.zeile].m_nKopf, f.kopf);
    }
}

TEST_F(UntWerteKatalogTest, KindsAndReadOnlyRows)
{
    const CSpaltenInfoArray zeilen = Katalog();
    EXPECT_EQ(zeilen[0].m_nKopf, 0);
    for (const int n : {3, 11, 12, 13, 14, 15, 24, 25, 32, 73}) EXPECT_EQ(zeilen[n].m_nZelle, kZelleZahl) << n;
    for (const int n : {34, 35, 36, 37}) EXPECT_EQ(zeilen[n].m_nZelle, kZelleWert) << n;
    for (int n = 38; n <= 57; ++n) EXPECT_EQ(zeilen[n].m_nZelle, kZelleHaken) << n;
    for (const int n : {1, 2, 4, 33, 58, 76}) EXPECT_EQ(zeilen[n].m_nZelle, kZelleText) << n;
    for (const int n : {1, 2, 15, 30, 35, 36, 37, 57, 72, 73, 74}) EXPECT_NE(zeilen[n].m_bGrau, 0) << n;
    for (const int n : {3, 4, 34, 38, 75, 76}) EXPECT_EQ(zeilen[n].m_bGrau, 0) << n;
}

TEST_F(UntWerteKatalogTest, TextsOfTheLessonAndItsCouplingLine)
{
    CUnt& unt = NeuerUnt(7, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101, m_Schule.r102},
                             {m_Schule.ma, {m_Schule.k1b, m_Schule.k2a}, m_Schule.maier}},
                         3);
    unt.m_nFlags |= CUnt::kHalbeStunde | CUnt::kMarkiert;
    unt.m_aKoppZeilen[1].m_nSchueler1 = 12;
    unt.m_aKoppZeilen[0].m_nSchueler2 = 5;
    unt.m_aKlaZeichen = {'a', ' ', 'c'};
    unt.m_nZustand2 |= CUnt::kZ2AlleFix;  // fixed through an element

    const CSpaltenInfoArray erste = Werte(unt, 0);
    ASSERT_EQ(erste.GetSize(), kUntWerteZeilen);
    EXPECT_EQ(erste[1].m_strText, "7");
    EXPECT_EQ(erste[2].m_strText, "3, 2");
    EXPECT_EQ(erste[3].m_strText, "2.5");
    EXPECT_EQ(erste[4].m_strText, m_Schule.hugo->m_strName);
    EXPECT_EQ(erste[5].m_strText, m_Schule.de->m_strName);
    EXPECT_EQ(erste[6].m_strText, m_Schule.k1a->m_strName);
    EXPECT_EQ(erste[7].m_strText, m_Schule.r101->m_strName);
    EXPECT_EQ(erste[8].m_strText, m_Schule.r102->m_strName);
    EXPECT_EQ(erste[11].m_strText, "");
    EXPECT_EQ(erste[12].m_strText, "5");
    EXPECT_EQ(erste[15].m_strText, "17");
    EXPECT_EQ(erste[18].m_strText, "a, ,c");
    EXPECT_EQ(erste[38].m_strText, "x");
    EXPECT_EQ(erste[39].m_strText, "x");
    EXPECT_EQ(erste[40].m_strText, "");
    EXPECT_EQ(erste[74].m_strText, "m,X");
    for (int n = 1; n < kUntWerteZeilen; ++n) EXPECT_EQ(erste[n].m_nKopf, 0);

    const CSpaltenInfoArray zweite = Werte(unt, 1);
    EXPECT_EQ(zweite[4].m_strText, m_Schule.maier->m_strName);
    EXPECT_EQ(zweite[6].m_strText, m_Schule.k1b->m_strName);
    EXPECT_EQ(zweite[7].m_strText, "");
    EXPECT_EQ(zweite[11].m_strText, "12");

    // No such line: the line rows stay empty, the lesson rows do not.
    const CSpaltenInfoArray keine = Werte(unt, 5);
    EXPECT_EQ(keine[4].m_strText, "");
    EXPECT_EQ(keine[12].m_strText, "");
    EXPECT_EQ(keine[1].m_strText, "7");
}

TEST_F(UntWerteKatalogTest, MinuteRowsShowTheMinuteRecordWithoutChangingTheLesson)
{
    GetZeitrasterSchalter().bMinutenDaten = true;
    CUnt& unt = NeuerUnt(8, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    unt.m_pMinStd->m_nMinuten = 90;
    unt.m_pMinStd->m_nMinutenGesamt = 3000;
    unt.m_nJahresStunden = 77;
    const CSpaltenInfoArray zeilen = Werte(unt, 0);
    EXPECT_EQ(zeilen[58].m_strText, "1.30");
    EXPECT_EQ(zeilen[59].m_strText, "50.00");
    EXPECT_EQ(unt.m_nJahresStunden, 77);

    SetUntWert(unt, "2.15", 58, 0);
    EXPECT_EQ(unt.m_pMinStd->m_nMinuten, 135);
    SetUntWert(unt, "60.30", 59, 0);
    EXPECT_EQ(unt.m_pMinStd->m_nMinutenGesamt, 3630);
}

TEST_F(UntWerteKatalogTest, StoresByRow)
{
    CUnt& unt = NeuerUnt(9, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo},
                             {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}},
                         3);
    // Weekly hours: a half by ",5" or ".5", anything else whole.
    SetUntWert(unt, "2,5", 3, 0);
    EXPECT_EQ(unt.m_nStunden, 3);
    EXPECT_NE(unt.m_nFlags & CUnt::kHalbeStunde, 0U);
    SetUntWert(unt, "2.7", 3, 0);
    EXPECT_EQ(unt.m_nStunden, 2);
    EXPECT_EQ(unt.m_nFlags & CUnt::kHalbeStunde, 0U);

    // The teacher of the second line through an edit buffer.
    SetUntWert(unt, m_Schule.schmidt->m_strName, 4, 1);
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(unt.GetLe(unt.m_aKoppZeilen[1].m_nLeIndex), m_Schule.schmidt);
    EXPECT_EQ(unt.GetLe(unt.m_aKoppZeilen[0].m_nLeIndex), m_Schule.hugo);

    // Students of a line, limited to 999; a line row without the line does nothing.
    SetUntWert(unt, "1500", 11, 1);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nSchueler1, 999);
    SetUntWert(unt, "7", 12, 4);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nSchueler2 + unt.m_aKoppZeilen[1].m_nSchueler2, 0);

    // Ticks: exactly "x" or "X"; (C) takes (D) away, (2) both.
    SetUntWert(unt, "X", 43, 0);
    EXPECT_NE(unt.m_nFlags & CUnt::kDoppelStrikt, 0U);
    SetUntWert(unt, "x", 42, 0);
    EXPECT_NE(unt.m_nFlags & CUnt::kBloecke, 0U);
    EXPECT_EQ(unt.m_nFlags & CUnt::kDoppelStrikt, 0U);
    SetUntWert(unt, "x", 51, 0);
    EXPECT_NE(unt.m_nFlags2 & CUnt::kMehrmalsAmTag, 0);
    EXPECT_EQ(unt.m_nFlags & CUnt::kBloecke, 0U);
    SetUntWert(unt, "xy", 38, 0);
    EXPECT_EQ(unt.m_nFlags & CUnt::kMarkiert, 0U);

    // Priority: blank sets unset; shown rows store nothing.
    SetUntWert(unt, "", 25, 0);
    EXPECT_NE(unt.m_nLeer & CUnt::kLeerPrioritaet, 0);
    SetUntWert(unt, "55", 1, 0);
    EXPECT_EQ(unt.m_nNummer, 9);
}

}  // namespace
