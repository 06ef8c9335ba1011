#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/winstil.h"
#include "support/fixture.h"
#include "model/abt.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "model/fachtagzaehler.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untzeitwunschfrage.h"
#include "support/testenv.h"

namespace {

constexpr int kFrage = 10013;  // "Element gesperrt trotzdem speichern ?"

class TestFenster final : public IPlanFenster {
public:
    void NachObenHolen() override { ++oben; }
    int oben = 0;
};

class UntPruefenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Unt.m_nNummer = 12;
        m_Unt.m_apKla = {m_Schule.k1a};
        m_Unt.m_apLe = {m_Schule.hugo};
        m_Unt.m_apFa = {m_Schule.ma};
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        TheDaten().ClearAktElemente();
        TheDaten().m_apFachTagZaehler.clear();
        SchulTest::TearDown();
    }

    static const std::vector<MeldungBox>& Boxen() { return testenv::Meldungen().boxes; }

    CUnt m_Unt;
};

TEST_F(UntPruefenTest, MessageZeroRefusesABlockedSpanSilently)
{
    m_Schule.k1a->m_Zeitwunsch.Set(3, CZeitwunschArray::kGesperrt);
    EXPECT_TRUE(m_Unt.CheckZeitwuensche(2, 0, nullptr, 2));
    EXPECT_FALSE(m_Unt.CheckZeitwuensche(4, 0, nullptr, 2));
    EXPECT_TRUE(Boxen().empty());
}

TEST_F(UntPruefenTest, TheQuestionNamesTheFirstSlotOfTheSpan)
{
    m_Unt.m_Zeitwunsch.Set(3, CZeitwunschArray::kGesperrt);
    TestFenster fenster;
    EXPECT_FALSE(m_Unt.CheckZeitwuensche(1, kFrage, &fenster, 3));
    ASSERT_EQ(Boxen().size(), 1U);
    EXPECT_EQ(Boxen()[0].text, "\nUnterricht: 12 - Mo-1\nElement gesperrt trotzdem speichern ?");
    EXPECT_EQ(Boxen()[0].style, static_cast<unsigned>(MB_OKCANCEL));
    EXPECT_EQ(fenster.oben, 1);
}

TEST_F(UntPruefenTest, OkGoesOnToTheElementsAndCancelRefusesAtOnce)
{
    m_Unt.m_Zeitwunsch.Set(2, CZeitwunschArray::kGesperrt);
    m_Schule.k1a->m_Zeitwunsch.Set(2, CZeitwunschArray::kGesperrt);
    m_Schule.ma->m_Zeitwunsch.Set(2, CZeitwunschArray::kGesperrt);
    EXPECT_FALSE(m_Unt.CheckZeitwuensche(2, kFrage, nullptr, 1));
    ASSERT_EQ(Boxen().size(), 3U);
    EXPECT_EQ(Boxen()[1].text, "\nKlasse: 1a - Mo-2\nElement gesperrt trotzdem speichern ?");
    EXPECT_EQ(Boxen()[2].text, "\nFach: MA - Mo-2\nElement gesperrt trotzdem speichern ?");

    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_TRUE(m_Unt.CheckZeitwuensche(2, kFrage, nullptr, 1));
    EXPECT_EQ(Boxen().size(), 1U);
}

TEST_F(UntPruefenTest, TheElementCheckAsksForEachBlockedSlot)
{
    m_Schule.hugo->m_Zeitwunsch.Set(7, CZeitwunschArray::kGesperrt);
    m_Schule.hugo->m_Zeitwunsch.Set(8, CZeitwunschArray::kGesperrt);
    EXPECT_EQ(m_Schule.hugo->CheckZeitwunsch(7, kFrage, nullptr, 2), 0);
    ASSERT_EQ(Boxen().size(), 2U);
    EXPECT_EQ(Boxen()[1].text, Boxen()[0].text);  // both name slot 7
    EXPECT_EQ(CUnt::CheckElementZeitwuensche(6, 0, nullptr, m_Unt.m_apLe, 2), 1);
}

TEST_F(UntPruefenTest, OnlyLessonsOfTheCurrentDepartmentMayBeEdited)
{
    EXPECT_EQ(m_Unt.CheckAktAbt(CUnt::kAbtMeldung), 1);  // no current department

    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "OS"));
    SetAktAbteilung(abt);
    EXPECT_EQ(m_Unt.CheckAktAbt(CUnt::kAbtMeldung), 0);
    ASSERT_EQ(Boxen().size(), 1U);
    EXPECT_EQ(Boxen()[0].text, "Sie können nur Unterrcht der aktuellen Abteilung bearbeiten\nUnterricht: 12\nAbteilung: OS");

    m_Schule.k1a->m_pAbt = abt;
    EXPECT_EQ(m_Unt.CheckAktAbt(CUnt::kAbtMeldung), 1);

    CUnt ohneKlassen;
    testenv::Meldungen().Clear();
    EXPECT_EQ(ohneKlassen.CheckAktAbt(0), 0);
    EXPECT_TRUE(Boxen().empty());
}

TEST_F(UntPruefenTest, OnlyElementsOfTheCurrentDepartmentMayBeEdited)
{
    EXPECT_EQ(m_Schule.k1a->CheckAktAbt(1), 1);
    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "OS"));
    SetAktAbteilung(abt);
    EXPECT_EQ(m_Schule.k1a->CheckAktAbt(0), 0);
    EXPECT_TRUE(Boxen().empty());
    EXPECT_EQ(m_Schule.k1a->CheckAktAbt(1), 0);
    ASSERT_EQ(Boxen().size(), 1U);
    EXPECT_EQ(Boxen()[0].text, "Sie können nur Elemente der aktuellen Abteilung bearbeiten\nAbteilung: OS\nKlasse: 1a");
    m_Schule.k1a->m_pAbt = abt;
    EXPECT_EQ(m_Schule.k1a->CheckAktAbt(1), 1);
}

TEST_F(UntPruefenTest, MorningPeriodsFollowTheSmallestAfternoonMaximum)
{
    struct Fall {
        int stunden;
        int max1;
        int max2;
        int vormittag;
    };
    for (const Fall fall : {Fall{6, 4, 2, 4}, Fall{6, 99, 99, 0}, Fall{3, 4, 5, 0}, Fall{6, 0, 3, 6}}) {
        m_Unt.m_nStunden = static_cast<std::uint8_t>(fall.stunden);
        m_Schule.ma->m_nNachmittagMax = static_cast<std::uint8_t>(fall.max1);
        m_Schule.de->m_nNachmittagMax = static_cast<std::uint8_t>(fall.max2);
        m_Unt.m_apFa = {m_Schule.ma, m_Schule.de};
        m_Unt.BerechneVormittagsStunden();
        EXPECT_EQ(m_Unt.m_nVormittag, fall.vormittag) << fall.stunden << " " << fall.max1 << " " << fall.max2;
    }
}

TEST_F(UntPruefenTest, TheAfternoonMaximumIsReachedByTheCountedPeriods)
{
    m_Schule.ma->m_nNachmittagMax = 0;
    m_Schule.de->m_nNachmittagMax = 1;
    CFachTagZaehler de(m_Schule.k1a, m_Schule.de);
    m_Unt.m_apFachTagZaehler = {&de};
    EXPECT_FALSE(m_Unt.IsNachmittagsMaxErreicht());
    de.Add(5, 1, 0);  // an afternoon slot
    EXPECT_TRUE(m_Unt.IsNachmittagsMaxErreicht());

    CFachTagZaehler ma(m_Schule.k1a, m_Schule.ma);
    m_Unt.m_apFachTagZaehler = {&ma};
    EXPECT_TRUE(m_Unt.IsNachmittagsMaxErreicht());
}

TEST_F(UntPruefenTest, CountersForThePairsTheCouplingLinesJoin)
{
    // Classes 1a, 1b; subjects MA, DE; lines (MA: 1a) and (DE: 1a, 1b).
    m_Unt.m_apKla = {m_Schule.k1a, m_Schule.k1b};
    m_Unt.m_apFa = {m_Schule.ma, m_Schule.de};
    m_Unt.m_aKoppZeilen.resize(2);
    m_Unt.m_aKoppZeilen[0].m_nFaIndex = 1;
    m_Unt.m_aKoppZeilen[0].m_aKlaIndex = {1};
    m_Unt.m_aKoppZeilen[1].m_nFaIndex = 2;
    m_Unt.m_aKoppZeilen[1].m_aKlaIndex = {1, 2};
    m_Unt.BuildFachTagZaehler();
    ASSERT_EQ(m_Unt.m_apFachTagZaehler.size(), 3U);
    EXPECT_TRUE(m_Unt.HasFachTagZaehler(m_Schule.ma, m_Schule.k1a));
    EXPECT_TRUE(m_Unt.HasFachTagZaehler(m_Schule.de, m_Schule.k1a));
    EXPECT_TRUE(m_Unt.HasFachTagZaehler(m_Schule.de, m_Schule.k1b));
    EXPECT_FALSE(m_Unt.HasFachTagZaehler(m_Schule.ma, m_Schule.k1b));
    EXPECT_EQ(m_Unt.m_apFachTagZaehler[0], m_Schule.k1a->GetFachTagZaehler(m_Schule.ma));

    m_Unt.BuildFachTagZaehler();
    EXPECT_EQ(m_Unt.m_apFachTagZaehler.size(), 3U);
    EXPECT_EQ(TheDaten().m_apFachTagZaehler.size(), 3U);
}

TEST_F(UntPruefenTest, ALessonWithoutClassesCountsPerSubject)
{
    m_Unt.m_apKla.clear();
    m_Unt.m_apFa = {m_Schule.ma, m_Schule.de};
    m_Unt.BuildFachTagZaehler();
    m_Unt.BuildFachTagZaehler();
    ASSERT_EQ(m_Unt.m_apFachTagZaehler.size(), 2U);
    EXPECT_TRUE(m_Unt.HasFachTagZaehler(m_Schule.de, nullptr));
    EXPECT_EQ(TheDaten().m_apFachTagZaehler.size(), 2U);
}

TEST_F(UntPruefenTest, TheEditCheckRunsTheDepartmentChecksAlsoOutsideDatabaseMode)
{
    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "OS"));
    SetAktAbteilung(abt);
    struct CFall {
        CElement* element;
        int art;
        int flags;
        int ergebnis;
    };
    const CFall faelle[] = {
        {m_Schule.k1a, CDb::kAktionElement, CDb::kModusNeu, 0},
        {m_Schule.k1a, CDb::GetArtNr('K'), CDb::kModusNeu, 0},
        // Without flag bit 1 no department check; subjects have none.
        {m_Schule.k1a, CDb::kAktionElement, CDb::kModusAendern, 1},
        {m_Schule.ma, CDb::kAktionElement, CDb::kModusNeu, 1},
    };
    for (const CFall& fall : faelle) {
        testenv::Meldungen().Clear();
        EXPECT_EQ(CDbTabUser::CheckEdit(fall.element, fall.art, 0, fall.flags), fall.ergebnis) << fall.art << " " << fall.flags;
        EXPECT_EQ(Boxen().size(), fall.ergebnis == 0 ? 1U : 0U);
    }
    testenv::Meldungen().Clear();
    EXPECT_EQ(CDbTabUser::CheckEdit(m_Unt, CDb::kAktionUnt, 0, CDb::kModusNeu), 0);
    ASSERT_EQ(Boxen().size(), 1U);
    EXPECT_EQ(Boxen()[0].text, "Sie können nur Unterrcht der aktuellen Abteilung bearbeiten\nUnterricht: 12\nAbteilung: OS");
    EXPECT_EQ(CDbTabUser::CheckEdit(m_Unt, CDb::kAktionUnt, 0, CDb::kModusAendern), 1);
}

}  // namespace
