// The class-column evaluation with its score matrix, and the search for swap
// partners in a matrix.

#include <gtest/gtest.h>

#include "bewertungstest.h"
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/tageswerte.h"
#include "optimiser/besterslot.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/opttausch.h"
#include "optimiser/spaltenbewertung.h"
#include "optimiser/suchmatrix.h"

namespace {

using SpaltenTest = BewertungTest;

TEST_F(SpaltenTest, ClosedColumnsAndTheRowsOfTheMatrix)
{
    Gewichte({{35, 16}});
    TheBewertungsZustand().m_cModus = 'M';
    CKla* k1a = m_Schule.k1a;
    CKla* k1b = m_Schule.k1b;
    CLe* hugo = m_Schule.hugo;
    CUnt& gruppe = m_Unterrichte.Neu(1, {k1a, k1b});
    stpelschule::Unterrichte::Platziere(gruppe, 0, Slot(1, 1), {k1a, k1b});
    // Two lessons of one teacher in a column close it.
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {k1a}, {hugo}), 0, Slot(2, 1), {k1a, hugo});
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {k1b}, {hugo}), 0, Slot(2, 1), {k1b, hugo});
    // A lesson of a class outside the group closes it.
    CKla* k2a = m_Schule.k2a;
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {k1a, k2a}), 0, Slot(3, 1), {k1a, k2a});
    CSpaltenBewertung& spalten = TheSpaltenBewertung();
    spalten.RateGroup(gruppe);
    const CSlotZeile& basis = spalten.Basis();
    EXPECT_EQ(basis[Slot(1, 1)].m_nWert, 0);
    EXPECT_EQ(basis[Slot(1, 1)].m_nFlags, CSlotWert::kBelegt);
    for (const int zu : {Slot(2, 1), Slot(3, 1)}) {
        EXPECT_EQ(basis[static_cast<std::size_t>(zu)].m_nWert, 20000) << zu;
        EXPECT_NE(basis[static_cast<std::size_t>(zu)].m_nFlags & CSlotWert::kGruppeZu, 0) << zu;
    }
    const CBewMatrix& m = spalten.Matrix();
    // A closed column is not evaluated: its row is the base row.
    for (int c = 1; c <= 30; ++c) EXPECT_EQ(m.Wert(Slot(2, 1), c), basis[static_cast<std::size_t>(c)].m_nWert) << c;
    // The lesson's row: its scores with its slot as the current slot.
    CBewertung& bew = TheBewertung();
    bew.m_nStunde = Slot(1, 1);
    bew.SetUnt(gruppe, CBewertung::kLeeren);
    EXPECT_EQ(m.Wert(Slot(1, 1), Slot(4, 4)), bew.Wert(Slot(4, 4)));
    EXPECT_EQ(m.Wert(Slot(1, 1), Slot(1, 1)), bew.Wert(Slot(1, 1)));
    EXPECT_EQ(m.Wert(Slot(1, 1), Slot(2, 1)), 20000);
    // A free column is rated by the free-slot walk: a free slot elsewhere
    // costs the gap weight in mode 'M' for each class.
    EXPECT_EQ(m.Wert(Slot(5, 3), Slot(4, 3)), 2 * 16);
}

// Putting a column back takes each of its lessons out and puts it back once,
// also a lesson of several of the group's classes: a second time must leave
// the lesson as the first did, its rooms and its place in each element's slot.
TEST_F(SpaltenTest, ALessonPutBackTwiceStandsAsPutBackOnce)
{
    CKla* k1a = m_Schule.k1a;
    CKla* k1b = m_Schule.k1b;
    CUnt& gruppe = m_Unterrichte.Neu(2, {k1a, k1b}, {m_Schule.hugo}, {m_Schule.r101});
    CUnt& andere = m_Unterrichte.Neu(1, {m_Schule.k2a}, {m_Schule.maier}, {m_Schule.r101});
    const int s = Slot(2, 3);
    ASSERT_TRUE(SetStunde(andere, Slot(1, 1)));
    ASSERT_TRUE(SetStunde(gruppe, Slot(1, 2)));
    ASSERT_TRUE(SetStunde(gruppe, s));
    const std::vector<CStpEl*> elemente{k1a, k1b, m_Schule.hugo, m_Schule.r101};
    const auto stand = [&]() {
        std::vector<const void*> werte;
        const CUntStd* std = gruppe.GetStd(s);
        if (std == nullptr) return werte;
        werte.insert(werte.end(), std->m_apRaeume.begin(), std->m_apRaeume.end());
        for (const CStpEl* element : elemente) {
            werte.push_back(element->m_aSlots.GetUnt(s));
            element->m_aSlots.FuerWeitere(s, [&](const CUnt* unt) { werte.push_back(unt); });
        }
        werte.push_back(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(gruppe.m_nOffen)));
        return werte;
    };
    const auto zuruecklegen = [&]() {
        ASSERT_NE(gruppe.DeleteStd(s, CUnt::kBereichBleibt), 0);
        ASSERT_TRUE(SetStunde(gruppe, s));
    };
    zuruecklegen();
    const std::vector<const void*> einmal = stand();
    ASSERT_FALSE(einmal.empty());
    zuruecklegen();
    EXPECT_EQ(stand(), einmal);
}

// The rows of a class's free slots read the class's walk kept for the
// matrix; each must be the row the walk itself gives at that slot, also
// after the class changed between two matrices.
TEST_F(SpaltenTest, FreeRowsAreTheRowsOfTheWalkAtTheirSlot)
{
    Gewichte({{1, 16}, {7, 24}, {8, 40}, {34, 12}, {35, 16}});
    CKla* k1a = m_Schule.k1a;
    CKla* k1b = m_Schule.k1b;
    // A group of two classes: the first entry of a column starts from the
    // base row, the second from the row the first left.
    CUnt& unt = m_Unterrichte.Neu(1, {k1a, k1b});
    stpelschule::Unterrichte::Platziere(unt, 0, Slot(1, 2), {k1a, k1b});
    for (const int slot : {Slot(1, 4), Slot(2, 1), Slot(2, 2), Slot(3, 3), Slot(3, 5), Slot(5, 6)}) {
        stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {k1a}), 0, slot, {k1a});
    }
    for (const int slot : {Slot(1, 1), Slot(4, 6)}) {
        stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {k1b}), 0, slot, {k1b});
    }
    const auto wort = [k1a](int slot) -> std::uint32_t& {
        return k1a->m_aSlots[static_cast<std::size_t>(slot)].m_nZustand;
    };
    wort(Slot(1, 3)) |= elstunde::kInnen;
    wort(Slot(3, 4)) |= elstunde::kInnen | elstunde::kNaheRand;
    wort(Slot(4, 2)) |= elstunde::kGeschlossen;
    wort(Slot(2, 1)) |= elstunde::kDoppel1 | elstunde::kNachMittag;
    wort(Slot(2, 2)) |= elstunde::kDoppel2;
    auto& tage = k1a->m_TagesWerte.m_Tag;
    tage[1] = 2U << elstunde::kVmShift;
    tage[2] = (4U << CTagesWerte::kGanzerTag) | (2U << elstunde::kVmShift);
    tage[3] = (6U << CTagesWerte::kGanzerTag) | (2U << elstunde::kVmShift);
    tage[4] = 5U << CTagesWerte::kGanzerTag;
    tage[5] = 1U << elstunde::kVmShift;
    k1a->m_Zeitwunsch.Empty();
    k1a->m_Zeitwunsch.Set(Slot(4, 3), 4);
    k1a->m_Zeitwunsch.Set(Slot(5, 1), 5);
    k1a->m_Zeitwunsch.Set(Slot(1, 6), 6);
    k1a->m_nStdProTagMin = 2;
    k1a->m_nStdProTagMax = 1;
    CSpaltenBewertung& spalten = TheSpaltenBewertung();
    CBewertung& bew = TheBewertung();
    const auto pruefe = [&]() {
        // Putting the columns back brings the hand-set records in line with
        // the plan; the second matrix finds them as the first left them.
        spalten.RateGroup(unt);
        spalten.RateGroup(unt);
        const CSlotZeile basis = spalten.Basis();
        const CBewMatrix matrix = spalten.Matrix();
        int freie = 0;
        for (int r = 1; r <= 30; ++r) {
            if (k1a->m_aSlots.GetUnt(r) != nullptr || k1b->m_aSlots.GetUnt(r) != nullptr ||
                basis[static_cast<std::size_t>(r)].m_nWert >= 15000) {
                continue;
            }
            ++freie;
            std::copy(basis.begin(), basis.end(), bew.Zeile().begin());
            bew.m_nStunde = r;
            bew.RateFree(*k1a, 0);
            bew.RateFree(*k1b, 0);
            for (int c = 1; c <= 30; ++c) ASSERT_EQ(matrix.Wert(r, c), bew.Wert(c)) << r << " " << c;
        }
        EXPECT_GT(freie, 15);
    };
    for (const char modus : {'M', 'D'}) {
        SCOPED_TRACE(modus);
        TheBewertungsZustand().m_cModus = modus;
        pruefe();
        // The class changes: the next matrix walks it again.
        CUnt& neu = m_Unterrichte.Neu(1, {k1a});
        stpelschule::Unterrichte::Platziere(neu, 0, modus == 'M' ? Slot(4, 5) : Slot(5, 3), {k1a});
        tage[modus == 'M' ? 4 : 5] += 1U << elstunde::kVmShift;
        wort(Slot(4, 4)) ^= elstunde::kInnen;
        pruefe();
    }
}

// While the row store is open, the rows a matrix takes from the group's last
// matrix are those rated afresh: a row is kept while nothing it reads has
// changed, and rated again after a lesson of its teacher moved in another
// class, a lesson of the group's class moved, or its subject counter changed.
TEST_F(SpaltenTest, KeptRowsAreTheRowsRatedAfresh)
{
    Gewichte({{1, 16}, {7, 24}, {8, 40}, {34, 12}, {35, 16}});
    TheBewertungsZustand().m_cModus = 'M';
    CKla* k1a = m_Schule.k1a;
    CKla* k2a = m_Schule.k2a;
    CLe* hugo = m_Schule.hugo;
    CUnt& unt = m_Unterrichte.Neu(1, {k1a}, {hugo});
    stpelschule::Unterrichte::Platziere(unt, 0, Slot(1, 2), {k1a, hugo});
    CUnt& zweite = m_Unterrichte.Neu(2, {k1a}, {hugo});
    stpelschule::Unterrichte::Platziere(zweite, 0, Slot(2, 3), {k1a, hugo});
    stpelschule::Unterrichte::Platziere(zweite, 1, Slot(4, 1), {k1a, hugo});
    CUnt& ohne = m_Unterrichte.Neu(1, {k1a});
    stpelschule::Unterrichte::Platziere(ohne, 0, Slot(3, 2), {k1a});
    CUnt& fremd = m_Unterrichte.Neu(1, {k2a}, {hugo});
    stpelschule::Unterrichte::Platziere(fremd, 0, Slot(3, 3), {k2a, hugo});
    const auto versetze = [](CUnt& lesson, int von, int nach, std::initializer_list<CStpEl*> elemente) {
        for (CStpEl* element : elemente) element->m_aSlots[static_cast<std::size_t>(von)].m_pUnt = nullptr;
        stpelschule::Unterrichte::Platziere(lesson, 0, nach, elemente);
    };
    CSpaltenBewertung& spalten = TheSpaltenBewertung();
    const auto vergleiche = [&](const char* fall) -> long {
        SCOPED_TRACE(fall);
        // Putting the columns back brings the hand-set records in line with
        // the plan first.
        CSpaltenBewertung().RateGroup(unt);
        CSpaltenBewertung frisch;
        frisch.RateGroup(unt);
        const long behalten = spalten.m_nBehalten;
        spalten.RateGroup(unt);
        int anders = 0;
        for (int r = 1; r <= 30; ++r) {
            for (int c = 0; c <= 30; ++c) {
                const CSlotWert& a = spalten.Matrix().At(r, c);
                const CSlotWert& b = frisch.Matrix().At(r, c);
                if (a.m_nWert != b.m_nWert || a.m_nFlags != b.m_nFlags) {
                    ++anders;
                    ADD_FAILURE() << "row " << r << " column " << c << ": " << a.m_nWert << " against " << b.m_nWert;
                }
                if (anders > 3) return -1;
            }
        }
        EXPECT_EQ(spalten.m_nSumme, frisch.m_nSumme);
        return spalten.m_nBehalten - behalten;
    };
    const CZeilenSpeicherOffen offen(spalten.Zeilen());
    vergleiche("first matrix");
    // Nothing changed: every row but the last rated one is kept.
    const long alle = vergleiche("unchanged");
    EXPECT_GT(alle, 20);
    // The teacher's lesson in the other class moves: the rows of the
    // teacher's lessons are rated again, the others kept.
    versetze(fremd, Slot(3, 3), Slot(1, 3), {k2a, hugo});
    const long nachLehrer = vergleiche("teacher moved");
    EXPECT_GT(nachLehrer, 20);
    EXPECT_LT(nachLehrer, alle);
    // A lesson of the class moves: every row reads the class.
    versetze(ohne, Slot(3, 2), Slot(5, 5), {k1a});
    EXPECT_EQ(vergleiche("class changed"), 0);
    // The teacher's slot holds two lessons: no row that reads it is kept.
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {k2a}, {hugo}), 0, Slot(2, 3), {k2a, hugo});
    hugo->m_aSlots[static_cast<std::size_t>(Slot(2, 3))].m_nZustand |= elstunde::kMehrere;
    vergleiche("teacher slot of several lessons");
    EXPECT_LT(vergleiche("teacher slot of several lessons, again"), alle);
    // A stage that switches the teachers' day costs off empties the store:
    // no row rated with the costs is taken after it.
    hugo->m_aSlots[static_cast<std::size_t>(Slot(2, 3))].m_nZustand &= ~elstunde::kMehrere;
    vergleiche("before the day costs change");
    EXPECT_GT(vergleiche("before the day costs change, again"), 20);
    COptimierung& opt = TheOptimierung();
    const auto optionen = opt.m_nOptionen;
    opt.m_nOptionen |= COptimierung::kOptTageVerschieben;
    opt.m_Tausch.RunStage(opt, COptTausch::kTagKostenAus);
    opt.m_nOptionen = optionen;
    EXPECT_EQ(vergleiche("day costs off"), 0);
}

TEST_F(SpaltenTest, ModeBComputesOnlyTheDiagonal)
{
    CKla* k1a = m_Schule.k1a;
    CUnt& unt = m_Unterrichte.Neu(1, {k1a});
    stpelschule::Unterrichte::Platziere(unt, 0, Slot(1, 2), {k1a});
    CSpaltenBewertung& spalten = TheSpaltenBewertung();
    spalten.m_bModusB = true;
    spalten.RateGroup(unt);
    spalten.m_bModusB = false;
    const CBewMatrix& m = spalten.Matrix();
    for (int r = 1; r <= 30; ++r) {
        for (int c = 1; c <= 30; ++c) {
            if (r != c) {
                ASSERT_EQ(m.Wert(r, c), 20000) << r << " " << c;
            }
        }
    }
    EXPECT_LT(m.Wert(Slot(1, 2), Slot(1, 2)), 15000);
}

TEST_F(SpaltenTest, ALessonAtAForbiddenSlotCannotStayAndModeAMarksItsColumn)
{
    CKla* k1a = m_Schule.k1a;
    k1a->m_Zeitwunsch.Set(Slot(2, 2), 1);
    CUnt& unt = m_Unterrichte.Neu(1, {k1a});
    stpelschule::Unterrichte::Platziere(unt, 0, Slot(2, 2), {k1a});
    CSpaltenBewertung& spalten = TheSpaltenBewertung();
    spalten.m_bModusA = true;
    spalten.RateGroup(unt);
    spalten.m_bModusA = false;
    EXPECT_TRUE(unt.m_OptDaten.m_bKannNichtBleiben);
    EXPECT_EQ(TheZeitraster().GetStunde(Slot(2, 2))->m_nSpalte, 0x08);
    EXPECT_EQ(TheZeitraster().GetStunde(Slot(2, 3))->m_nSpalte, 0);
}

class SuchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_M.Dimensionieren(4);
        for (int r = 1; r <= 4; ++r) {
            for (int c = 1; c <= 4; ++c) m_M.At(r, c).m_nWert = 20000;
        }
        Setze(1, 1, 500);
        Setze(2, 2, 100);
        Setze(3, 3, 0);
        Setze(4, 4, 0);
        m_Suche = CSuchMatrix{};
        m_Suche.m_bReset = true;
    }
    void Setze(int r, int c, int wert, std::uint8_t flags = 0)
    {
        m_M.At(r, c).m_nWert = wert;
        m_M.At(r, c).m_nFlags = flags;
    }

    CBewMatrix m_M;
    CSuchMatrix m_Suche;
};

TEST_F(SuchTest, BestTwoWaySwapOfTheWorstStart)
{
    Setze(1, 2, 0);
    Setze(2, 1, 50);
    Setze(1, 3, 12001);  // never a move
    Setze(3, 1, 0);
    EXPECT_EQ(m_Suche.Search(m_M), 2);
    EXPECT_EQ(m_Suche.Aktuell().Stunde(CSuchKandidat::kStart), 1);
    EXPECT_EQ(m_Suche.Aktuell().m_nGewinn, 500 + 100 - 50 - 0);
    EXPECT_EQ(m_Suche.Versucht(1), CSuchMatrix::kAlsStart);
    EXPECT_EQ(m_Suche.Versucht(2), CSuchMatrix::kAlsPartner);
    EXPECT_FALSE(m_Suche.Kandidat(1).Belegt());
}

TEST_F(SuchTest, ARoomChangeRanksLastWhateverItsGain)
{
    m_Suche.m_nVorschlag = 1;
    Setze(1, 2, 0, CSuchMatrix::kRaumNoetig);
    Setze(2, 1, 0);
    Setze(1, 3, 400);
    Setze(3, 1, 0);
    EXPECT_EQ(m_Suche.Search(m_M), 3);
    EXPECT_EQ(m_Suche.Kandidat(1).Stunde(CSuchKandidat::kPartner), 2);
    EXPECT_NE(m_Suche.Kandidat(1).m_nFlags & CSuchKandidat::kRaumWechsel, 0);
    EXPECT_GT(m_Suche.Kandidat(1).m_nGewinn, m_Suche.Kandidat(0).m_nGewinn);
}

TEST_F(SuchTest, ThreeWayRingWhenNoSwapHelps)
{
    // 1 -> 2 -> 3 -> 1.
    Setze(1, 2, 0);
    Setze(2, 3, 0);
    Setze(3, 1, 0);
    EXPECT_EQ(m_Suche.Search(m_M), 2);
    EXPECT_EQ(m_Suche.Aktuell().Stunde(CSuchKandidat::kDritter), 3);
    EXPECT_EQ(m_Suche.Aktuell().m_nGewinn, 500 + 100 + 0);
}

TEST_F(SuchTest, AFixedStartIsTriedOnce)
{
    m_Suche.m_bFesterStart = true;
    m_Suche.m_nFesterSlot = 3;
    EXPECT_EQ(m_Suche.Search(m_M), 0);
    EXPECT_EQ(m_Suche.Versucht(3), CSuchMatrix::kAlsStart);
    EXPECT_EQ(m_Suche.Versucht(1), 0);
    EXPECT_EQ(m_Suche.m_nFesterSlot, 0);
}

}  // namespace
