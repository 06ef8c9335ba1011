// Swap proposals: the ring search over a score matrix (limits, sort order,
// at most fifteen), the grid rows with letters, totals and colours, the
// selection with its move marks, closing, and a computation and swap on a
// small school through the optimiser.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/daten.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/spaltenbewertung.h"
#include "optimiser/suchmatrix.h"
#include "planning/pdlgbewertung.h"
#include "planning/tauschvorschlag.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "model/verschiebung.h"

namespace {

// A matrix of n slots where every move is neutral (0) unless set.
CBewMatrix VorschlagMatrix(int n)
{
    CBewMatrix m;
    m.Dimensionieren(n);
    return m;
}

std::vector<std::vector<int>> Ringe(const std::vector<CTauschVorschlag>& v)
{
    std::vector<std::vector<int>> ringe;
    for (const CTauschVorschlag& p : v) {
        std::vector<int> r;
        for (int s : p.aRing) {
            if (s != 0) r.push_back(s);
        }
        ringe.push_back(r);
    }
    return ringe;
}

TEST(TauschVorschlagSuche, PairsKeepTheLimitsOfPenaltyAndGain)
{
    CBewMatrix m = VorschlagMatrix(5);
    m.At(1, 1).m_nWert = 500;  // G
    // y = 2: a move penalty of exactly 1000 is allowed; gain 500 - 1000 + 0 - 0.
    m.At(1, 2).m_nWert = 1000;
    // y = 3: 1001 is refused.
    m.At(3, 1).m_nWert = 1001;
    // y = 4: gain 500 - 0 + 0 - 1000 - 1500 ... reaches exactly -2000 with m(4,4) = -1500.
    m.At(4, 4).m_nWert = -1500;
    m.At(4, 1).m_nWert = 1000;
    // y = 5: gain -2001 is refused.
    m.At(5, 5).m_nWert = -1501;
    m.At(5, 1).m_nWert = 1000;
    const std::vector<CTauschVorschlag> v = SucheTauschVorschlaege(m, 1, TauschSuchModus(kTauschZweier));
    ASSERT_EQ(Ringe(v), (std::vector<std::vector<int>>{{1, 2}, {1, 4}}));
    EXPECT_EQ(v[0].nGewinn, -500);
    EXPECT_EQ(v[1].nGewinn, -2000);
    // A start outside the week finds nothing.
    EXPECT_TRUE(SucheTauschVorschlaege(m, 6, 0).empty());
}

TEST(TauschVorschlagSuche, RingsOfThreeAndBothKindsSortFlaggedLast)
{
    CBewMatrix m = VorschlagMatrix(3);
    m.At(1, 1).m_nWert = 900;
    m.At(2, 2).m_nWert = 300;
    // The move 2 -> 1 needs a room change: the pair carries the search flag.
    m.At(2, 1).m_nFlags = CSuchMatrix::kRaumNoetig;
    const auto ringe3 = Ringe(SucheTauschVorschlaege(m, 1, TauschSuchModus(kTauschDreier)));
    EXPECT_EQ(ringe3, (std::vector<std::vector<int>>{{1, 2, 3}, {1, 3, 2}}));
    const std::vector<CTauschVorschlag> beide = SucheTauschVorschlaege(m, 1, TauschSuchModus(kTauschBeide));
    // Gains: (1,2) 1200 flagged, (1,3) 900, (1,2,3) 1200, (1,3,2) 1200 flagged.
    ASSERT_EQ(Ringe(beide), (std::vector<std::vector<int>>{{1, 2, 3}, {1, 3}, {1, 2}, {1, 3, 2}}));
    EXPECT_EQ(beide[0].nGewinn, 1200);
    EXPECT_EQ(beide[1].nGewinn, 900);
    EXPECT_NE(beide[2].nFlags & CTauschVorschlag::kSuchFlag, 0);
    EXPECT_NE(beide[3].nFlags & CTauschVorschlag::kSuchFlag, 0);
    // Many candidates: at most fifteen remain.
    CBewMatrix gross = VorschlagMatrix(30);
    EXPECT_EQ(SucheTauschVorschlaege(gross, 1, 0).size(), 15u);
}

class TauschVorschlagTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Vorschlaege.m_fnHinweis = [this](unsigned hint) { hints.push_back(hint); };
    }
    void TearDown() override
    {
        COptimierung::SetPlanung(0);
        SchulTest::TearDown();
    }
    CUnt& Neu(int nummer, CLe* lehrer, int stunde)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{m_Schule.de, {m_Schule.k1a}, lehrer}}, 1);
        if (stunde != 0) SetStunde(unt, stunde);
        return unt;
    }
    static std::string Name(int slot) { return TheZeitraster().GetStunde(slot)->m_strName; }
    // The pairs of the lesson at slot 1, computed and filled.
    static void Paare(CTauschVorschlaege& vorschlaege, CUnt& unt)
    {
        vorschlaege.SetUnt(&unt, 1);
        vorschlaege.Berechne(kTauschZweier);
        vorschlaege.Fuellen();
    }
    // Selects the pair of slot 1 with the partner slot.
    bool PaarWaehlen(int partner)
    {
        for (const CTauschVorschlag& v : m_Vorschlaege.Vorschlaege()) {
            if (v.aRing[1] == partner && v.aRing[2] == 0) return m_Vorschlaege.Auswahl(v.nErsteZeile);
        }
        return false;
    }

    CPDlgBewertung m_Auswertung;  // the window's evaluation
    CTauschVorschlaege m_Vorschlaege{m_Auswertung};
    std::vector<unsigned> hints;
};

TEST_F(TauschVorschlagTest, RowsShowEachMoveWithTotalsAndDoubleRingsLetteredAgain)
{
    CUnt& a = Neu(11, m_Schule.hugo, 1);
    Neu(12, m_Schule.maier, 2);
    m_Vorschlaege.SetUnt(&a, 1);
    CBewMatrix m = VorschlagMatrix(30);
    m.At(1, 1).m_nWert = 12000;
    m.At(1, 2).m_nWert = 500;
    m.At(2, 2).m_nWert = 0;
    m.At(2, 1).m_nWert = 3000;
    CTauschVorschlag paar;
    paar.aRing = {1, 2};
    paar.nGewinn = 8500;
    CTauschVorschlag doppel;
    doppel.aRing = {1, 2, 3, 4, 5, 6};
    doppel.nFlags = CTauschVorschlag::kDoppelRing;
    m_Vorschlaege.SetVorschlaege({paar, doppel}, m);
    m_Vorschlaege.Fuellen();
    const auto& z = m_Vorschlaege.Zeilen();
    // Pair: two moves and the total; ring of three twice, each from "A", and the total.
    ASSERT_EQ(z.size(), 3u + 7u);
    EXPECT_EQ(z[0].aText, (std::array<std::string, 8>{"1", "A", "11", Name(1), "12 000", Name(2), "500", "11 500"}));
    // Negative numbers keep no groups (the program's number text).
    EXPECT_EQ(z[1].aText, (std::array<std::string, 8>{"1", "B", "12", Name(2), "0", Name(1), "3 000", "-3000"}));
    EXPECT_TRUE(z[2].bSumme);
    EXPECT_EQ(z[2].aText[7], "8 500");
    EXPECT_EQ(z[2].nGewinnFarbe, CTauschVorschlaege::kFarbeGruen);
    std::string buchstaben;
    for (std::size_t i = 3; i < 9; ++i) buchstaben += z[i].aText[1];
    EXPECT_EQ(buchstaben, "ABCABC");
    EXPECT_EQ(z[9].aText[0], "2");
    const auto& v = m_Vorschlaege.Vorschlaege();
    EXPECT_EQ(v[0].nErsteZeile, 2);
    EXPECT_EQ(v[0].nLetzteZeile, 4);
    EXPECT_EQ(v[1].nErsteZeile, 5);
    EXPECT_EQ(v[1].nLetzteZeile, 11);
    EXPECT_EQ(m_Vorschlaege.GetZeilenAnzahl(), 12);

    // A negative total is light red.
    CTauschVorschlag schlecht;
    schlecht.aRing = {2, 3};
    m.At(3, 2).m_nWert = 2500;
    m_Vorschlaege.SetVorschlaege({schlecht}, m);
    m_Vorschlaege.Fuellen();
    EXPECT_EQ(m_Vorschlaege.Zeilen().back().aText[7], "-2500");
    EXPECT_EQ(m_Vorschlaege.Zeilen().back().nGewinnFarbe, CTauschVorschlaege::kFarbeHellrot);
}

TEST_F(TauschVorschlagTest, SelectingAProposalMarksItsMovesAndClosingClearsThem)
{
    CUnt& a = Neu(11, m_Schule.hugo, 1);
    Neu(12, m_Schule.maier, 2);
    m_Vorschlaege.SetUnt(&a, 1);
    CBewMatrix m = VorschlagMatrix(30);
    CTauschVorschlag paar;
    paar.aRing = {1, 2};
    CTauschVorschlag doppel;
    doppel.aRing = {1, 2, 3, 4, 5, 6};
    doppel.nFlags = CTauschVorschlag::kDoppelRing;
    m_Vorschlaege.SetVorschlaege({paar, doppel}, m);
    m_Vorschlaege.Fuellen();

    // Heading rows select nothing.
    EXPECT_FALSE(m_Vorschlaege.Auswahl(1));
    EXPECT_TRUE(m_Vorschlaege.Auswahl(3));
    EXPECT_EQ(m_Vorschlaege.GetAusgewaehlt(), &m_Vorschlaege.Vorschlaege()[0]);
    EXPECT_EQ(m_Vorschlaege.Hervorhebung(3), CTauschVorschlaege::kFarbeBlassrot);
    EXPECT_EQ(m_Vorschlaege.Hervorhebung(2), CTauschVorschlaege::kFarbeHinten);
    const auto listen = [](std::size_t i) { return VerschiebungsAnzeige().Liste(i); };
    ASSERT_EQ(listen(0).size(), 2u);
    EXPECT_TRUE(listen(1).empty());
    EXPECT_EQ(listen(0)[0].nVon, 1);
    EXPECT_EQ(listen(0)[0].nNach, 2);
    EXPECT_EQ(listen(0)[1].nVon, 2);
    EXPECT_EQ(listen(0)[1].nNach, 1);
    // The class and the moved lesson's teacher, each once.
    EXPECT_EQ(listen(0)[0].apElemente, (std::vector<const CElement*>{m_Schule.k1a, m_Schule.hugo}));
    EXPECT_EQ(listen(0)[1].apElemente, (std::vector<const CElement*>{m_Schule.k1a, m_Schule.maier}));
    EXPECT_EQ(hints, std::vector<unsigned>{CTauschVorschlaege::kHintMarken});
    // Another row of the same proposal changes nothing more.
    EXPECT_FALSE(m_Vorschlaege.Auswahl(4));
    // The double ring: one mark list per ring, each ring closing on itself.
    EXPECT_TRUE(m_Vorschlaege.Auswahl(6));
    ASSERT_EQ(listen(0).size(), 3u);
    ASSERT_EQ(listen(1).size(), 3u);
    EXPECT_EQ(listen(0)[2].nNach, 1);
    EXPECT_EQ(listen(1)[2].nVon, 6);
    EXPECT_EQ(listen(1)[2].nNach, 4);

    m_Vorschlaege.Schliessen();
    EXPECT_TRUE(listen(0).empty() && listen(1).empty());
    EXPECT_EQ(m_Vorschlaege.GetAusgewaehlt(), nullptr);
    EXPECT_EQ(hints.back(), CTauschVorschlaege::kHintMarkenLoeschen);
    // Without a selection the swap does nothing.
    EXPECT_FALSE(m_Vorschlaege.Tauschen());
}

TEST_F(TauschVorschlagTest, AComputedPairIsSwappedAndTheOptimiserStateRestored)
{
    CUnt& a = Neu(11, m_Schule.hugo, 1);
    CUnt& b = Neu(12, m_Schule.maier, 2);
    COptimierung& opt = TheOptimierung();
    opt.m_nOptionen |= COptimierung::kOptKlassenTausch;
    m_Vorschlaege.SetUnt(&a, 1);
    m_Vorschlaege.Berechne(kTauschZweier);
    EXPECT_EQ(COptimierung::GetPlanung(), 0);
    EXPECT_NE(opt.m_nOptionen & COptimierung::kOptKlassenTausch, 0u);
    EXPECT_FALSE(opt.m_bManuell);
    EXPECT_EQ(TheBewertungsZustand().m_cModus, ' ');
    m_Vorschlaege.Fuellen();
    // Find the pair with B's slot and carry it out.
    int zeile = 0;
    for (const CTauschVorschlag& v : m_Vorschlaege.Vorschlaege()) {
        EXPECT_EQ(v.aRing[0], 1);
        if (v.aRing[1] == 2 && v.aRing[2] == 0) zeile = v.nErsteZeile;
    }
    ASSERT_NE(zeile, 0) << "no pair 1-2 among " << m_Vorschlaege.Vorschlaege().size();
    ASSERT_TRUE(m_Vorschlaege.Auswahl(zeile));
    const CTauschVorschlag gewaehlt = *m_Vorschlaege.GetAusgewaehlt();
    EXPECT_EQ(gewaehlt.aRing[1], 2);
    EXPECT_TRUE(m_Vorschlaege.Tauschen());
    EXPECT_NE(a.GetStd(2), nullptr);
    EXPECT_NE(b.GetStd(1), nullptr);
    EXPECT_EQ(a.GetStd(1), nullptr);
    // The proposals now start at the lesson's new slot.
    EXPECT_EQ(m_Vorschlaege.GetStart(), 2);
    EXPECT_EQ(hints.back(), CTauschVorschlaege::kHintPlanung);
    EXPECT_EQ(COptimierung::GetPlanung(), 0);
    opt.m_nOptionen &= ~COptimierung::kOptKlassenTausch;
}

TEST_F(TauschVorschlagTest, EachDialogSwapsTheRingsOfItsOwnClass)
{
    const fixture::Schule& s = m_Schule;
    CUnt& a1 = Neu(11, s.hugo, 1);
    CUnt& a2 = Neu(12, s.maier, 2);
    CUnt& b1 = koppschule::NeuerUnt(21, {{s.ma, {s.k1b}, s.schmidt}}, 1);
    CUnt& b2 = koppschule::NeuerUnt(22, {{s.sp, {s.k1b}, nullptr}}, 1);
    SetStunde(b1, 1);
    SetStunde(b2, 2);
    // Window X for the lesson of 1a, then window Y for the lesson of 1b.
    Paare(m_Vorschlaege, a1);
    CPDlgBewertung andereAuswertung;
    CTauschVorschlaege andere(andereAuswertung);
    Paare(andere, b1);
    ASSERT_TRUE(PaarWaehlen(2));
    // X marks the moves of its own class.
    const auto listen = [](std::size_t i) { return VerschiebungsAnzeige().Liste(i); };
    ASSERT_EQ(listen(0).size(), 2u);
    EXPECT_EQ(listen(0)[0].apElemente, (std::vector<const CElement*>{s.k1a, s.hugo}));
    // X swaps: the lessons of 1a move, those of 1b stay.
    EXPECT_TRUE(m_Vorschlaege.Tauschen());
    EXPECT_NE(a1.GetStd(2), nullptr);
    EXPECT_NE(a2.GetStd(1), nullptr);
    EXPECT_NE(b1.GetStd(1), nullptr);
    EXPECT_NE(b2.GetStd(2), nullptr);
    EXPECT_EQ(m_Vorschlaege.GetStart(), 2);
}

TEST_F(TauschVorschlagTest, AFailedSwapChangesNothingAndSaysSo)
{
    CUnt& a = Neu(11, m_Schule.hugo, 1);
    CUnt& b = Neu(12, m_Schule.maier, 2);
    Paare(m_Vorschlaege, a);
    ASSERT_TRUE(PaarWaehlen(2));
    const CTauschVorschlag* gewaehlt = m_Vorschlaege.GetAusgewaehlt();
    const std::size_t zeilen = m_Vorschlaege.Zeilen().size();
    hints.clear();
    testenv::Meldungen().Clear();
    // The partner was fixed after the computation: the ring cannot be carried out.
    b.m_nFlags |= CUnt::kFixiert;
    EXPECT_FALSE(m_Vorschlaege.Tauschen());
    EXPECT_NE(a.GetStd(1), nullptr);
    EXPECT_NE(b.GetStd(2), nullptr);
    EXPECT_EQ(m_Vorschlaege.GetStart(), 1);
    EXPECT_EQ(m_Vorschlaege.GetAusgewaehlt(), gewaehlt);
    EXPECT_EQ(m_Vorschlaege.Zeilen().size(), zeilen);
    EXPECT_TRUE(hints.empty());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Unterricht ist nicht zulässig für Tauschketten");
    EXPECT_EQ(COptimierung::GetPlanung(), 0);
    EXPECT_FALSE(TheOptimierung().m_bManuell);

    // The lesson moved elsewhere since: the ring no longer starts at it.
    b.m_nFlags &= ~CUnt::kFixiert;
    a.DeleteStd(1, CUnt::kBereichBleibt);
    SetStunde(a, 3);
    testenv::Meldungen().Clear();
    EXPECT_FALSE(m_Vorschlaege.Tauschen());
    EXPECT_NE(b.GetStd(2), nullptr);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1u);
    testenv::Meldungen().Clear();
}

}  // namespace
