// The total diagnosis's records: points of a period and the three worst,
// jumps of the penalty level, unplanned periods, placeholder teachers and
// the refusals of a recomputation.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "document/hdoc.h"
#include "model/gewichtwerte.h"
#include "model/opteinstellungen.h"
#include "model/untliste.h"
#include "optimiser/besterslot.h"
#include "optimiser/slotbewertung.h"
#include "planning/totaldiag.h"
#include "planning/totaldiag_anzeige.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "planning/diagfenster.h"

namespace {

// The evaluation's points of each period come from a table.
class CTotalDiagTabelle : public CTotalDiag {
public:
    std::map<int, int> punkte;

protected:
    [[nodiscard]] int PeriodenPunkte(int stunde) const override
    {
        const auto it = punkte.find(stunde);
        return it != punkte.end() ? it->second : 0;
    }
};

class TotalDiagTest : public SchulTest {
protected:
    void Punkte(int stunde, int wert)
    {
        d.punkte[stunde] = wert;
        d.m_nBeobachtet = stunde;
        d.RecordPeriodPoints();
    }
    CTotalDiagTabelle d;
};

TEST_F(TotalDiagTest, APeriodCountsAtMostAThousandAndTheWorstThreeKeepTheirOrder)
{
    d.SelectElement(*m_Schule.k1a);
    Punkte(1, 50);
    Punkte(2, 80);
    Punkte(3, 80);
    Punkte(4, 30);
    Punkte(5, 0);  // nothing for a period without points
    const CTotalDiagEintrag* e = d.AktEintrag();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->schlecht, (std::array<std::int32_t, 3>{2, 3, 1}));
    EXPECT_EQ(e->schlechtPunkte, (std::array<std::int32_t, 3>{80, 80, 50}));
    EXPECT_EQ(e->punkte, 240);
    Punkte(6, 2500);
    EXPECT_EQ(e->punkte, 1240);
    EXPECT_EQ(d.m_nPunkte, 1240);
    EXPECT_EQ(e->schlecht, (std::array<std::int32_t, 3>{6, 2, 3}));
    EXPECT_EQ(e->schlechtPunkte[0], 1000);
}

TEST_F(TotalDiagTest, AJumpOfTenIsRecordedWithItsReasonAndOnlyALargerOneReplacesIt)
{
    d.SelectElement(*m_Schule.k1a);
    d.m_nBeobachtet = 3;
    d.RecordPenalty(0, 100, 3, 1);  // baseline
    d.RecordPenalty(31, 109, 3, 0);
    EXPECT_EQ(d.AktEintrag()->posten[3].sprung, 0);
    d.RecordPenalty(0, 100, 3, 1);
    d.RecordPenalty(32, 110, 3, 0);
    EXPECT_EQ(d.AktEintrag()->posten[3].sprung, 10);
    EXPECT_EQ(d.AktEintrag()->posten[3].grund, 32);
    d.RecordPenalty(33, 118, 3, 0);  // a later jump of 8
    EXPECT_EQ(d.AktEintrag()->posten[3].grund, 32);
    d.RecordPenalty(34, 140, 3, 0);
    EXPECT_EQ(d.AktEintrag()->posten[3].sprung, 22);
    EXPECT_EQ(d.AktEintrag()->posten[3].grund, 34);
    // another period is not the watched one; with flag 4 the same day counts
    d.RecordPenalty(0, 0, 9, 1);
    EXPECT_EQ(d.m_nLetzteStufe, 140);
    d.RecordPenalty(0, 0, 4, 5);
    EXPECT_EQ(d.m_nLetzteStufe, 0);
    d.RecordJump(99, 50, 1);  // beyond the grid: nothing
    d.RecordJump(3, 9, 1);
    EXPECT_EQ(d.AktEintrag()->posten[3].grund, 34);
}

TEST_F(TotalDiagTest, UnplannedPeriodsCountAThousandForEachClassAndTheTotals)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = koppschule::NeuerUnt(1, {{s.de, {s.k1a, s.k1b}, s.hugo, s.r101}}, 3);
    d.m_nBeobachtet = 0;
    d.EvaluateLesson(unt);
    EXPECT_EQ(d.m_nOffen, 3);
    EXPECT_EQ(d.m_nPunkte, 3000);
    ASSERT_EQ(d.Eintraege().size(), 2U);
    for (const CTotalDiagEintrag& e : d.Eintraege()) {
        EXPECT_EQ(e.offen, 3);
        EXPECT_EQ(e.punkte, 3000);
    }
    // teachers: the placeholder teacher gets no entry
    d.Close();
    d.m_cArt = 'L';
    s.maier->m_strName = "?";
    unt.m_apLe.push_back(s.maier);
    d.EvaluateLesson(unt);
    ASSERT_EQ(d.Eintraege().size(), 1U);
    EXPECT_EQ(d.Eintraege().front().element, s.hugo);
}

TEST_F(TotalDiagTest, ARefusedOrFilelessRecomputationKeepsTheEntries)
{
    d.SelectElement(*m_Schule.k1a);
    d.m_fnWaechter = [] { return false; };
    d.Recompute();
    EXPECT_EQ(d.Eintraege().size(), 1U);
    d.m_fnWaechter = {};
    d.Recompute();  // no document whose file was loaded or saved
    EXPECT_EQ(d.Eintraege().size(), 1U);
    EXPECT_FALSE(d.Aufzeichnen());
}

}  // namespace

namespace {

TEST_F(TotalDiagTest, RowsAreSortedByPointsAndShowTheWorstPeriodsInOrder)
{
    d.SelectElement(*m_Schule.k1a);
    Punkte(2, 40);
    d.SelectElement(*m_Schule.k1b);
    Punkte(3, 1500);
    Punkte(4, 2000);
    d.m_nBeobachtet = 4;
    d.RecordPenalty(0, 0, 4, 1);
    d.RecordPenalty(31, 500, 4, 0);
    const std::vector<CTotalDiagZeile> zeilen = TotalDiagZeilen(d);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0].zellen[0], "1b");
    EXPECT_EQ(zeilen[0].zellen[1], "2000");
    EXPECT_EQ(zeilen[0].zellen[2], "");
    EXPECT_EQ(zeilen[0].zellen[4], "1 000");
    EXPECT_EQ(zeilen[0].zellen[6], "1 000");
    EXPECT_EQ(zeilen[0].zellen[7], "");  // no third period
    EXPECT_EQ(zeilen[1].zellen[0], "1a");
    EXPECT_EQ(TotalDiagPunkteText(d), "Punkte total: 2 040");
    EXPECT_EQ(TotalDiagOffenText(d), "Nicht verplant total: 0");
    const CTotalDiagEintrag& e = *zeilen[0].eintrag;
    // columns up to 4 choose the first worst period, 5 and 6 the second,
    // from 7 on the third (none here)
    const std::vector<std::pair<int, int>> faelle{{0, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 0}, {9, 0}};
    for (const auto& [spalte, stunde] : faelle) {
        EXPECT_EQ(TotalDiagSpaltenStunde(e, spalte), stunde) << spalte;
    }
    EXPECT_EQ(e.posten[4].sprung, 500);
    EXPECT_EQ(TotalDiagGrund(e, 99), "");
}

}  // namespace

namespace {

TEST(TotalDiagWoche, TheSpinStaysInsideTheSchoolYearAndADateTakesItsWeek)
{
    testenv::SetSchuljahr(20230901, 20240731);
    CDiagFenster& d = TheDiagFenster();
    d.Reset();
    const CZeitbereich& woche = d.m_Woche;
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    ASSERT_TRUE(d.ChooseWeek(jahr.GetBeginn().GetTag()));
    const int erster = woche.m_Von.GetTag();
    EXPECT_EQ(woche.m_Von.GetWochentag(), 1);
    EXPECT_EQ(woche.m_Bis.GetTag(), erster + 6);
    EXPECT_FALSE(d.ShiftWeek(-1));  // before the first day
    EXPECT_TRUE(d.ShiftWeek(1));
    EXPECT_EQ(woche.m_Von.GetTag(), erster + 7);
    EXPECT_FALSE(d.ChooseWeek(erster + 9));  // a day of the same week
    EXPECT_TRUE(d.ChooseWeek(erster + 15));
    EXPECT_EQ(woche.m_Von.GetTag(), erster + 14);
    // choosing and shifting leave the program's current range alone
    EXPECT_FALSE(d.WeekIsCurrent());
    d.ChooseWeek(jahr.m_Ende.GetTag());
    EXPECT_FALSE(d.ShiftWeek(1));  // after the last day
    EXPECT_EQ(TotalDiagSchulwoche(woche).rfind("Schulwoche: ", 0), 0U);
    d.Reset();
    testenv::SetSchuljahr(0, 0);
}

}  // namespace

namespace {

// The total diagnosis through the optimiser's evaluation on a small school:
// one lesson in period 3 coupling 1a with Hugo and 1b with Maier. A time request of code 2
// ("not wanted") at that period costs its element's pass exactly twice the
// pass's request cost; every other rule sees code 2 as it sees no request. So each switch of the
// rating shows as an exact difference to the school without the request:
// only the examined class's pass (the focus filter), no teacher pass for a
// class (the teacher switch), only the teacher passes for a teacher
// (teacher option).
class TotalDiagBewertungTest : public SchulTest {
protected:
    static constexpr int kStunde = 3;
    static constexpr std::uint8_t kUngewuenscht = 2;

    void SetUp() override
    {
        SchulTest::SetUp();
        m_pDoc = std::make_unique<CHDoc>();
        m_pDoc->SetTitelGesetzt(true);
        testenv::SetSchuljahr(20230901, 20240731);
        TheDiagFenster().FitWeek();
        // The strongest weights: each request cost is large enough to tell.
        m_strGewichte = TheOptEinstellungen().m_strGewichte;
        TheOptEinstellungen().m_strGewichte.assign(CGewichtWerte::kGewichte, '5');
        const fixture::Schule& s = m_Schule;
        m_pUnt = &koppschule::NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}, {s.ma, {s.k1b}, s.maier}}, 1);
        ASSERT_TRUE(SetStunde(*m_pUnt, kStunde));
    }
    void TearDown() override
    {
        TheTotalDiag().Close();
        TheTotalDiag().m_cArt = 'K';
        m_pDoc.reset();
        TheOptEinstellungen().m_strGewichte = m_strGewichte;
        TheDiagFenster().Reset();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    // The points of each rated element.
    static std::map<const CStpEl*, int> Punkte(char art)
    {
        CTotalDiag& d = TheTotalDiag();
        d.m_cArt = art;
        d.Recompute();
        std::map<const CStpEl*, int> punkte;
        for (const CTotalDiagEintrag& e : d.Eintraege()) punkte[e.element] = e.punkte;
        return punkte;
    }

    std::unique_ptr<CHDoc> m_pDoc;
    CUnt* m_pUnt = nullptr;
    std::string m_strGewichte;
};

TEST_F(TotalDiagBewertungTest, EachElementCountsItsOwnPassOnly)
{
    const fixture::Schule& s = m_Schule;
    const std::map<const CStpEl*, int> klassen = Punkte('K');
    ASSERT_EQ(klassen.size(), 3U);  // 2a by its free periods
    const std::map<const CStpEl*, int> lehrer = Punkte('L');
    ASSERT_EQ(lehrer.size(), 2U);
    const int klassenKosten = 2 * (TheBewertung().Gewicht(1) / 4);
    const int lehrerKosten = 2 * (TheBewertung().Gewicht(22) / 4);
    const int untKosten = 2 * TheBewertung().Gewicht(18);
    ASSERT_GT(klassenKosten, 0);
    ASSERT_GT(lehrerKosten, 0);
    ASSERT_NE(klassenKosten, lehrerKosten);
    const auto plus = [](std::map<const CStpEl*, int> punkte, const CStpEl* element, int kosten) {
        punkte[element] += kosten;
        return punkte;
    };

    const struct {
        const char* fall;
        CStpEl* element;  // whose time request; null: the lesson's own
        char art;
        std::map<const CStpEl*, int> erwartet;
    } faelle[] = {
        // the class pass of 1b counts for 1b, not for 1a (focus filter)
        {"class 1b", s.k1b, 'K', plus(klassen, s.k1b, klassenKosten)},
        // the teacher pass counts for no class
        {"teacher for classes", s.hugo, 'K', klassen},
        // ... and for Hugo, not for Maier (focus filter)
        {"teacher", s.hugo, 'L', plus(lehrer, s.hugo, lehrerKosten)},
        // the lesson's own request counts for each of its classes
        {"lesson", nullptr, 'K', plus(plus(klassen, s.k1a, untKosten), s.k1b, untKosten)},
        // a teacher is rated by the teacher passes only: no class pass
        {"class 1a for the teacher", s.k1a, 'L', lehrer},
        // nor the lesson's own request
        {"lesson for the teacher", nullptr, 'L', lehrer},
    };
    for (const auto& fall : faelle) {
        CZeitwunschArray& wunsch = fall.element != nullptr ? fall.element->m_Zeitwunsch : m_pUnt->m_Zeitwunsch;
        wunsch.Set(kStunde, kUngewuenscht);
        EXPECT_EQ(Punkte(fall.art), fall.erwartet) << fall.fall;
        wunsch.Set(kStunde, 0);
    }
    // Unchanged again without the requests.
    EXPECT_EQ(Punkte('K'), klassen);
}

TEST_F(TotalDiagBewertungTest, TheTeacherSwitchTurnsTheTeacherPassesOffWithoutFocus)
{
    // The diagnosis's rating of a class filters by focus as well; on its own
    // the switch leaves out every teacher pass of an evaluation.
    Punkte('L');  // the evaluation prepared
    CBewertung& bewertung = TheBewertung();
    const int lehrerKosten = 2 * (bewertung.Gewicht(22) / 4);
    const auto wert = [&](bool lehrerAus, std::uint8_t wunsch) {
        m_Schule.hugo->m_Zeitwunsch.Set(kStunde, wunsch);
        bewertung.m_bLehrerAus = lehrerAus;
        bewertung.m_nStunde = kStunde;
        bewertung.SetUnt(*m_pUnt, CBewertung::kLeeren | CBewertung::kNurEigene);
        bewertung.m_bLehrerAus = false;
        m_Schule.hugo->m_Zeitwunsch.Set(kStunde, 0);
        return bewertung.Wert(kStunde);
    };
    EXPECT_EQ(wert(false, kUngewuenscht) - wert(false, 0), lehrerKosten);
    EXPECT_EQ(wert(true, kUngewuenscht), wert(true, 0));
}

}  // namespace
