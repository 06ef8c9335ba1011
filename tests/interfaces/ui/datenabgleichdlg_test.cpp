// The data-matching dialog driven offscreen: linking by button and double
// click, unlinking, duplicate keys refused, the cancel that puts keys back,
// the check boxes and the stored window size.

#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/rechtecktext.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "interfaces/datenabgleich.h"
#include "interfaces/imexsatz.h"
#include "interfaces/ui/datenabgleichdlg.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "support/datenschule.h"

namespace {

constexpr int kGruen = 0x00FF00;
constexpr int kRot = 0x0000FF;

class TestEintrag final : public CDatenabgleichEintrag {
public:
    using CDatenabgleichEintrag::CDatenabgleichEintrag;
    void Apply() override {}
};

// A dialog as an interface builds it: check box, key and name columns.
class TestDlg final : public CDatenabgleichDlg {
public:
    TestDlg(std::vector<CDatenabgleichEintrag*> eintraege, bool auto_) : CDatenabgleichDlg(std::move(eintraege))
    {
        if (auto_) AutoAbgleich();
    }

protected:
    void SetupGrids() override
    {
        ImportGrid().SetCols(4);
        ImportGrid().SetFixedRows(1);
        ImportGrid().SetEditable(1);
        ElementGrid().SetCols(2);
        ElementGrid().SetFixedRows(1);
    }
    void FillElementGrid() override
    {
        const CElListe* liste = TheDaten().GetListe(GetArt());
        ElementGrid().SetRows(1 + liste->GetSize());
        for (int i = 0; i < liste->GetSize(); ++i) {
            ElementGrid().SetTextMatrix(i + 1, 0, liste->GetAt(i)->m_strName);
            ElementGrid().SetTextMatrix(i + 1, 1, liste->GetAt(i)->m_strFremdschluessel);
            ElementGrid().SetRowDataPtr(i + 1, liste->GetAt(i));
        }
    }
    void FillEntryGrid() override
    {
        ImportGrid().SetRows(1 + static_cast<int>(m_Abgleich.Eintraege().size()));
        for (std::size_t i = 0; i < m_Abgleich.Eintraege().size(); ++i) {
            const int zeile = static_cast<int>(i) + 1;
            ImportGrid().SetTextMatrix(zeile, 0, m_Abgleich.Eintraege()[i]->m_strKey);
            ImportGrid().SetCellPropertyAt(grid::Zelle::Haken, zeile, 1, grid::kHakenLeer);
            ImportGrid().SetRowDataPtr(zeile, m_Abgleich.Eintraege()[i]);
        }
    }
};

class DatenabgleichDlgTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        const auto ordner = testenv::FreshDir("datenabgleichdlg");
        CPlattformAngaben plattform;
        plattform.konfigOrdner = ordner;
        plattform.tempOrdner = ordner;
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pApp->SetupSettingsStores(std::nullopt);
    }
    void TearDown() override
    {
        m_pApp.reset();
        DatenDateiTest::TearDown();
    }
    CDatenabgleichEintrag* Eintrag(int art, const std::string& key, const std::string& name)
    {
        CImExSatz satz(art);
        satz.SetZeile(0, key, 0);
        satz.SetFeld(0, name);
        m_Eintraege.push_back(std::make_unique<TestEintrag>(satz));
        return m_Eintraege.back().get();
    }
    static int Farbe(const CVSFlexGridEx& grid, int zeile) { return grid.GetCellPropertyAt(grid::Zelle::Hintergrund, zeile, 0); }

    std::unique_ptr<CHApp> m_pApp;
    std::vector<std::unique_ptr<CDatenabgleichEintrag>> m_Eintraege;
};

TEST_F(DatenabgleichDlgTest, LinkingTwoRoomsGivesBothTheKeyAndOkRefusesUntilOneIsUnlinked)
{
    CElement* r1 = datenschule::Neu('R', "R1");
    CElement* r2 = datenschule::Neu('R', "R2");
    CDatenabgleichEintrag* e = Eintrag(kImExRaum, "900", "Raum 1");
    TestDlg dlg({e}, false);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Datenabgleich Räume");
    EXPECT_TRUE(dlg.AutoKnopf().isHidden());
    EXPECT_TRUE(dlg.UnlinkKnopf().isHidden());
    EXPECT_TRUE(dlg.LinkKnopf().isEnabled());
    EXPECT_EQ(dlg.OkKnopf().text(), "Ok");
    EXPECT_EQ(dlg.AbbrechenKnopf().text(), "Abbrechen");

    dlg.ImportGrid().SetRow(1);
    dlg.ElementGrid().SetIsSelected(2, true);
    dlg.ElementGrid().SetIsSelected(1, true);
    dlg.LinkKnopf().click();
    EXPECT_EQ(e->m_pElement, r1);  // the first selected in the grid's order
    EXPECT_EQ(r1->m_strFremdschluessel, "900");
    EXPECT_EQ(r2->m_strFremdschluessel, "900");
    EXPECT_EQ(dlg.ElementGrid().GetTextMatrix(2, 1), "900");
    EXPECT_EQ(Farbe(dlg.ImportGrid(), 1), kGruen);
    EXPECT_EQ(dlg.ImportGrid().GetTextMatrix(1, 3), "R1");

    dlg.OkKnopf().click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Farbe(dlg.ElementGrid(), 1), kRot);
    EXPECT_EQ(Farbe(dlg.ElementGrid(), 2), kRot);

    // Delete in the element grid on R2 alone.
    dlg.ElementGrid().SetIsSelected(1, false);
    dlg.OnElementKeyDown(grid::kTasteEntf, 0);
    EXPECT_EQ(r2->m_strFremdschluessel, "");
    EXPECT_EQ(e->m_pElement, r1);
    dlg.OkKnopf().click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(r1->m_strFremdschluessel, "900");
}

TEST_F(DatenabgleichDlgTest, SubjectsMayShareAKeyAndADoubleClickLinks)
{
    CElement* f1 = datenschule::Neu('F', "Ma");
    CElement* f2 = datenschule::Neu('F', "Mat");
    CDatenabgleichEintrag* e = Eintrag(kImExFach, "M", "Mathe");
    TestDlg dlg({e}, false);
    dlg.show();
    dlg.ImportGrid().SetRow(1);
    dlg.ElementGrid().SetIsSelected(1, true);
    dlg.ElementGrid().SetIsSelected(2, true);
    emit dlg.ElementGrid().doppelklick();
    EXPECT_EQ(f1->m_strFremdschluessel, "M");
    EXPECT_EQ(f2->m_strFremdschluessel, "M");
    dlg.OkKnopf().click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // Delete in the import grid takes the pair back; the second subject
    // keeps the key it was given.
    dlg.ImportGrid().SetIsSelected(1, true);
    dlg.OnImportKeyDown(grid::kTasteEntf, 0);
    EXPECT_EQ(e->m_pElement, nullptr);
    EXPECT_EQ(f1->m_strFremdschluessel, "");
    EXPECT_EQ(f2->m_strFremdschluessel, "M");
    EXPECT_EQ(dlg.ImportGrid().GetTextMatrix(1, 3), "Mathe");
    EXPECT_EQ(dlg.ImportGrid().GetCellPropertyAt(grid::Zelle::Hintergrund, 1, 0), 0);
}

TEST_F(DatenabgleichDlgTest, CancelPutsBackEveryKeyAlsoThoseOfTheAutomaticPairing)
{
    CElement* k1 = datenschule::Neu('K', "1a");
    CElement* k2 = datenschule::Neu('K', "2b");
    k2->m_strFremdschluessel = "alt";
    CDatenabgleichEintrag* e1 = Eintrag(kImExKlasse, "K1", "1a");
    CDatenabgleichEintrag* e2 = Eintrag(kImExKlasse, "K2", "x");
    TestDlg dlg({e1, e2}, true);
    EXPECT_EQ(k1->m_strFremdschluessel, "K1");
    dlg.show();
    dlg.ImportGrid().SetRow(2);
    dlg.ElementGrid().SetIsSelected(2, true);
    dlg.OnLink();
    EXPECT_EQ(k2->m_strFremdschluessel, "K2");
    dlg.AbbrechenKnopf().click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(k1->m_strFremdschluessel, "");
    EXPECT_EQ(k2->m_strFremdschluessel, "alt");
}

TEST_F(DatenabgleichDlgTest, SelectAllCopyingChecksAndTheCheckedFlagsAndSize)
{
    datenschule::Neu('R', "R1");
    std::vector<CDatenabgleichEintrag*> eintraege{Eintrag(kImExRaum, "1", "a"), Eintrag(kImExRaum, "2", "b"),
                                                  Eintrag(kImExRaum, "3", "c")};
    TestDlg dlg(eintraege, false);
    dlg.show();
    dlg.OnImportKeyDown('A', grid::kStrg);
    EXPECT_EQ(dlg.ImportGrid().GetSelectedRows(), 3);
    dlg.ImportGrid().SetIsSelected(1, false);
    dlg.ImportGrid().SetCellPropertyAt(grid::Zelle::Haken, 2, 1, grid::kHakenGesetzt);
    dlg.OnImportAfterEdit(2, 1);
    EXPECT_EQ(dlg.ImportGrid().GetCellCheckedAt(3, 1), grid::kHakenGesetzt);
    EXPECT_EQ(dlg.ImportGrid().GetCellCheckedAt(1, 1), grid::kHakenLeer);
    dlg.resize(500, 420);
    dlg.OkKnopf().click();
    EXPECT_EQ(eintraege[0]->m_bChecked, 0);
    EXPECT_EQ(eintraege[1]->m_bChecked, 1);
    EXPECT_EQ(eintraege[2]->m_bChecked, 1);
    const std::string rect = m_pApp->GetSettingString("DATACOMPAREDLG", "WinSize", "", 3);
    CRect lage;
    RectFromText(rect, lage);
    EXPECT_EQ(lage.right - lage.left, 500) << rect;
    EXPECT_EQ(lage.bottom - lage.top, 420) << rect;

    // The next dialog opens at that size.
    TestDlg wieder(eintraege, false);
    wieder.Initialisieren();
    EXPECT_EQ(wieder.size(), QSize(500, 420));
}

TEST_F(DatenabgleichDlgTest, AHeadingOnlyGridDisablesLinkAndNoEntriesShowNoDialog)
{
    CDatenabgleichEintrag* e = Eintrag(kImExRaum, "1", "a");
    TestDlg ohneRaeume({e}, false);
    ohneRaeume.Initialisieren();
    EXPECT_FALSE(ohneRaeume.LinkKnopf().isEnabled());

    TestDlg leer({}, false);
    EXPECT_EQ(leer.exec(), QDialog::Rejected);
    EXPECT_FALSE(leer.isVisible());
}

}  // namespace
