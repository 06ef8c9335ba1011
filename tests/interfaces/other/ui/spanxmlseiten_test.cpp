// The Spanish interfaces' matching dialog and sheets driven offscreen: the
// columns and colours of both grids, linking, unlinking, OK refused on a
// shared key except for subjects, Ctrl+A, and the pages with their paths.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTabWidget>

#include <memory>

#include "base/helfertexte.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/imexxmlabgleich.h"
#include "interfaces/other/ui/spanabgleichdlg.h"
#include "interfaces/other/ui/spanxmlseiten.h"
#include "interfaces/other/spanxmlschule.h"
#include "support/testenv.h"

namespace spanxmlseiten_test {

constexpr int kGruen = 0x00FF00;
constexpr int kRot = 0x0000FF;
constexpr int kBlassgelb = 0x80FFFF;

class SpanXmlSeitenTest : public SpanXmlTest {
protected:
    // An entry as the reader makes it, linked by its id when an element
    // carries it.
    CImExAbgleichEintrag* Eintrag(int art, const std::string& id, const std::string& langname, const std::string& vorname = {})
    {
        CImExSatz satz(art);
        satz.SetZeile(1, id, 0);
        satz.SetFeld(1, id);
        satz.SetFeld(5, langname);
        satz.SetFeld(20, vorname);
        auto eintrag = std::make_unique<CImExAbgleichEintrag>(satz);
        eintrag->m_bChecked = 1;
        eintrag->m_pElement = satz.FindElement({}, 0);
        m_Eintraege.push_back(std::move(eintrag));
        return m_Eintraege.back().get();
    }
    static int Farbe(const CVSFlexGridEx& grid, int zeile, int spalte = 0)
    {
        return grid.GetCellPropertyAt(grid::Zelle::Hintergrund, zeile, spalte);
    }

    std::vector<std::unique_ptr<CImExAbgleichEintrag>> m_Eintraege;
};

TEST_F(SpanXmlSeitenTest, TeachersShowTheirColumnsLinkUnlinkAndOkWaitsForUniqueKeys)
{
    m_Schule.hugo->m_strFremdschluessel = "27";
    m_Schule.hugo->m_strLangname = "Huber";
    m_Schule.schmidt->m_aMerkmale = {'-'};
    CImExAbgleichEintrag* rudo = Eintrag(kImExLehrer, "27", "Rudo Davuru", "Zarid");
    CImExAbgleichEintrag* pons = Eintrag(kImExLehrer, "28", "Pons");
    ASSERT_EQ(rudo->m_pElement, m_Schule.hugo);
    CImExAbgleichDlg dlg({rudo, pons}, true);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Datenabgleich Lehrer");
    CVSFlexGridEx& links = dlg.ImportGrid();
    CVSFlexGridEx& rechts = dlg.ElementGrid();
    ASSERT_EQ(links.GetCols(), 5);
    EXPECT_EQ(links.GetTextMatrix(0, 2), "ID");
    EXPECT_EQ(links.GetTextMatrix(0, 3), "Langname");
    EXPECT_EQ(links.GetTextMatrix(0, 4), "Vorname");
    EXPECT_EQ(rechts.GetTextMatrix(0, 1), "ID");
    EXPECT_EQ(rechts.GetTextMatrix(0, 2), "Name");
    EXPECT_TRUE(rechts.GetColHidden(0));
    EXPECT_EQ(links.GetTextMatrix(1, 0), "1");
    EXPECT_EQ(links.GetTextMatrix(1, 2), "27");
    EXPECT_EQ(links.GetTextMatrix(1, 4), "Zarid");
    EXPECT_EQ(links.GetCellCheckedAt(2, 1), grid::kHakenGesetzt);
    EXPECT_EQ(Farbe(links, 1), kGruen);
    EXPECT_EQ(Farbe(links, 2), 0);
    // Hugo and Maier; Schmidt carries the letter '-'.
    ASSERT_EQ(rechts.GetRows(), 3);
    EXPECT_EQ(rechts.GetTextMatrix(1, 2), "Hugo");
    EXPECT_EQ(Farbe(rechts, 1, 2), kGruen);
    EXPECT_EQ(Farbe(rechts, 1, 1), kBlassgelb);
    EXPECT_EQ(Farbe(rechts, 2), 0);

    // Pons linked to both teachers: OK is refused while they share "28".
    links.SetRow(2);
    rechts.SetIsSelected(1, true);
    rechts.SetIsSelected(2, true);
    dlg.LinkKnopf().click();
    EXPECT_EQ(pons->m_pElement, m_Schule.hugo);
    EXPECT_EQ(m_Schule.maier->m_strFremdschluessel, "28");
    EXPECT_EQ(links.GetTextMatrix(2, 3), "Hugo");
    dlg.OkKnopf().click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Farbe(rechts, 1), kRot);
    EXPECT_EQ(Farbe(rechts, 2), kRot);

    // Delete on Maier unlinks it; OK then closes.
    rechts.SetIsSelected(1, false);
    dlg.OnElementKeyDown(grid::kTasteEntf, 0);
    EXPECT_EQ(m_Schule.maier->m_strFremdschluessel, "");
    dlg.OkKnopf().click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(SpanXmlSeitenTest, SubjectsMayShareAKeyAndCtrlSelectsAllRows)
{
    CImExAbgleichEintrag* mat = Eintrag(kImExFach, "M1", "Mates");
    CImExAbgleichEintrag* mus = Eintrag(kImExFach, "M2", "Música");
    CImExAbgleichDlg dlg({mat, mus}, true);
    dlg.show();
    ASSERT_EQ(dlg.ImportGrid().GetCols(), 4);
    dlg.OnImportKeyDown(static_cast<short>(GetLocaleLangLetter()), grid::kStrg);
    EXPECT_EQ(dlg.ImportGrid().GetSelectedRows(), 2);
    dlg.ImportGrid().SetRow(1);
    dlg.ElementGrid().SetIsSelected(1, true);
    dlg.ElementGrid().SetIsSelected(2, true);
    dlg.OnLink();
    EXPECT_EQ(m_Schule.de->m_strFremdschluessel, "M1");
    EXPECT_EQ(m_Schule.ma->m_strFremdschluessel, "M1");
    // Unchecking an entry keeps it from being created.
    dlg.ImportGrid().SetCellPropertyAt(grid::Zelle::Haken, 2, 1, grid::kHakenLeer);
    dlg.OkKnopf().click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(mus->m_bChecked, 0);
}

TEST_F(SpanXmlSeitenTest, TheSheetsTakeTheirPathsAndSagaExportOnlyAnswers)
{
    m_pApp->WriteSettingString("GestIB", "Importpath", "/tmp/gestib.xml", 1);
    CImExPropertySheet gestib("ES GestIB", nullptr, 0, "GestIB");
    GestIBSheetFuellen(gestib);
    ASSERT_EQ(gestib.Reiter().count(), 2);
    EXPECT_EQ(gestib.Reiter().tabText(0), "Import");
    EXPECT_EQ(gestib.Reiter().tabText(1), "Export");
    auto* importSeite = dynamic_cast<CGestIBImportPage*>(gestib.Reiter().widget(0));
    ASSERT_NE(importSeite, nullptr);
    EXPECT_EQ(importSeite->GetPfad(), "/tmp/gestib.xml");

    CImExPropertySheet saga("ES Saga", nullptr, 0, "Saga");
    SagaSheetFuellen(saga);
    auto* exportSeite = dynamic_cast<CSagaExportPage*>(saga.Reiter().widget(1));
    ASSERT_NE(exportSeite, nullptr);
    exportSeite->SetPfad("/tmp/saga_export.xml");
    testenv::Meldungen().Clear();
    exportSeite->Transfer();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("not implemented yet"), std::string::npos);
    EXPECT_EQ(m_pApp->GetSettingString("Saga", "Exportpath", "", 1), "");
}

TEST_F(SpanXmlSeitenTest, TheImportPageRunsThroughTheMatchingDialog)
{
    const std::string datei = Datei("gestib.xml", R"(<C><PROFESSORS><PROFESSOR codi="27" nom="Rudo Davuru, Zarid"/>
        <PROFESSOR codi="28" nom="Pons"/></PROFESSORS></C>)");
    m_Schule.hugo->m_strFremdschluessel = "27";
    CImExPropertySheet sheet("ES GestIB", nullptr, 0, "GestIB");
    GestIBSheetFuellen(sheet);
    auto* seite = dynamic_cast<CGestIBImportPage*>(sheet.Reiter().widget(0));
    ASSERT_NE(seite, nullptr);
    seite->SetPfad(datei);
    // The dialog that opens shows the teachers with the normal pointer and
    // is closed with OK.
    int gezeigt = 0;
    QTimer zeitgeber;
    QObject::connect(&zeitgeber, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CImExAbgleichDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        ++gezeigt;
        EXPECT_EQ(dialog->ImportGrid().GetRows(), 3);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        dialog->OkKnopf().click();
    });
    zeitgeber.start(10);
    EXPECT_EQ(seite->Transfer(), 0);
    zeitgeber.stop();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(m_Schule.hugo->m_strName, "RudDav");
    EXPECT_NE(MitSchluessel('L', "28"), nullptr);
    EXPECT_EQ(LetzteMeldung(), "Import / Export\nOK!");
    EXPECT_EQ(m_pApp->GetSettingString("GestIB", "Importpath", "", 1), datei);
}

}  // namespace spanxmlseiten_test
