#include <gtest/gtest.h>

#include <memory>

#include "base/periodenzahl.h"
#include "support/fixture.h"
#include "model/daten.h"
#include "model/lesezustand.h"
#include "model/neuaufbau.h"
#include "model/schuljahr.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "support/testenv.h"

namespace {

class NeuaufbauTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        m_pStudent = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    }
    void TearDown() override
    {
        TheUntListe().DeleteAll();
        TheUntListe().ClearAenderung(0xFF);
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    static CUnt* NeuerUnt(int nummer)
    {
        auto unt = std::make_unique<CUnt>();
        unt->m_nNummer = nummer;
        return TheUntListe().Add(std::move(unt));
    }

    // A choice of the student storing the lesson number, with one entry of
    // each entry list storing the numbers given.
    CWal& NeueWahl(int nummer, int eintrag, int unterEintrag)
    {
        auto wal = std::make_shared<CWal>();
        wal->m_nUntNummer = nummer;
        wal->m_aEintraege.push_back(CWalEintrag{});
        wal->m_aEintraege.back().m_nUntNummer = eintrag;
        wal->m_aUnterEintraege.push_back(CWalEintrag{});
        wal->m_aUnterEintraege.back().m_nUntNummer = unterEintrag;
        m_pStudent->m_apWahlen.push_back(wal);
        return *wal;
    }

    CStudent* m_pStudent = nullptr;
};

TEST_F(NeuaufbauTest, CourseChoicesFindTheirLessonsRenumberedWhileActive)
{
    CUnt* u7 = NeuerUnt(7);
    CUnt* u8 = NeuerUnt(8);
    CWal& wal = NeueWahl(3, 4, 7);
    CWal& ohne = NeueWahl(99, 0, 0);

    CLeseZustand& zustand = TheLeseZustand();
    zustand.m_bUmnummerieren = true;
    zustand.m_aAlteNummern = {3, 4, 3};
    zustand.m_aNeueNummern = {7, 8, 9};
    Liste('T').ResolveLessons();

    // The first match renumbers; the second entry list keeps its number.
    EXPECT_EQ(wal.m_nUntNummer, 7);
    EXPECT_EQ(wal.m_pKurs, u7);
    EXPECT_EQ(wal.m_aEintraege[0].m_nUntNummer, 8);
    EXPECT_EQ(wal.m_aEintraege[0].m_pKurs, u8);
    EXPECT_EQ(wal.m_aUnterEintraege[0].m_pKurs, u7);
    // A number no lesson has leaves the choice without lesson.
    EXPECT_EQ(ohne.m_pKurs, nullptr);
}

TEST_F(NeuaufbauTest, WithSeveralPeriodsChoicesKeepTheirLessonsUnlessRenumbering)
{
    CUnt* u3 = NeuerUnt(3);
    CUnt* u5 = NeuerUnt(5);
    CWal& wal = NeueWahl(5, 5, 5);
    wal.m_pKurs = u3;
    SetPeriodenZahl(2);
    Liste('T').ResolveLessons();
    EXPECT_EQ(wal.m_pKurs, u3);
    EXPECT_EQ(wal.m_aEintraege[0].m_pKurs, nullptr);

    TheLeseZustand().m_bUmnummerieren = true;
    Liste('T').ResolveLessons();
    EXPECT_EQ(wal.m_pKurs, u5);
    EXPECT_EQ(wal.m_aUnterEintraege[0].m_pKurs, u5);
}

TEST_F(NeuaufbauTest, ReferencesAreResolvedOnlyWhileThereAreNoLessons)
{
    m_Schule.k1b->m_strRaumName = "R102";
    RebuildAfterRead();
    EXPECT_EQ(m_Schule.k1b->m_pRaum, m_Schule.r102);

    m_Schule.k2a->m_strRaumName = "R102";
    NeuerUnt(1);
    RebuildAfterRead();
    EXPECT_EQ(m_Schule.k2a->m_pRaum, nullptr);
}

TEST_F(NeuaufbauTest, RebuildMarksTheListReadAndTheFirstRangeCurrent)
{
    CUnt* unt = NeuerUnt(1);
    CUntListe& liste = TheUntListe();
    liste.ClearAenderung(0xFF);
    CDaten& daten = TheDaten();
    daten.m_apPlanSaetze.push_back(std::make_unique<CUntPlanSatz>());
    unt->m_apPlanSaetze.push_back(daten.m_apPlanSaetze.back().get());
    TheLeseZustand().m_pUnt = unt;

    RebuildAfterRead();
    // The lesson read last loses its placements (ClearStunden marks the
    // placements prepared); the reader forgets it.
    EXPECT_TRUE(liste.HatAenderung(CUntListe::kStdVorbereitet));
    EXPECT_EQ(TheLeseZustand().m_pUnt, nullptr);
    EXPECT_TRUE(liste.HatAenderung(CUntListe::kGelesen));
    const CSchuljahr& schuljahr = TheSchuljahr();
    ASSERT_FALSE(schuljahr.m_apZeitbereiche.empty());
    EXPECT_EQ(schuljahr.m_pAktuellerBereich, schuljahr.m_apZeitbereiche.front().get());
    EXPECT_TRUE(daten.m_apPlanSaetze.empty());
    EXPECT_TRUE(unt->m_apPlanSaetze.empty());
}

}  // namespace
