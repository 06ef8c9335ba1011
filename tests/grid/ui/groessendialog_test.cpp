#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

#include "support/ansichtseinstellungen_umgebung.h"
#include "grid/ui/groessendialog.h"
#include "grid/ui/vsflexgrid.h"

namespace {

// A dialog with the template's place and size and, when asked, a grid of
// five columns.
class TestDialog : public CDialogEx {
public:
    explicit TestDialog(bool mitGrid)
    {
        setGeometry(100, 120, 400, 300);
        if (mitGrid) {
            m_pGrid = new CVSFlexGrid(this);
            m_pGrid->SetCols(5);
            m_pGrid->SetRows(3);
        }
        SetSection("TESTDLG", m_pGrid);
    }
    CVSFlexGrid* m_pGrid = nullptr;  // a child of the dialog
};

class GroessenDialogTest : public AnsichtsTest {
protected:
    void SetUp() override
    {
        AnsichtsTest::SetUp();
        ASSERT_NE(QApplication::instance(), nullptr);
    }
    [[nodiscard]] std::string Lesen(const std::string& key) const
    {
        return Ansichten().GetString("TESTDLG", key, "<fehlt>");
    }
    static void Schliessen(QDialog& dialog)
    {
        QCloseEvent schliessen;
        QApplication::sendEvent(&dialog, &schliessen);
    }
};

TEST_F(GroessenDialogTest, AFirstOpeningKeepsTheTemplatePlaceAndClosingStoresIt)
{
    TestDialog dialog(false);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Dialog");
    EXPECT_EQ(dialog.geometry(), QRect(100, 120, 400, 300));
    dialog.setGeometry(50, 60, 500, 250);
    Schliessen(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Lesen("WIN_LEFT"), "50");
    EXPECT_EQ(Lesen("WIN_TOP"), "60");
    EXPECT_EQ(Lesen("WIN_RIGHT"), "550");
    EXPECT_EQ(Lesen("WIN_BOTTOM"), "310");
    EXPECT_EQ(Lesen("ColOrder"), "<fehlt>");  // no grid: only the placement

    TestDialog wieder(false);
    wieder.show();
    EXPECT_EQ(wieder.geometry(), QRect(50, 60, 500, 250));
}

TEST_F(GroessenDialogTest, AnEmptyEdgeKeepsTheTemplateValueAndEscapeStoresNothing)
{
    Ansichten().WriteString("TESTDLG", "WIN_LEFT", "10");
    Ansichten().WriteString("TESTDLG", "WIN_RIGHT", "");
    TestDialog dialog(false);
    dialog.show();
    EXPECT_EQ(dialog.geometry(), QRect(10, 120, 490, 300));
    dialog.move(30, 30);
    dialog.reject();
    EXPECT_EQ(Lesen("WIN_LEFT"), "10");
    EXPECT_EQ(Lesen("WIN_TOP"), "<fehlt>");
}

TEST_F(GroessenDialogTest, ALowerSizeThan200PixelsIsNotKept)
{
    TestDialog dialog(false);
    dialog.show();
    dialog.resize(420, 260);
    dialog.resize(420, 150);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetNormal().bottom - dialog.GetNormal().top, 260);
    EXPECT_EQ(Lesen("WIN_BOTTOM"), "380");
}

TEST_F(GroessenDialogTest, ColumnWidthsFollowTheStoredOrderAndAResizeIsSavedAtOnce)
{
    Ansichten().WriteString("TESTDLG", "ColOrder", "10234");
    Ansichten().WriteString("TESTDLG", "ColWidths", "700,800,");
    TestDialog dialog(true);
    dialog.show();
    EXPECT_EQ(dialog.GetAnzahl(), 5);
    EXPECT_EQ(dialog.m_pGrid->GetColWidth(1), 700);  // position 0 shows column 1
    EXPECT_EQ(dialog.m_pGrid->GetColWidth(0), 800);
    EXPECT_EQ(dialog.m_pGrid->GetColWidth(4), CDialogEx::kStandardBreite);

    dialog.m_pGrid->SetColWidth(3, 1234);
    dialog.OnColumnResized(0, 3);
    EXPECT_EQ(Lesen("ColWidths"), "700,800,500,1234,500,");

    dialog.OnColumnMoved(1, 3);
    EXPECT_EQ(dialog.GetReihenfolge(0), 3);
    dialog.accept();
    EXPECT_EQ(Lesen("ColOrder"), "30124");
}

TEST(GroessenDialog, AlignRightKeepsWidthHeightAndTop)
{
    QWidget eltern;
    QPushButton knopf(&eltern);
    knopf.setGeometry(10, 20, 80, 25);
    CDialogEx::AlignRight(knopf, 300);
    EXPECT_EQ(knopf.geometry(), QRect(220, 20, 80, 25));
}

}  // namespace
