// Forming and naming the lesson groups of a focus period from the days of
// the focus-period calendar.

#include <gtest/gtest.h>

#include <string>

#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "calendar/kalenderbereiche.h"
#include "calendar/perfinschwerpunkt.h"
#include "calendar/schwerpunktgruppen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gru.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class SchwerpunktGruppenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(20240902, 20250630);
        m_Kal.SetBereich(AktuellesSchuljahr().m_Beginn, AktuellesSchuljahr().m_Ende);
    }
    void TearDown() override
    {
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
    void Tage(int von, int bis, int index) { m_Kal.FokusTageSetzen(testenv::Datum(von), testenv::Datum(bis), index, false); }
    CElListe& Gruppen() { return *TheDaten().GetListe('G'); }
    bool Bilden() { return SchwerpunktGruppenBilden(m_Sp, m_Kal, Gruppen()); }

    CSchuljKalenderBereiche m_Kal;
    CPerFinSchwerpunkt m_Sp{1, 2};
};

TEST_F(SchwerpunktGruppenTest, ASliceWithoutDaysChangesNothing)
{
    Tage(20240930, 20241025, 0);
    const int vorher = Gruppen().GetSize();
    EXPECT_FALSE(Bilden());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Nicht allen Schwerpunkten wurde ein Zeitraum zugeordnet!");
    EXPECT_EQ(Gruppen().GetSize(), vorher);
    EXPECT_EQ(m_Sp.m_pGruppe, nullptr);
    EXPECT_TRUE(m_Sp.m_apZeitraeume.empty());
}

TEST_F(SchwerpunktGruppenTest, SlicesAndTheRestBecomeGroupsWithInterruptionsForTheGaps)
{
    // Slice A in two runs of four weeks, slice B in one.
    Tage(20240930, 20241025, 0);
    Tage(20250113, 20250207, 0);
    Tage(20241104, 20241129, 1);
    ASSERT_TRUE(Bilden());
    ASSERT_NE(m_Sp.m_pGruppe, nullptr);
    ASSERT_EQ(m_Sp.m_apZeitraeume.size(), 2U);
    const CGru& a = *m_Sp.m_apZeitraeume[0];
    EXPECT_EQ(a.m_Von.GetTag(), testenv::Datum(20240930).GetTag());
    EXPECT_EQ(a.m_Bis.GetTag(), testenv::Datum(20250207).GetTag());
    ASSERT_EQ(a.m_aUnterbrechungen.size(), 1U);
    EXPECT_EQ(a.m_aUnterbrechungen[0].m_Von.GetTag(), testenv::Datum(20241026).GetTag());
    EXPECT_EQ(a.m_aUnterbrechungen[0].m_Bis.GetTag(), testenv::Datum(20250112).GetTag());
    EXPECT_EQ(a.m_nDatumFlags, 0);
    const CGru& rest = *m_Sp.m_pGruppe;
    EXPECT_EQ(rest.m_Von.GetTag(), AktuellesSchuljahr().m_Beginn.GetTag());
    EXPECT_EQ(rest.m_Bis.GetTag(), AktuellesSchuljahr().m_Ende.GetTag());
    EXPECT_EQ(rest.m_aUnterbrechungen.size(), 3U);

    // Named after the focus period; the list holds them.
    EXPECT_EQ(SchwerpunktGruppenBenennen(m_Sp, Gruppen()), 0);
    EXPECT_EQ(rest.m_strName, "SP1_N");
    EXPECT_EQ(a.m_strName, "SP1_A");
    EXPECT_EQ(m_Sp.m_apZeitraeume[1]->m_strName, "SP1_B");
    EXPECT_EQ(Gruppen().FindByName("SP1_B", CElListe::kNameStill), m_Sp.m_apZeitraeume[1]);

    // Forming again overwrites the same groups; with every day in a slice
    // the focus group is deleted.
    CGru* alteA = m_Sp.m_apZeitraeume[0];
    CGru* alteRest = m_Sp.m_pGruppe;
    m_Kal.SetBereich(AktuellesSchuljahr().m_Beginn, AktuellesSchuljahr().m_Ende);
    Tage(20240902, 20250131, 0);
    Tage(20250201, 20250630, 1);
    ASSERT_TRUE(Bilden());
    EXPECT_EQ(m_Sp.m_apZeitraeume[0], alteA);
    EXPECT_TRUE(alteA->m_aUnterbrechungen.empty());
    EXPECT_EQ(m_Sp.m_pGruppe, nullptr);
    EXPECT_TRUE(alteRest->IsGeloescht());
}

TEST_F(SchwerpunktGruppenTest, TakenNamesGiveTheNextSuffix)
{
    fixture::NeuesElement('G', "SP1_A");
    Tage(20240930, 20241025, 0);
    Tage(20241104, 20241129, 1);
    ASSERT_TRUE(Bilden());
    EXPECT_EQ(SchwerpunktGruppenBenennen(m_Sp, Gruppen()), 1);
    EXPECT_EQ(m_Sp.m_pGruppe->m_strName, "SP11_N");
    EXPECT_EQ(m_Sp.m_apZeitraeume[1]->m_strName, "SP11_B");
    // Without the other group the plain names are free again.
    Gruppen().FindByName("SP1_A", CElListe::kNameStill)->SetGeloescht(true);
    for (CGru* gru : m_Sp.m_apZeitraeume) gru->m_strName.clear();
    m_Sp.m_pGruppe->m_strName.clear();
    EXPECT_EQ(SchwerpunktGruppenBenennen(m_Sp, Gruppen()), 0);
    EXPECT_EQ(m_Sp.m_apZeitraeume[0]->m_strName, "SP1_A");
    EXPECT_EQ(SchwerpunktGruppenName("SP2", 3, 2), "SP23_C");
}

}  // namespace
