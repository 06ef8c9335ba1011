// The field design dialog on screen: a column number typed into the grid
// renumbers the fields; unchecking "aktiv" and OK hide the column in the
// open mask.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>

#include <memory>
#include <optional>

#include "base/happ.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/feld.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskspalten.h"
#include "views/ui/felderdlg.h"

namespace {

class FelderDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        def = &TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kSd));
    }
    void TearDown() override
    {
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    // The grid row of the field id in the dialog.
    static int Zeile(CFelderDlg& dialog, int feldId)
    {
        const auto& liste = dialog.Entwurf().GetListe();
        for (std::size_t i = 0; i < liste.size(); ++i) {
            if (liste[i]->m_nId == feldId) return static_cast<int>(i) + 1;
        }
        return -1;
    }

    CHDoc doc;
    CMask0* def = nullptr;
};

TEST_F(FelderDlgTest, EditingTheGridDesignsTheMask)
{
    CMaske* maske = def->CreateMaske();
    ASSERT_NE(maske, nullptr);
    CGridKern kern;
    maske->SetGrid(&kern);
    maske->FillZeilen(0);
    const int spaltenVorher = kern.GetCols();


    CFelderDlg dialog(*def);
    dialog.show();
    QApplication::processEvents();
    CVSFlexGrid& gitter = dialog.Gitter();
    // The text field (12009) to column 3: the fields between move right.
    const int text = Zeile(dialog, 12009);
    ASSERT_GT(text, 0);
    gitter.ZelleWaehlen(text, CFelderDlg::kSpalte);
    gitter.SetTextMatrix(text, CFelderDlg::kSpalte, "3");
    emit gitter.nachBearbeiten(text, CFelderDlg::kSpalte);
    EXPECT_EQ(def->FindFeldById(12009)->m_nSpalte, 3);
    // Column 1 is refused with message 61405.
    gitter.SetTextMatrix(text, CFelderDlg::kSpalte, "1");
    emit gitter.nachBearbeiten(text, CFelderDlg::kSpalte);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(def->FindFeldById(12009)->m_nSpalte, 3);
    // The long name unchecked in "aktiv", then OK: the open mask loses a column.
    const int lang = Zeile(dialog, 12018);
    ASSERT_TRUE(gitter.HakenUmschalten(lang, CFelderDlg::kAktiv));
    EXPECT_FALSE(def->FindFeldById(12018)->IsGezeigt());
    dialog.accept();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(kern.GetCols(), spaltenVorher - 1);
    EXPECT_EQ(kern.GetColIndex("12018"), -1);
}

TEST_F(FelderDlgTest, SortedRowsKeepTheirFieldsAndTheLayoutIsKeptForNextTime)
{
    // A settings store of the test's own.
    CPlattformAngaben plattform;
    plattform.konfigOrdner = testenv::FreshDir("felderdlg");
    plattform.tempOrdner = plattform.konfigOrdner;
    auto app = std::make_unique<CHApp>(plattform);
    app->SetupSettingsStores(std::nullopt);
    int breite = 0;
    QSize groesse;
    {
        CFelderDlg dialog(*def);
        dialog.show();
        QApplication::processEvents();
        CVSFlexGrid& gitter = dialog.Gitter();
        const std::string textKopf = gitter.GetTextMatrix(Zeile(dialog, 12009), CFelderDlg::kFeld);
        // Sorted by the field names, twice (descending): every row still
        // edits the field it shows.
        dialog.SortiereSpalte(CFelderDlg::kFeld);
        dialog.SortiereSpalte(CFelderDlg::kFeld);
        int zeile = -1;
        for (int r = 1; r < gitter.GetRows(); ++r) {
            if (gitter.GetRowData(r).AlsInt() == Zeile(dialog, 12009) - 1) zeile = r;
        }
        ASSERT_GT(zeile, 0);
        EXPECT_NE(zeile, Zeile(dialog, 12009));
        EXPECT_EQ(gitter.GetTextMatrix(zeile, CFelderDlg::kFeld), textKopf);
        gitter.SetTextMatrix(zeile, CFelderDlg::kSpalte, "3");
        emit gitter.nachBearbeiten(zeile, CFelderDlg::kSpalte);
        EXPECT_EQ(def->FindFeldById(12009)->m_nSpalte, 3);
        // A column made wider is remembered, and the window size.
        gitter.SetColWidth(CFelderDlg::kSort, 1234);
        emit gitter.nachGroesse(0, CFelderDlg::kSort);
        breite = dialog.GetSpaltenBreite(CFelderDlg::kSort);
        dialog.resize(dialog.width() + 40, dialog.height() + 20);
        groesse = dialog.size();
    }
    EXPECT_EQ(breite, 1234);
    {
        // "Sort" dragged to grid position 2: edits there reach the sort number.
        CFelderDlg dialog(*def);
        CVSFlexGrid& gitter = dialog.Gitter();
        const std::string sortKopf = gitter.GetTextMatrix(0, CFelderDlg::kSort);
        ASSERT_TRUE(gitter.SpalteZiehen(CFelderDlg::kSort, 2));
        EXPECT_EQ(dialog.GridSpalte(CFelderDlg::kSort), 2);
        EXPECT_EQ(dialog.GridSpalte(CFelderDlg::kSpalte), 3);
        EXPECT_EQ(dialog.LogischeSpalte(2), CFelderDlg::kSort);
        const int zeile = Zeile(dialog, 12009);
        gitter.SetTextMatrix(zeile, 2, "2");
        emit gitter.nachBearbeiten(zeile, 2);
        EXPECT_EQ(def->FindFeldById(12009)->m_nSortNr, 2);
        EXPECT_EQ(gitter.GetTextMatrix(0, 2), sortKopf);
    }
    {
        CFelderDlg wieder(*def);
        EXPECT_EQ(wieder.GridSpalte(CFelderDlg::kSort), 2);
        EXPECT_EQ(wieder.Gitter().GetColWidth(2), 1234);
        // back to the first order for the checks below
        ASSERT_TRUE(wieder.Gitter().SpalteZiehen(2, CFelderDlg::kSort));
    }
    CFelderDlg wieder(*def);
    EXPECT_EQ(wieder.GetSpaltenBreite(CFelderDlg::kSort), 1234);
    EXPECT_EQ(wieder.Gitter().GetColWidth(CFelderDlg::kSort), 1234);
    EXPECT_EQ(wieder.size(), groesse);
}

TEST_F(FelderDlgTest, EnteringACellSetsTheHelpContextByColumn)
{
    CFelderDlg dialog(*def);
    dialog.show();
    QApplication::processEvents();
    CVSFlexGrid& gitter = dialog.Gitter();
    const int zeile = Zeile(dialog, 12009);
    ASSERT_GT(zeile, 0);
    struct Fall {
        int spalte;
        int hilfe;
    };
    for (const Fall fall : {Fall{CFelderDlg::kAktiv, 32002}, Fall{CFelderDlg::kAbsteigend, 32006},
                            Fall{CFelderDlg::kBeschreibung, 35261}, Fall{CFelderDlg::kAuswahl, 32019}}) {
        emit gitter.nachZellwechsel(1, 1, zeile, fall.spalte);
        EXPECT_EQ(TheDaten().m_nHilfeKontext, 0x20000 + fall.hilfe) << fall.spalte;
    }
    dialog.AbfrageBox()->setChecked(true);
    EXPECT_EQ(dialog.SpaltenHilfe(CFelderDlg::kAuswahl), 12108);
    // The heading row is never the current row.
    emit gitter.nachZellwechsel(zeile, 1, 0, CFelderDlg::kSort);
    EXPECT_EQ(gitter.GetRow(), 1);
}

TEST_F(FelderDlgTest, TheDeleteKeyClearsTheSortNumber)
{
    def->FindFeldById(12009)->m_nSortNr = 1;
    CFelderDlg dialog(*def);
    CVSFlexGrid& gitter = dialog.Gitter();
    const int zeile = Zeile(dialog, 12009);
    ASSERT_GT(zeile, 0);
    ASSERT_EQ(gitter.GetTextMatrix(zeile, CFelderDlg::kSort), "1");
    gitter.Select(zeile, CFelderDlg::kSort);
    dialog.TasteEntfernen();
    EXPECT_EQ(gitter.GetTextMatrix(Zeile(dialog, 12009), CFelderDlg::kSort), "0");
    EXPECT_EQ(def->FindFeldById(12009)->m_nSortNr, 0);
    // The field name column is left alone.
    gitter.Select(zeile, CFelderDlg::kFeld);
    const std::string name = gitter.GetTextMatrix(zeile, CFelderDlg::kFeld);
    dialog.TasteEntfernen();
    EXPECT_EQ(gitter.GetTextMatrix(zeile, CFelderDlg::kFeld), name);
}

}  // namespace
