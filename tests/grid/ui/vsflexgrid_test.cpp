#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/elliste.h"

namespace {

class VSFlexGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.resize(600, 400);
        grid.InitStandardStyle();
        grid.SetRedraw(0);
        grid.SetCols(4);
        grid.SetRows(5);
        const char* namen[] = {"Kopf", "Maier", "Hugo", "Schmidt", "Adam"};
        for (int z = 0; z < 5; ++z) {
            grid.SetTextMatrix(z, 0, std::to_string(z));
            grid.SetTextMatrix(z, 1, namen[z]);
        }
        grid.SetTextMatrix(0, 2, "K2");
        grid.SetTextMatrix(0, 3, "K3");
        grid.SetRedraw(1);
        grid.show();
        QApplication::processEvents();
    }

    QPoint Mitte(int zeile, int spalte) const
    {
        const QTableView& sicht = grid.SichtFuer(zeile);
        return sicht.visualRect(sicht.model()->index(zeile, spalte)).center();
    }

    void Maus(QEvent::Type art, int zeile, int spalte, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        const QPointF punkt = Mitte(zeile, spalte);
        QWidget* flaeche = grid.SichtFuer(zeile).viewport();
        QMouseEvent ereignis(art, punkt, flaeche->mapToGlobal(punkt), Qt::LeftButton,
                             art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, mod);
        QApplication::sendEvent(flaeche, &ereignis);
    }

    void Klick(int zeile, int spalte)
    {
        Maus(QEvent::MouseButtonPress, zeile, spalte);
        Maus(QEvent::MouseButtonRelease, zeile, spalte);
    }

    static void Taste(QWidget* ziel, int taste, const QString& text = {})
    {
        QKeyEvent runter(QEvent::KeyPress, taste, Qt::NoModifier, text);
        QApplication::sendEvent(ziel, &runter);
    }

    std::vector<std::string> Spalte1() const
    {
        std::vector<std::string> texte;
        for (int z = 1; z < grid.GetRows(); ++z)
            texte.push_back(grid.GetTextMatrix(z, 1));
        return texte;
    }

    CVSFlexGridEx grid;
};

TEST_F(VSFlexGridTest, TheViewShowsTheStoreInPixelsOfTheTwips)
{
    const QAbstractItemModel& modell = *grid.Tabelle().model();
    EXPECT_EQ(modell.rowCount(), 5);
    EXPECT_EQ(modell.index(2, 1).data().toString(), "Hugo");
    grid.SetColWidth(1, 1440);
    EXPECT_EQ(grid.Tabelle().columnWidth(1), CVSFlexGrid::PixelProZollX());
    grid.SetColHidden(2, true);
    EXPECT_TRUE(grid.Tabelle().isColumnHidden(2));
    grid.SetCell(grid::Zelle::Hintergrund, 1, 1, 1, 1, CGridWert(std::int32_t{0x0000FF}));
    EXPECT_EQ(modell.index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    grid.SetColDataType(3, grid::kTypBool);
    EXPECT_EQ(modell.index(1, 3).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    grid.SetMergeCells(grid::kVerbindenFest);
    grid.SetTextMatrix(0, 3, "K2");
    grid.SetMergeRow(0, true);
    EXPECT_EQ(grid.SichtFuer(0).columnSpan(0, 2), 2);  // the heading row stands in the fixed rows' view
}

TEST_F(VSFlexGridTest, TheFixedRowsStayInPlaceWhileTheDataScrolls)
{
    grid.resize(300, 80);
    grid.SetRows(60);
    for (int z = 5; z < 60; ++z) grid.SetTextMatrix(z, 1, "Z" + std::to_string(z));
    QApplication::processEvents();
    QTableView& kopf = grid.SichtFuer(0);
    ASSERT_NE(&kopf, &grid.Tabelle());
    EXPECT_TRUE(kopf.isVisible());
    EXPECT_TRUE(grid.Tabelle().isRowHidden(0));
    grid.Tabelle().verticalScrollBar()->setValue(30);
    QApplication::processEvents();
    EXPECT_GT(grid.GetTopRow(), 20);
    EXPECT_EQ(kopf.rowAt(0), 0);  // the heading still shows at the top
    EXPECT_EQ(kopf.visualRect(kopf.model()->index(0, 1)).top(), 0);
}

TEST_F(VSFlexGridTest, HeadingClicksSortAndToggle)
{
    std::vector<int> ereignisse;
    QObject::connect(&grid, &CVSFlexGrid::vorSortieren, [&](int, short& o) { ereignisse.push_back(13 * 10 + o); });
    QObject::connect(&grid, &CVSFlexGrid::nachSortieren, [&](int, short& o) { ereignisse.push_back(14 * 10 + o); });
    grid.SetExplorerBar(grid::kKopfSortieren);
    Klick(0, 1);
    EXPECT_EQ(Spalte1(), (std::vector<std::string>{"Adam", "Hugo", "Maier", "Schmidt"}));
    EXPECT_EQ(grid.Tabelle().model()->index(1, 1).data().toString(), "Adam");
    Klick(0, 1);
    EXPECT_EQ(Spalte1(), (std::vector<std::string>{"Schmidt", "Maier", "Hugo", "Adam"}));
    EXPECT_EQ(ereignisse, (std::vector<int>{131, 141, 132, 142}));
}

TEST_F(VSFlexGridTest, DraggingAHeadingMovesTheColumnAndAFixedCellMovesTheRow)
{
    int nach = -1;
    QObject::connect(&grid, &CVSFlexGrid::nachSpaltenZug, [&](int, int& p) { nach = p; });
    grid.SetExplorerBar(grid::kKopfSpaltenZiehen | grid::kKopfZeilenZiehen);
    Maus(QEvent::MouseButtonPress, 0, 1);
    Maus(QEvent::MouseButtonRelease, 0, 3);
    EXPECT_EQ(grid.GetTextMatrix(0, 3), "Kopf");
    EXPECT_EQ(grid.GetTextMatrix(2, 3), "Hugo");
    EXPECT_EQ(nach, 3);
    EXPECT_EQ(grid.Tabelle().model()->index(0, 3).data().toString(), "Kopf");

    Maus(QEvent::MouseButtonPress, 1, 0);
    Maus(QEvent::MouseButtonRelease, 4, 0);
    EXPECT_EQ(grid.GetTextMatrix(4, 0), "1");
    EXPECT_EQ(grid.GetTextMatrix(4, 3), "Maier");
}

TEST_F(VSFlexGridTest, TypedEditsGoThroughTheirEventsAndEscapeDropsThem)
{
    std::vector<int> ereignisse;
    bool ablehnen = false;
    QObject::connect(&grid, &CVSFlexGrid::vorBearbeiten, [&](int, int, bool&) { ereignisse.push_back(21); });
    QObject::connect(&grid, &CVSFlexGrid::beginnBearbeiten, [&](int, int, bool&) { ereignisse.push_back(22); });
    QObject::connect(&grid, &CVSFlexGrid::tasteBearbeiten, [&](int, int, short& taste, short) {
        ereignisse.push_back(27);
        if (taste == 'X')
            taste = 0;  // swallowed
    });
    QObject::connect(&grid, &CVSFlexGrid::pruefeBearbeitung, [&](int, int, bool& ab) {
        ereignisse.push_back(23);
        ab = ablehnen;
    });
    QObject::connect(&grid, &CVSFlexGrid::nachBearbeiten, [&](int, int) { ereignisse.push_back(24); });

    Klick(2, 2);
    EXPECT_EQ(grid.GetRow(), 2);
    Taste(&grid.Tabelle(), 'A', "a");  // typing starts the editor with the character
    auto* editor = qobject_cast<QLineEdit*>(grid.Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "a");
    Taste(editor, 'B', "b");
    Taste(editor, 'X', "x");
    EXPECT_EQ(editor->text(), "ab");
    Taste(editor, Qt::Key_Return);
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "ab");
    EXPECT_EQ(grid.Editor(), nullptr);
    EXPECT_EQ(ereignisse, (std::vector<int>{21, 22, 27, 27, 23, 24}));

    grid.EditCell();
    editor = qobject_cast<QLineEdit*>(grid.Editor());
    ASSERT_NE(editor, nullptr);
    Taste(editor, 'Q', "q");
    Taste(editor, Qt::Key_Escape);
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "ab");

    ablehnen = true;
    grid.EditCell();
    Taste(grid.Editor(), 'Z', "z");
    Taste(grid.Editor(), Qt::Key_Return);
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "ab");
    EXPECT_EQ(grid.Editor(), nullptr);
}

// A cell with a list of entries, not opened first: the typed keys search
// the list from the first one on, Return takes the entry found.
TEST_F(VSFlexGridTest, KeysTypedOnAnUnopenedListCellChooseItsEntry)
{
    grid.SetColComboList(3, "#KLE;KLE  Klein|#KOC;KOC  Koch|#KRU;KRU  Krüger");
    grid.ZelleWaehlen(2, 3);
    QApplication::processEvents();
    Taste(&grid.Tabelle(), 'K', "K");
    auto* liste = qobject_cast<QComboBox*>(grid.Editor());
    ASSERT_NE(liste, nullptr);
    Taste(liste, 'O', "O");
    Taste(liste, 'C', "C");
    Taste(liste, Qt::Key_Return);
    EXPECT_EQ(grid.Editor(), nullptr);
    EXPECT_EQ(grid.GetTextMatrix(2, 3), "KOC");
}

TEST_F(VSFlexGridTest, ClickingACheckBoxTogglesIt)
{
    grid.SetColDataType(3, grid::kTypBool);
    Klick(2, 3);
    EXPECT_EQ(grid.GetCellCheckedAt(2, 3), grid::kHakenGesetzt);
    Klick(2, 3);
    EXPECT_EQ(grid.GetCellCheckedAt(2, 3), grid::kHakenLeer);
    grid.SetEditable(0);
    Klick(2, 3);
    EXPECT_EQ(grid.GetCellCheckedAt(2, 3), grid::kHakenLeer);
}

TEST_F(VSFlexGridTest, SubjectNamesCompleteWhileTyping)
{
    CElListe& faecher = *TheDaten().GetListe('F');
    auto neu = CElListe::NewElement('F');
    neu->m_strName = "Mathe";
    const CElement* mathe = faecher.Add(std::move(neu));
    QObject::connect(&grid, &CVSFlexGrid::tasteBearbeiten,
                     [&](int, int, short& taste, short) { grid.OnKeyPressEdit('F', &taste, -1); });
    grid.Select(1, 2);
    grid.EditCell();
    auto* editor = qobject_cast<QLineEdit*>(grid.Editor());
    ASSERT_NE(editor, nullptr);
    editor->clear();
    for (const char* c : {"M", "a", "t"})
        Taste(editor, QChar(QLatin1Char(*c)).toUpper().unicode(), QString::fromLatin1(c));
    EXPECT_EQ(editor->text(), "Mathe");
    EXPECT_EQ(editor->selectedText(), "he");
    Taste(editor, Qt::Key_Return);
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "Mathe");
    faecher.Remove(mathe);
}

TEST_F(VSFlexGridTest, RowDataCarriesTheModelObject)
{
    const std::string objekt = "Zeile";
    grid.SetRowDataPtr(3, &objekt);
    grid.Select(1, 1);
    grid.SetSort(grid::kSortAuf);  // Adam, Hugo, Maier, Schmidt: Schmidt's row moved to 4
    EXPECT_EQ(grid.GetRowDataPtr(4), &objekt);
    EXPECT_EQ(grid.GetRowDataPtr(-1), nullptr);
    EXPECT_EQ(grid.GetRowDataPtr(grid.GetRows()), nullptr);
}

// Something dragged from outside over a cell is taken (the table view alone
// refuses what its model does not know), and dropping it tells the grid's
// owner where.
TEST_F(VSFlexGridTest, SomethingDraggedOverACellIsTakenAndItsDropReported)
{
    QMimeData daten;
    daten.setText("Maier");
    QWidget* flaeche = grid.SichtFuer(2).viewport();
    const QPoint punkt = Mitte(2, 1);
    QDragEnterEvent hinein(punkt, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &hinein);
    EXPECT_TRUE(hinein.isAccepted());
    QDragMoveEvent ueber(punkt, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &ueber);
    EXPECT_TRUE(ueber.isAccepted());
    int abgelegt = 0;
    QObject::connect(&grid, &CVSFlexGrid::abgelegt, &grid,
                     [&abgelegt](const QMimeData* d, int&, short, short, float, float) {
                         if (d != nullptr && d->text() == "Maier") ++abgelegt;
                     });
    QDropEvent ablage(QPointF(punkt), Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &ablage);
    EXPECT_EQ(abgelegt, 1);
    EXPECT_EQ(grid.GetMouseRow(), 2);
    EXPECT_EQ(grid.GetMouseCol(), 1);
}

}  // namespace
