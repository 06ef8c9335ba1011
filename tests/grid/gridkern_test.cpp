#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "grid/gridkern.h"
#include "support/testenv.h"

namespace {

// Records the events of a grid as "number:arguments" and lets a test
// cancel or change them.
struct Recorder : IGridEreignisse {
    std::vector<std::string> log;
    bool abbrechenBei21 = false;
    bool abbrechenBei23 = false;
    short ordnungBei13 = -1;
    int positionBei15 = -2;
    int positionBei44 = -2;

    void VorZellwechsel(int az, int as, int nz, int ns, bool&) override
    {
        log.push_back("6:" + std::to_string(az) + "," + std::to_string(as) + ">" + std::to_string(nz) + "," +
                      std::to_string(ns));
    }
    void NachZellwechsel(int, int, int, int) override { log.push_back("7"); }
    void VorSortieren(int s, short& o) override
    {
        log.push_back("13:" + std::to_string(s) + "," + std::to_string(o));
        if (ordnungBei13 >= 0)
            o = ordnungBei13;
    }
    void NachSortieren(int s, short& o) override { log.push_back("14:" + std::to_string(s) + "," + std::to_string(o)); }
    void VorSpaltenZug(int, int& p) override
    {
        log.push_back("15");
        if (positionBei15 != -2)
            p = positionBei15;
    }
    void NachSpaltenZug(int s, int& p) override { log.push_back("16:" + std::to_string(s) + ">" + std::to_string(p)); }
    void VorBearbeiten(int z, int s, bool& ab) override
    {
        log.push_back("21:" + std::to_string(z) + "," + std::to_string(s));
        ab = abbrechenBei21;
    }
    void BeginnBearbeiten(int, int, bool&) override { log.push_back("22"); }
    void PruefeBearbeitung(int, int, bool& ab) override
    {
        log.push_back("23");
        ab = abbrechenBei23;
    }
    void NachBearbeiten(int, int) override { log.push_back("24"); }
    void TasteBearbeiten(int, int, short& taste, short) override { log.push_back("27:" + std::to_string(taste)); }
    void BearbeitungGeaendert(int z, int s) override { log.push_back("28:" + std::to_string(z) + "," + std::to_string(s)); }
    void VorZeilenZug(int, int& p) override
    {
        log.push_back("44");
        if (positionBei44 != -2)
            p = positionBei44;
    }
    void NachZeilenZug(int z, int& p) override { log.push_back("45:" + std::to_string(z) + ">" + std::to_string(p)); }
};

// A grid with one fixed row and column and the texts of `spalte1` in
// column 1 of the data rows.
void Fuellen(CGridKern& g, const std::vector<std::string>& spalte1, int spalten = 3)
{
    g.SetCols(spalten);
    g.SetRows(1 + static_cast<int>(spalte1.size()));
    for (std::size_t i = 0; i < spalte1.size(); ++i) {
        g.SetTextMatrix(static_cast<int>(i) + 1, 0, "#" + std::to_string(i));
        g.SetTextMatrix(static_cast<int>(i) + 1, 1, spalte1[i]);
    }
}

std::vector<std::string> Spalte(const CGridKern& g, int spalte)
{
    std::vector<std::string> texte;
    for (int z = g.GetFixedRows(); z < g.GetRows(); ++z)
        texte.push_back(g.GetTextMatrix(z, spalte));
    return texte;
}

TEST(GridKern, HeadingsOnlyGridHasNoCurrentRowAndDataRowsBecomeCurrent)
{
    CGridKern g;
    g.SetFixedRows(2);
    g.SetRows(2);
    EXPECT_EQ(g.GetRow(), -1);
    EXPECT_TRUE(g.GetTextMatrix(5, 5).empty());  // outside reads empty
    g.SetTextMatrix(5, 5, "x");                  // outside writes are ignored
    g.SetRows(4);
    EXPECT_EQ(g.GetRow(), 2);
    EXPECT_EQ(g.GetTopRow(), 2);
}

TEST(GridKern, IndexMinusOneActsOnEveryColumnAndRow)
{
    CGridKern g;
    g.SetCols(4);
    g.SetRows(3);
    g.SetColAlignment(-1, grid::kRechts);
    g.SetColDataType(-1, grid::kTypBool);
    g.SetColComboList(-1, "a|b");
    g.SetColHidden(-1, true);
    g.SetRowHeight(-1, 400);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(g.GetColAlignment(s), grid::kRechts);
        EXPECT_EQ(g.GetColDataType(s), grid::kTypBool);
        EXPECT_EQ(g.GetColComboList(s), "a|b");
        EXPECT_TRUE(g.GetColHidden(s));
    }
    g.SetColDataType(-1, 0);
    g.SetColComboList(-1, "");
    g.SetColHidden(-1, false);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(g.GetColDataType(s), 0);
        EXPECT_EQ(g.GetColComboList(s), "");
        EXPECT_FALSE(g.GetColHidden(s));
    }
    EXPECT_EQ(g.GetRowHeight(2), 400);
}

TEST(GridKern, CellSettingsOverRangesAndFillStyle)
{
    CGridKern g;
    Fuellen(g, {"a", "b", "c"});
    g.SetCell(grid::Zelle::Fett, 1, 1, 2, 2, CGridWert(std::int32_t{13}));
    EXPECT_TRUE(g.ZelleRef(2, 2).bFett);
    EXPECT_FALSE(g.ZelleRef(3, 1).bFett);
    EXPECT_EQ(g.GetCell(grid::Zelle::Fett, 1, 1, 1, 1).AlsInt(), -1);  // a 16-bit true
    g.SetCell(grid::Zelle::Fett, 1, 1, 2, 2, CGridWert(std::int32_t{0}));
    EXPECT_FALSE(g.ZelleRef(2, 2).bFett);

    g.SetCell(grid::Zelle::Hintergrund, 3, 2, 1, 1, CGridWert(std::int32_t{0x0000FF}));  // corners in any order
    EXPECT_EQ(g.GetCell(grid::Zelle::Hintergrund, 2, 2, -1, -1).AlsInt(), 0xFF);

    // fill style 0: the current cell only; 1: the selected block
    g.Select(1, 1, 3, 2);
    g.SetFillStyle(grid::kFuellenZelle);
    g.SetCellForeColor(0x123456);
    EXPECT_EQ(g.ZelleRef(1, 1).vordergrund, 0x123456u);
    EXPECT_FALSE(g.ZelleRef(3, 2).vordergrund);
    g.SetFillStyle(grid::kFuellenBereich);
    g.SetCellChecked(grid::kHakenGesetzt);
    EXPECT_EQ(g.ZelleRef(3, 2).nHaken, grid::kHakenGesetzt);
    EXPECT_EQ(g.ZelleRef(1, 0).nHaken, grid::kKeinHaken);
}

TEST(GridKern, FindRowByTextAndByRowData)
{
    CGridKern g;
    Fuellen(g, {"Maier", "Hugo", "maier"});
    const int objekt = 7;
    g.SetRowData(2, CGridWert(static_cast<const void*>(&objekt)));
    EXPECT_EQ(g.FindRow(CGridWert("maier"), -1, 1), 3);
    EXPECT_EQ(g.FindRow(CGridWert("maier"), -1, 1, false), 1);
    EXPECT_EQ(g.FindRow(CGridWert("Hu"), -1, 1, true, false), 2);
    EXPECT_EQ(g.FindRow(CGridWert("Nemo"), -1, 1), -1);
    EXPECT_EQ(g.FindRow(CGridWert(static_cast<const void*>(&objekt))), 2);
}

TEST(GridKern, AddItemSplitsTabsAndRemoveItemTakesTheLastRow)
{
    CGridKern g;
    g.SetCols(3);
    g.SetRows(1);
    g.AddItem("a\tb\tc");
    g.AddItem("x", 1);
    EXPECT_EQ(g.GetRows(), 3);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "x");
    EXPECT_EQ(g.GetTextMatrix(2, 2), "c");
    g.RemoveItem();
    EXPECT_EQ(g.GetRows(), 2);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "x");
}

TEST(GridKern, ClearWholeGridOrOnlyScrollableCells)
{
    CGridKern g;
    Fuellen(g, {"a"});
    g.SetTextMatrix(0, 1, "Kopf");
    g.SetCell(grid::Zelle::Fett, 1, 1, 1, 1, CGridWert(std::int32_t{1}));
    g.Clear(grid::kLoeschenBeweglich, grid::kLoeschenAlles);
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Kopf");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "");
    EXPECT_FALSE(g.ZelleRef(1, 1).bFett);
    g.Clear();
    EXPECT_EQ(g.GetTextMatrix(0, 1), "");
}

struct SortFall {
    int code;
    std::vector<std::string> ein;
    std::vector<std::string> aus;
};

TEST(GridKern, SortOrdersTheDataRowsByCode)
{
    const std::vector<SortFall> faelle = {
        {grid::kSortAuf, {"10", "9", "b", "A", "2,5"}, {"2,5", "9", "10", "A", "b"}},
        {grid::kSortAb, {"10", "9", "b", "A"}, {"b", "A", "10", "9"}},
        {grid::kSortZahlAb, {"1", "x", "3"}, {"3", "1", "x"}},
        {grid::kSortTextAuf, {"b", "B", "a"}, {"B", "a", "b"}},
        {grid::kSortTextOhneFallAuf, {"b", "B", "a"}, {"a", "b", "B"}},  // stable among equals
        {0, {"b", "a"}, {"b", "a"}},
    };
    for (const auto& fall : faelle) {
        CGridKern g;
        Fuellen(g, fall.ein);
        g.SetTextMatrix(0, 1, "Kopf");
        g.Select(1, 1);
        g.SetSort(fall.code);
        EXPECT_EQ(Spalte(g, 1), fall.aus) << "code " << fall.code;
        EXPECT_EQ(g.GetTextMatrix(0, 1), "Kopf");
    }
}

TEST(GridKern, CustomSortUsesTheOwnCompareAndFallsBackWithoutOne)
{
    CGridKern g;
    Fuellen(g, {"bb", "a", "ccc"});
    g.Select(1, 1);
    int spalteGesehen = -1;
    g.SetEigenerVergleich([&spalteGesehen](int spalte, std::string_view a, std::string_view b) {
        spalteGesehen = spalte;
        return static_cast<int>(b.size()) - static_cast<int>(a.size());  // longest first
    });
    g.SetSort(grid::kSortEigen);
    EXPECT_EQ(Spalte(g, 1), (std::vector<std::string>{"ccc", "bb", "a"}));
    EXPECT_EQ(spalteGesehen, 1);
    g.SetEigenerVergleich({});
    g.SetSort(grid::kSortEigen);
    EXPECT_EQ(Spalte(g, 1), (std::vector<std::string>{"a", "bb", "ccc"}));
}

TEST(GridKern, SortKeepsRowsWhole)
{
    CGridKern g;
    Fuellen(g, {"b", "a"});
    g.SetRowData(1, CGridWert(std::int32_t{11}));
    g.SetCell(grid::Zelle::Hintergrund, 1, 2, 1, 2, CGridWert(std::int32_t{5}));
    g.Select(1, 1);
    g.SetSort(grid::kSortAuf);
    EXPECT_EQ(g.GetRowData(2).AlsInt(), 11);
    EXPECT_EQ(g.GetTextMatrix(2, 0), "#0");
    EXPECT_EQ(g.ZelleRef(2, 2).hintergrund, 5u);
}

TEST(GridKern, ColumnAndRowPositionsMoveWholeColumnsAndRows)
{
    CGridKern g;
    g.SetCols(4);
    g.SetRows(3);
    for (int s = 0; s < 4; ++s) {
        g.SetTextMatrix(0, s, "K" + std::to_string(s));
        g.SetColWidth(s, 100 * (s + 1));
    }
    g.SetColPosition(1, 3);
    EXPECT_EQ(g.GetTextMatrix(0, 3), "K1");
    EXPECT_EQ(g.GetColWidth(3), 200);
    EXPECT_EQ(g.GetTextMatrix(0, 1), "K2");
    g.SetColPosition(3, 1);
    EXPECT_EQ(g.GetTextMatrix(0, 1), "K1");

    g.SetTextMatrix(1, 0, "r1");
    g.SetTextMatrix(2, 0, "r2");
    g.SetRowPosition(1, 2);
    EXPECT_EQ(g.GetTextMatrix(2, 0), "r1");
    EXPECT_EQ(g.GetTextMatrix(1, 0), "r2");
}

TEST(GridKern, MergingJoinsEqualHeadingsAcrossColumnsAndRows)
{
    CGridKern g;
    g.SetCols(5);
    g.SetFixedRows(2);
    g.SetRows(3);
    // "Name" over two rows in column 0, "Mo" across columns 1 and 2
    for (const auto& [z, s, t] : std::vector<std::tuple<int, int, std::string>>{
             {0, 0, "Name"}, {1, 0, "Name"}, {0, 1, "Mo"}, {0, 2, "Mo"}, {0, 3, "Di"}, {1, 1, "1"}, {1, 2, "2"},
             {1, 3, "1"}, {2, 1, "Mo"}, {2, 2, "Mo"}}) {
        g.SetTextMatrix(z, s, t);
    }
    g.SetMergeRow(0, true);
    g.SetMergeRow(2, true);
    g.SetMergeCol(0, true);
    EXPECT_TRUE(g.VerbundBereiche().empty());  // merge mode 0 merges nothing

    g.SetMergeCells(grid::kVerbindenFest);
    EXPECT_EQ(g.VerbundBereich(0, 2), (CGridBereich{0, 1, 0, 2}));
    EXPECT_EQ(g.VerbundBereich(1, 0), (CGridBereich{0, 0, 1, 0}));
    EXPECT_EQ(g.VerbundBereich(2, 1), (CGridBereich{2, 1, 2, 1}));  // a data row: not in mode 5
    EXPECT_EQ(g.VerbundBereich(0, 3), (CGridBereich{0, 3, 0, 3}));

    g.SetMergeCells(grid::kVerbindenFrei);
    EXPECT_EQ(g.VerbundBereich(2, 2), (CGridBereich{2, 1, 2, 2}));
    g.SetMergeCells(grid::kVerbindenUeberlauf);
    EXPECT_TRUE(g.VerbundBereiche().empty());
}

TEST(GridKern, EditingRaisesItsEventsInOrderAndStoresTheText)
{
    CGridKern g;
    Recorder r;
    g.SetEreignisse(&r);
    Fuellen(g, {"alt"});
    g.SetEditable(1);
    g.Select(1, 1);
    ASSERT_TRUE(g.BearbeitungBeginnen());
    EXPECT_EQ(g.GetEditText(), "alt");
    EXPECT_EQ(g.BearbeitungTaste(65, 0), 65);
    g.SetEditText("neu");
    EXPECT_TRUE(g.BearbeitungBeenden(true));
    EXPECT_EQ(g.GetTextMatrix(1, 1), "neu");
    EXPECT_EQ(r.log, (std::vector<std::string>{"21:1,1", "22", "27:65", "23", "24"}));
    EXPECT_FALSE(g.IsBearbeitung());
}

// What the editor widget reports: the typed text raises event 28 when it
// changed, a mere cursor move does not, nor anything outside editing.
TEST(GridKern, TypingInTheEditorRaisesTheChangeEvent)
{
    struct Kern : CGridKern {
        using CGridKern::EditorStand;
    } g;
    Recorder r;
    g.SetEreignisse(&r);
    Fuellen(g, {"alt"});
    g.SetEditable(1);
    g.EditorStand("x", 0, 0);
    EXPECT_TRUE(r.log.empty());
    g.Select(1, 1);
    ASSERT_TRUE(g.BearbeitungBeginnen());
    r.log.clear();
    g.EditorStand("al", 2, 0);
    g.EditorStand("al", 1, 0);
    g.EditorStand("alx", 3, 0);
    EXPECT_EQ(r.log, (std::vector<std::string>{"28:1,1", "28:1,1"}));
    EXPECT_EQ(g.GetEditText(), "alx");
}

TEST(GridKern, EditingIsRefusedOrDroppedByItsHandlers)
{
    CGridKern g;
    Recorder r;
    g.SetEreignisse(&r);
    Fuellen(g, {"alt"});
    g.Select(1, 1);
    EXPECT_FALSE(g.BearbeitungBeginnen());  // read-only grid
    g.SetEditable(2);
    r.abbrechenBei21 = true;
    EXPECT_FALSE(g.BearbeitungBeginnen());
    EXPECT_EQ(r.log, (std::vector<std::string>{"21:1,1"}));  // 22 does not follow a refusal

    r.abbrechenBei21 = false;
    r.abbrechenBei23 = true;
    r.log.clear();
    ASSERT_TRUE(g.BearbeitungBeginnen());
    g.SetEditText("falsch");
    EXPECT_FALSE(g.BearbeitungBeenden(true));
    EXPECT_EQ(g.GetTextMatrix(1, 1), "alt");
    EXPECT_FALSE(g.IsBearbeitung());  // EditCell opens it again
    EXPECT_EQ(r.log.back(), "23");

    r.log.clear();
    ASSERT_TRUE(g.BearbeitungBeginnen());
    g.SetEditText("weg");
    EXPECT_FALSE(g.BearbeitungBeenden(false));  // escape: no events, no text
    EXPECT_EQ(g.GetTextMatrix(1, 1), "alt");
    EXPECT_EQ(r.log, (std::vector<std::string>{"21:1,1", "22"}));

    // A NUL character would cut the text where it is stored: refused with a
    // message before any handler sees it.
    r.abbrechenBei23 = false;
    r.log.clear();
    testenv::Meldungen().Clear();
    ASSERT_TRUE(g.BearbeitungBeginnen());
    g.SetEditText(std::string("ab\0cd", 5));
    EXPECT_FALSE(g.BearbeitungBeenden(true));
    EXPECT_EQ(g.GetTextMatrix(1, 1), "alt");
    EXPECT_FALSE(g.IsBearbeitung());
    EXPECT_EQ(r.log, (std::vector<std::string>{"21:1,1", "22"}));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Nullzeichen"), std::string::npos);

    g.SetColDataType(1, grid::kTypBool);
    EXPECT_FALSE(g.BearbeitungBeginnen());  // check boxes are clicked, not typed
    EXPECT_TRUE(g.HakenUmschalten(1, 1));
    EXPECT_EQ(g.ZelleRef(1, 1).nHaken, grid::kHakenGesetzt);
    EXPECT_TRUE(g.HakenUmschalten(1, 1));
    EXPECT_EQ(g.ZelleRef(1, 1).nHaken, grid::kHakenLeer);
}

TEST(GridKern, HeadingClickSortsAndTogglesTheOrder)
{
    CGridKern g;
    Recorder r;
    g.SetEreignisse(&r);
    Fuellen(g, {"b", "c", "a"});
    EXPECT_FALSE(g.KopfKlick(1));  // the grid does not sort on heading clicks
    g.SetExplorerBar(grid::kKopfSortieren | grid::kKopfSpaltenZiehen);
    EXPECT_TRUE(g.KopfKlick(1));
    EXPECT_EQ(Spalte(g, 1), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(g.KopfKlick(1));
    EXPECT_EQ(Spalte(g, 1), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(r.log, (std::vector<std::string>{"13:1,1", "14:1,1", "13:1,2", "14:1,2"}));
    r.ordnungBei13 = 0;
    EXPECT_FALSE(g.KopfKlick(1));
    EXPECT_EQ(Spalte(g, 1), (std::vector<std::string>{"c", "b", "a"}));
}

TEST(GridKern, UserMovesOfColumnsAndRowsRaiseTheirEvents)
{
    CGridKern g;
    Recorder r;
    g.SetEreignisse(&r);
    Fuellen(g, {"a", "b", "c"}, 4);
    g.SetTextMatrix(0, 1, "K1");
    EXPECT_FALSE(g.SpalteZiehen(1, 3));
    g.SetExplorerBar(grid::kKopfSpaltenZiehen | grid::kKopfZeilenZiehen);
    EXPECT_TRUE(g.SpalteZiehen(1, 3));
    EXPECT_EQ(g.GetTextMatrix(0, 3), "K1");
    EXPECT_EQ(r.log, (std::vector<std::string>{"15", "16:1>3"}));
    r.positionBei15 = -1;
    EXPECT_FALSE(g.SpalteZiehen(3, 1));
    EXPECT_FALSE(g.SpalteZiehen(1, 0));  // not into the fixed columns

    r.log.clear();
    EXPECT_TRUE(g.ZeileZiehen(1, 3));
    EXPECT_EQ(g.GetTextMatrix(3, 0), "#0");
    EXPECT_EQ(r.log, (std::vector<std::string>{"44", "45:1>3"}));
    r.positionBei44 = 0;  // into the heading: refused
    EXPECT_FALSE(g.ZeileZiehen(3, 1));
    EXPECT_EQ(g.GetTextMatrix(3, 0), "#0");
}

TEST(GridKern, CurrentCellChangeCanBeCancelled)
{
    struct Sperre : IGridEreignisse {
        void VorZellwechsel(int, int, int nz, int, bool& ab) override { ab = nz == 3; }
    } sperre;
    CGridKern g;
    g.SetEreignisse(&sperre);
    Fuellen(g, {"a", "b", "c"});
    EXPECT_TRUE(g.ZelleWaehlen(2, 1));
    EXPECT_FALSE(g.ZelleWaehlen(3, 1));
    EXPECT_EQ(g.GetRow(), 2);
}

TEST(GridKern, ListSelectionSelectsRowsIndependently)
{
    CGridKern g;
    Fuellen(g, {"a", "b", "c", "d"});
    g.SetSelectionMode(grid::kAuswahlListe);
    g.ListenKlick(2, false);
    g.ListenKlick(4, true);
    g.SetIsSelected(1, true);
    EXPECT_EQ(g.GetSelectedRows(), 3);
    EXPECT_EQ(g.GetSelectedRow(0), 1);
    EXPECT_EQ(g.GetSelectedRow(2), 4);
    g.ListenKlick(3, false);
    EXPECT_EQ(g.GetSelectedRows(), 1);
    EXPECT_TRUE(g.IstMarkiert(3, 1));
}

TEST(GridKern, ComboItemsComeFromTheCellsList)
{
    CGridKern g;
    Fuellen(g, {"a"});
    g.SetColComboList(1, "Ja|Nein|");
    g.Select(1, 1);
    EXPECT_EQ(g.GetComboItem(1), "Nein");
    EXPECT_EQ(g.GetComboItem(2), "");
    EXPECT_EQ(g.GetComboItem(3), "");
}

}  // namespace

namespace {

// The hidden state of every row as a string: 'h' hidden, '.' shown.
std::string VersteckteZeilen(const CGridKern& g)
{
    std::string text;
    for (int z = 0; z < g.GetRows(); ++z) text += g.GetRowHidden(z) ? 'h' : '.';
    return text;
}

}  // namespace

TEST(GridKern, CollapsedGroupRowsHideTheRowsUpToTheNextGroup)
{
    CGridKern g;
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetCols(1);
    g.SetRows(0);
    // Group rows at 0 and 3; row 5 is hidden by its own flag.
    for (const char* text : {"A", "a1", "a2", "B", "b1", "b2"}) g.AddItem(text);
    g.SetProp134(0, true);
    g.SetProp134(3, true);
    g.SetRowHidden(5, true);
    EXPECT_EQ(VersteckteZeilen(g), ".....h");

    g.SetProp145(0, CGridKern::kGliederungZu);
    EXPECT_EQ(VersteckteZeilen(g), ".hh..h");
    // A row added under the collapsed group, and a row moved out of it.
    g.AddItem("a3", 1);
    EXPECT_EQ(VersteckteZeilen(g), ".hhh..h");
    g.SetRowPosition(1, 5);
    EXPECT_EQ(VersteckteZeilen(g), ".hh...h");

    // Outline: 0 collapses every group, 1 and -1 expand them all; the
    // row's own hidden flag stays.
    g.Outline(0);
    EXPECT_EQ(VersteckteZeilen(g), ".hh.hhh");
    EXPECT_EQ(g.GetProp145(3), CGridKern::kGliederungZu);
    g.Outline(1);
    EXPECT_EQ(VersteckteZeilen(g), "......h");
    g.SetProp145(3, CGridKern::kGliederungZu);
    g.Outline(-1);
    EXPECT_EQ(VersteckteZeilen(g), "......h");
    EXPECT_EQ(g.GetProp145(3), CGridKern::kGliederungOffen);
    // A row that stops being a group row opens what it held.
    g.SetProp145(0, CGridKern::kGliederungZu);
    g.SetProp134(0, false);
    EXPECT_EQ(VersteckteZeilen(g), "......h");
}
