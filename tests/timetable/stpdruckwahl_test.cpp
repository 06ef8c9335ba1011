#include <gtest/gtest.h>

#include "model/abt.h"
#include "support/fixture.h"
#include "timetable/stp.h"
#include "timetable/stpdruckwahl.h"
#include "timetable/stplayout.h"

namespace {

TEST(StpDruckWahl, DetailDialogByFormatCode)
{
    struct Fall {
        int format;
        StpDetailDialog dialog;
    };
    const Fall faelle[] = {
        {1, StpDetailDialog::kDruck},       {10, StpDetailDialog::kDruck},      {11, StpDetailDialog::kUebersicht},
        {30, StpDetailDialog::kUebersicht}, {31, StpDetailDialog::kKeiner},     {90, StpDetailDialog::kKeiner},
        {91, StpDetailDialog::kStatistik},  {94, StpDetailDialog::kStatistik},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(DetailDialogFuer(fall.format), fall.dialog) << fall.format;
}

TEST(StpDruckWahl, HtmlOfferedUpTo30AndFor94AndItsChoiceTaken)
{
    for (const int format : {1, 30, 94}) EXPECT_TRUE(StpHtmlAngeboten(CStp('K', format))) << format;
    for (const int format : {31, 91, 92, 1001}) EXPECT_FALSE(StpHtmlAngeboten(CStp('K', format))) << format;

    CStp stp('K', 20);
    stp.SetFlag(CStp::kLeereZeilenWeg, true);
    CStpLayout layout(stp);
    StpDruckAuswahlUebernehmen(stp, layout, true, false);
    EXPECT_TRUE(stp.HatFlag(CStp::kTrennlinie));
    EXPECT_TRUE(stp.HatFlag(CStp::kLeereZeilenWeg));
    EXPECT_EQ(layout.m_nFlags & CStpLayout::kHtml, 0);
    StpDruckAuswahlUebernehmen(stp, layout, false, true);
    EXPECT_FALSE(stp.HatFlag(CStp::kTrennlinie));
    EXPECT_FALSE(stp.HatFlag(CStp::kLeereZeilenWeg));
    EXPECT_NE(layout.m_nFlags & CStpLayout::kHtml, 0);
}

TEST(StpDruckWahl, ComparedOverviewsOfLayout20To30CloseTheChoice)
{
    struct Fall {
        int format;
        bool vergleich;
        bool frei;
    };
    const Fall faelle[] = {{20, true, false}, {30, true, false}, {11, true, true},
                           {20, false, true}, {94, true, true},  {10, true, true}};
    for (const Fall& fall : faelle) {
        CStp stp('K', fall.format);
        stp.SetFlag(CStp::kVergleichsMarke, fall.vergleich);
        EXPECT_EQ(StpAuswahlFrei(stp), fall.frei) << fall.format << " " << fall.vergleich;
    }
}

TEST(StpDruckWahl, PageWidthRestrictionOnlyFromFormat90)
{
    CStp einzel('K', 1);
    einzel.SetFlag(CStp::kSeitenbreite, true);
    const CSeitenbreiteVorgabe aus = SeitenbreiteVorgabe(einzel);
    EXPECT_FALSE(aus.erlaubt);
    EXPECT_FALSE(aus.wert);
    // Whatever comes back, a single plan ends without the restriction.
    SeitenbreiteUebernehmen(einzel, true);
    EXPECT_FALSE(einzel.HatFlag(CStp::kSeitenbreite));

    CStp liste('K', 94);
    liste.SetFlag(CStp::kSeitenbreite, true);
    const CSeitenbreiteVorgabe an = SeitenbreiteVorgabe(liste);
    EXPECT_TRUE(an.erlaubt);
    EXPECT_TRUE(an.wert);
    SeitenbreiteUebernehmen(liste, false);
    EXPECT_FALSE(liste.HatFlag(CStp::kSeitenbreite));
    SeitenbreiteUebernehmen(liste, true);
    EXPECT_TRUE(liste.HatFlag(CStp::kSeitenbreite));
}

class StpElementFilterTest : public SchulTest {};

TEST_F(StpElementFilterTest, SubjectsAlwaysChangedOnlyWhenMarkedThenDepartment)
{
    CAbt nord;
    CAbt sued;
    m_Schule.r101->m_pAbt = &nord;
    CStp stp('R', 10);
    CStpLayout layout(stp);

    EXPECT_TRUE(StpElementAnbieten(*m_Schule.r101, &layout, nullptr));
    EXPECT_TRUE(StpElementAnbieten(*m_Schule.r101, &layout, &nord));
    EXPECT_FALSE(StpElementAnbieten(*m_Schule.r101, &layout, &sued));
    EXPECT_TRUE(StpElementAnbieten(*m_Schule.de, &layout, &sued));

    layout.SetNurGeaenderte(true);
    EXPECT_FALSE(StpElementAnbieten(*m_Schule.r101, &layout, nullptr));
    EXPECT_TRUE(StpElementAnbieten(*m_Schule.de, &layout, nullptr));
    m_Schule.r101->m_nStpFlags |= CStpEl::kVergleichGeaendert;
    EXPECT_TRUE(StpElementAnbieten(*m_Schule.r101, &layout, &nord));
    EXPECT_FALSE(StpElementAnbieten(*m_Schule.r101, &layout, &sued));
    m_Schule.r101->m_pAbt = nullptr;
}

}  // namespace
