#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/schriftkontext.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "report/liste.h"
#include "report/wochenbericht.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/schrift_testkontext.h"

namespace {

TEST(WochenBericht, ValueTexts)
{
    struct Fall {
        int wert;
        bool halbe;
        bool minuten;
        const char* text;
    };
    const Fall faelle[] = {
        {25, true, false, "2.5"}, {30, true, false, "3.0"}, {30, false, false, "3"},
        {25, false, false, "2"},  {0, true, false, "0.0"},  {90, false, true, "1.30"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(CWochenBericht::WertText(f.wert, f.halbe, f.minuten), f.text) << f.wert;
    }
}

TEST(WochenBericht, WeekColumnsPerPageAreAtLeastOne)
{
    // (887 - 4 * 10) / (10 * 5) - 4 = 12 columns of 3 characters.
    EXPECT_EQ(CWochenBericht::WochenProSeite(887, 10, 2, 3), 12);
    EXPECT_EQ(CWochenBericht::WochenProSeite(100, 10, 2, 3), 1);
    EXPECT_EQ(CWochenBericht::WochenProSeite(887, 0, 2, 3), 1);
}

// Class 1a has mathematics (3 periods) and German (2.5 and 1 periods);
// English stands in a lesson of 1a, but in a coupling line of 2b only.
// 2b is not printed. 30 school weeks at 12 columns to a page.
class WochenBerichtTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        SetMessKontextFabrik([] { return std::make_unique<CTestSchriftKontext>(); });
        auto* ma = static_cast<CFa*>(datenschule::Neu('F', "Ma"));
        auto* de = static_cast<CFa*>(datenschule::Neu('F', "De"));
        auto* en = static_cast<CFa*>(datenschule::Neu('F', "En"));
        m_pKla = static_cast<CKla*>(datenschule::Neu('K', "1a", "Klasse 1a"));
        auto* kla2 = static_cast<CKla*>(datenschule::Neu('K', "2b"));
        kla2->m_nFlags1 |= CElement::kNichtDrucken;
        koppschule::NeuerUnt(1, {{ma, {m_pKla}}}, 3);
        CUnt& halb = koppschule::NeuerUnt(2, {{de, {m_pKla}}}, 3);
        halb.m_nFlags |= CUnt::kHalbeStunde;
        koppschule::NeuerUnt(3, {{en, {kla2}}, {de, {m_pKla}}}, 1);

        m_Fenster.seite.SetRaender(20, 10, 11, 10);
        m_Fenster.seite.CalcPage({254, 297, 1000, 1169, 0});
        m_Fenster.schrift.m_sFaceName = "Arial";
        m_Fenster.schrift.m_nGroesse = 90;
        m_Fenster.nVonTag = testenv::Datum(20240902).GetTag();
        m_Fenster.nBisTag = testenv::Datum(20250328).GetTag();  // the Friday of school week 30
        m_Fenster.bHalbe = true;
        m_Fenster.elemente = {{m_pKla, 1}, {kla2, 1}};
    }

    void TearDown() override
    {
        SetMessKontextFabrik({});
        DatenDateiTest::TearDown();
    }

    // The texts of the lines of a band, cell by cell.
    static std::vector<std::vector<std::string>> Zeilen(const CListe& liste, const CListeGruppe* band)
    {
        std::vector<std::vector<std::string>> zeilen;
        for (const auto& zeile : liste.m_zeilen) {
            if (zeile->pGruppe != band) continue;
            std::vector<std::string> texte(band->zellen.size());
            for (const CListeZellText& t : zeile->texte) texte[static_cast<std::size_t>(t.nZelle)] = t.strText;
            zeilen.push_back(texte);
        }
        return zeilen;
    }

    CKla* m_pKla = nullptr;
    CWochenFenster m_Fenster;
};

TEST_F(WochenBerichtTest, ThirtyWeeksPrintInChunksOfTwelveTwelveAndSix)
{
    CWochenBericht bericht(m_Fenster);
    bericht.Erstellen();
    ASSERT_EQ(bericht.GetErsteWoche(), 1);
    ASSERT_EQ(bericht.GetLetzteWoche(), 30);
    ASSERT_EQ(bericht.GetWochenProSeite(), 12);

    const CListeTeil& teil = bericht.TeilAt(2);
    const auto zeilen = Zeilen(bericht, teil.pRumpf.get());
    // Mathematics, German and the sum line in each of the three chunks;
    // no line for English.
    ASSERT_EQ(zeilen.size(), 9U);
    const std::size_t summe = 13;  // subject, 12 weeks, the sum column
    for (std::size_t chunk = 0; chunk < 3; ++chunk) {
        SCOPED_TRACE(chunk);
        const auto& ma = zeilen[3 * chunk];
        const auto& de = zeilen[3 * chunk + 1];
        const auto& sum = zeilen[3 * chunk + 2];
        EXPECT_EQ(ma[0], "Ma");
        EXPECT_EQ(de[0], "De");
        EXPECT_EQ(sum[0], "Summe");
        const std::size_t wochen = chunk < 2 ? 12 : 6;
        for (std::size_t w = 1; w <= 12; ++w) {
            EXPECT_EQ(ma[w], w <= wochen ? "3.0" : "");
            EXPECT_EQ(de[w], w <= wochen ? "3.5" : "");
            EXPECT_EQ(sum[w], w <= wochen ? "6.5" : "");
        }
        // The sum column only in the last chunk.
        EXPECT_EQ(ma[summe], chunk == 2 ? "90.0" : "");
        EXPECT_EQ(de[summe], chunk == 2 ? "105.0" : "");
        EXPECT_EQ(sum[summe], chunk == 2 ? "195.0" : "");
    }

    // The element line before each chunk; 2b is not printed.
    const auto elemente = Zeilen(bericht, bericht.TeilAt(1).pRumpf.get());
    int zeilen1a = 0;
    for (const auto& zeile : elemente) {
        EXPECT_NE(zeile[0], "2b");
        if (zeile[0] == "1a") {
            ++zeilen1a;
            EXPECT_EQ(zeile[1], "Klasse 1a");
        }
    }
    EXPECT_EQ(zeilen1a, 3);

    // The week headings of the last chunk: weeks 25 to 30, then nothing,
    // "Summe" over the sum column.
    const CListeZeile& kopf = *teil.kopfZeilen.back();
    const auto text = [&kopf](int zelle) {
        const CListeZellText* t = kopf.Text(zelle);
        return t != nullptr ? t->strText : std::string();
    };
    EXPECT_EQ(text(0), "Fach");
    EXPECT_EQ(text(1), "25");
    EXPECT_EQ(text(6), "30");
    EXPECT_EQ(text(7), "");
    EXPECT_EQ(text(13), "Summe");
}

TEST_F(WochenBerichtTest, MarkedOnlyPrintsNothingWhileTheCurrentElementIsNotMarked)
{
    m_Fenster.nDruckOptionen = CWochenFenster::kNurMarkiert;
    m_Fenster.pAktElement = m_pKla;
    {
        CWochenBericht bericht(m_Fenster);
        bericht.Erstellen();
        EXPECT_TRUE(Zeilen(bericht, bericht.TeilAt(2).pRumpf.get()).empty());
    }
    m_pKla->m_nFlags1 |= CElement::kMarkiert;
    CWochenBericht bericht(m_Fenster);
    bericht.Erstellen();
    EXPECT_EQ(Zeilen(bericht, bericht.TeilAt(2).pRumpf.get()).size(), 9U);
}

// The periods held: two of the three mathematics periods are placed, and
// the second school week lies in the holidays.
TEST_F(WochenBerichtTest, HeldPeriodsCountThePlacementsOfEachWeek)
{
    testenv::SetSchuljahr(20240902, 20250630, 0, {{20240909, 20240913}});
    CUnt* ma = nullptr;
    for (CUnt* unt : m_pKla->m_apUnterrichte) {
        if (unt->m_nNummer == 1) ma = unt;
    }
    ASSERT_NE(ma, nullptr);
    koppschule::Platziere(*ma, 0, 1);  // Monday, period 1
    koppschule::Platziere(*ma, 1, 8);  // Tuesday, period 2
    m_Fenster.bIst = true;
    m_Fenster.nBisTag = testenv::Datum(20240920).GetTag();

    CWochenBericht bericht(m_Fenster);
    bericht.Erstellen();
    ASSERT_EQ(bericht.GetLetzteWoche() - bericht.GetErsteWoche(), 2);
    const auto zeilen = Zeilen(bericht, bericht.TeilAt(2).pRumpf.get());
    ASSERT_FALSE(zeilen.empty());
    ASSERT_EQ(zeilen[0][0], "Ma");
    EXPECT_EQ(zeilen[0][1], "2.0");
    EXPECT_EQ(zeilen[0][2], "0.0");
    EXPECT_EQ(zeilen[0][3], "2.0");
    // The title says which periods are shown.
    const CListeZeile& titel = *bericht.TeilAt(0).kopfZeilen.front();
    ASSERT_NE(titel.Text(0), nullptr);
    EXPECT_EQ(titel.Text(0)->strText, "Wochenübersicht - Ist");
}

}  // namespace
