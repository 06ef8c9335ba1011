// Each planning window owns what it evaluates and shows: its optimiser
// context (the slot scores, the swap-chain mark, the swap proposals' column
// evaluation), its move preview, its room window, and the school keeps its
// own current planning grid. Two windows on one school and one window on
// each of two schools evaluate and propose without touching each other.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/daten.h"
#include "model/kla.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/verschiebung.h"
#include "optimiser/besterslot.h"
#include "optimiser/optkontext.h"
#include "optimiser/spaltenbewertung.h"
#include "planning/handbewertung.h"
#include "planning/pdlg.h"
#include "planning/raumlehrerdlg.h"
#include "planning/tauschvorschlag.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

// The fixture's grid has 6 periods a day.
constexpr int EigenSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

// One planning window without widgets: its descriptor, its grid and its
// swap proposals.
struct SPlanungsFenster {
    SPlanungsFenster() : grid(fenster), vorschlaege(grid.GetAuswertung()) {}
    CPDlgFenster fenster{"Pd", 'P'};
    CPDlg grid;
    CTauschVorschlaege vorschlaege;
};

CUnt& EigenUnt(int nummer, koppschule::Zeile zeile, int stunde)
{
    CUnt& unt = koppschule::NeuerUnt(nummer, {zeile}, 1);
    unt.m_nRaumStunden = 1;
    SetStunde(unt, stunde);
    return unt;
}

// The proposals' rings, slot by slot.
std::vector<std::vector<int>> EigenRinge(const CTauschVorschlaege& vorschlaege)
{
    std::vector<std::vector<int>> ringe;
    for (const CTauschVorschlag& v : vorschlaege.Vorschlaege()) {
        std::vector<int> ring;
        for (const int s : v.aRing) {
            if (s != 0) ring.push_back(s);
        }
        ringe.push_back(ring);
    }
    return ringe;
}

// Selects the pair with the partner slot.
bool PaarWaehlen(CTauschVorschlaege& vorschlaege, int partner)
{
    for (const CTauschVorschlag& v : vorschlaege.Vorschlaege()) {
        if (v.aRing[1] == partner && v.aRing[2] == 0) return vorschlaege.Auswahl(v.nErsteZeile);
    }
    return false;
}

// Computes the pairs of the lesson from its slot.
void Berechnen(SPlanungsFenster& f, CUnt& unt, int start)
{
    f.grid.SetUnt(&unt, 0);
    f.vorschlaege.SetUnt(&unt, start);
    f.vorschlaege.Berechne(kTauschZweier);
    f.vorschlaege.Fuellen();
}

class FensterEigenTest : public SchulTest {
protected:
    void TearDown() override
    {
        CloseRoomWindows();
        SchulTest::TearDown();
    }
};

TEST_F(FensterEigenTest, TwoWindowsOnOneSchoolEvaluateAndProposeEachInItsOwnContext)
{
    const fixture::Schule& s = m_Schule;
    CUnt& a1 = EigenUnt(11, {s.de, {s.k1a}, s.hugo, s.r101}, EigenSlot(1, 1));
    CUnt& a2 = EigenUnt(12, {s.ma, {s.k1a}, s.maier}, EigenSlot(1, 2));
    CUnt& b1 = EigenUnt(21, {s.ma, {s.k1b}, s.schmidt}, EigenSlot(1, 1));
    CUnt& b2 = EigenUnt(22, {s.sp, {s.k1b}, nullptr}, EigenSlot(1, 2));
    SPlanungsFenster x;
    SPlanungsFenster y;
    ASSERT_NE(&x.grid.GetAuswertung().Kontext(), &y.grid.GetAuswertung().Kontext());

    // An evaluation by hand works in its window's context and leaves it.
    COptKontext& vorher = TheOptKontext();
    {
        const CHandBewertung hand(x.grid.GetAuswertung().Kontext(), 'M', EigenSlot(1, 1));
        EXPECT_EQ(&TheOptKontext(), &x.grid.GetAuswertung().Kontext());
    }
    EXPECT_EQ(&TheOptKontext(), &vorher);

    // X proposes for 1a, then Y for 1b: each window's column evaluation
    // keeps its own class group.
    Berechnen(x, a1, EigenSlot(1, 1));
    Berechnen(y, b1, EigenSlot(1, 1));
    const auto gruppe = [](SPlanungsFenster& f) { return f.grid.GetAuswertung().Kontext().Teil<CSpaltenBewertung>().Gruppe(); };
    EXPECT_EQ(gruppe(x), std::vector<CKla*>{s.k1a});
    EXPECT_EQ(gruppe(y), std::vector<CKla*>{s.k1b});
    ASSERT_FALSE(x.vorschlaege.Vorschlaege().empty());

    // Y's drag shows its move in the timetables; X's proposals closing
    // leave it there.
    long long uhr = 0;
    y.grid.OnMouseDown(2, EigenSlot(1, 1) + 1, 2, EigenSlot(1, 1) + 1, 2, EigenSlot(1, 1) + 1);
    ASSERT_TRUE(y.grid.OnMouseDown(2, EigenSlot(1, 1) + 1, 2, EigenSlot(1, 1) + 1, 2, EigenSlot(1, 1) + 1));
    y.grid.ExtendSelection();
    uhr += CPDlg::kMausPause;
    y.grid.OnMouseMove(3, EigenSlot(2, 3) + 1, uhr);
    ASSERT_EQ(VerschiebungsAnzeige().Liste(0).size(), 1U);
    x.vorschlaege.Schliessen();
    ASSERT_EQ(VerschiebungsAnzeige().Liste(0).size(), 1U);
    EXPECT_EQ(VerschiebungsAnzeige().Liste(0)[0].nNach, EigenSlot(2, 3));
    y.grid.EndDrag();

    // X's selected proposal is marked and swapped for 1a alone.
    Berechnen(x, a1, EigenSlot(1, 1));
    Berechnen(y, b1, EigenSlot(1, 1));
    ASSERT_TRUE(PaarWaehlen(x.vorschlaege, EigenSlot(1, 2)));
    ASSERT_FALSE(VerschiebungsAnzeige().Liste(0).empty());
    EXPECT_EQ(VerschiebungsAnzeige().Liste(0)[0].apElemente.front(), s.k1a);
    EXPECT_TRUE(x.vorschlaege.Tauschen());
    EXPECT_NE(a1.GetStd(EigenSlot(1, 2)), nullptr);
    EXPECT_NE(a2.GetStd(EigenSlot(1, 1)), nullptr);
    EXPECT_NE(b1.GetStd(EigenSlot(1, 1)), nullptr);
    EXPECT_NE(b2.GetStd(EigenSlot(1, 2)), nullptr);
}

// A window's room window follows that window's cells only.
TEST_F(FensterEigenTest, EachWindowHasItsOwnRoomWindow)
{
    const fixture::Schule& s = m_Schule;
    CUnt& a = EigenUnt(11, {s.de, {s.k1a}, s.hugo, s.r101}, EigenSlot(1, 1));
    CUnt& b = EigenUnt(21, {s.ma, {s.k1b}, s.maier, s.r102}, EigenSlot(1, 2));
    SPlanungsFenster x;
    SPlanungsFenster y;
    x.grid.SetUnt(&a, 0);
    y.grid.SetUnt(&b, 0);
    ASSERT_TRUE(x.grid.GotoCell(CPDlg::kErsteDatenZeile + 1, EigenSlot(1, 1) + 1, 0));
    x.grid.OpenRaumFenster(0);
    ASSERT_NE(x.grid.GetRaumFenster().pRaum, nullptr);
    // Y's cell change follows only a room window of Y's.
    ASSERT_TRUE(y.grid.GotoCell(CPDlg::kErsteDatenZeile + 1, EigenSlot(1, 2) + 1, 0));
    y.grid.OpenRaumFenster(1);
    EXPECT_EQ(y.grid.GetRaumFenster().pRaum, nullptr);
    EXPECT_EQ(x.grid.GetRaumFenster().pRaum->GetGrid(), &x.grid);
    EXPECT_EQ(x.grid.GetRaumFenster().pRaum->GetUnt(), &a);
    EXPECT_EQ(TheRaumFenster().pRaum, nullptr);
}

// One window on each of two schools: each school keeps its current grid
// and its move preview, and each window proposes what it proposes alone.
TEST_F(FensterEigenTest, OneWindowOnEachOfTwoSchools)
{
    const fixture::Schule& s = m_Schule;
    CUnt& a1 = EigenUnt(11, {s.de, {s.k1a}, s.hugo}, EigenSlot(1, 1));
    EigenUnt(12, {s.ma, {s.k1a}, s.maier}, EigenSlot(1, 3));
    auto x = std::make_unique<SPlanungsFenster>();
    Berechnen(*x, a1, EigenSlot(1, 1));
    const std::vector<std::vector<int>> alleinX = EigenRinge(x->vorschlaege);
    ASSERT_FALSE(alleinX.empty());

    CSchule zweite;
    std::unique_ptr<SPlanungsFenster> y;
    CUnt* b1 = nullptr;
    std::vector<std::vector<int>> alleinY;
    {
        const CSchulAuswahl auswahl(zweite);
        testenv::SetZeitraster(5, 6, 2);
        TheDaten().m_nDatenVersion = fixture::kDatenVersion;
        const fixture::Schule t = fixture::BaueSchule();
        b1 = &EigenUnt(21, {t.sp, {t.k2a}, t.schmidt}, EigenSlot(2, 2));
        EigenUnt(22, {t.de, {t.k2a}, t.hugo}, EigenSlot(2, 4));
        EigenUnt(23, {t.ma, {t.k2a}, t.maier}, EigenSlot(3, 1));
        y = std::make_unique<SPlanungsFenster>();
        EXPECT_EQ(TheAktPDlg(), &y->grid);
        Berechnen(*y, *b1, EigenSlot(2, 2));
        alleinY = EigenRinge(y->vorschlaege);
        ASSERT_FALSE(alleinY.empty());
        ASSERT_TRUE(y->vorschlaege.Auswahl(y->vorschlaege.Vorschlaege().front().nErsteZeile));
        EXPECT_FALSE(VerschiebungsAnzeige().Liste(0).empty());
    }
    // The first school still has its own grid as the current one, and
    // nothing of the second school's preview.
    EXPECT_EQ(TheAktPDlg(), &x->grid);
    EXPECT_TRUE(VerschiebungsAnzeige().Liste(0).empty());
    // Turn by turn, each window proposes what it proposed alone.
    Berechnen(*x, a1, EigenSlot(1, 1));
    {
        const CSchulAuswahl auswahl(zweite);
        Berechnen(*y, *b1, EigenSlot(2, 2));
        EXPECT_EQ(EigenRinge(y->vorschlaege), alleinY);
        y.reset();
        EXPECT_EQ(TheAktPDlg(), nullptr);
        fixture::Leeren();
    }
    EXPECT_EQ(EigenRinge(x->vorschlaege), alleinX);
    EXPECT_EQ(TheAktPDlg(), &x->grid);
}

}  // namespace
