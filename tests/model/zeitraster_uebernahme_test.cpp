#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/stundenumnummerung.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "support/testenv.h"
#include "support/fixture.h"

namespace {

// The slot of day d, period p in a grid of n periods per day.
constexpr int SlotZeitraster(int d, int p, int n) { return (d - 1) * n + p; }

// Rebuilds the active grid with 5 days of `perioden` periods (the last two
// in the afternoon) and period 1 labelled `ersteNummer`.
void Raster(int perioden, int ersteNummer)
{
    CZeitraster& raster = TheZeitraster();
    raster.SetGrunddaten(5, perioden, 2, 0, ersteNummer, 0, 0);
    raster.CreateTage();
    for (int tag = 1; tag <= 5; ++tag) {
        raster.SetTagesbereich(tag, 1, perioden - 2, perioden - 1, perioden, 0, 0);
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();
}

class ZeitrasterUebernahmeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();  // 5 days of 6 periods
        m_pUnt = TheUntListe().NewUnt();
        m_pUnt->m_nStunden = 2;
        m_pUnt->m_aStd.resize(6);
        m_pUnt->m_aStd[0].m_nStunde = SlotZeitraster(2, 3, 6);
        m_pUnt->m_aStd[1].m_nStunde = SlotZeitraster(5, 6, 6);
        m_pUnt->m_aStd[2].m_nStunde = SlotZeitraster(1, 2, 6);  // beyond the weekly periods: stays
        m_pUnt->m_Zeitwunsch.Clear();
        m_pUnt->m_Zeitwunsch.Set(SlotZeitraster(1, 6, 6), 5);

        CKla& k1a = *m_Schule.k1a;
        k1a.m_Zeitwunsch.Clear();
        k1a.m_Zeitwunsch.Set(SlotZeitraster(2, 3, 6), 4);
        k1a.m_Zeitwunsch.Set(SlotZeitraster(5, 6, 6), 1);
        k1a.m_aSlots.Dimensionieren(30);
        k1a.m_aSlots[SlotZeitraster(2, 3, 6)].m_pUnt = m_pUnt;
        k1a.m_aSlots[SlotZeitraster(2, 3, 6)].m_nZustand = CStpElSlot::kFixiert;
        k1a.m_aSlots[SlotZeitraster(5, 6, 6)].m_pUnt = m_pUnt;
        k1a.m_aZeitrasterFlags.assign(31, 0);
        k1a.m_aZeitrasterFlags[SlotZeitraster(2, 5, 6)] = 1;  // an afternoon period counted as morning

        m_Schule.ma->m_Zeitwunsch.Clear();
        m_Schule.ma->m_Zeitwunsch.Set(SlotZeitraster(3, 1, 6), 6);
        m_Schule.ma->SetGeloescht(true);
        TheDaten().ApplyZeitraster(1);
    }
    void TearDown() override
    {
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
        TheDaten().ApplyZeitraster(1);
    }

    CUnt* m_pUnt = nullptr;
};

TEST_F(ZeitrasterUebernahmeTest, APeriodAddedToEveryDayKeepsEveryValueOnItsLabel)
{
    Raster(7, 1);
    TheDaten().ApplyZeitraster(0);

    ASSERT_EQ(TheZeitraster().GetStunden(), 35);
    EXPECT_EQ(TheStundenUmnummerung().Neu(SlotZeitraster(2, 3, 6)), SlotZeitraster(2, 3, 7));
    const CKla& k1a = *m_Schule.k1a;
    EXPECT_EQ(k1a.m_Zeitwunsch.GetSize(), 36);
    EXPECT_EQ(k1a.m_Zeitwunsch.Get(SlotZeitraster(2, 3, 7)), 4);
    EXPECT_EQ(k1a.m_Zeitwunsch.Get(SlotZeitraster(5, 6, 7)), 1);
    EXPECT_EQ(k1a.m_Zeitwunsch.Get(SlotZeitraster(2, 3, 6)), 0);
    ASSERT_EQ(k1a.m_aSlots.size(), 36U);
    EXPECT_EQ(k1a.m_aSlots[SlotZeitraster(2, 3, 7)].m_pUnt, m_pUnt);
    EXPECT_EQ(k1a.m_aSlots[SlotZeitraster(2, 3, 7)].m_nZustand, CStpElSlot::kFixiert);
    EXPECT_EQ(k1a.m_aSlots[SlotZeitraster(5, 6, 7)].m_pUnt, m_pUnt);
    EXPECT_EQ(k1a.m_aSlots[SlotZeitraster(2, 3, 6)].m_pUnt, nullptr);
    ASSERT_EQ(k1a.m_aZeitrasterFlags.size(), 36U);
    EXPECT_EQ(CKla::GetZeitrasterFlag(&k1a, SlotZeitraster(2, 5, 7)), 1);
    EXPECT_EQ(CKla::GetZeitrasterFlag(&k1a, SlotZeitraster(2, 6, 7)), 0);
    EXPECT_EQ(CKla::GetZeitrasterFlag(&k1a, SlotZeitraster(2, 1, 7)), 0);
    EXPECT_TRUE(m_Schule.k1b->m_aZeitrasterFlags.empty());  // a class without flags keeps none
    EXPECT_EQ(m_Schule.ma->m_Zeitwunsch.Get(SlotZeitraster(3, 1, 7)), 6);  // deleted elements too

    EXPECT_EQ(m_pUnt->m_aStd[0].m_nStunde, SlotZeitraster(2, 3, 7));
    EXPECT_EQ(m_pUnt->m_aStd[1].m_nStunde, SlotZeitraster(5, 6, 7));
    EXPECT_EQ(m_pUnt->m_aStd[2].m_nStunde, SlotZeitraster(1, 2, 6));
    EXPECT_EQ(m_pUnt->m_Zeitwunsch.Get(SlotZeitraster(1, 6, 7)), 5);

    EXPECT_FALSE(TheDaten().m_bZeitrasterWechsel);
    EXPECT_EQ(GetPlanVorbereitung(), 0);
}

TEST_F(ZeitrasterUebernahmeTest, ValuesOfARemovedLastPeriodAreDropped)
{
    Raster(5, 1);
    TheDaten().ApplyZeitraster(0);

    ASSERT_EQ(TheZeitraster().GetStunden(), 25);
    const CKla& k1a = *m_Schule.k1a;
    EXPECT_EQ(k1a.m_Zeitwunsch.Get(SlotZeitraster(2, 3, 5)), 4);
    for (int s = 1; s <= 25; ++s) {
        if (s != SlotZeitraster(2, 3, 5)) {
            EXPECT_EQ(k1a.m_Zeitwunsch.Get(s), 0) << s;
        }
    }
    ASSERT_EQ(k1a.m_aSlots.size(), 26U);
    EXPECT_EQ(k1a.m_aSlots[SlotZeitraster(2, 3, 5)].m_pUnt, m_pUnt);
    EXPECT_EQ(k1a.m_aSlots[25].m_pUnt, nullptr);
    EXPECT_EQ(m_pUnt->m_aStd[1].m_nStunde, 0);
    EXPECT_EQ(m_pUnt->m_Zeitwunsch.Get(SlotZeitraster(1, 5, 5)), 0);
}

TEST_F(ZeitrasterUebernahmeTest, TheLastSlotOfTheNewGridKeepsItsRecord)
{
    // Friday loses its first period: the old last slot stays the last.
    CZeitraster& raster = TheZeitraster();
    raster.SetGrunddaten(5, 6, 2, 0, 1, 0, 0);
    raster.CreateTage();
    for (int tag = 1; tag <= 5; ++tag) {
        raster.SetTagesbereich(tag, tag == 5 ? 2 : 1, 4, 5, 6, 0, 0);
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();
    TheDaten().ApplyZeitraster(0);

    ASSERT_EQ(TheZeitraster().GetStunden(), 29);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[29].m_pUnt, m_pUnt);
    EXPECT_EQ(m_Schule.k1a->m_Zeitwunsch.Get(29), 1);
    EXPECT_EQ(m_pUnt->m_aStd[1].m_nStunde, 29);
}

TEST_F(ZeitrasterUebernahmeTest, SlotsFollowTheirLabelNotTheirPeriod)
{
    // Period 1 is now labelled 0: the old label 3 is the new period 4.
    Raster(6, 0);
    TheDaten().ApplyZeitraster(0);
    EXPECT_EQ(m_Schule.k1a->m_Zeitwunsch.Get(SlotZeitraster(2, 4, 6)), 4);
    EXPECT_EQ(m_pUnt->m_aStd[0].m_nStunde, SlotZeitraster(2, 4, 6));
    // The old label 6 no longer exists.
    EXPECT_EQ(m_pUnt->m_aStd[1].m_nStunde, 0);
    EXPECT_EQ(TheStundenUmnummerung().Neu(SlotZeitraster(1, 6, 6)), 0);
}

TEST_F(ZeitrasterUebernahmeTest, TimesOfTheEditedGridAreTakenOver)
{
    CZeitraster& raster = TheZeitraster();
    // A slot ending before it starts counts 720 minutes more.
    raster.SetStundeZeiten(SlotZeitraster(1, 2, 6), 12, 30, 1, 15);
    // A period's end follows from its start and its length.
    raster.m_aStundenDefs[3].m_nMinuten = 50;
    TheDaten().ApplyZeitraster(0);

    const CZrStunde* stunde = TheZeitraster().GetStunde(SlotZeitraster(1, 2, 6));
    ASSERT_NE(stunde, nullptr);
    EXPECT_EQ(stunde->m_nMinuten, 45);
    EXPECT_EQ(stunde->m_strVon, "12.30");
    EXPECT_EQ(stunde->m_strBis, "1.15");
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(3);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->m_nBis - def->m_nVon, 50);
    EXPECT_EQ(TheZeitraster().GetStunden(), 30);
}

}  // namespace
