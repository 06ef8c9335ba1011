// The format sheet's rules without a screen: the editor kinds, the typed
// percentages, the steps of "Übernahme" (whole week, aligned hours of the
// week, the standard-format refusal, the layout's kind), the second layout
// page's boxes and the rescaling after a base-font change.

#include <gtest/gtest.h>

#include "model/daten.h"
#include "model/zeitraster.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "timetable/einstsheet.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {

TEST(EinstSheetRegeln, EditorKindByTargetAndLayout)
{
    struct SFall {
        std::uint8_t bits;
        int layout;
        int art;
    };
    for (const SFall fall : {SFall{kEinstZielSpalten, 1, 1}, {kEinstZielSpalten, 10, 2}, {kEinstZielSpalten, 11, 8},
                             {kEinstZielSpalten, 20, 4}, {kEinstZielSpalten, 30, 16}, {kEinstZielZeilen, 1, 2},
                             {kEinstZielZeilen, 10, 1}, {kEinstZielZeilen, 11, 4}, {kEinstZielZeilen, 20, 16},
                             {kEinstZielZeilen, 30, 4}, {kEinstZielTitel, 20, 64}, {0, 11, 32}}) {
        EXPECT_EQ(EinstEditorArt(fall.bits, fall.layout), fall.art) << int{fall.bits} << "/" << fall.layout;
    }
}

TEST(EinstSheetRegeln, PercentagesAreLimitedTo50To200)
{
    EXPECT_EQ(EinstProzent("20"), 50);
    EXPECT_EQ(EinstProzent("50"), 50);
    EXPECT_EQ(EinstProzent("200"), 200);
    EXPECT_EQ(EinstProzent("201"), 200);
    EXPECT_EQ(EinstProzent("500"), 200);
    EXPECT_EQ(EinstProzent(" 120 %"), 120);
    EXPECT_EQ(EinstProzent(""), 50);
    EXPECT_EQ(EinstProzent("-80"), 50);
    EXPECT_EQ(EinstProzent("99999999999999999999"), 200);
}

TEST(EinstSheetRegeln, HelpTopicOfAControlOrItsPage)
{
    EXPECT_EQ(EinstHilfeThema(10044, 1005), 0x203FB);
    EXPECT_EQ(EinstHilfeThema(10164, 1009), 0x227B3);
    EXPECT_EQ(EinstHilfeThema(10172, 1009), 0x227BB);
    EXPECT_EQ(EinstHilfeThema(10778, 1009), 0x22A19);
    EXPECT_EQ(EinstHilfeThema(10197, 1034), 0x227D5);
    EXPECT_EQ(EinstHilfeThema(10199, 1034), 0x20000 + 1034);
    EXPECT_EQ(EinstHilfeThema(0, 1005), 0x20000 + 1005);
}

TEST(EinstSheetRegeln, StyleOutsideTheTableShowsRaised)
{
    EXPECT_EQ(EinstStilIndex(8), 0);
    EXPECT_EQ(EinstStilIndex(2), 1);
    EXPECT_EQ(EinstStilIndex(16), 4);
}

class EinstSheetTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();  // 5 days of 6 periods
        testenv::Meldungen().Clear();
        m_Kopie.m_nErstePeriode = 1;
        m_Kopie.m_nLetztePeriode = 6;
        m_Kopie.m_nErsteWochenStunde = 1;
        m_Kopie.m_nLetzteWochenStunde = 30;
    }
    void TearDown() override
    {
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    CStp m_Kopie{'K', 10};
    CStp m_Ziel{'K', 10};
};

TEST_F(EinstSheetTest, WholeWeekFlagOnlyForTheFullRange)
{
    EinstGanzeWocheSetzen(m_Kopie);
    EXPECT_TRUE(m_Kopie.HatFlag(CStp::kZeitrasterBereich));
    for (int* grenze : {&m_Kopie.m_nErstePeriode, &m_Kopie.m_nLetztePeriode, &m_Kopie.m_nErsteWochenStunde,
                        &m_Kopie.m_nLetzteWochenStunde}) {
        const int vorher = *grenze;
        *grenze = grenze == &m_Kopie.m_nErstePeriode || grenze == &m_Kopie.m_nErsteWochenStunde ? 2 : vorher - 1;
        EinstGanzeWocheSetzen(m_Kopie);
        EXPECT_FALSE(m_Kopie.HatFlag(CStp::kZeitrasterBereich));
        *grenze = vorher;
    }
}

TEST_F(EinstSheetTest, WeekHoursAlignToThePeriodsWithoutLeavingTheirDay)
{
    const CZeitraster& raster = TheZeitraster();
    m_Kopie.m_nErstePeriode = 3;
    m_Kopie.m_nLetztePeriode = 4;
    m_Kopie.m_nErsteWochenStunde = raster.GetStundenNr(2, 5);  // Tuesday, period 5
    m_Kopie.m_nLetzteWochenStunde = raster.GetStundenNr(4, 2);  // Thursday, period 2
    EinstWochenstundenAusrichten(m_Kopie);
    EXPECT_EQ(m_Kopie.m_nErsteWochenStunde, raster.GetStundenNr(2, 3));
    EXPECT_EQ(m_Kopie.m_nLetzteWochenStunde, raster.GetStundenNr(4, 4));

    // Period 2 of Tuesday lies below the from-period: it stays.
    m_Kopie.m_nErsteWochenStunde = raster.GetStundenNr(2, 2);
    EinstWochenstundenAusrichten(m_Kopie);
    EXPECT_EQ(m_Kopie.m_nErsteWochenStunde, raster.GetStundenNr(2, 2));
    // With from-period 1 the first week hour walks back to its day's
    // first period, never into Monday.
    m_Kopie.m_nErstePeriode = 1;
    m_Kopie.m_nErsteWochenStunde = raster.GetStundenNr(2, 4);
    EinstWochenstundenAusrichten(m_Kopie);
    EXPECT_EQ(m_Kopie.m_nErsteWochenStunde, raster.GetStundenNr(2, 1));
}

TEST_F(EinstSheetTest, ApplyCopiesTheWorkingCopyAndClampsThePercentages)
{
    m_Kopie.m_strLangname = "Klassen neu";
    m_Kopie.m_nKopfStil = 2;
    m_Kopie.m_aKlaFelder.push_back(std::make_unique<CStpFeld>('F'));
    EXPECT_TRUE(EinstUebernahme(m_Kopie, m_Ziel, nullptr, {20, 500, 120}));
    EXPECT_EQ(m_Ziel.m_strLangname, "Klassen neu");
    EXPECT_EQ(m_Ziel.m_nKopfStil, 2);
    EXPECT_EQ(m_Ziel.m_nProzentLupe, 50);
    EXPECT_EQ(m_Ziel.m_nProzentLegende, 200);
    EXPECT_EQ(m_Ziel.m_nProzentTitel, 120);
    EXPECT_TRUE(m_Ziel.HatFlag(CStp::kZeitrasterBereich));
    // The edited format owns copies of the fields.
    ASSERT_EQ(m_Ziel.m_aKlaFelder.size(), 1U);
    EXPECT_NE(m_Ziel.m_aKlaFelder[0].get(), m_Kopie.m_aKlaFelder[0].get());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(EinstSheetTest, StandardWindowKeepsItsFormatNumberUpTo11)
{
    m_Ziel.SetFlag(CStp::kStandard, true);
    m_Kopie.SetFlag(CStp::kStandard, true);
    m_Kopie.m_nFormat = 20;
    m_Kopie.m_strLangname = "taken";
    EXPECT_FALSE(EinstUebernahme(m_Kopie, m_Ziel, nullptr, {}));
    EXPECT_EQ(m_Ziel.m_nFormat, 10);
    EXPECT_EQ(m_Ziel.GetLayoutCode(), 10);
    EXPECT_EQ(m_Ziel.m_strLangname, "taken");  // the rest is taken over
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("nur Format 1, 10 oder 11"), std::string::npos);

    m_Kopie.m_nFormat = 11;
    EXPECT_TRUE(EinstUebernahme(m_Kopie, m_Ziel, nullptr, {}));
    EXPECT_EQ(m_Ziel.m_nFormat, 11);
}

TEST_F(EinstSheetTest, LayoutTakesTheDatesAndTheNewKindsFirstElement)
{
    CStpLayout layout(m_Ziel);
    layout.Build(m_Ziel);
    m_Kopie.m_nVonTag = 100;
    m_Kopie.m_nBisTag = 106;
    m_Kopie.m_cArt = 'L';
    EinstUebernahme(m_Kopie, m_Ziel, &layout, {});
    EXPECT_EQ(layout.m_nVonTag, 100);
    EXPECT_EQ(layout.m_nBisTag, 106);
    ASSERT_NE(layout.m_pListe, nullptr);
    EXPECT_EQ(layout.m_pListe->m_cArt, 'L');
    EXPECT_EQ(layout.m_pElement, m_Schule.hugo);

    // A kind whose list is empty leaves no element rather than failing.
    Liste('R').DeleteAll();
    m_Kopie.m_cArt = 'R';
    EinstUebernahme(m_Kopie, m_Ziel, &layout, {});
    EXPECT_EQ(layout.m_pElement, nullptr);
}

TEST(EinstSheetLayout2, BoxesReadAndStoreTheirFlagBits)
{
    CStp stp('K', 1);
    stp.SetFlag(StpFlagBit(2, 5), false);  // couplings marked with "."
    stp.SetFlag(CStp::kOhneAlias, true);
    stp.SetFlag(CStp::kGeaendertRot, true);
    SEinstLayoutZustand zustand;
    zustand.Laden(stp, false);
    const auto an = [&zustand](int id) { return zustand.an[static_cast<std::size_t>(SEinstLayoutZustand::Index(id))]; };
    EXPECT_TRUE(an(10756));
    EXPECT_FALSE(an(10678));
    EXPECT_TRUE(an(10673));
    EXPECT_TRUE(an(10757));  // a new format marks fixed lessons

    zustand.an[static_cast<std::size_t>(SEinstLayoutZustand::Index(10756))] = false;
    zustand.an[static_cast<std::size_t>(SEinstLayoutZustand::Index(10514))] = true;
    zustand.Speichern(stp);
    EXPECT_TRUE(stp.HatFlag(StpFlagBit(2, 5)));
    EXPECT_TRUE(stp.HatFlag(CStp::kDoppelEinzeln));
    EXPECT_TRUE(stp.HatFlag(CStp::kOhneAlias));
}

TEST(EinstSheetLayout2, MinuteTimetableHidesBoxesByLayout)
{
    CStp zehn('K', 10);
    for (const std::uint32_t bit : {CStp::kKollisionenTrennen, CStp::kKollisionenEigenesFeld, CStp::kGleicherBeginnZusammen}) {
        zehn.SetFlag(bit, true);
    }
    SEinstLayoutZustand zustand;
    zustand.Laden(zehn, true);
    const auto index = [](int id) { return static_cast<std::size_t>(SEinstLayoutZustand::Index(id)); };
    for (const int id : {10514, 10759, 10475, 10521, 10755, 10791, 10937}) {
        EXPECT_FALSE(zustand.sichtbar[index(id)]) << id;
    }
    EXPECT_TRUE(zustand.sichtbar[index(10939)]);
    zustand.Speichern(zehn);
    EXPECT_FALSE(zehn.HatFlag(CStp::kKollisionenTrennen));
    EXPECT_FALSE(zehn.HatFlag(CStp::kKollisionenEigenesFeld));
    EXPECT_FALSE(zehn.HatFlag(CStp::kGleicherBeginnZusammen));

    // Layout 1 in the minute timetable: the boxes show the minute bits.
    CStp eins('K', 1);
    eins.SetFlag(CStp::kGleicherBeginnZusammen, true);
    zustand.Laden(eins, true);
    EXPECT_TRUE(zustand.sichtbar[index(10759)]);
    EXPECT_TRUE(zustand.an[index(10759)]);
    zustand.Speichern(eins);
    EXPECT_TRUE(eins.HatFlag(CStp::kKollisionenEigenesFeld));
    EXPECT_TRUE(eins.HatFlag(CStp::kGleicherBeginnZusammen));
}

TEST(EinstSheetSkalierung, BaseFontChangeScalesSizesInProportion)
{
    CStp stp('K', 1);
    stp.m_nSpaltenBreite = 101;
    stp.m_nZeilenHoehe = -33;
    stp.m_nKopfHoehe = 40;
    stp.m_aKlaFelder.push_back(std::make_unique<CStpFeld>('F'));
    stp.m_aKlaFelder[0]->m_nX = 15;
    stp.m_aKlaFelder[0]->m_nY = -15;
    CSchrift alt;
    alt.m_nZeichenBreite = 10;
    alt.m_nZeilenHoehe = 20;
    CSchrift gleich = alt;
    gleich.m_sFaceName = "Andere";
    EXPECT_FALSE(stp.RescaleGeometry(alt, gleich, nullptr, 0));
    EXPECT_EQ(stp.m_nSpaltenBreite, 101);

    CSchrift neu = alt;
    neu.m_nZeichenBreite = 15;
    neu.m_nZeilenHoehe = 30;
    EXPECT_TRUE(stp.RescaleGeometry(alt, neu, nullptr, 0));
    EXPECT_EQ(stp.m_nSpaltenBreite, 152);  // 151.5 rounds away from zero
    EXPECT_EQ(stp.m_nZeilenHoehe, -50);    // -49.5 likewise
    EXPECT_EQ(stp.m_nKopfHoehe, 60);
    EXPECT_EQ(stp.m_aKlaFelder[0]->m_nX, 23);
    EXPECT_EQ(stp.m_aKlaFelder[0]->m_nY, -23);
}

}  // namespace
