// The British sheets: Phoenix (command befehl::kPhoenix) with its import page and the
// export page's grid of twelve data groups, Bromcom (befehl::kBromcom) and Sims
// (befehl::kSims), driven as a user drives them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <memory>
#include <optional>

#include "base/happ.h"
#include "base/ui/qttext.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/other/ui/gbseiten.h"
#include "model/zeitraster.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace {

class GbSeitenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
        CPlattformAngaben plattform;
        plattform.konfigOrdner = m_Ordner;
        plattform.tempOrdner = m_Ordner;
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pApp->SetupSettingsStores(std::nullopt);
        CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 1);
        koppschule::Platziere(unt, 0, 3);
    }
    void TearDown() override
    {
        m_pApp.reset();
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    std::filesystem::path m_Ordner = testenv::FreshDir("gb_seiten");
    std::unique_ptr<CHApp> m_pApp;
};

int Haken(CVSFlexGrid& g, int zeile)
{
    g.SetRow(zeile);
    g.SetCol(0);
    return g.GetCellChecked();
}

TEST_F(GbSeitenTest, ThePhoenixExportGridTicksTheStoredGroupsAndWritesTheTickedOnes)
{
    // A stored text shorter than twelve is filled up with ticks.
    m_pApp->WriteSettingString("Phoenix", "ExportData", "101", 1);
    CImExPropertySheet sheet(1630, nullptr, 1, "Phoenix");
    PhoenixSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import/Export Phoenix"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von Phoenix", "Exportieren für Phoenix"}));
    auto* seite = qobject_cast<CExportPhoenixPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("HOPX.TXT"));
    CVSFlexGrid& g = seite->Grid();
    ASSERT_EQ(g.GetRows(), 12);
    EXPECT_EQ(g.GetCols(), 2);
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Schuldaten");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "Zeitraster");
    EXPECT_EQ(g.GetTextMatrix(11, 1), "Stundenplan");
    EXPECT_EQ(Haken(g, 0), grid::kHakenGesetzt);
    EXPECT_EQ(Haken(g, 1), grid::kHakenLeer);
    for (int zeile = 2; zeile < 12; ++zeile) EXPECT_EQ(Haken(g, zeile), grid::kHakenGesetzt) << zeile;
    EXPECT_EQ(seite->Auswahl(), "101111111111");

    // Only the boxes can be edited.
    bool abbrechen = false;
    emit g.vorBearbeiten(3, 1, abbrechen);
    EXPECT_TRUE(abbrechen);
    abbrechen = false;
    emit g.vorBearbeiten(3, 0, abbrechen);
    EXPECT_FALSE(abbrechen);

    // The planner keeps the school data and the timetable only.
    for (int zeile = 2; zeile < 11; ++zeile) {
        g.SetRow(zeile);
        g.SetCol(0);
        g.SetCellChecked(grid::kHakenLeer);
    }
    seite->PfadFeld()->setText(QtText((m_Ordner / "HOPX.TXT").string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(m_pApp->GetSettingString("Phoenix", "ExportData", "", 1), "100000000001");
    EXPECT_EQ(seite->FortschrittText().text(), QStringLiteral("Stundenplan"));
    EXPECT_EQ(DateiText(m_Ordner / "HOPX.TXT"), "SD;20250901;20260630;;0;5;6\r\n"
                                                 "TI;1aDE;1;3;Hugo;R101;1\r\n");
}

TEST_F(GbSeitenTest, ThePhoenixImportPageShowsTheKindAndTheLineNumber)
{
    DateiSchreiben(m_Ordner / "PXHO.TXT", "SD;;;;;5;7\r\nXX;1\r\n");
    CImExPropertySheet sheet(1630, nullptr, 0, "Phoenix");
    PhoenixSheetFuellen(sheet);
    auto* seite = qobject_cast<CImportPhoenixPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("PXHO.TXT"));
    EXPECT_TRUE(seite->Info().text().isEmpty());
    seite->PfadFeld()->setText(QtText((m_Ordner / "PXHO.TXT").string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(seite->Info().text(), QStringLiteral("Unbekannt"));
    EXPECT_EQ(seite->ZeilenNummer().text(), QStringLiteral("2"));
    EXPECT_EQ(TheZeitraster().m_nStundenProTag, 7);
}

TEST_F(GbSeitenTest, TheBromcomAndSimsSheetsWriteTheirFiles)
{
    {
        CImExPropertySheet sheet(40333, nullptr, 0, "Bromcom");
        BromcomSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Export Bromcom"));
        EXPECT_EQ(SheetReiter(sheet), (QStringList{"Export"}));
        auto* seite = qobject_cast<CExportBromcomPropertyPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("WNETTIME.TXT"));
        seite->PfadFeld()->setText(QtText((m_Ordner / "WNETTIME.TXT").string()));
        seite->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_EQ(DateiText(m_Ordner / "WNETTIME.TXT"), "1a/DE,R101,,,,103,,Hugo\r\n");

    CImExPropertySheet sheet(1635, nullptr, 0, "Sims");
    SimsSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import/Export Sims"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Exportieren für Sims"}));
    auto* seite = qobject_cast<CExportSimsPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("KVNOVA.TXT"));
    seite->PfadFeld()->setText(QtText((m_Ordner / "KVNOVA.TXT").string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(DateiText(m_Ordner / "KVNOVA.TXT"), ",,,1a/DE,,,Hugo,R101,1,3\r\n");
}

}  // namespace
