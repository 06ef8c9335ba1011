// The period distribution of the year-period planning: element costs, the
// tie rule of the phases, whole distributions of small plans, the question
// on lessons without total, the optimisation command's order, the course-
// choice checks and the course balancing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfindiagitem.h"
#include "calendar/perfinhaken.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/fixture.h"
#include "support/nachfragefake.h"
#include "support/untlisteschule.h"

namespace {

std::vector<int> VerteilteStunden(const CPerFinZeile& zeile)
{
    std::vector<int> stunden;
    for (const CPerFinEintrag& eintrag : zeile.m_aEintraege) stunden.push_back(eintrag.m_nStunden);
    return stunden;
}

class PerFinVerteilungTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        ThePerFin(0).Reset();
        m_Jahr.m_nPerioden = 3;
    }
    void TearDown() override
    {
        ThePerFin(0).Reset();
        SchulTest::TearDown();
    }

    // A row without lesson of the total.
    CPerFinZeile& Zeile(int nummer, int gesamt, char gruppe = ' ')
    {
        CPerFinZeile& zeile = m_Jahr.NeueZeile();
        zeile.m_nUntNr = nummer;
        zeile.m_nGesamt = gesamt;
        zeile.m_nRest = gesamt;
        zeile.m_cGruppe = gruppe;
        return zeile;
    }
    // The phase the next run starts with.
    void NaechstePhase(int phase) { m_Jahr.m_nPhase = (phase + 3) % 4; }

    CFensterPerFin& m_Jahr = ThePerFin(0);
};

}  // namespace

TEST_F(PerFinVerteilungTest, ElementCostWeighsTheLoadAboveTheAverageByKind)
{
    CPerFinElement& hugo = m_Jahr.LastElement(m_Schule.hugo);
    hugo.m_aStunden = {4, 4, 0};
    hugo.m_nGesamt = 8;
    EXPECT_EQ(m_Jahr.ElementKosten(hugo, 2, 2), -8);
    EXPECT_EQ(m_Jahr.ElementKosten(hugo, 0, 2), 24);
    CPerFinElement& klasse = m_Jahr.LastElement(m_Schule.k1a);
    klasse.m_aStunden = {4, 4, 0};
    klasse.m_nGesamt = 8;
    EXPECT_EQ(m_Jahr.ElementKosten(klasse, 0, 2), 60);
    for (const auto& [gewicht, faktor] : {std::pair{4, 8}, std::pair{3, 4}, std::pair{2, 2}, std::pair{0, 2}}) {
        m_Schule.r101->m_nGewicht = static_cast<std::uint8_t>(gewicht);
        CPerFinElement& raum = m_Jahr.LastElement(m_Schule.r101);
        raum.m_aStunden = {1, 0, 0};
        raum.m_nGesamt = 1;
        EXPECT_EQ(m_Jahr.ElementKosten(raum, 0, 2), 2 * faktor) << gewicht;  // average (1 + 1 + 2) div 3 = 1
    }
    EXPECT_EQ(&m_Jahr.LastElement(m_Schule.hugo), &hugo);
}

TEST_F(PerFinVerteilungTest, TiesKeepTheEarlierPeriodUnlessThePhaseIsThree)
{
    // Phase 0, 1, 2: the first tie keeps the earlier period (in phase 2
    // the second tie, counter 4, takes the later); phase 3: the first tie
    // (counter 4) goes to the later one, the next (counter 5, back to 0)
    // too.
    for (const auto& [phase, periode] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 2}}) {
        m_Jahr.Reset();
        m_Jahr.m_nPerioden = 3;
        Zeile(1, 1);
        NaechstePhase(phase);
        m_Jahr.Verteilen();
        EXPECT_EQ(m_Jahr.m_nPhase, phase);
        std::vector<int> erwartet(3, 0);
        erwartet[static_cast<std::size_t>(periode)] = 1;
        EXPECT_EQ(VerteilteStunden(*m_Jahr.Zeilen()[0]), erwartet) << "phase " << phase;
        EXPECT_EQ(m_Jahr.Zeilen()[0]->m_nMin, 0);  // the run's limits are undone
        EXPECT_EQ(m_Jahr.Zeilen()[0]->m_nMax, 0);
    }
}

TEST_F(PerFinVerteilungTest, LessonsOfOneClassAreSpreadEvenly)
{
    untlisteschule::Neu(1, {m_Schule.k1a}, {m_Schule.hugo});
    untlisteschule::Neu(2, {m_Schule.k1a}, {m_Schule.maier});
    untlisteschule::Neu(3, {m_Schule.k1a}, {m_Schule.maier});
    m_Jahr.Aufbau();
    for (const auto& zeile : m_Jahr.Zeilen()) zeile->m_nGesamt = 4;
    m_Jahr.Zeilen()[0]->m_aEintraege[0] = {CPerFinEintrag::kFixiert, 2};  // fixed hours count in the load
    NaechstePhase(0);
    m_Jahr.Verteilen();
    std::vector<int> klasse(3, 0);
    for (const auto& zeile : m_Jahr.Zeilen()) {
        const std::vector<int> stunden = VerteilteStunden(*zeile);
        EXPECT_EQ(std::accumulate(stunden.begin(), stunden.end(), 0), 4);
        EXPECT_EQ(zeile->m_nRest, 0);
        for (std::size_t i = 0; i < 3; ++i) klasse[i] += stunden[i];
    }
    EXPECT_EQ(klasse, (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(m_Jahr.Zeilen()[0]->GetStunden(0), 2);
    EXPECT_TRUE(m_Jahr.LastElemente().empty());  // the load rows are freed
}

TEST_F(PerFinVerteilungTest, BlockSizesRowsWithoutEligiblePeriodAndRowsOwnLimits)
{
    // Block sizes {2}, total 3: no decomposition, so 1 hour first, then 2.
    CPerFinZeile& block = Zeile(1, 3);
    block.InsertBlock(2);
    // Every period blocked: all hours go into the first period.
    CPerFinZeile& gesperrt = Zeile(2, 4);
    for (CPerFinEintrag& eintrag : gesperrt.m_aEintraege) eintrag.m_nFlags = CPerFinEintrag::kGesperrt;
    // A row with its own maximum keeps its corrected limits.
    CPerFinZeile& grenzen = Zeile(3, 3);
    grenzen.m_nMax = 9;
    NaechstePhase(0);
    m_Jahr.Verteilen();

    std::vector<int> stunden = VerteilteStunden(block);
    std::sort(stunden.begin(), stunden.end());
    EXPECT_EQ(stunden, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(VerteilteStunden(gesperrt), (std::vector<int>{4, 0, 0}));
    EXPECT_EQ(gesperrt.m_nRest, 0);
    EXPECT_EQ(grenzen.m_nMin, 1);
    EXPECT_EQ(grenzen.m_nMax, 3);
    EXPECT_EQ(VerteilteStunden(grenzen), (std::vector<int>{1, 0, 2}));  // neighbouring hours cost
}

TEST_F(PerFinVerteilungTest, GroupMemberBelowItsMinimumChoosesItsOwnPeriodAndTheNextFollows)
{
    m_Jahr.m_nPerioden = 4;
    CPerFinZeile& erste = Zeile(1, 5, 'A');
    CPerFinZeile& partner = Zeile(2, 3, 'A');
    partner.m_nMin = 2;
    partner.m_nMax = 2;
    partner.m_nFlags = CPerFinZeile::kAufeinander;
    partner.m_aEintraege[0] = {CPerFinEintrag::kFixiert, 2};
    CPerFinZeile& dritte = Zeile(3, 1, 'A');
    NaechstePhase(0);
    m_Jahr.Verteilen();
    EXPECT_GE(erste.GetStunden(0), 1);  // the first placement of the group
    EXPECT_EQ(VerteilteStunden(partner), (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(VerteilteStunden(dritte), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(PerFinVerteilungTest, LessonsWithoutTotalAreNamedAndNoStopsTheRun)
{
    CNachfrageFake fake;
    Zeile(5, 0);
    CPerFinZeile& zeile = Zeile(6, 3);
    zeile.m_aEintraege[1] = {CPerFinEintrag::kFixiert, 1};

    fake.antwort = kNachfrageNein;
    NaechstePhase(0);
    m_Jahr.Verteilen();
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_NE(fake.fragen[0].text.find("Wochenstunden gesamt"), std::string::npos);
    EXPECT_NE(fake.fragen[0].text.find("Unterricht: 5\n\n"), std::string::npos);
    EXPECT_EQ(VerteilteStunden(zeile), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(zeile.m_nMax, 0);

    fake.antwort = kNachfrageOk;
    m_Jahr.Verteilen();
    EXPECT_EQ(zeile.m_nRest, 0);
    EXPECT_EQ(VerteilteStunden(*m_Jahr.Zeilen()[0]), (std::vector<int>{0, 0, 0}));
}

TEST_F(PerFinVerteilungTest, OptimisationCommandShowsTheSheetFirstAndNeverRunsWithPeriods)
{
    Zeile(1, 3);
    int gezeigt = 0;
    bool ok = false;
    SetPerFinEinstellungenDlg([&](CFensterPerFin&) {
        ++gezeigt;
        return ok;
    });
    m_Jahr.Optimieren();  // cancelled sheet: nothing happens
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(m_Jahr.Zeilen()[0]->m_nRest, 3);

    SetPeriodenZahl(2);
    ok = true;
    m_Jahr.Optimieren();  // the periods exist already
    EXPECT_EQ(gezeigt, 1);
    SetPeriodenZahl(1);

    int ansicht = 0;
    SetPerFinAnsicht([&](CFensterPerFin&) { ++ansicht; });
    m_Jahr.Optimieren();
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(m_Jahr.Zeilen()[0]->m_nRest, 0);
    EXPECT_EQ(ansicht, 1);
}

namespace {

class PerFinKurswahlTest : public PerFinVerteilungTest {
protected:
    // A course lesson of the subject for class 1a with a student list.
    CUnt& Kurs(int nummer, CFa* fach, int minimum = 0)
    {
        CUnt& unt = untlisteschule::Neu(nummer, {m_Schule.k1a}, {}, {fach});
        unt.m_aKlaZeichen = {' '};
        CKoppZeile zeile;
        zeile.m_nFaIndex = 1;
        zeile.m_aKlaIndex = {1};
        unt.m_aKoppZeilen.push_back(zeile);
        unt.m_pSchueler = std::make_unique<CUntSchueler>();
        unt.m_pSchueler->m_nMinimum = static_cast<std::int16_t>(minimum);
        return unt;
    }
    CStudent& Student(const std::string& name)
    {
        auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', name));
        student->m_pKlasse = m_Schule.k1a;
        return *student;
    }
    static CWal& Wahl(CStudent& student, std::initializer_list<CUnt*> alternativen, CFa* fach)
    {
        CWal& wal = *student.AddWahl(-1);
        wal.m_pFa = fach;
        for (CUnt* unt : alternativen) {
            CWalEintrag eintrag;
            eintrag.m_pKurs = unt;
            eintrag.m_pFa = fach;
            eintrag.m_nUntNummer = unt->m_nNummer;
            wal.m_aEintraege.push_back(eintrag);
        }
        return wal;
    }
    std::vector<const CPerFinDiagItem*> OffeneListe() const
    {
        std::vector<const CPerFinDiagItem*> eintraege;
        if (m_pListe == nullptr) return eintraege;
        for (std::size_t i = 0; i < m_pListe->size(); ++i) eintraege.push_back(static_cast<const CPerFinDiagItem*>(m_pListe->At(i)));
        return eintraege;
    }
    void SetUp() override
    {
        PerFinVerteilungTest::SetUp();
        SetPerFinDiagOeffner([this](std::unique_ptr<CDiagItemList>& liste) { m_pListe = std::move(liste); });
    }

    std::unique_ptr<CDiagItemList> m_pListe;
};

}  // namespace

TEST_F(PerFinKurswahlTest, ChoicesWithoutAlternativeAreListedAndSetAsideOnYes)
{
    CNachfrageFake fake;
    CUnt& ignoriert = Kurs(1, m_Schule.de);
    ignoriert.m_nFlags |= CUnt::kIgnoriert;
    CUnt& geloescht = Kurs(2, m_Schule.ma);
    untlisteschule::Loeschen(geloescht);
    CUnt& sport = Kurs(3, m_Schule.sp);
    CStudent& anna = Student("Anna");
    CWal& nurIgnoriert = Wahl(anna, {&ignoriert}, m_Schule.de);
    CWal& leer = Wahl(anna, {}, m_Schule.de);
    CStudent& bert = Student("Bert");
    CWal& erste = Wahl(bert, {&geloescht}, m_Schule.ma);
    CWal& zweite = Wahl(bert, {&geloescht, &ignoriert}, m_Schule.ma);
    CWal& gut = Wahl(bert, {&sport}, m_Schule.sp);

    fake.antwort = kNachfrageNein;
    EXPECT_EQ(m_Jahr.KurswahlenPruefenOpt(), 0);
    EXPECT_NE(nurIgnoriert.m_nFlags & CWal::kBeiseite, 0);  // set aside silently, and it stays
    EXPECT_NE(leer.m_nFlags & CWal::kBeiseite, 0);
    EXPECT_EQ(erste.m_nFlags & CWal::kBeiseite, 0);
    const std::vector<const CPerFinDiagItem*> liste = OffeneListe();
    ASSERT_EQ(liste.size(), 2U);
    EXPECT_EQ(liste[0]->m_pStudent, &bert);
    EXPECT_EQ(liste[0]->m_pWal, &erste);
    EXPECT_EQ(liste[1]->m_pWal, &zweite);
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_EQ(fake.fragen[0].text, "In mehreren Kurswahlen konnte keiner der Alternativkurse zugeordnet werden. "
                                   "Sollen diese Kurswahlen ignoriert und die Optimierung fortgesetzt werden?");

    fake.antwort = kNachfrageOk;
    EXPECT_EQ(m_Jahr.KurswahlenPruefenOpt(), 1);
    EXPECT_NE(erste.m_nFlags & CWal::kBeiseite, 0);
    EXPECT_NE(zweite.m_nFlags & CWal::kBeiseite, 0);
    EXPECT_EQ(gut.m_nFlags & CWal::kBeiseite, 0);
    EXPECT_EQ(gut.m_pKurs, &sport);  // moved to its only course

    m_Jahr.m_nKurswahlenIgnorieren = 1;
    fake.fragen.clear();
    EXPECT_EQ(m_Jahr.KurswahlenPruefenOpt(), 1);
    EXPECT_TRUE(fake.fragen.empty());
}

TEST_F(PerFinKurswahlTest, ChoiceMovesToTheCourseLackingMostStudentsUnlessItsCourseIsAnAlternative)
{
    CUnt& a = Kurs(1, m_Schule.de, 1);
    CUnt& b = Kurs(2, m_Schule.de, 3);
    CUnt& c = Kurs(3, m_Schule.de, 2);
    CUnt& alt = Kurs(4, m_Schule.de);
    CStudent& anna = Student("Anna");
    CWal& bleibt = Wahl(anna, {&a, &b}, m_Schule.de);
    ASSERT_TRUE(LinkKurs(bleibt, &a, m_Schule.de, anna));
    CStudent& bert = Student("Bert");
    CWal& wechselt = Wahl(bert, {&a, &b, &c}, m_Schule.de);
    ASSERT_TRUE(LinkKurs(wechselt, &alt, m_Schule.de, bert));
    CStudent& cora = Student("Cora");
    CWal& ohneKurs = Wahl(cora, {&alt}, m_Schule.ma);  // no course of that subject: stays
    ASSERT_TRUE(LinkKurs(ohneKurs, &a, m_Schule.de, cora));

    // A course the student cannot take: the choice keeps its old course.
    CUnt& fremd = untlisteschule::Neu(5, {m_Schule.k2a}, {}, {m_Schule.de});
    fremd.m_pSchueler = std::make_unique<CUntSchueler>();
    fremd.m_pSchueler->m_nMinimum = 9;
    CStudent& dora = Student("Dora");
    CWal& abgelehnt = Wahl(dora, {&fremd}, m_Schule.de);
    ASSERT_TRUE(LinkKurs(abgelehnt, &alt, m_Schule.de, dora));

    EXPECT_EQ(m_Jahr.KurswahlenPruefenOpt(), 1);
    EXPECT_EQ(abgelehnt.m_pKurs, &alt);
    EXPECT_EQ(std::count(alt.m_pSchueler->m_apStudenten.begin(), alt.m_pSchueler->m_apStudenten.end(), &dora), 1);
    EXPECT_EQ(bleibt.m_pKurs, &a);
    EXPECT_EQ(wechselt.m_pKurs, &b);
    ASSERT_TRUE(b.m_pSchueler != nullptr);
    EXPECT_EQ(b.m_pSchueler->m_apStudenten, std::vector<CStudent*>{&bert});
    EXPECT_EQ(ohneKurs.m_pKurs, &a);
}

TEST_F(PerFinKurswahlTest, BeforeFormingPeriodsChoicesWithoutCourseAreListedAndSpreadCoursesBind)
{
    CNachfrageFake fake;
    CUnt& a = Kurs(1, m_Schule.de);
    CUnt& b = Kurs(2, m_Schule.de);
    CUnt& c = Kurs(3, m_Schule.de);
    CStudent& anna = Student("Anna");
    CWal& gebunden = Wahl(anna, {&a, &b}, m_Schule.de);
    ASSERT_TRUE(LinkKurs(gebunden, &a, m_Schule.de, anna));
    CWal& frei = Wahl(anna, {&c, &b}, m_Schule.de);
    ASSERT_TRUE(LinkKurs(frei, &c, m_Schule.de, anna));
    CWal& ohne = Wahl(anna, {&b}, m_Schule.de);
    m_Jahr.Aufbau();
    m_Jahr.FindZeile(a)->m_aEintraege[0].m_nStunden = 2;  // a in periods 1 and 2
    m_Jahr.FindZeile(a)->m_aEintraege[1].m_nStunden = 2;
    m_Jahr.FindZeile(b)->m_aEintraege[0].m_nStunden = 2;
    m_Jahr.FindZeile(c)->m_aEintraege[0].m_nStunden = 3;  // c and b in the same period

    fake.antwort = kNachfrageOk;
    EXPECT_EQ(m_Jahr.KurswahlenPruefenPerioden(), 1);
    ASSERT_EQ(OffeneListe().size(), 1U);
    EXPECT_EQ(OffeneListe()[0]->m_pWal, &ohne);
    EXPECT_EQ(fake.fragen[0].text, "In mehreren Kurswahlen ist kein Kurs zugeordnet. "
                                   "Sollen diese Kurswahlen ignoriert und die Perioden trotzdem gebildet werden?");
    EXPECT_NE(ohne.m_nFlags & CWal::kBeiseite, 0);
    EXPECT_NE(gebunden.m_nFlags & CWal::kNurKurs, 0);
    EXPECT_EQ(frei.m_nFlags & CWal::kNurKurs, 0);
}

TEST_F(PerFinKurswahlTest, BalancingMovesAStudentToTheCourseThatEvensItsLoad)
{
    m_Jahr.m_nPerioden = 2;
    CUnt& a = Kurs(1, m_Schule.de);
    CUnt& b = Kurs(2, m_Schule.de);
    CUnt& sport = Kurs(3, m_Schule.sp);
    CStudent& anna = Student("Anna");
    CWal& wal = Wahl(anna, {&a, &b}, m_Schule.de);
    ASSERT_TRUE(LinkKurs(wal, &a, m_Schule.de, anna));
    CWal& pflicht = Wahl(anna, {&sport}, m_Schule.sp);
    ASSERT_TRUE(LinkKurs(pflicht, &sport, m_Schule.sp, anna));
    m_Jahr.Aufbau();
    m_Jahr.FindZeile(a)->m_aEintraege[0].m_nStunden = 2;
    m_Jahr.FindZeile(b)->m_aEintraege[1].m_nStunden = 2;
    m_Jahr.FindZeile(sport)->m_aEintraege[0].m_nStunden = 2;

    m_Jahr.KurswahlenAusgleichen();
    EXPECT_EQ(wal.m_pKurs, &b);
    EXPECT_EQ(pflicht.m_pKurs, &sport);
    ASSERT_TRUE(a.m_pSchueler != nullptr);
    EXPECT_TRUE(a.m_pSchueler->m_apStudenten.empty());
}

TEST_F(PerFinKurswahlTest, OptimisationStopsWhenTheCourseChoiceQuestionIsDeclined)
{
    CNachfrageFake fake;
    CUnt& geloescht = Kurs(1, m_Schule.de);
    untlisteschule::Loeschen(geloescht);
    CStudent& anna = Student("Anna");
    CWal& wal = Wahl(anna, {&geloescht}, m_Schule.de);
    CPerFinZeile& zeile = Zeile(2, 3);

    fake.antwort = kNachfrageNein;
    m_Jahr.Optimieren();
    EXPECT_EQ(zeile.m_nRest, 3);
    ASSERT_EQ(fake.fragen.size(), 1U);

    fake.antwort = kNachfrageOk;
    m_Jahr.Optimieren();
    EXPECT_EQ(zeile.m_nRest, 0);
    EXPECT_NE(wal.m_nFlags & CWal::kBeiseite, 0);

    // Course choices ignored: no question at all.
    m_Jahr.m_nKurswahlenIgnorieren = 1;
    wal.m_nFlags = 0;
    fake.fragen.clear();
    m_Jahr.Optimieren();
    EXPECT_TRUE(fake.fragen.empty());
}
