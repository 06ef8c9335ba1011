// The time-request lists: sign and strength lines, day codes overriding
// the period codes, rooms without day values, the class teachers' aversion
// marks, the lesson request list, the minute grid and the time texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/tageswerte.h"
#include "model/minutenstundenplan.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "report/liste.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/listenzeilen.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeunt.h"
#include "views/wunschdruck.h"

namespace {

using koppschule::NeuerUnt;

// The stored day word with a forenoon, afternoon and whole-day code.
std::uint32_t TagesWort(int vm, int nm, int ganz)
{
    return static_cast<std::uint32_t>(vm) << (CTagesWerte::kGespeichert + CTagesWerte::kVormittag) |
           static_cast<std::uint32_t>(nm) << (CTagesWerte::kGespeichert + CTagesWerte::kNachmittag) |
           static_cast<std::uint32_t>(ganz) << (CTagesWerte::kGespeichert + CTagesWerte::kGanzerTag);
}

class WunschDruckTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.clear();
        GetZeitrasterSchalter().bMinutenDaten = false;
        SchulTest::TearDown();
    }
    // The lines of the list, the name column and the 30 period columns.
    std::vector<std::string> Zeilen(const CListe& liste) const { return ListenZeilen(liste, 31); }
    // A line of the grid as one character per period (blank for none).
    static std::string Raster(const std::string& zeile)
    {
        std::string raster;
        std::size_t pos = zeile.find('|');
        while (pos != std::string::npos) {
            const std::size_t ende = zeile.find('|', pos + 1);
            const std::string zelle = zeile.substr(pos + 1, ende == std::string::npos ? std::string::npos : ende - pos - 1);
            raster += zelle.empty() ? '.' : zelle[0];
            pos = ende;
        }
        return raster;
    }
};

TEST(WunschZeit, ZahlUndText)
{
    struct Fall {
        const char* text;
        int zahl;
    };
    const Fall faelle[] = {{"7.45", 745}, {"12.30", 1230}, {"12", 12}, {"", 0}, {"123.45", 12}, {"7.5", 7}, {".45", 0}};
    for (const Fall& f : faelle) EXPECT_EQ(CWunschDruck::ZeitZahl(f.text), f.zahl) << f.text;
    EXPECT_EQ(CWunschDruck::ZeitText(745), "7.45");
    EXPECT_EQ(CWunschDruck::ZeitText(1200), "12.00");
    EXPECT_EQ(CWunschDruck::ZeitText(5), "0.05");
}

TEST_F(WunschDruckTest, StundenwuenscheVorzeichenUndStaerke)
{
    CLe& hugo = *m_Schule.hugo;
    hugo.m_Zeitwunsch.Clear();
    hugo.m_Zeitwunsch.Set(1, 5);   // +2
    hugo.m_Zeitwunsch.Set(8, 6);   // overridden by the day's forenoon code
    hugo.m_Zeitwunsch.Set(11, 4);  // afternoon of day 2: stays +1
    hugo.m_TagesWerte.m_Tag[2] = TagesWort(2, 0, 0);  // forenoon -2 on day 2
    CMask0 def('L', masktyp::kSd);
    CMaske maske(def);
    maske.m_pAktElement = m_Schule.maier;
    TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = {&hugo};
    CListe liste;
    liste.Beginn();
    CWunschDruck druck(liste, maske);
    druck.WunschListeDrucken(CWunschDruck::kStundenwuensche);

    const auto zeilen = Zeilen(liste);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0].substr(0, 5), "Hugo|");
    // Day 1 periods 1-6, day 2 periods 7-12 (11 and 12 afternoon).
    EXPECT_EQ(Raster(zeilen[0]).substr(0, 12), "+.....----+.");
    EXPECT_EQ(Raster(zeilen[1]).substr(0, 12), "2.....22221.");
    EXPECT_EQ(maske.m_pAktElement, m_Schule.maier);
    // The headings: "Name", a column per period.
    EXPECT_EQ(liste.TeilAt(1).pRumpf->zellen.size(), 31U);
    EXPECT_EQ(liste.TeilAt(1).zeilenGruppen.size(), 2U);
    EXPECT_EQ(liste.TeilAt(1).zeilenGruppen[1]->zellen[0]->strText, "Name");
}

TEST_F(WunschDruckTest, RaumOhneTageswerte)
{
    CRaum& raum = *m_Schule.r101;
    raum.m_Zeitwunsch.Clear();
    raum.m_Zeitwunsch.Set(2, 1);  // -3
    CMask0 def('R', masktyp::kSd);
    CMaske maske(def);
    TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = {&raum};
    CListe liste;
    liste.Beginn();
    CWunschDruck(liste, maske).WunschListeDrucken(CWunschDruck::kStundenwuensche);
    const auto zeilen = Zeilen(liste);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(Raster(zeilen[0]).substr(0, 6), ".-....");
    EXPECT_EQ(Raster(zeilen[1]).substr(0, 6), ".3....");
}

TEST_F(WunschDruckTest, KlassenlehrerMitAbneigungen)
{
    NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    NeuerUnt(3, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt}});
    m_Schule.hugo->m_Zeitwunsch.Clear();
    m_Schule.hugo->m_Zeitwunsch.Set(2, 3);  // -1: an aversion
    m_Schule.hugo->m_Zeitwunsch.Set(3, 6);  // +3: none
    m_Schule.schmidt->m_TagesWerte.m_Tag[3] = TagesWort(0, 0, 1);  // day 3 whole-day -3
    CMask0 def('K', masktyp::kSd);
    CMaske maske(def);
    TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = {m_Schule.k1a};
    CListe liste;
    liste.Beginn();
    CWunschDruck(liste, maske).KlassenlehrerDrucken();
    const auto zeilen = Zeilen(liste);
    ASSERT_EQ(zeilen.size(), 2U);  // Maier does not teach 1a
    EXPECT_EQ(zeilen[0].substr(0, 5), "Hugo|");
    EXPECT_EQ(Raster(zeilen[0]).substr(0, 18), ".x................");
    EXPECT_EQ(zeilen[1].substr(0, 8), "Schmidt|");
    EXPECT_EQ(Raster(zeilen[1]).substr(0, 18), "............xxxxxx");
}

TEST_F(WunschDruckTest, UnterrichteOhneWunschFehlen)
{
    CUnt& mit = NeuerUnt(7, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CUnt& ohne = NeuerUnt(8, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
    CUnt& fremd = NeuerUnt(9, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.hugo}});
    mit.m_Zeitwunsch.Clear();
    mit.m_Zeitwunsch.Set(4, 2);
    ohne.m_Zeitwunsch.Clear();  // an array without any request
    fremd.m_Zeitwunsch.Clear();
    fremd.m_Zeitwunsch.Set(4, 2);  // not one of the mask's lessons
    CMask0 def('K', masktyp::kUn);
    CMaskeUnt maske(def);
    maske.m_aUntZeilen = {&mit, &ohne};
    CListe liste;
    liste.Beginn();
    CWunschDruck(liste, maske).UnterrichtWunschListe();
    const auto zeilen = Zeilen(liste);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0].substr(0, 2), "7|");
    EXPECT_EQ(Raster(zeilen[0]).substr(0, 6), "...-..");
    EXPECT_EQ(Raster(zeilen[1]).substr(0, 6), "...2..");
    EXPECT_EQ(liste.TeilAt(1).zeilenGruppen[1]->zellen[0]->strText, "U-Nr");
}

// Minute requests given by the test.
class CTestMinutenDruck final : public CWunschDruck {
public:
    using CWunschDruck::CWunschDruck;
    [[nodiscard]] std::vector<CMinutenWunsch> MinutenWuensche(const CElement&) const override
    {
        return {{2, 8 * 60, 8 * 60 + 30}};
    }
};

TEST_F(WunschDruckTest, MinutenrasterWaechstMitDenTagen)
{
    GetZeitrasterSchalter().bMinutenDaten = true;
    for (CZrTagDef& tag : TheZeitraster().m_aTage) {
        tag.m_aBereich[0] = 7 * 60 + 45;
        tag.m_aBereich[1] = 21 * 60 + 10;
    }
    CMask0 def('L', masktyp::kSd);
    CMaske maske(def);
    TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = {m_Schule.hugo};
    CListe liste;
    liste.Beginn();
    CTestMinutenDruck druck(liste, maske);
    druck.WunschListeDrucken(CWunschDruck::kStundenwuensche);
    // 7.00 to 22.00: 15 hours, 60 quarters a day, 300 over five days: with
    // the name column more cells than a fixed array of 300 holds.
    EXPECT_EQ(druck.m_nErsteStunde, 700);
    EXPECT_EQ(druck.m_nEndStunde, 2200);
    EXPECT_EQ(druck.m_nViertel, 300);
    EXPECT_EQ(liste.TeilAt(1).pRumpf->zellen.size(), 301U);
    ASSERT_EQ(liste.m_zeilen.size(), 1U);  // one line per element
    const auto zeilen = ListenZeilen(liste, 301);
    // Day 2 starts at quarter 60; 8.00-8.30 are its quarters 4 and 5.
    std::string raster = Raster(zeilen[0]);
    EXPECT_EQ(raster.size(), 300U);
    EXPECT_EQ(raster.substr(60, 8), "....XX..");
    EXPECT_EQ(std::count(raster.begin(), raster.end(), 'X'), 2);
    const auto& kopf2 = liste.TeilAt(1).zeilenGruppen[1]->zellen;
    EXPECT_EQ(kopf2[1]->strText, "7.00");
    EXPECT_EQ(kopf2[5]->strText, "8.00");
}

}  // namespace
