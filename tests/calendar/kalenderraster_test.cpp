// The school-year calendar grid layout and the lesson group loaded into the
// calendar's working copy and taken over again.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/datum.h"
#include "base/kalender.h"
#include "calendar/kalenderbereiche.h"
#include "calendar/kalendergruppe.h"
#include "calendar/kalenderraster.h"
#include "model/gru.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

TEST(KalenderRasterTest, MonthRowsAndWeekdayAlignedColumns)
{
    CSchuljKalRaster raster;
    raster.SetBereich(testenv::Datum(20260801), testenv::Datum(20270731));
    EXPECT_EQ(raster.Monate(), 11);
    EXPECT_EQ(raster.Zeilen(), 13);

    int breiteste = 0;
    for (int zeile = 1; zeile <= 12; ++zeile) {
        int jahr = 0;
        int monat = 0;
        raster.MonatVonZeile(zeile, jahr, monat);
        const CDatum erster = CDatum::FromTag(TagAusTeilen(jahr, monat, 1));
        const CDatum letzter = CDatum::FromTag(TagAusTeilen(jahr, monat, MonatsLaenge(monat, jahr)));
        EXPECT_EQ(raster.ZeileVonDatum(erster), zeile);
        EXPECT_EQ(CSchuljKalRaster::SpalteVonDatum(erster), 2 + erster.GetWochentag() - 1);
        breiteste = std::max(breiteste, CSchuljKalRaster::SpalteVonDatum(letzter));
        // Round trip over every column of the row.
        int tage = 0;
        for (int spalte = 2; spalte < 44; ++spalte) {
            const CDatum d = raster.DatumVonZelle(zeile, spalte);
            if (d.IsEmpty()) continue;
            ++tage;
            EXPECT_EQ(CSchuljKalRaster::SpalteVonDatum(d), spalte);
            EXPECT_EQ(d.GetWochentag(), (spalte - 2) % 7 + 1);
        }
        EXPECT_EQ(tage, MonatsLaenge(monat, jahr));
        if (erster.GetWochentag() == 7 && MonatsLaenge(monat, jahr) == 31) {
            EXPECT_EQ(CSchuljKalRaster::SpalteVonDatum(erster), 8);
            EXPECT_EQ(CSchuljKalRaster::SpalteVonDatum(letzter), 38);
        }
    }
    EXPECT_LE(breiteste, 38);
    EXPECT_TRUE(raster.DatumVonZelle(0, 5).IsEmpty());   // heading
    EXPECT_TRUE(raster.DatumVonZelle(1, 1).IsEmpty());   // month column
    EXPECT_TRUE(raster.DatumVonZelle(13, 10).IsEmpty());  // below the last month
}

TEST(KalenderRasterTest, DaysOutsideTheViewRangeHaveNoCell)
{
    CSchuljKalRaster raster;
    raster.SetBereich(testenv::Datum(20260810), testenv::Datum(20260820));
    const CDatum neunter = testenv::Datum(20260809);
    EXPECT_TRUE(raster.DatumVonZelle(1, CSchuljKalRaster::SpalteVonDatum(neunter)).IsEmpty());
    const CDatum zehnter = testenv::Datum(20260810);
    EXPECT_EQ(raster.DatumVonZelle(1, CSchuljKalRaster::SpalteVonDatum(zehnter)), zehnter);
}

class KalenderGruppeTest : public SchulTest {};

TEST_F(KalenderGruppeTest, LoadEditAndTakeOver)
{
    const int v = testenv::Datum(20260901).GetTag();
    CGru gru;
    gru.m_Von = CDatum::FromTag(v + 100);  // reversed dates are swapped
    gru.m_Bis = CDatum::FromTag(v);
    gru.m_nDatumFlags = CGru::kVonLeer | CGru::kBisLeer;
    gru.m_aUnterbrechungen = {CTeilbereich{CDatum::FromTag(v + 30), CDatum::FromTag(v + 20)},
                              CTeilbereich{CDatum::FromTag(v), CDatum::FromTag(v + 3)}};
    testenv::Meldungen().Clear();

    CSchuljKalenderBereiche kal;
    kal.SetBereich(CDatum::FromTag(v - 30), CDatum::FromTag(v + 300));
    SchuljKalGruppeLaden(kal, gru);
    EXPECT_EQ(kal.m_Von.GetTag(), v);
    EXPECT_EQ(kal.m_Bis.GetTag(), v + 100);
    ASSERT_EQ(kal.AnzahlBereiche(), 1);  // the one on the first day is dropped
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    testenv::Meldungen().Clear();

    kal.UnterbrechungEinfuegen(CDatum::FromTag(v + 50), CDatum::FromTag(v + 52));
    EXPECT_EQ(gru.m_aUnterbrechungen.size(), 2U);  // nothing written before taking over
    SchuljKalUebernahme(kal, gru, nullptr);
    EXPECT_EQ(gru.m_Von.GetTag(), v);
    EXPECT_EQ(gru.m_Bis.GetTag(), v + 100);
    EXPECT_EQ(gru.m_nDatumFlags & (CGru::kVonLeer | CGru::kBisLeer), 0);
    ASSERT_EQ(gru.m_aUnterbrechungen.size(), 2U);
    EXPECT_EQ(gru.m_aUnterbrechungen[0].m_Von.GetTag(), v + 20);
    EXPECT_EQ(gru.m_aUnterbrechungen[0].m_Bis.GetTag(), v + 30);
    EXPECT_EQ(gru.m_aUnterbrechungen[1].m_Von.GetTag(), v + 50);
}

}  // namespace
