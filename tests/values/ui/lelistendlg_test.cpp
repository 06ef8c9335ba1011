// The teacher's record dialogs driven through their grid and buttons: the
// "*" row, deleting, the cell and row checks, OK and Cancel, the E-Stat
// combo columns and office number, and the kept column widths.

#include <gtest/gtest.h>

#include <map>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

#include "base/winstil.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/estatlisten.h"
#include "model/le.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/testenv.h"
#include "support/ui/gittertippen.h"
#include "values/ui/estatlelistendlgs.h"

namespace lelistendlgtest {

using gittertippen::Tippen;
using namespace lelisten;

// The value lists and office number an E-Stat exchange would give.
class CListenDienste final : public IEStatDienste {
public:
    std::vector<CEStatEintrag> Liste(std::uint32_t selektor, int /*unterId*/) override { return listen[selektor]; }
    std::vector<std::int64_t> Berufe(std::int64_t /*bildungsgang*/) override { return {}; }
    int StudentenLaden() override { return 0; }
    int StudentenSpeichern() override { return 0; }
    std::string Dienststelle() override { return "04123456"; }
    std::map<std::uint32_t, std::vector<CEStatEintrag>> listen;
};

class LeListenDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dienste.listen[0x100000] = {{5000000001, "Abordnung"}, {5000000002, "Beurlaubung"}};
        dienste.listen[0x80000] = {{71, "Fachberater"}, {72, "Mentor"}};
        dienste.listen[0x8000] = {{461, "Mathematik"}};
        dienste.listen[0x20000] = {{81, "Altersermäßigung"}};
        dienste.listen[0x40000] = {{91, "Schwerbehinderung"}};
        vorher = SetEStatDienste(&dienste);
        testenv::Meldungen().Clear();
        app = AnsichtenApp("lelistendlg");
    }
    void TearDown() override
    {
        app.reset();
        SetEStatDienste(vorher);
        testenv::Meldungen().Clear();
    }
    // Chooses the item of the cell's list as the planner does: the cell's
    // combo box opened, the item picked, Enter pressed.
    static bool Waehlen(CVSFlexGrid& g, int zeile, int spalte, const char* text)
    {
        g.ZelleWaehlen(zeile, spalte);
        g.EditCell();
        auto* combo = qobject_cast<QComboBox*>(g.Editor());
        if (combo == nullptr) return false;
        const int index = combo->findText(QString::fromUtf8(text));
        if (index < 0) return false;
        combo->setCurrentIndex(index);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(combo, &enter);
        QApplication::processEvents();
        return true;
    }
    static QPushButton* Knopf(QWidget& dlg, int id) { return dlg.findChild<QPushButton*>(QString::number(id)); }
    static CLeListenEintrag Funktion(const char* id, int vonYmd)
    {
        CLeListenEintrag e;
        e.m_strText1 = id;
        if (vonYmd != 0) e.m_Von = testenv::Datum(vonYmd);
        return e;
    }

    CListenDienste dienste;
    IEStatDienste* vorher = nullptr;
    std::unique_ptr<CHApp> app;
    CLe le;
};

TEST_F(LeListenDlgTest, TypingInTheStarRowAddsARecordAndOkWritesTheCopiesBack)
{
    le.m_pVorgaenge = std::make_unique<CLeListe>();
    CVorgangDlg dlg(le, nullptr);
    dlg.show();
    CVSFlexGridEx& g = dlg.Grid();
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Vorgänge"));
    EXPECT_EQ(Knopf(dlg, 16943)->text(), "Neu");
    EXPECT_EQ(Knopf(dlg, 16944)->text(), QString::fromUtf8("Löschen"));
    EXPECT_EQ(Knopf(dlg, 1)->text(), "Ok");
    EXPECT_EQ(Knopf(dlg, 2)->text(), "Abbrechen");
    ASSERT_EQ(g.GetRows(), 2);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "*");
    EXPECT_EQ(g.GetTextMatrix(0, kSpalteKommentar), "Kommentar");
    EXPECT_TRUE(g.GetColHidden(kSpalteFlag));

    ASSERT_TRUE(Tippen(g, 1, kSpalteKommentar, "Fortbildung"));
    ASSERT_EQ(dlg.Eintraege().size(), 1U);
    ASSERT_EQ(g.GetRows(), 3);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "");
    EXPECT_EQ(g.GetTextMatrix(2, 0), "*");
    ASSERT_TRUE(Tippen(g, 1, kSpalteVon, "1.9.2025"));
    EXPECT_EQ(g.GetTextMatrix(1, kSpalteVon), "01.09.2025");
    EXPECT_TRUE(le.m_pVorgaenge->m_aEintraege.empty());  // a copy until OK

    Knopf(dlg, 1)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(le.m_pVorgaenge->m_aEintraege.size(), 1U);
    EXPECT_EQ(le.m_pVorgaenge->m_aEintraege[0].m_strText3, "Fortbildung");
    EXPECT_EQ(le.m_pVorgaenge->m_aEintraege[0].m_Von, testenv::Datum(20250901));
}

TEST_F(LeListenDlgTest, DeleteLeavesTheHeadingAndStarRowsAloneAndCancelChangesNothing)
{
    le.m_pFunktionen = std::make_unique<CLeListe>();
    le.m_pFunktionen->m_aEintraege = {Funktion("A", 0), Funktion("B", 0)};
    CFunktionDlg dlg(le, nullptr);
    dlg.show();
    CVSFlexGridEx& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 4);
    for (const int zeile : {0, 3}) {
        g.Select(zeile, kSpalteText1);
        Knopf(dlg, 16944)->click();
        EXPECT_EQ(dlg.Eintraege().size(), 2U) << zeile;
    }
    g.Select(1, kSpalteText1);
    Knopf(dlg, 16944)->click();
    ASSERT_EQ(dlg.Eintraege().size(), 1U);
    EXPECT_EQ(g.GetTextMatrix(1, kSpalteText1), "B");
    EXPECT_EQ(g.GetRows(), 3);
    ASSERT_TRUE(Tippen(g, 1, kSpalteText1, "C"));
    Knopf(dlg, 2)->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    ASSERT_EQ(le.m_pFunktionen->m_aEintraege.size(), 2U);
    EXPECT_EQ(le.m_pFunktionen->m_aEintraege[0].m_strText1, "A");
    EXPECT_EQ(le.m_pFunktionen->m_aEintraege[1].m_strText1, "B");
}

TEST_F(LeListenDlgTest, ARefusedCellShowsItsMessageAndOpensAgainOnTheOldText)
{
    le.m_pFunktionen = std::make_unique<CLeListe>();
    le.m_pFunktionen->m_aEintraege = {Funktion("A", 0)};
    CFunktionDlg dlg(le, nullptr);
    dlg.show();
    CVSFlexGridEx& g = dlg.Grid();
    struct Fall {
        int spalte;
        const char* text;
    };
    for (const Fall f : {Fall{kSpalteZahl, "drei"}, Fall{kSpalteBis, "31.2.2026"}}) {
        testenv::Meldungen().Clear();
        const std::string alt = g.GetTextMatrix(1, f.spalte);
        ASSERT_TRUE(Tippen(g, 1, f.spalte, f.text));
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U) << f.text;
        EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Ungültige Datumseingabe.");
        EXPECT_EQ(g.GetTextMatrix(1, f.spalte), alt);
        QApplication::processEvents();
        EXPECT_TRUE(g.IsBearbeitung());
        EXPECT_EQ(g.GetEditText(), alt);
        g.BearbeitungBeenden(false);
    }
    EXPECT_EQ(dlg.Eintraege()[0].m_nWert, 0);
}

TEST_F(LeListenDlgTest, TheEStatEventsOfferTheKindsTakeTheOfficeNumberAndBlockOkOnTheMissingCell)
{
    CEStatVorgangDlg dlg(le, nullptr);
    dlg.show();
    CVSFlexGridEx& g = dlg.Grid();
    EXPECT_EQ(g.GetColComboList(kSpalteText1), "#5000000001;Abordnung|#5000000002;Beurlaubung");
    ASSERT_TRUE(Tippen(g, 1, kSpalteText2, "."));
    EXPECT_EQ(g.GetTextMatrix(1, kSpalteText2), "04123456");
    ASSERT_TRUE(Tippen(g, 1, kSpalteZahl, "2.5"));
    EXPECT_EQ(g.GetTextMatrix(1, kSpalteZahl), "2.50");
    EXPECT_EQ(dlg.Eintraege()[0].m_nWert, 250);

    // The kind is missing: OK stays open on its cell.
    Knopf(dlg, 1)->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Dieses Feld muß eingegeben werden.");
    EXPECT_EQ(testenv::Meldungen().boxes[0].style & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_EQ(g.GetRow(), 1);
    EXPECT_EQ(g.GetCol(), kSpalteText1);
    EXPECT_TRUE(g.IsBearbeitung());
    EXPECT_EQ(le.m_pVorgaenge, nullptr);

    // The kind chosen from the list: the cell keeps the id and shows the text.
    g.BearbeitungBeenden(false);
    ASSERT_TRUE(Waehlen(g, 1, kSpalteText1, "Beurlaubung"));
    EXPECT_EQ(g.GetTextMatrix(1, kSpalteText1), "5000000002");
    EXPECT_EQ(g.Tabelle().model()->index(1, kSpalteText1).data().toString(), "Beurlaubung");
    ASSERT_TRUE(Tippen(g, 1, kSpalteVon, "1.9.2025"));
    testenv::Meldungen().Clear();
    Knopf(dlg, 1)->click();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_NE(le.m_pVorgaenge, nullptr);
    ASSERT_EQ(le.m_pVorgaenge->m_aEintraege.size(), 1U);
    const CLeListenEintrag& e = le.m_pVorgaenge->m_aEintraege[0];
    EXPECT_EQ(e.m_strText1, "5000000002");
    EXPECT_EQ(e.m_strText2, "04123456");
    EXPECT_EQ(e.m_nWert, 250);
}

TEST_F(LeListenDlgTest, TheEStatReductionsStoreTheOfficeFlagAndBlockOnReasonAndHours)
{
    CEStatReduktionDlg dlg(le, nullptr);
    dlg.show();
    CVSFlexGridEx& g = dlg.Grid();
    EXPECT_EQ(dlg.windowTitle(), "Reduktionen");
    EXPECT_EQ(g.GetTextMatrix(0, kSpalteText1), "Reduktion");
    EXPECT_EQ(g.GetTextMatrix(0, kSpalteText2), "Grund");
    EXPECT_EQ(g.GetTextMatrix(0, kSpalteFlag), "Dienstst.");
    EXPECT_FALSE(g.GetColHidden(kSpalteFlag));
    EXPECT_EQ(g.GetColComboList(kSpalteText1), "#0; |#81;Altersermäßigung");
    ASSERT_TRUE(Tippen(g, 1, kSpalteKommentar, "nur Kommentar"));
    g.HakenUmschalten(1, kSpalteFlag);
    EXPECT_EQ(dlg.Eintraege()[0].m_strText4, "D");
    Knopf(dlg, 1)->click();
    EXPECT_EQ(g.GetCol(), kSpalteText2);
    ASSERT_TRUE(Waehlen(g, 1, kSpalteText2, "Schwerbehinderung"));
    EXPECT_EQ(dlg.Eintraege()[0].m_strText2, "91");
    Knopf(dlg, 1)->click();
    EXPECT_EQ(g.GetCol(), kSpalteZahl);
    EXPECT_EQ(le.m_pReduktionen, nullptr);
    ASSERT_TRUE(Tippen(g, 1, kSpalteZahl, "1.5"));
    Knopf(dlg, 1)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(le.m_pReduktionen->m_aEintraege.size(), 1U);
    EXPECT_EQ(le.m_pReduktionen->m_aEintraege[0].m_nWert, 150);
    EXPECT_EQ(le.m_pReduktionen->m_aEintraege[0].m_strText4, "D");
}

TEST_F(LeListenDlgTest, TheEStatFunctionsHideTheHoursAndNeedAFromDate)
{
    le.m_pFunktionen = std::make_unique<CLeListe>();
    le.m_pFunktionen->m_aEintraege = {Funktion("71", 0)};
    CEStatFunktionDlg dlg(le, nullptr);
    dlg.show();
    CVSFlexGridEx& g = dlg.Grid();
    EXPECT_EQ(g.GetTextMatrix(0, kSpalteText2), "Lehrfach");
    EXPECT_TRUE(g.GetColHidden(kSpalteZahl));
    EXPECT_EQ(g.GetColComboList(kSpalteText1), "#71;Fachberater|#72;Mentor");
    EXPECT_EQ(g.GetColComboList(kSpalteText2), "#0; |#461;Mathematik");
    EXPECT_EQ(g.Tabelle().model()->index(1, kSpalteText1).data().toString(), "Fachberater");
    Knopf(dlg, 1)->click();
    EXPECT_EQ(g.GetCol(), kSpalteVon);
    EXPECT_TRUE(le.m_pFunktionen->m_aEintraege[0].m_Von.IsEmpty());
}

TEST_F(LeListenDlgTest, SavedNarrowWidthsShowAs24AndTheLayoutIsKept)
{
    AnsichtSchreiben("FunktionDlg", "ColWidths", "-1,-1,-1,10,-1,-1,-1,3000,");
    {
        CFunktionDlg dlg(le, nullptr);
        dlg.show();
        EXPECT_EQ(dlg.Grid().GetColWidth(3), 24);
        EXPECT_EQ(dlg.Grid().GetColWidth(7), 3000);
        EXPECT_EQ(dlg.Grid().GetColWidth(0), 200);
        dlg.Grid().SetColWidth(5, 1234);
        dlg.setGeometry(210, 220, 500, 300);
    }
    CFunktionDlg wieder(le, nullptr);
    wieder.show();
    EXPECT_EQ(wieder.Grid().GetColWidth(5), 1234);
    EXPECT_EQ(AnsichtText("FunktionDlg", "WinSize"), "210,220,710,520");
}

}  // namespace lelistendlgtest
