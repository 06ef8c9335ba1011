#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/texttabelle.h"
#include "grid/gridkern.h"
#include "grid/spaltengridbasis.h"
#include "model/untdatenbank.h"
#include "support/ansichtseinstellungen_umgebung.h"

namespace {

// Records the whole-list changes queued in database mode.
class ListenRecorder final : public CUntDbDienst {
public:
    ListenRecorder() { SetUntDbDienst(this); }
    ~ListenRecorder() override { SetUntDbDienst(nullptr); }
    ListenRecorder(const ListenRecorder&) = delete;
    ListenRecorder& operator=(const ListenRecorder&) = delete;
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return true; }
    bool ReserviereNummern(std::span<ReservierteUntNummer>) override { return false; }
    int UpdateDb(CUnt&, int aktion, int, int, int) override
    {
        einzeln.push_back(aktion);
        return 1;
    }
    int UpdateDbObjekt(CElement0&, int aktion, int, int, int) override
    {
        einzeln.push_back(aktion);
        return 1;
    }
    int UpdateDbListe(char art, int aktion, int modus, int optionen) override
    {
        listen.emplace_back(art, aktion, modus, optionen);
        return 1;
    }
    std::vector<int> einzeln;
    std::vector<std::tuple<char, int, int, int>> listen;
};

// Six fields: a marker column, a name column and four data fields; the
// records are teachers.
class TestSpaltenGrid final : public CSpaltenGridBasis {
public:
    explicit TestSpaltenGrid(int felder = 6) : m_nAnzahlFelder(felder) { SetGrid(m_Grid); }
    void InitFields() override
    {
        m_strAbschnitt = "TESTGRID";
        SetColCount(m_nAnzahlFelder);
        m_nErsteZeile = 1;
        m_nErsteSpalte = 2;
        m_bMarker = 1;
        m_nErsteMenueId = 35275;
        for (int f = 0; f < m_nAnzahlFelder; ++f) m_aKopf[static_cast<std::size_t>(f)] = 6000 + f;
    }
    void OnCellChanged(int zeile, int spalte) override { geaendert.emplace_back(zeile, spalte); }
    [[nodiscard]] char GetColumnKind(int) const override { return ' '; }
    bool DeleteRecord(int) override { return true; }
    void AssignElements(int, int) override {}
    [[nodiscard]] int GetKindColumn(char) const override { return -1; }
    [[nodiscard]] char GetListenArt() const override { return 'L'; }

    CGridKern m_Grid;
    int m_nAnzahlFelder;
    std::vector<std::pair<int, int>> geaendert;
};

class SpaltenGridTest : public AnsichtsTest {
protected:
    [[nodiscard]] std::string Lesen(const std::string& key) const
    {
        return Ansichten().GetString("TESTGRID", key, "<fehlt>");
    }
    // Opens the view and fills three records named by their row texts.
    static void Fuellen(TestSpaltenGrid& v, const std::vector<std::string>& namen)
    {
        v.SetRecordCount(static_cast<int>(namen.size()));
        for (std::size_t i = 0; i < namen.size(); ++i)
            v.Grid().SetTextMatrix(1 + static_cast<int>(i), 1, namen[i]);
    }
};

TEST_F(SpaltenGridTest, AFirstOpeningWritesTheWholeDefaultSetting)
{
    TestSpaltenGrid v;
    v.Aufbauen();
    EXPECT_EQ(Lesen("AnzSettings"), "1");
    EXPECT_EQ(Lesen("ActualSetting"), "Default");
    EXPECT_EQ(Lesen("Setting1"), "Default");
    EXPECT_EQ(Lesen("ColOrderDefault"), "012345");
    EXPECT_EQ(Lesen("ColWidthsDefault"), "500,500,500,500,500,500,");
    EXPECT_EQ(Lesen("ColsActiveDefault"), "111111");
    EXPECT_NE(Lesen("WIN_LEFTDefault"), "<fehlt>");
    EXPECT_NE(Lesen("AnzahlSpaltenDefault"), "<fehlt>");
    EXPECT_NE(Lesen("Col0Default"), "<fehlt>");
    EXPECT_NE(Lesen("Col5Default"), "<fehlt>");
    EXPECT_EQ(Lesen("Col6Default"), "<fehlt>");
    EXPECT_EQ(v.Grid().GetCols(), 6);
    EXPECT_EQ(v.Grid().GetColWidth(0), CSpaltenGridBasis::kMarkerBreite);
    EXPECT_EQ(v.Grid().GetFixedRows(), 1);
    EXPECT_EQ(v.Grid().GetTextMatrix(0, 1), LinguaText(6001, 1));
    EXPECT_EQ(v.Grid().GetTextMatrix(0, 0), "");      // the marker column has no heading
}

TEST_F(SpaltenGridTest, MovingAColumnRenumbersTheFieldsAndWritesTheOrderAtOnce)
{
    TestSpaltenGrid v;
    v.Aufbauen();
    v.Grid().SetColPosition(2, 5);
    v.OnAfterMoveColumn(2, 5);
    EXPECT_EQ(v.m_aSpalte[2], 5);
    EXPECT_EQ(v.m_aSpalte[3], 2);
    EXPECT_EQ(v.m_aSpalte[4], 3);
    EXPECT_EQ(v.m_aSpalte[5], 4);
    EXPECT_EQ(v.FieldOfColumn(5), 2);
    EXPECT_EQ(Lesen("ColOrderDefault"), "015234");
}

TEST_F(SpaltenGridTest, SwitchingSettingsRestoresEachOrderAndKeepsTheLeftOne)
{
    TestSpaltenGrid v;
    v.Aufbauen();
    Fuellen(v, {"a", "b", "c"});
    v.Grid().SetTextMatrix(1, 2, "feld2");
    v.SaveSettingAs("Breit");  // number 2, current
    v.Grid().SetColPosition(2, 5);
    v.OnAfterMoveColumn(2, 5);
    ASSERT_EQ(Lesen("ColOrderBreit"), "015234");

    v.SelectSetting(1, "Default");
    EXPECT_EQ(v.m_aSpalte[2], 2);
    EXPECT_EQ(v.Grid().GetTextMatrix(1, 2), "feld2");
    EXPECT_EQ(Lesen("ColOrderBreit"), "015234");  // the setting left keeps its order
    EXPECT_EQ(Lesen("ActualSetting"), "Default");

    v.SelectSetting(2, "Breit");
    EXPECT_EQ(v.m_aSpalte[2], 5);
    EXPECT_EQ(v.Grid().GetTextMatrix(1, 5), "feld2");
    EXPECT_EQ(v.Grid().GetTextMatrix(0, 5), LinguaText(6002, 1));

    v.SelectSetting(3, "Gibtsnicht");  // above the count: nothing
    EXPECT_EQ(Lesen("ActualSetting"), "Breit");
}

TEST_F(SpaltenGridTest, DeletingOneOfTwoSettingsLeavesOneWithoutGap)
{
    TestSpaltenGrid v;
    v.Aufbauen();
    v.SaveSettingAs("Zwei");
    v.DeleteSetting("Default", 1, "Zwei", 1);
    EXPECT_EQ(Lesen("AnzSettings"), "1");
    EXPECT_EQ(Lesen("Setting1"), "Zwei");
    EXPECT_EQ(Lesen("Setting2"), "<fehlt>");
    EXPECT_EQ(Lesen("ColOrderDefault"), "<fehlt>");
    EXPECT_EQ(Lesen("Col0Default"), "<fehlt>");
    EXPECT_EQ(Lesen("ActualSetting"), "Zwei");
    v.DeleteSetting("Zwei", 1, "Zwei", 1);  // the last one stays
    EXPECT_EQ(Lesen("Setting1"), "Zwei");
}

TEST_F(SpaltenGridTest, TheBeginnerSettingIsMadeOnceAndTheCurrentOneStays)
{
    TestSpaltenGrid v;
    v.Aufbauen();
    v.CreateBeginnerSetting({1, 1, 0, 1, 0, 1});
    EXPECT_EQ(Lesen("AnzSettings"), "2");
    EXPECT_EQ(Lesen("Setting2"), "DefaultAnfaenger");
    EXPECT_EQ(Lesen("ColsActiveDefaultAnfaenger"), "110101");
    EXPECT_EQ(Lesen("ActualSetting"), "Default");
    EXPECT_EQ(v.Speicher().m_strAktName, "Default");
    EXPECT_EQ(v.m_aGezeigt[2], 1);
    v.CreateBeginnerSetting({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Lesen("AnzSettings"), "2");
}

TEST_F(SpaltenGridTest, ASortKeepsTheEmptyNewRowLastAndQueuesNothing)
{
    ListenRecorder db;
    TestSpaltenGrid v;
    v.Aufbauen();
    Fuellen(v, {"c", "a", "b"});
    v.Grid().Select(1, 1);
    v.Grid().SetSort(1);  // the empty new-record row sorts first
    v.OnAfterSort();
    EXPECT_EQ(v.Grid().GetRowData(4).AlsInt(), 3);
    EXPECT_EQ(v.Grid().GetTextMatrix(1, 1), "a");
    EXPECT_EQ(v.m_aZeileVonSatz, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(v.RecordOfRow(1), 1);
    EXPECT_EQ(v.m_bSortiert, 1);
    EXPECT_EQ(v.Grid().GetTextMatrix(4, 0), "*");
    // The session finds the new order by comparing the list; the grid queues nothing.
    EXPECT_TRUE(db.listen.empty());
    EXPECT_TRUE(db.einzeln.empty());
}

TEST_F(SpaltenGridTest, RowMovesKeepTheNewRowInPlace)
{
    ListenRecorder db;
    TestSpaltenGrid v;
    v.Aufbauen();
    Fuellen(v, {"a", "b", "c"});
    int position = 1;
    v.OnBeforeMoveRow(4, position);
    EXPECT_EQ(position, 4);  // the new-record row cannot move
    position = 4;
    v.OnBeforeMoveRow(1, position);
    EXPECT_EQ(position, 3);  // nor can a row go onto it
    v.Grid().SetRowPosition(1, 3);
    v.OnAfterMoveRow(1, 3);
    EXPECT_EQ(v.m_aZeileVonSatz, (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(db.listen.empty());
}

TEST_F(SpaltenGridTest, ClickingAFixedHeadingSortsAndTogglesTheOrder)
{
    ListenRecorder db;
    TestSpaltenGrid v;
    v.Aufbauen();
    Fuellen(v, {"b", "c", "a"});
    EXPECT_TRUE(v.OnBeforeMouseDown(0, 1));
    EXPECT_EQ(v.m_nSortCode, 1);
    EXPECT_EQ(v.Grid().GetTextMatrix(1, 1), "a");
    EXPECT_EQ(v.Grid().GetRowData(4).AlsInt(), 3);
    EXPECT_TRUE(v.OnBeforeMouseDown(0, 1));
    EXPECT_EQ(v.m_nSortCode, 2);
    EXPECT_EQ(v.Grid().GetTextMatrix(1, 1), "c");
    EXPECT_FALSE(v.OnBeforeMouseDown(0, 0));  // the marker column does not sort
    EXPECT_TRUE(v.OnBeforeMouseDown(2, 1));
    EXPECT_EQ(v.Grid().GetRow(), 2);
    EXPECT_TRUE(db.listen.empty());
}

TEST_F(SpaltenGridTest, KeysChangeOnlyUnlockedColumns)
{
    TestSpaltenGrid v;
    v.Aufbauen();
    Fuellen(v, {"a", "b", "c"});
    v.SetColLocked(2, true);
    v.Grid().SetTextMatrix(1, 3, "kopie");
    v.Grid().Select(1, 3);
    v.HandleCellKey(67, 2);
    v.Grid().Select(1, 2);
    v.Grid().SetTextMatrix(1, 2, "fest");
    v.HandleCellKey(86, 2);
    v.HandleCellKey(46, 0);
    EXPECT_EQ(v.Grid().GetTextMatrix(1, 2), "fest");
    EXPECT_TRUE(v.geaendert.empty());
    v.Grid().Select(2, 4);
    v.HandleCellKey(86, 2);
    EXPECT_EQ(v.Grid().GetTextMatrix(2, 4), "kopie");
    v.HandleCellKey(46, 0);
    EXPECT_EQ(v.Grid().GetTextMatrix(2, 4), "");
    EXPECT_EQ(v.geaendert, (std::vector<std::pair<int, int>>{{2, 4}, {2, 4}}));
}

TEST_F(SpaltenGridTest, TheMarkerFollowsTheRowAndTheNewRowGetsItsStarBack)
{
    TestSpaltenGrid v;
    v.Aufbauen();
    Fuellen(v, {"a", "b"});
    v.OnBeforeRowColChange(1, 1);
    v.OnCurrentCellChanged(3, 1);
    EXPECT_EQ(v.Grid().GetTextMatrix(3, 0), "\u25B6");
    EXPECT_EQ(v.Grid().GetTextMatrix(1, 0), "");
    v.OnBeforeRowColChange(3, 1);
    EXPECT_TRUE(v.OnCurrentCellChanged(2, 2));
    EXPECT_EQ(v.Grid().GetTextMatrix(3, 0), "*");
    EXPECT_EQ(v.Grid().GetTextMatrix(2, 0), "\u25B6");
    bool abbrechen = false;
    v.CanEditCell(2, 0, abbrechen);
    EXPECT_TRUE(abbrechen);
    abbrechen = false;
    v.CanEditCell(3, 0, abbrechen);  // a fixed column in the last row may be edited
    EXPECT_FALSE(abbrechen);
}

TEST_F(SpaltenGridTest, TheColumnMenuOffersTheFieldsAfterTheMarkerAndFourFixedEntries)
{
    TestSpaltenGrid v(12);
    v.Aufbauen();
    v.m_aVerfuegbar[4] = 0;
    const auto menue = v.SpaltenMenue();
    ASSERT_EQ(menue.size(), 10u + 4u);
    EXPECT_EQ(menue.front().nId, 35276);
    EXPECT_EQ(menue[9].nId, 35286);
    EXPECT_EQ(menue[10].nId, 35287);
    EXPECT_EQ(menue.back().nId, 35290);
    EXPECT_EQ(menue.back().strText, LinguaText(41112, 1) + "...");
    EXPECT_EQ(v.OnColumnMenu(35278), CSpaltenGridBasis::MenuAktion::Umgeschaltet);
    EXPECT_TRUE(v.Grid().GetColHidden(3));
    EXPECT_EQ(v.OnColumnMenu(35290), CSpaltenGridBasis::MenuAktion::Auswahl);
}

TEST_F(SpaltenGridTest, ASingleSelectedCellPrintsEveryColumnAndRecordWithoutTheNewRow)
{
    TestSpaltenGrid v;
    v.Aufbauen();
    Fuellen(v, {"a", "b", "c"});
    v.Grid().Select(2, 2);
    GridDruckLayout layout = v.DruckLayoutVorbereiten();
    EXPECT_EQ(layout.nErsteSpalte, 1);
    EXPECT_EQ(layout.nLetzteSpalte, 5);
    EXPECT_EQ(layout.nErsteZeile, 1);
    EXPECT_EQ(layout.nLetzteZeile, 3);
    EXPECT_EQ(layout.bMarker, 1);
    EXPECT_EQ(layout.nAnzahlSpalten, 9999);
    v.Grid().Select(1, 2, 2, 4);
    layout = v.DruckLayoutVorbereiten();
    EXPECT_EQ(layout.nLetzteSpalte, 4);
    EXPECT_EQ(layout.nLetzteZeile, 2);
    layout.nAnzahlSpalten = 0;
    layout.nSpaltenBreite = -3;
    v.DruckLayoutUebernehmen(layout);
    EXPECT_EQ(Lesen("AnzahlSpaltenDefault"), "10");
    EXPECT_EQ(Lesen("SpaltenBreiteDefault"), "0");
}

}  // namespace
