#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/automeldungenrecorder.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "model/aktuelleperiode.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/untperioden.h"
#include "model/wal.h"
#include "model/untliste.h"
#include "periodenschule.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

using testenv::Datum;

class PeriodenVerwTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        m_Verw.DeleteAll();
    }
    void TearDown() override
    {
        m_Verw.DeleteAll();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    CPeriode& Periode(const std::string& name, int von, int bis, CPeriode* mutter = nullptr)
    {
        return periodenschule::Neu(m_Verw, name, von, bis, mutter);
    }

    // The whole school year as one period, taken over; then a second term.
    void Teilen()
    {
        Periode("S1", 20240902, 20250131);
        m_Verw.Uebernehmen(0);
        Periode("S2", 20250201, 20250630, m_Verw.GetPeriode(0));
        m_Verw.Uebernehmen(0);
    }

    std::vector<std::string> Namen() const
    {
        std::vector<std::string> namen;
        for (const auto& periode : m_Verw.m_apPerioden) namen.push_back(periode->m_strName);
        return namen;
    }

    CPeriodenVerw& m_Verw = ThePeriodenVerw();
};

TEST_F(PeriodenVerwTest, CheckPeriodenNumbersFindsMothersAndReportsAMissingStart)
{
    CPeriode& a = Periode("A", 20240902, 20241231);
    CPeriode& b = Periode("B", 0, 20250630, &a);
    m_Verw.m_pAktivePeriode = &b;
    m_Verw.CheckPerioden(1);
    EXPECT_EQ(b.m_nIndex, 1);
    EXPECT_EQ(b.m_nMutterIndex, 0);
    EXPECT_EQ(m_Verw.m_nAktivIndex, 1);
    EXPECT_EQ(GetPeriodenZahl(), 2);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    m_Verw.CheckPerioden(0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Stundenplanperiode ohne Beginndatum\nPeriode: B");
}

TEST_F(PeriodenVerwTest, DividingTheSchoolYearCreatesThePeriodDataAndGivingItUpRemovesThem)
{
    CUnt& unt = untlisteschule::Neu(1, {m_Schule.k1a}, {m_Schule.hugo});
    Teilen();
    EXPECT_EQ(GetPeriodenZahl(), 2);
    EXPECT_EQ(m_Verw.m_nDatensaetze, 2);
    EXPECT_EQ(m_Verw.m_pAktivePeriode, m_Verw.GetPeriode(0));
    ASSERT_NE(unt.m_pPerioden, nullptr);
    EXPECT_NE(unt.m_pPerioden->GetUnt(1), nullptr);
    ASSERT_EQ(m_Verw.m_apKlaGruppen.size(), 3U);
    const CElPerioden& gruppe = *m_Schule.k1a->m_pPerioden;
    EXPECT_EQ(gruppe.m_pListenElement, m_Schule.k1a);
    // Every element is in every period from the division on.
    EXPECT_NE(gruppe.GetEintrag(0), nullptr);
    EXPECT_NE(gruppe.GetEintrag(1), nullptr);
    EXPECT_FALSE(m_Schule.k1a->IsGeloescht());

    m_Verw.GetPeriode(1)->m_nFlags |= CPeriode::kGeloescht;
    m_Verw.Uebernehmen(0);
    EXPECT_EQ(Namen(), std::vector<std::string>{"S1"});
    EXPECT_EQ(GetPeriodenZahl(), 1);
    EXPECT_EQ(m_Verw.m_pAktivePeriode, nullptr);
    EXPECT_TRUE(m_Verw.m_apKlaGruppen.empty());
    EXPECT_TRUE(m_Verw.m_apUntPerioden.empty());
    EXPECT_EQ(m_Schule.k1a->m_pPerioden, nullptr);
    EXPECT_EQ(unt.m_pPerioden, nullptr);
    EXPECT_FALSE(unt.IsGeloescht());
    EXPECT_EQ(TheUntListe().GetCount(), 1);
}

TEST_F(PeriodenVerwTest, DeletingTheActivePeriodMakesTheFirstActiveAndDaughtersTakeTheGrandmother)
{
    Teilen();
    CPeriode* s1 = m_Verw.GetPeriode(0);
    CPeriode* s2 = m_Verw.GetPeriode(1);
    Periode("S3", 20250401, 20250630, s2);
    m_Verw.Uebernehmen(0);
    ASSERT_EQ(Namen(), (std::vector<std::string>{"S1", "S2", "S3"}));
    m_Verw.SetAktivePeriode(1);
    ASSERT_EQ(m_Verw.m_pAktivePeriode, s2);
    EXPECT_EQ(AktuellePeriode(), 1);

    s2->m_nFlags |= CPeriode::kGeloescht;
    m_Verw.Uebernehmen(0);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"S1", "S3"}));
    EXPECT_EQ(m_Verw.m_pAktivePeriode, s1);
    EXPECT_EQ(m_Verw.GetPeriode(1)->m_pMutter, s1);
    EXPECT_EQ(m_Verw.GetPeriode(1)->m_nMutterIndex, 0);
    EXPECT_EQ(m_Schule.k1a->m_pPerioden->m_aEintraege.size(), 2U);
}

TEST_F(PeriodenVerwTest, TwoAdjacentMarkedPeriodsAreBothDeleted)
{
    untlisteschule::Neu(1, {m_Schule.k1a});
    Teilen();
    Periode("S3", 20250301, 20250630, m_Verw.GetPeriode(0));
    Periode("S4", 20250501, 20250630, m_Verw.GetPeriode(0));
    m_Verw.Uebernehmen(0);
    ASSERT_EQ(GetPeriodenZahl(), 4);
    m_Verw.GetPeriode(1)->m_nFlags |= CPeriode::kGeloescht;
    m_Verw.GetPeriode(2)->m_nFlags |= CPeriode::kGeloescht;
    m_Verw.Uebernehmen(0);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"S1", "S4"}));
    EXPECT_EQ(m_Schule.hugo->m_pPerioden->m_aEintraege.size(), 2U);
    // The lesson keeps its copy of the remaining second period.
    EXPECT_EQ(TheUntListe().Kopien().size(), 1U);
}

TEST_F(PeriodenVerwTest, PeriodsAreOrderedByStartWithTheirDataExchangedAlong)
{
    Periode("T3", 20250401, 20250630);
    Periode("T1", 20240902, 20241231);
    Periode("T2", 20250101, 20250331);
    m_Verw.Uebernehmen(0);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"T1", "T2", "T3"}));
    // Each period's copy of a class carries the period's name.
    CElPerioden& gruppe = *m_Schule.k1b->m_pPerioden;
    ASSERT_EQ(gruppe.m_aEintraege.size(), 3U);

    // Entered out of order again, with data that tell the periods apart.
    std::swap(m_Verw.m_apPerioden[0], m_Verw.m_apPerioden[2]);
    for (std::size_t p = 0; p < 3; ++p) {
        auto kopie = CElListe::NewElement('K');
        kopie->m_strLangname = m_Verw.m_apPerioden[p]->m_strName;
        gruppe.SetKopie(std::move(kopie), static_cast<int>(p), 0);
    }
    m_Verw.SortPerioden();
    EXPECT_EQ(Namen(), (std::vector<std::string>{"T1", "T2", "T3"}));
    for (int p = 0; p < 3; ++p) {
        ASSERT_NE(gruppe.GetEintrag(p), nullptr);
        EXPECT_EQ(gruppe.GetEintrag(p)->m_strLangname, m_Verw.GetPeriode(p)->m_strName);
    }
    // An exchange forgets the active period.
    EXPECT_EQ(m_Verw.m_pAktivePeriode, nullptr);
}

TEST_F(PeriodenVerwTest, SwitchingTheActivePeriodLoadsItsCopies)
{
    Teilen();
    // Only period 2 gets another long name.
    m_Verw.SetAktivePeriode(1);
    m_Schule.maier->m_strLangname = "Maier im zweiten Halbjahr";
    m_Verw.SetAktivePeriode(0);
    EXPECT_EQ(m_Schule.maier->m_strLangname, "Eva Maier");
    EXPECT_EQ(m_Schule.maier->m_nPeriode, 0);
    m_Verw.SetAktivePeriode(1);
    EXPECT_EQ(m_Schule.maier->m_strLangname, "Maier im zweiten Halbjahr");

    // The active index, an index outside the list and a single period
    // change nothing.
    m_Verw.SetAktivePeriode(1);
    m_Verw.SetAktivePeriode(-1);
    m_Verw.SetAktivePeriode(2);
    EXPECT_EQ(m_Verw.m_nAktivIndex, 1);
}

TEST_F(PeriodenVerwTest, NotifyAenderungMarksTheActivePeriodOnlyWithSeveralPeriods)
{
    EXPECT_EQ(m_Verw.NotifyAenderung(CPeriodenVerw::kAktivGeaendert), nullptr);
    EXPECT_EQ(m_Verw.m_nNeuSync, 1);
    Teilen();
    m_Verw.m_nNeuSync = 0;
    CPeriode* aktiv = m_Verw.NotifyAenderung(CPeriodenVerw::kAktivGeaendert);
    ASSERT_EQ(aktiv, m_Verw.GetPeriode(0));
    EXPECT_NE(aktiv->m_nFlags & CPeriode::kGeaendert, 0);
    EXPECT_EQ(m_Verw.m_nNeuSync, 0);
}

TEST_F(PeriodenVerwTest, PeriodNamesAndTheElementsPeriodText)
{
    Periode("S1", 20240902, 20250131);
    EXPECT_EQ(m_Verw.GetPeriodenName(0, 1), "");
    m_Verw.m_apPerioden.clear();
    Teilen();
    EXPECT_EQ(m_Verw.GetPeriodenName(1, 1), "Periode: S2");
    EXPECT_EQ(m_Verw.GetPeriodenName(1, 0), "S2");
    EXPECT_EQ(m_Verw.GetPeriodenName(2, 1), "");
    EXPECT_EQ(m_Schule.k1a->GetPeriodText(3), "\nPeriode: S1");
}

TEST_F(PeriodenVerwTest, DescendantsFollowTheMotherLinksAndALoopIsCut)
{
    CPeriode& a = Periode("A", 20240902, 20241231);
    CPeriode& b = Periode("B", 20250101, 20250331, &a);
    CPeriode& c = Periode("C", 20250401, 20250630, &b);
    std::vector<CPeriode*> toechter;
    EXPECT_EQ(a.GetTochterPerioden(toechter), 2);
    EXPECT_EQ(toechter, (std::vector<CPeriode*>{&b, &c}));
    EXPECT_EQ(c.GetTochterPerioden(toechter), 0);
    EXPECT_TRUE(toechter.empty());

    // A loop through the first period: the walk ends and the loop is cut
    // where it closes.
    a.m_pMutter = &c;
    CPeriode fremd;
    EXPECT_FALSE(PeriodeStammtVon(&b, &fremd));
    EXPECT_EQ(b.m_pMutter, nullptr);
    EXPECT_TRUE(PeriodeStammtVon(&a, &b));
    EXPECT_FALSE(PeriodeStammtVon(&b, &a));
}

TEST_F(PeriodenVerwTest, DaysBelongToTheLastPeriodThatClaimsThem)
{
    Teilen();
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    EXPECT_EQ(sj.GetTagRecord(Datum(20250131).GetTag())->m_nPeriode, 0);
    EXPECT_EQ(sj.GetTagRecord(Datum(20250203).GetTag())->m_nPeriode, 1);
    const int tage1 = CountTageBits(m_Verw.GetPeriode(0)->m_Schultage);
    const int tage2 = CountTageBits(m_Verw.GetPeriode(1)->m_Schultage);
    EXPECT_GT(tage1, 0);
    EXPECT_GT(tage2, 0);
    CZeitbereich jahr;
    jahr.Recount();
    EXPECT_EQ(tage1 + tage2, jahr.m_nSchultage);
}

TEST_F(PeriodenVerwTest, TrueDaysSchoolDaysAndDayTestOfAPeriod)
{
    // B lies inside the later C and loses every day to it.
    CPeriode& a = Periode("A", 20240902, 20241231);
    CPeriode& b = Periode("B", 20250101, 20250131);
    CPeriode& c = Periode("C", 20250101, 20250630);
    const AutoMeldungenRecorder meldungen;
    m_Verw.UpdateTage(0);
    const auto tag = [](int ymd) { return Datum(ymd).GetTag(); };

    EXPECT_EQ(a.GetErsterTag(), tag(20240902));
    EXPECT_EQ(a.GetLetzterTag(), tag(20241231));
    EXPECT_EQ(c.GetErsterTag(), tag(20250101));
    EXPECT_EQ(c.GetLetzterTag(), tag(20250630));
    EXPECT_EQ(b.GetErsterTag(), tag(20250101));
    EXPECT_EQ(b.GetLetzterTag(), tag(20250101));
    EXPECT_EQ(b.GetSchultage(), 0);
    ASSERT_EQ(meldungen.eintraege.size(), 1U);
    EXPECT_EQ(meldungen.eintraege[0].nr, 10141);
    EXPECT_EQ(meldungen.eintraege[0].text, "Periode: B");

    EXPECT_EQ(a.GetSchultage(), CountTageBits(a.m_Schultage));
    CZeitbereich jahr;
    jahr.Recount();
    EXPECT_EQ(a.GetSchultage() + c.GetSchultage(), jahr.m_nSchultage);

    // The range is clamped to the school year; an empty range has no day.
    const struct {
        const CPeriode* periode;
        int von, bis;
        bool erwartet;
    } faelle[] = {
        {&a, 20240801, 20240902, true},   {&a, 20240801, 20240901, false}, {&a, 20250101, 20250102, false},
        {&c, 20241231, 20250101, true},   {&c, 20250630, 20250801, true},  {&b, 20240902, 20250630, false},
        {&a, 20240910, 20240909, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.periode->HatTag(tag(f.von), tag(f.bis)), f.erwartet) << f.periode->m_strName << " " << f.von;
    }
}

TEST_F(PeriodenVerwTest, SwitchingLoadsThePeriodsChoicesAndRestoresTheBusyFlag)
{
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    CUnt& kurs = untlisteschule::Neu(5, {m_Schule.k1a});
    anna->AddWahl(-1)->m_pKurs = &kurs;
    Teilen();
    ASSERT_NE(kurs.m_pPerioden, nullptr);
    CUnt* kurs2 = kurs.m_pPerioden->GetUnt(1);
    m_Verw.SetAktivePeriode(1);
    ASSERT_EQ(anna->m_apWahlen.size(), 1U);
    EXPECT_EQ(anna->m_apWahlen[0]->m_nPeriode, 1);
    EXPECT_EQ(anna->m_apWahlen[0]->m_pKurs, kurs2);

    // A choice made in the second period stays with it.
    anna->AddWahl(-1)->m_pKurs = kurs2;
    m_Verw.SetAktivePeriode(0);
    ASSERT_EQ(anna->m_apWahlen.size(), 1U);
    EXPECT_EQ(anna->m_apWahlen[0]->m_nPeriode, 0);
    m_Verw.SetAktivePeriode(1);
    EXPECT_EQ(anna->m_apWahlen.size(), 2U);

    // A switch with no period only sets and restores the busy flag.
    m_Verw.m_nBeschaeftigt = 5;
    EXPECT_EQ(m_Verw.Wechseln(nullptr, nullptr, 0), 5);
    EXPECT_EQ(m_Verw.m_nBeschaeftigt, 5);
    m_Verw.m_nBeschaeftigt = 0;
}

TEST_F(PeriodenVerwTest, TheDialogStartsWithTheWholeSchoolYearAndANewYearKeepsTheActivePeriod)
{
    m_Verw.EnsurePeriode();
    ASSERT_EQ(Namen(), (std::vector<std::string>{"Schuljahr"}));
    const CPeriode& jahr = *m_Verw.GetPeriode(0);
    EXPECT_EQ(jahr.m_strLangName, "Ganzes Schuljahr");
    EXPECT_EQ(jahr.m_Von.GetYmd(), 20240902);
    EXPECT_EQ(jahr.m_Bis.GetYmd(), 20250630);

    // A single period keeps its names and dates in a new school year.
    m_Verw.GetPeriode(0)->m_strName = "S1";
    m_Verw.GetPeriode(0)->m_Bis = Datum(20250131);
    m_Verw.AenderungAbschliessen();
    m_Verw.NeuesSchuljahr();
    EXPECT_EQ(Namen(), (std::vector<std::string>{"S1"}));
    EXPECT_EQ(m_Verw.GetPeriode(0)->m_Bis.GetYmd(), 20250131);

    // Three periods, the second active: only it stays, as the whole year.
    m_Verw.EnsurePeriode();
    Periode("S2", 20250201, 20250430, m_Verw.GetPeriode(0));
    Periode("S3", 20250501, 20250630, m_Verw.GetPeriode(0));
    m_Verw.AenderungAbschliessen();
    ASSERT_EQ(Namen(), (std::vector<std::string>{"S1", "S2", "S3"}));
    m_Verw.SetAktivePeriode(1);
    m_Schule.maier->m_strLangname = "Maier im Frühjahr";
    m_Verw.NeuesSchuljahr();
    ASSERT_EQ(Namen(), (std::vector<std::string>{"Schuljahr"}));
    EXPECT_EQ(m_Verw.GetPeriode(0)->m_strLangName, "Ganzes Schuljahr");
    EXPECT_EQ(m_Verw.GetPeriode(0)->m_Von.GetYmd(), 20240902);
    EXPECT_EQ(m_Verw.GetPeriode(0)->m_Bis.GetYmd(), 20250630);
    EXPECT_EQ(GetPeriodenZahl(), 1);
    EXPECT_EQ(m_Schule.maier->m_strLangname, "Maier im Frühjahr");
}

}  // namespace

namespace {

// ---- The switch's steps -------------------------------------------------------------

bool ImArray(const std::vector<CUnt*>& liste, const CUnt* unt) { return std::find(liste.begin(), liste.end(), unt) != liste.end(); }

TEST_F(PeriodenVerwTest, AChangeInASharedCopyStaysInItsPeriodAndANewNameHoldsInAll)
{
    Teilen();
    CElPerioden& gruppe = *m_Schule.maier->m_pPerioden;
    ASSERT_EQ(gruppe.GetEintrag(0), gruppe.GetEintrag(1));
    m_Verw.SetAktivePeriode(1);
    m_Schule.maier->m_strLangname = "Maier neu";
    m_Schule.maier->m_strName = "Mai";
    m_Verw.SetAktivePeriode(0);
    // Period 2 got a copy of its own; period 1 keeps the old value.
    ASSERT_NE(gruppe.GetEintrag(0), gruppe.GetEintrag(1));
    EXPECT_EQ(gruppe.GetEintrag(0)->m_strLangname, "Eva Maier");
    EXPECT_EQ(gruppe.GetEintrag(1)->m_strLangname, "Maier neu");
    // The short name is the same in both periods.
    EXPECT_EQ(m_Schule.maier->m_strName, "Mai");
    EXPECT_EQ(gruppe.GetEintrag(0)->m_strName, "Mai");
    EXPECT_EQ(gruppe.GetEintrag(1)->m_strName, "Mai");
}

TEST_F(PeriodenVerwTest, TwoGroupsOfOneNameAreMergedOrToldApart)
{
    CUnt& unt = untlisteschule::Neu(7, {m_Schule.k2a});
    Teilen();
    // 1b leaves period 1, 2a period 2.
    m_Schule.k1b->m_nFlags2 |= CElement::kGeloescht;
    m_Verw.SetAktivePeriode(1);
    ASSERT_FALSE(m_Schule.k1b->IsGeloescht());
    m_Schule.k2a->m_nFlags2 |= CElement::kGeloescht;
    m_Verw.SetAktivePeriode(0);
    ASSERT_TRUE(m_Schule.k1b->IsGeloescht());
    // In period 1, 2a is renamed 1b: one class 1b in both periods.
    m_Schule.k2a->m_strName = "1b";
    m_Verw.SetAktivePeriode(1);
    CElPerioden& k1b = *m_Schule.k1b->m_pPerioden;
    ASSERT_NE(k1b.GetEintrag(0), nullptr);
    EXPECT_FALSE(k1b.GetEintrag(0)->IsGeloescht());
    EXPECT_EQ(k1b.GetEintrag(0)->m_strName, "1b");
    EXPECT_EQ(m_Schule.k1b->m_strName, "1b");
    EXPECT_FALSE(m_Schule.k1b->IsGeloescht());
    // 2a has nothing left: deleted, told apart, and its lesson names 1b.
    EXPECT_TRUE(m_Schule.k2a->IsGeloescht());
    EXPECT_EQ(m_Schule.k2a->m_strName, "1bx");
    for (int p = 0; p < 2; ++p) {
        ASSERT_NE(unt.m_pPerioden->GetUnt(p), nullptr);
        EXPECT_EQ(unt.m_pPerioden->GetUnt(p)->m_apKla, std::vector<CKla*>{m_Schule.k1b}) << p;
    }
    m_Verw.SetAktivePeriode(0);
    EXPECT_FALSE(m_Schule.k1b->IsGeloescht());

    // Two live classes of one name: the later gets an "x".
    m_Schule.k1b->m_strName = "1a";
    m_Verw.SetAktivePeriode(1);
    EXPECT_EQ(m_Schule.k1a->m_strName, "1a");
    EXPECT_EQ(m_Schule.k1b->m_strName, "1ax");
    for (const auto& kopie : k1b.m_apKopien) EXPECT_EQ(kopie->m_strName, "1ax");
}

TEST_F(PeriodenVerwTest, NewElementsGetGroupsInTheActivePeriodOrAllWhenMarked)
{
    Teilen();
    m_Verw.SetAktivePeriode(1);
    auto* neu = static_cast<CLe*>(fixture::NeuesElement('L', "Neu"));
    auto* markiert = static_cast<CLe*>(fixture::NeuesElement('L', "Mark"));
    markiert->m_nStpFlags |= CStpEl::kPeriodeGeaendert;
    m_Verw.SetAktivePeriode(0);
    ASSERT_NE(neu->m_pPerioden, nullptr);
    EXPECT_EQ(neu->m_pPerioden->GetEintrag(0), nullptr);
    EXPECT_NE(neu->m_pPerioden->GetEintrag(1), nullptr);
    EXPECT_TRUE(neu->IsGeloescht());
    ASSERT_NE(markiert->m_pPerioden, nullptr);
    EXPECT_NE(markiert->m_pPerioden->GetEintrag(0), nullptr);
    EXPECT_FALSE(markiert->IsGeloescht());
    // The groups follow the list.
    const CElPeriodenGruppen& gruppen = m_Verw.m_apLeGruppen;
    ASSERT_EQ(gruppen.size(), static_cast<std::size_t>(Liste('L').GetSize()));
    for (int i = 0; i < Liste('L').GetSize(); ++i) EXPECT_EQ(gruppen[static_cast<std::size_t>(i)]->m_pListenElement, Liste('L').GetAt(i));

    // Made again in period 1 under its name, the teacher joins its group.
    auto* wieder = static_cast<CLe*>(fixture::NeuesElement('L', "Neu"));
    CUnt& unt = untlisteschule::Neu(8, {}, {wieder});
    m_Verw.SetAktivePeriode(1);
    EXPECT_EQ(wieder->m_pPerioden, nullptr);
    EXPECT_TRUE(wieder->IsGeloescht());
    EXPECT_NE(neu->m_pPerioden->GetEintrag(0), nullptr);
    EXPECT_EQ(unt.m_pPerioden->GetUnt(0)->m_apLe, std::vector<CLe*>{neu});
    m_Verw.SetAktivePeriode(0);
    EXPECT_FALSE(neu->IsGeloescht());
}

TEST_F(PeriodenVerwTest, LessonsOfOnePeriodLeaveTheListAndANumberInUseIsRaised)
{
    CUnt& beide = untlisteschule::Neu(5, {m_Schule.k1a}, {m_Schule.maier});
    Teilen();
    // A lesson of period 1 only, with the number of the other one.
    CUnt& erste = *TheUntListe().Add(std::make_unique<CUnt>());
    erste.m_nNummer = 5;
    erste.m_apKla = {m_Schule.k1a};
    erste.m_apLe = {m_Schule.maier};
    m_Verw.SetAktivePeriode(1);
    EXPECT_EQ(erste.m_nNummer, 6);
    ASSERT_NE(erste.m_pPerioden, nullptr);
    EXPECT_EQ(erste.m_pPerioden->m_nNummer, 6);
    EXPECT_EQ(erste.m_pPerioden->GetUnt(1), nullptr);
    // The list holds period 2's lessons only.
    ASSERT_EQ(TheUntListe().GetCount(), 1);
    EXPECT_EQ(TheUntListe().GetUnt(0), beide.m_pPerioden->GetUnt(1));
    EXPECT_EQ(TheDaten().m_pAktUnt, TheUntListe().GetUnt(0));
    // The elements' lesson lists hold the loaded lessons, their period
    // lists every table.
    EXPECT_TRUE(ImArray(m_Schule.maier->m_apUnterrichte, beide.m_pPerioden->GetUnt(1)));
    EXPECT_FALSE(ImArray(m_Schule.maier->m_apUnterrichte, &erste));
    EXPECT_NE(std::find(m_Schule.maier->m_apUntPerioden.begin(), m_Schule.maier->m_apUntPerioden.end(), erste.m_pPerioden),
              m_Schule.maier->m_apUntPerioden.end());
    m_Verw.SetAktivePeriode(0);
    EXPECT_EQ(TheUntListe().GetCount(), 2);
    EXPECT_GE(TheUntListe().IndexOf(&erste), 0);
}

TEST_F(PeriodenVerwTest, APeriodWithoutLessonsGetsTheDefaultLesson)
{
    CUnt& einzige = untlisteschule::Neu(3, {m_Schule.k1a});
    Teilen();
    // The lesson exists in period 1 only, as a file may give it.
    einzige.m_pPerioden->m_apKopien[1] = nullptr;
    m_Verw.SetAktivePeriode(1);
    ASSERT_EQ(TheUntListe().GetCount(), 1);
    CUnt* standard = TheUntListe().GetUnt(0);
    EXPECT_NE(standard, &einzige);
    EXPECT_EQ(standard->m_nStunden, 1);
    EXPECT_EQ(TheDaten().m_pAktUnt, standard);
    m_Verw.SetAktivePeriode(0);
    ASSERT_EQ(TheUntListe().GetCount(), 1);
    EXPECT_EQ(TheUntListe().GetUnt(0), &einzige);
}

TEST_F(PeriodenVerwTest, DividingReportsPeriodsOfOneNameAndKeepsPlaceholderGroupsValid)
{
    // The school has no rooms: a placeholder stands in the list.
    for (CElement* element : {static_cast<CElement*>(m_Schule.k1a), static_cast<CElement*>(m_Schule.hugo), static_cast<CElement*>(m_Schule.sp)}) {
        element->m_pRaum = nullptr;
    }
    for (const auto& kla : Liste('K').Elemente()) kla->m_pRaum = nullptr;
    for (const auto& le : Liste('L').Elemente()) le->m_pRaum = nullptr;
    for (const auto& fa : Liste('F').Elemente()) fa->m_pRaum = nullptr;
    Liste('R').DeleteAll();
    TheDaten().CreateDefaultElements();
    ASSERT_EQ(Liste('R').GetSize(), 1);

    testenv::Meldungen().Clear();
    Periode("S", 20240902, 20250131);
    m_Verw.Uebernehmen(0);
    Periode("S", 20250201, 20250630, m_Verw.GetPeriode(0));
    m_Verw.Uebernehmen(0);
    const auto& boxen = testenv::Meldungen().boxes;
    ASSERT_FALSE(boxen.empty());
    EXPECT_NE(boxen.front().text.find("Zwei Stundenplanperioden mit selbem Namen"), std::string::npos);
    EXPECT_NE(boxen.front().text.find("Periode: S, S"), std::string::npos);

    // Every group's element stands in its list; the placeholder is the
    // last and only room, so it stays.
    for (const char art : {'K', 'L', 'R'}) {
        for (const auto& gruppe : *m_Verw.GetGruppen(art)) {
            EXPECT_GE(Liste(art).IndexOf(gruppe->m_pListenElement), 0) << art;
        }
    }
    m_Verw.SetAktivePeriode(1);
    ASSERT_EQ(Liste('R').GetSize(), 1);
    EXPECT_FALSE(Liste('R').GetAt(0)->IsGeloescht());
}

}  // namespace
