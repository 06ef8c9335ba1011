// The MV statistics sheet, its matching dialog and its diagnosis view,
// driven as a user drives them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/ui/qttext.h"
#include "deutschschule.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "interfaces/germany/imexmvstat.h"
#include "interfaces/germany/ui/mvstatabgleichdlg.h"
#include "interfaces/germany/ui/mvstatdiagview.h"
#include "interfaces/germany/ui/mvstatseiten.h"
#include "interfaces/imexsatz.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/unt.h"
#include "support/koppschule.h"
#include "support/ui/sheetreiter.h"
#include "support/testenv.h"

namespace {

using MVStatSeitenTest = DeutschSchulTest;

std::vector<std::string> MvGridZeile(const CVSFlexGrid& grid, int zeile)
{
    std::vector<std::string> texte;
    for (int spalte = 0; spalte < grid.GetCols(); ++spalte) texte.push_back(grid.GetTextMatrix(zeile, spalte));
    return texte;
}

std::unique_ptr<CMVStatAbgleichEintrag> MvEintrag(int art, const std::string& id, const std::string& name,
                                                  const std::string& vorname = {})
{
    CImExSatz satz(art);
    satz.SetFeld(1, id);
    satz.SetZeile(1, id, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(0, name);
    satz.SetFeld(5, name);
    if (!vorname.empty()) satz.SetFeld(20, vorname);
    return std::make_unique<CMVStatAbgleichEintrag>(satz);
}

TEST_F(MVStatSeitenTest, TheImportPageFindsTheFilesAndImportsTheConfirmedEntries)
{
    CImExPropertySheet sheet(49639, nullptr, 0, "MVStat");
    MVStatSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("DE Meckl.-Vorp. Statistik"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Import", "Export"}));
    auto* seite = qobject_cast<CImportMVStatPropertyPage*>(sheet.Reiter().widget(0));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->Schalter(3).text(), QStringLiteral("Fächer importieren (Katalogdatei)"));
    seite->Schalter(1).setChecked(false);
    EXPECT_FALSE(seite->DateiFeld(1).isEnabled());

    const auto ordner = testenv::FreshDir("mvstat_seite");
    std::ofstream(ordner / "x_Lehrer.xml", std::ios::binary)
        << "<Alle_Lehrer><Lehrer><Lehrernummer>L9</Lehrernummer><Lehrerdaten><Grunddaten><Name>Neu</Name>"
           "</Grunddaten></Lehrerdaten></Lehrer></Alle_Lehrer>";
    std::ofstream(ordner / "x_Klassen.xml", std::ios::binary) << "<Alle_Klassen/>";
    seite->PfadFeld()->setText(QtText(ordner.string()));
    EXPECT_EQ(seite->DateiFeld(0).text(), QStringLiteral("x_Lehrer.xml"));
    EXPECT_EQ(seite->DateiFeld(1).text(), QStringLiteral("x_Klassen.xml"));
    EXPECT_TRUE(seite->DateiFeld(2).text().isEmpty());

    // The dialog shows the teacher; its check box asks for a new one.
    // The page pumps events while it works: the dialog is waited for.
    bool gezeigt = false;
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&gezeigt, &warten] {
        auto* dialog = qobject_cast<CMVStatAbgleichDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        warten.stop();
        gezeigt = true;
        dialog->ImportGrid().SetCellPropertyAt(grid::Zelle::Haken, 1, 1, grid::kHakenGesetzt);
        dialog->OkKnopf().click();
    });
    warten.start(10);
    testenv::Meldungen().Clear();
    seite->AktionsKnopf().click();
    EXPECT_TRUE(gezeigt);
    const CElement* neu = Liste('L').FindByName("Neu", CElListe::kNameStill);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strFremdschluessel, "L9");
    // The class part was switched off: its empty file gave no message.
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(m_pApp->GetSettingInt("MVStat", "ImpKl", 1, 1), 0);
    EXPECT_EQ(m_pApp->GetSettingString("MVStat", "Importpath", {}, 1), ordner.string());
}

TEST_F(MVStatSeitenTest, TheExportPageShowsTheRememberedNames)
{
    m_pApp->WriteSettingInt("MVStat", "ExpUEStud", 0, 1);
    CImExPropertySheet sheet(49639, nullptr, 1, "MVStat");
    MVStatSheetFuellen(sheet);
    auto* seite = qobject_cast<CExportMVStatPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->EinheitenSchalter().text(), QStringLiteral("Unterrichtseinheiten exportieren"));
    EXPECT_EQ(seite->EinheitenDatei().text(), QStringLiteral("Unterrichtseinheiten.xml"));
    EXPECT_EQ(seite->SchuelerDatei().text(), QStringLiteral("Unterrichtseinheiten.Schueler.xml"));
    EXPECT_TRUE(seite->EinheitenSchalter().isChecked());
    EXPECT_FALSE(seite->SchuelerSchalter().isChecked());
    EXPECT_FALSE(seite->SchuelerDatei().isEnabled());

    const auto ordner = testenv::FreshDir("mvstat_seite_export");
    koppschule::NeuerUnt(1, {koppschule::Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->ExportKnopf().click();
    EXPECT_TRUE(std::filesystem::exists(ordner / "Unterrichtseinheiten.xml"));
    EXPECT_FALSE(std::filesystem::exists(ordner / "Unterrichtseinheiten.Schueler.xml"));
}

TEST_F(MVStatSeitenTest, TheMatchingDialogShowsColumnsAndColoursByKind)
{
    struct Fall {
        int art;
        std::vector<std::string> elementKopf;
        std::vector<std::string> importKopf;
    };
    const std::vector<Fall> faelle{
        {kImExFach, {"", "SBS_ID", "Kurzname", "Langname"}, {"", "", "SBS_ID", "Kurzname", "Langname"}},
        {kImExKlasse, {"", "SBS_ID", "Kurzname", "Langname"}, {"", "", "SBS_ID", "Name"}},
        {kImExLehrer, {"", "SBS_ID", "Kurzname", "Langname", "Vorname", "Titel"}, {"", "", "SBS_ID", "Name", "Vorname", "Titel"}},
        {kImExStudent, {"", "SBS_ID", "Kurzname", "Langname", "Vorname"}, {"", "", "SBS_ID", "Name", "Vorname"}},
    };
    for (const Fall& fall : faelle) {
        auto eintrag = MvEintrag(fall.art, "X1", "Name");
        std::vector<CDatenabgleichEintrag*> eintraege{eintrag.get()};
        CMVStatAbgleichDlg dialog(eintraege);
        dialog.Initialisieren();
        EXPECT_EQ(MvGridZeile(dialog.ElementGrid(), 0), fall.elementKopf) << fall.art;
        EXPECT_EQ(MvGridZeile(dialog.ImportGrid(), 0), fall.importKopf) << fall.art;
    }

    // A linked teacher whose entry names him otherwise.
    m_Schule.hugo->m_strFremdschluessel = "L1";
    auto anders = MvEintrag(kImExLehrer, "L2", "Huber", "Hans");
    anders->m_pElement = m_Schule.hugo;
    auto frei = MvEintrag(kImExLehrer, "L3", "Frei");
    std::vector<CDatenabgleichEintrag*> eintraege{anders.get(), frei.get()};
    CMVStatAbgleichDlg dialog(eintraege);
    dialog.Initialisieren();
    const CVSFlexGridEx& elemente = dialog.ElementGrid();
    const auto zeileVon = [&](const CElement* element) {
        for (int z = 1; z < elemente.GetRows(); ++z) {
            if (elemente.GetRowDataPtr(z) == element) return z;
        }
        return -1;
    };
    const int hugo = zeileVon(m_Schule.hugo);
    ASSERT_GT(hugo, 0);
    EXPECT_EQ(elemente.GetCellPropertyAt(grid::Zelle::Hintergrund, hugo, 1), 0x80FFFF);
    EXPECT_EQ(elemente.GetCellPropertyAt(grid::Zelle::Hintergrund, hugo, 2), 0x00FF00);
    EXPECT_EQ(elemente.GetCellPropertyAt(grid::Zelle::Hintergrund, zeileVon(m_Schule.schmidt), 1), 0);
    EXPECT_EQ(MvGridZeile(dialog.ImportGrid(), 1), (std::vector<std::string>{"1", "", "L2", "Huber", "Hans", ""}));
    EXPECT_EQ(dialog.ImportGrid().GetCellPropertyAt(grid::Zelle::Hintergrund, 1, 0), 0x00FF00);
    EXPECT_EQ(dialog.ImportGrid().GetCellPropertyAt(grid::Zelle::Hintergrund, 2, 0), 0);
}

TEST_F(MVStatSeitenTest, TheDiagnosisViewShowsUnitLessonsElementAndProblem)
{
    CUnt& unt = koppschule::NeuerUnt(7, {koppschule::Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CMVStatEinheit einheit;
    einheit.m_nNummer = 3;
    einheit.m_apUnterrichte = {&unt};
    auto liste = std::make_unique<CDiagItemList>();
    liste->Add(std::make_unique<CMVStatProblem>(&einheit, nullptr, 6));
    liste->Add(std::make_unique<CMVStatProblem>(nullptr, m_Schule.k2a, 3));
    CMVStatDiagView view(std::move(liste));
    EXPECT_EQ(view.Titel(), "Fehler beim Exportieren");
    view.OnInitialUpdate();
    const CVSFlexGrid& grid = view.Grid();
    ASSERT_EQ(grid.GetRows(), 3);
    EXPECT_EQ(MvGridZeile(grid, 0), (std::vector<std::string>{"Nr", "SBS-ID", "Unr", "Element", "Problem"}));
    EXPECT_EQ(MvGridZeile(grid, 1),
              (std::vector<std::string>{"1", "3", "7", "", "Bei Unterrichtseinheit ist die Art des Unterrichts nicht eingetragen"}));
    EXPECT_EQ(MvGridZeile(grid, 2), (std::vector<std::string>{"2", "", "", "2a", "Bei Klasse ist kein Jahrgang eingetragen"}));
}

}  // namespace
