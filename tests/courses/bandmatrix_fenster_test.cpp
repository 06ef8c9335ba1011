// The band matrix window's descriptor: its print-settings records, their
// defaults, and what a document close forgets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "courses/bandmatrix_fenster.h"
#include "model/unt.h"

namespace {

std::vector<std::string> Schreiben(CKursKopplungFenster& fenster)
{
    CAsciZeilen zeilen;
    fenster.WriteRecords(zeilen);
    return zeilen.Zeilen();
}

TEST(KursKopplungFenster, AFreshDescriptorWritesNothingAndHasTheDefaults)
{
    CKursKopplungFenster fenster;
    EXPECT_TRUE(Schreiben(fenster).empty());
    EXPECT_EQ(fenster.m_nBreite, 800);
    EXPECT_EQ(fenster.m_aPane[0], 450);
    EXPECT_EQ(fenster.m_nBandSort, 512);
    EXPECT_EQ(fenster.m_Schrift.m_nGroesse, 100);
    const CDruckDetails details = fenster.LoadDruckDetails(CKursKopplungFenster::kListeKursKurs);
    EXPECT_EQ(details.m_nErste, 10);
    EXPECT_EQ(details.m_nBeschriftung, 0);
    EXPECT_EQ(details.m_nZellen, 0);
}

TEST(KursKopplungFenster, PrintSettingsRecordsGoBehindTheWindowRecordAndReadBack)
{
    CKursKopplungFenster fenster;
    CDruckDetails details;
    details.Set(12, 7, "S", true);
    details.m_nBeschriftung = 9;
    fenster.StoreDruckDetails(CKursKopplungFenster::kListeBandKurse, details);
    fenster.m_aDruckWerte = {1, 2, 3};
    fenster.m_Schrift.m_nGroesse = 120;
    fenster.m_Layout.SetRaender(33, 10, 10, 10);

    const std::vector<std::string> zeilen = Schreiben(fenster);
    ASSERT_EQ(zeilen.size(), 4U);
    EXPECT_EQ(zeilen[0].substr(0, 4), "0Db ");
    EXPECT_EQ(zeilen[1].substr(0, 11), "0Db1 010000");
    EXPECT_EQ(zeilen[2].substr(0, 11), "0Db2 012007");
    EXPECT_EQ(zeilen[3].substr(0, 11), "0Db3 010000");
    EXPECT_EQ(zeilen[2][24], ',');

    CKursKopplungFenster gelesen;
    for (std::size_t i = 1; i < zeilen.size(); ++i) gelesen.ReadNebenSatz(zeilen[i]);
    const CDruckDetails zurueck = gelesen.LoadDruckDetails(CKursKopplungFenster::kListeBandKurse);
    EXPECT_EQ(zurueck.m_nErste, 12);
    EXPECT_EQ(zurueck.m_nZellen, 7);
    EXPECT_EQ(zurueck.m_nBeschriftung, 0);  // not stored
    EXPECT_EQ(zurueck.m_strStatistik, "");
    EXPECT_EQ(gelesen.m_aDruckWerte, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(gelesen.m_Schrift.m_nGroesse, 120);
    EXPECT_EQ(gelesen.m_Layout.GetRandLinks(), 33);
    EXPECT_TRUE(gelesen.Kept().empty());

    // Damaged digits and empty fields keep what the descriptor holds.
    gelesen.ReadDruckRecord("0Db3 0x1005");
    EXPECT_EQ(gelesen.LoadDruckDetails(CKursKopplungFenster::kListeKursKurs).m_nErste, 10);
    EXPECT_EQ(gelesen.LoadDruckDetails(CKursKopplungFenster::kListeKursKurs).m_nZellen, 5);
    gelesen.ReadDruckRecord("0Db9 123456");
    EXPECT_EQ(gelesen.m_aDruckWerte, (std::array<int, 3>{1, 2, 3}));
}

TEST(KursKopplungFenster, DocumentCloseForgetsUndoClassAndPrintSettings)
{
    CKursKopplungFenster fenster;
    fenster.m_nJahrgang = 2;
    fenster.m_Undo.BeginStep();
    CUnt unt;
    fenster.m_Undo.AddBandAenderung(7, "B", unt, nullptr);
    fenster.m_aDruckWerte = {1, 0, 0};
    ASSERT_FALSE(fenster.m_Undo.IsEmpty());
    fenster.Grundstellung();
    EXPECT_TRUE(fenster.m_Undo.IsEmpty());
    EXPECT_EQ(fenster.m_nJahrgang, -1);
    EXPECT_EQ(fenster.m_pKlasse, nullptr);
    EXPECT_TRUE(Schreiben(fenster).empty());
}

}  // namespace
