// A school through the minute timetable from start to end, headless: the
// switch dialog converts the period placements (Cancel keeps the period
// timetable), the minute grid offers the free spans that placements and
// blocked spans leave, a lesson is placed through the minute-lesson dialog
// with its room, stepped by five minutes, and the school switches back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/minuteneinstellungen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "model/zeitspannen.h"
#include "model/zrtagdef.h"
#include "planning/minutpdlg.h"
#include "planning/minutstp.h"
#include "planning/minutstpdialoge.h"
#include "planning/minutstundewerte.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/minutumgebung.h"
#include "support/testenv.h"

namespace {

constexpr int AblaufUhr(int stunde, int minute) { return stunde * 60 + minute; }

// The switch dialog answers through a function of the test.
class AblaufDialoge final : public IMinutStpDialoge {
public:
    bool MinutenStundenplan(bool& minutenModus) override { return antwort(minutenModus); }
    std::function<bool(bool&)> antwort;
};

class MinutAblaufTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        ThePlanListen().Clear();
        // The day minutes are computed from the periods (8.00 to 13.20).
        minutumgebung::Grundstellung();
        vorher = SetMinutStpDialoge(&dialoge);
    }
    void TearDown() override
    {
        SetMinutStpDialoge(vorher);
        SetMinutStundeDialog({});
        ThePlanListen().Clear();
        TheUntListe().m_apPlanListe.clear();
        GetZeitrasterSchalter().bMinutenDaten = false;
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }

    // The switch dialog converts by the periods' times (as its button does)
    // and closes with OK or Cancel.
    void UmstellenUnd(bool ok)
    {
        dialoge.antwort = [ok](bool& minutenModus) {
            TheMinutStp().m_nUmstellArt = 1;
            TheMinutStp().Convert();
            minutenModus = CMinutStp::IstMinutenModus();
            return ok;
        };
        TheMinutStp().OpenDialog();
    }

    static std::vector<std::pair<int, int>> Minuten(const CUnt& unt)
    {
        std::vector<std::pair<int, int>> ergebnis;
        if (unt.m_pMinStd == nullptr) return ergebnis;
        for (const auto& std : unt.m_pMinStd->m_apStd) ergebnis.emplace_back(MinutStdBeginn(*std), MinutStdLaenge(*std));
        return ergebnis;
    }
    // The free spans ('!') of the lesson row on a day: start and length.
    static std::vector<std::pair<int, int>> Frei(const CPDlgMinut& grid, int tag)
    {
        std::vector<std::pair<int, int>> ergebnis;
        const CMinutTag slots = CMinutStp::GetTag(tag);
        for (int slot = slots.nErsterSlot; slot <= slots.nLetzterSlot; ++slot) {
            const CPDlgFeld& feld = grid.Feld(CPDlgMinut::kUntZeile, slot);
            if (feld.aMarken[0] == '!') ergebnis.emplace_back(feld.nMinBeginn, feld.nMinLaenge);
        }
        return ergebnis;
    }
    static int ZeileVon(const CPDlg& grid, const CElement* element)
    {
        for (int i = CPDlg::kErsteDatenZeile; i < grid.GetZeilenBenutzt(); ++i) {
            if (grid.Zeile(i).pElement == element) return i;
        }
        return -1;
    }

    AblaufDialoge dialoge;
    IMinutStpDialoge* vorher = nullptr;
};

using Paare = std::vector<std::pair<int, int>>;

TEST_F(MinutAblaufTest, ASchoolConvertsPlansStepsAndSwitchesBack)
{
    // German of 1a with Hugo in R101 on Monday periods 1 and 2; maths of 1b
    // on Tuesday period 3; sport of 1a with Schmidt in the gym, open; class
    // 1a may not be taught on Wednesday's first period.
    CUnt& doppel = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 2);
    koppschule::Platziere(doppel, 0, 1);
    koppschule::Platziere(doppel, 1, 2);
    CUnt& einzel = koppschule::NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 1);
    koppschule::Platziere(einzel, 0, 9);
    CUnt& sport = koppschule::NeuerUnt(3, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt, m_Schule.turnhalle}}, 1);
    m_Schule.k1a->m_Zeitwunsch.Set(13, 1);
    TheUntListe().m_apPlanListe = {&doppel, &einzel, &sport};

    // Cancel keeps the period timetable although the dialog converted.
    UmstellenUnd(false);
    EXPECT_FALSE(CMinutStp::IstMinutenModus());
    EXPECT_FALSE(GetZeitrasterSchalter().bMinutenDaten);

    UmstellenUnd(true);
    ASSERT_TRUE(CMinutStp::IstMinutenModus());
    EXPECT_EQ(Minuten(doppel), (Paare{{AblaufUhr(8, 0), 90}}));
    EXPECT_EQ(Minuten(einzel), (Paare{{AblaufUhr(9, 50), 45}}));
    EXPECT_TRUE(Minuten(sport).empty());
    ASSERT_NE(m_Schule.k1a->m_pZeitSpannen, nullptr);
    EXPECT_EQ(m_Schule.k1a->m_pZeitSpannen->m_aSpannen, (std::vector<CZeitSpanne>{{3, AblaufUhr(8, 0), 45}}));
    EXPECT_EQ(doppel.CountOffeneStd(), 0);
    EXPECT_EQ(sport.CountOffeneStd(), 45);

    // The planning grid: Monday is free after the double period, Wednesday
    // after the blocked first period.
    CPDlgFenster fenster("Pm", 'Q');
    fenster.SetDefaults(CPDlgFenster::kMinutenDialog);
    CPDlgMinut grid(fenster);
    CPDlgBefehle befehle(grid);
    grid.SetBefehle(&befehle);
    grid.ShowUnt(&sport, 0);
    EXPECT_EQ(grid.GetAuswahlLaenge(), 45);
    EXPECT_EQ(Frei(grid, 1), (Paare{{AblaufUhr(9, 30), AblaufUhr(13, 20) - AblaufUhr(9, 30)}}));
    EXPECT_EQ(Frei(grid, 3), (Paare{{AblaufUhr(8, 45), AblaufUhr(13, 20) - AblaufUhr(8, 45)}}));

    // Placing into the blocked period asks; Cancel stores nothing.
    CMinutStundeWerte gezeigt;
    SetMinutStundeDialog([&gezeigt](CMinutStundeWerte& werte) {
        gezeigt = werte;
        werte.m_nTag = 3;
        werte.m_nBeginn = AblaufUhr(8, 0);
        werte.m_nLaenge = 45;
        return true;
    });
    testenv::Meldungen().antwort = IDCANCEL;
    befehle.Ausfuehren(31006);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Element gesperrt"), std::string::npos);
    EXPECT_TRUE(Minuten(sport).empty());
    EXPECT_EQ(gezeigt.m_nLaenge, 45);  // the proposal: the lesson's 45 minutes

    // After the blocked period: stored with the line's room, nothing asked.
    testenv::Meldungen().Clear();
    SetMinutStundeDialog([](CMinutStundeWerte& werte) {
        werte.m_nTag = 3;
        werte.m_nBeginn = AblaufUhr(8, 45);
        werte.m_nLaenge = 45;
        return true;
    });
    befehle.Ausfuehren(31006);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    ASSERT_EQ(Minuten(sport), (Paare{{AblaufUhr(8, 45), 45}}));
    CUntStd& std = *sport.m_pMinStd->GetAt(0);
    ASSERT_EQ(std.m_apRaeume.size(), 1U);
    EXPECT_EQ(std.m_apRaeume[0], m_Schule.turnhalle);
    EXPECT_EQ(sport.CountOffeneStd(), 0);

    // Another lesson in the gym from 9.40.
    CUnt& halle = koppschule::NeuerUnt(4, {{m_Schule.sp, {m_Schule.k1b}, m_Schule.maier, m_Schule.turnhalle}}, 1);
    TheMinutStp().m_pUnt = &halle;
    TheMinutStp().NewMinutStd(3, AblaufUhr(9, 40), 45, 1);
    grid.Refresh();

    const int klasse = ZeileVon(grid, m_Schule.k1a);
    ASSERT_GT(klasse, 0);
    const auto schritt = [&](int befehl, int minute) {
        ASSERT_TRUE(grid.GotoCell(klasse, grid.SpalteVonZeit(3, minute), 0));
        befehle.Ausfuehren(befehl);
    };
    // Earlier into the blocked period: asked, Cancel refuses.
    testenv::Meldungen().antwort = IDCANCEL;
    schritt(31025, AblaufUhr(9, 0));
    EXPECT_EQ(Minuten(sport), (Paare{{AblaufUhr(8, 45), 45}}));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    // Later, then longer up to the other lesson's room; a step into it asks.
    testenv::Meldungen().Clear();
    schritt(31024, AblaufUhr(9, 0));
    EXPECT_EQ(Minuten(sport), (Paare{{AblaufUhr(8, 50), 45}}));
    schritt(31022, AblaufUhr(9, 0));
    EXPECT_EQ(Minuten(sport), (Paare{{AblaufUhr(8, 50), 50}}));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    schritt(31022, AblaufUhr(9, 0));
    EXPECT_EQ(Minuten(sport), (Paare{{AblaufUhr(8, 50), 50}}));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Element nicht frei"), std::string::npos);
    schritt(31023, AblaufUhr(9, 0));
    EXPECT_EQ(Minuten(sport), (Paare{{AblaufUhr(8, 50), 45}}));
    // The room and the class follow the steps.
    const CStpElSlot* raum = m_Schule.turnhalle->m_aSlots.GetSlot(13);
    ASSERT_NE(raum, nullptr);
    EXPECT_EQ(raum->m_pUnt, &sport);
    EXPECT_EQ(raum->GetBeginn(), AblaufUhr(8, 50));
    EXPECT_EQ(raum->m_nLaenge, 45);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetSlot(13)->GetBeginn(), AblaufUhr(8, 50));
    EXPECT_EQ(halle.m_pMinStd->GetAnzahl(), 1);

    // Back to the period timetable; its placements are still there.
    dialoge.antwort = [](bool& minutenModus) {
        minutenModus = false;
        return true;
    };
    TheMinutStp().OpenDialog();
    EXPECT_FALSE(CMinutStp::IstMinutenModus());
    EXPECT_FALSE(GetZeitrasterSchalter().bMinutenDaten);
    EXPECT_EQ(doppel.m_aStd[0].m_nStunde, 1);
    EXPECT_EQ(doppel.m_aStd[1].m_nStunde, 2);
    EXPECT_EQ(einzel.m_aStd[0].m_nStunde, 9);
}

}  // namespace
