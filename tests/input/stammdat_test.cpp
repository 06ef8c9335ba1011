// The "Alle Stammdaten" rules on a grid without window: set-up and fill of
// the five kinds, stored edits with their undo, new rows, references,
// deletions, moves and what refuses them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "grid/spaltengridbasis.h"
#include "input/eingabeundo.h"
#include "input/stammdatkern.h"
#include "input/stammkatalog.h"
#include "model/element.h"
#include "model/untdatenbank.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class StammdatGrid final : public CSpaltenGridBasis {
public:
    StammdatGrid() { SetGrid(m_Grid); }
    void InitFields() override
    {
        StammGridEinrichten(*this, 'K', {});
        m_nErsteZeile = 1;
        m_nErsteSpalte = 2;
        m_bMarker = 1;
    }
    void OnCellChanged(int zeile, int spalte) override { m_Kern.StoreCell(zeile, spalte); }
    [[nodiscard]] char GetColumnKind(int) const override { return ' '; }
    bool DeleteRecord(int satz) override { return m_Kern.DeleteRowElement(satz); }
    void AssignElements(int, int) override {}
    [[nodiscard]] int GetKindColumn(char) const override { return -1; }

    CGridKern m_Grid;
    CStammdatKern m_Kern{*this};
};

// The database layer in database mode: it records the queued elements and
// grants or refuses the edit of an element and the rights.
class Datenbank final : public CUntDbDienst {
public:
    Datenbank() { SetUntDbDienst(this); }
    ~Datenbank() override { SetUntDbDienst(nullptr); }
    Datenbank(const Datenbank&) = delete;
    Datenbank& operator=(const Datenbank&) = delete;

    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer>) override { return false; }
    int UpdateDb(CUnt&, int, int, int, int) override { return 1; }
    int UpdateDbObjekt(CElement0& objekt, int aktion, int, int modus, int) override
    {
        auftraege.emplace_back(objekt.m_strName, aktion, modus);
        return 1;
    }
    int CheckEdit(const CElement0* objekt, int, int, int) override
    {
        return objekt != nullptr && objekt->m_strName == gesperrt ? 0 : 1;
    }
    int HatRecht(int recht, int, int) override { return recht == ohneRecht ? 0 : 1; }

    std::vector<std::tuple<std::string, int, int>> auftraege;
    std::string gesperrt;
    int ohneRecht = 0;
};

class StammdatTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("stammdat");
        m_pDoc = std::make_unique<CHDoc>();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDYES;
        m_Grid.Aufbauen();
        m_Grid.m_Kern.ShowArt('K');
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        m_pDoc.reset();
        m_pApp.reset();
        SchulTest::TearDown();
    }
    [[nodiscard]] int Zeile(const CElement* element) const { return m_Grid.m_Kern.ZeileVon(element); }
    [[nodiscard]] int Spalte(int katalog) const { return m_Grid.m_aSpalte[static_cast<std::size_t>(katalog)]; }
    [[nodiscard]] std::string Text(int zeile, int katalog) const { return m_Grid.m_Grid.GetTextMatrix(zeile, Spalte(katalog)); }
    [[nodiscard]] int Haken(int zeile, int katalog) const
    {
        const int s = Spalte(katalog);
        return m_Grid.m_Grid.GetCell(grid::Zelle::Haken, zeile, s, zeile, s).AlsInt();
    }
    // Types the text into a cell and ends the edit; rows z1 .. z2 selected.
    void Tippe(int zeile, int katalog, const std::string& text, int bisZeile = -1)
    {
        CGridKern& g = m_Grid.m_Grid;
        const int s = Spalte(katalog);
        g.Select(zeile, s, bisZeile < 0 ? zeile : bisZeile, s);
        m_Grid.m_strAlterText = g.GetTextMatrix(zeile, s);
        g.SetTextMatrix(zeile, s, text);
        m_Grid.OnCellChanged(zeile, s);
    }
    [[nodiscard]] CEingabeUndo& Undo() { return m_Grid.m_Kern.GetUndo(); }

    std::unique_ptr<CHApp> m_pApp;
    std::unique_ptr<CHDoc> m_pDoc;
    StammdatGrid m_Grid;
};

TEST_F(StammdatTest, EveryKindGetsItsCheckBoxColumnsAndElementLists)
{
    struct Fall {
        char art;
        const char* abschnitt;
        int spalten;
        std::vector<int> haken;
    };
    const std::vector<Fall> faelle{
        {'K', "STAMM_EIN_KLASSE", 48, {6, 7, 8, 9, 25, 26, 40, 41, 42, 43, 47}},
        {'L', "STAMM_EIN_LEHRER", 72, {6, 7, 8, 9, 29, 30, 54, 55, 56, 57, 58, 59, 60, 61, 65}},
        {'R', "STAMM_EIN_RAUM", 22, {6, 7, 8, 17, 21}},
        {'F', "STAMM_EIN_FACH", 42, {6, 7, 8, 9, 18, 19, 20, 21, 22, 23, 24, 25, 33, 34, 35, 36}},
        {'T', "STAMM_EIN_STUDENT", 18, {6, 7, 11, 12}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.art);
        m_Grid.m_Kern.ArtWechseln(fall.art);
        EXPECT_EQ(m_Grid.m_strAbschnitt, fall.abschnitt);
        EXPECT_EQ(m_Grid.m_nFelder, fall.spalten);
        std::vector<int> haken;
        for (int c = 1; c < fall.spalten; ++c) {
            if (m_Grid.m_Grid.GetColDataType(Spalte(c)) == 11) haken.push_back(c);
        }
        EXPECT_EQ(haken, fall.haken);
    }
    m_Grid.m_Kern.ArtWechseln('K');
    EXPECT_NE(m_Grid.m_Grid.GetColComboList(Spalte(3)).find("|R101\t"), std::string::npos);
    EXPECT_NE(m_Grid.m_Grid.GetColComboList(Spalte(36)).find("|Hugo\t"), std::string::npos);
    EXPECT_TRUE(m_Grid.m_Grid.GetColComboList(Spalte(4)).empty());
}

TEST_F(StammdatTest, RowsShowTheElementsInListOrderWithReferencesAndFlags)
{
    m_Schule.k1b->m_nFlags1 |= CElement::kFixiert;
    m_Schule.k2a->SetGeloescht(true);
    m_Grid.m_Kern.ShowArt('K');
    ASSERT_EQ(m_Grid.m_Kern.Zeilen().size(), 2U);
    EXPECT_EQ(Text(1, 1), "1a");
    EXPECT_EQ(Text(1, 3), "R101");
    EXPECT_EQ(Text(2, 1), "1b");
    EXPECT_EQ(Text(2, 3), "");
    EXPECT_EQ(Haken(1, 7), 2);
    EXPECT_EQ(Haken(2, 7), 1);
    EXPECT_EQ(Text(2, 44), "X");
    // The new-entry row stays empty.
    EXPECT_EQ(Text(3, 1), "");
}

TEST_F(StammdatTest, AStoredEditIsQueuedAndTakenBackStepByStep)
{
    Datenbank db;
    const int zeile = Zeile(m_Schule.k1a);
    Tippe(zeile, 4, "erster");
    Tippe(zeile, 4, "zweiter");
    EXPECT_EQ(m_Schule.k1a->m_strText, "zweiter");
    EXPECT_TRUE(m_pDoc->IsModified());
    // The session's comparison finds the changed row: nothing is queued here.
    EXPECT_TRUE(db.auftraege.empty());
    // An edit that leaves the text as it was records nothing.
    Tippe(zeile, 4, "zweiter");
    EXPECT_EQ(Undo().GetEintraege().size(), 2U);

    m_Grid.m_Kern.Undo();
    EXPECT_EQ(m_Schule.k1a->m_strText, "erster");
    EXPECT_EQ(Text(zeile, 4), "erster");
    m_Grid.m_Kern.Undo();
    EXPECT_EQ(m_Schule.k1a->m_strText, "");
    EXPECT_TRUE(Undo().IsEmpty());

    // The field of an element deleted since is not taken back.
    Tippe(Zeile(m_Schule.k1b), 4, "weg");
    m_Schule.k1b->SetGeloescht(true);
    m_Grid.m_Kern.Undo();
    EXPECT_EQ(m_Schule.k1b->m_strText, "weg");
    EXPECT_TRUE(Undo().IsEmpty());
}

TEST_F(StammdatTest, ACheckBoxStoresItsStateAndASelectionStoresIntoEveryRow)
{
    const int z1 = Zeile(m_Schule.k1a);
    const int z2 = Zeile(m_Schule.k1b);
    CGridKern& g = m_Grid.m_Grid;
    g.Select(z1, Spalte(7), z2, Spalte(7));
    g.SetCell(grid::Zelle::Haken, z1, Spalte(7), z1, Spalte(7), CGridWert(1));
    m_Grid.m_strAlterText.clear();
    m_Grid.OnCellChanged(z1, Spalte(7));
    EXPECT_NE(m_Schule.k1a->m_nFlags1 & CElement::kFixiert, 0);
    EXPECT_NE(m_Schule.k1b->m_nFlags1 & CElement::kFixiert, 0);
    EXPECT_EQ(Haken(z2, 7), 1);
    // One edit, one step: a single undo takes back both rows.
    m_Grid.m_Kern.Undo();
    EXPECT_EQ(m_Schule.k1a->m_nFlags1 & CElement::kFixiert, 0);
    EXPECT_EQ(m_Schule.k1b->m_nFlags1 & CElement::kFixiert, 0);
}

TEST_F(StammdatTest, TheNewRowCreatesWithoutQuestionAndUndoDeletesAgain)
{
    const int neu = m_Grid.m_Grid.GetRows() - 1;
    Tippe(neu, 1, "3c");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    CElement* k3c = TheDaten().FindElement("3c", "K", 0);
    ASSERT_NE(k3c, nullptr);
    EXPECT_EQ(Text(Zeile(k3c), 1), "3c");
    EXPECT_EQ(m_Grid.m_Grid.GetRows() - 1, neu + 1);
    m_Grid.m_Kern.Undo();
    EXPECT_TRUE(k3c->IsGeloescht());
    EXPECT_EQ(Zeile(k3c), -1);
}

TEST_F(StammdatTest, AnUnknownReferenceIsAskedForOnce)
{
    const int zeile = Zeile(m_Schule.k1b);
    testenv::Meldungen().antwort = IDNO;
    Tippe(zeile, 3, "R999");
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(TheDaten().FindElement("R999", "R", 0), nullptr);
    EXPECT_EQ(m_Schule.k1b->m_pRaum, nullptr);
    EXPECT_EQ(Text(zeile, 3), "");
    EXPECT_TRUE(Undo().IsEmpty());

    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDYES;
    Tippe(zeile, 3, "R999");
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    CElement* raum = TheDaten().FindElement("R999", "R", 0);
    ASSERT_NE(raum, nullptr);
    EXPECT_EQ(m_Schule.k1b->m_pRaum, raum);
    // The undo takes back the field and the room made for it.
    m_Grid.m_Kern.Undo();
    EXPECT_EQ(m_Schule.k1b->m_pRaum, nullptr);
    EXPECT_TRUE(raum->IsGeloescht());
}

TEST_F(StammdatTest, TheGuardAndTheRightsRefuseEveryChange)
{
    Datenbank db;
    const int zeile = Zeile(m_Schule.k1a);
    db.gesperrt = "1a";
    Tippe(zeile, 4, "nein");
    EXPECT_EQ(m_Schule.k1a->m_strText, "");
    EXPECT_EQ(Text(zeile, 4), "");
    EXPECT_TRUE(m_Grid.DeleteRecord(0));
    EXPECT_FALSE(m_Schule.k1a->IsGeloescht());
    EXPECT_FALSE(m_Grid.m_Kern.Umbenennen(zeile, "1z", "Z"));
    EXPECT_EQ(m_Schule.k1a->m_strName, "1a");

    db.gesperrt.clear();
    db.ohneRecht = CStammdatKern::RechtVon('K');
    Tippe(zeile, 4, "nein");
    Tippe(m_Grid.m_Grid.GetRows() - 1, 1, "9x");
    EXPECT_EQ(m_Schule.k1a->m_strText, "");
    EXPECT_EQ(TheDaten().FindElement("9x", "K", 0), nullptr);

    db.ohneRecht = 0;
    m_pDoc->SetNurLesen(true);
    Tippe(zeile, 4, "nein");
    EXPECT_EQ(m_Schule.k1a->m_strText, "");
    m_pDoc->SetNurLesen(false);
    Tippe(zeile, 4, "ja");
    EXPECT_EQ(m_Schule.k1a->m_strText, "ja");
    m_pDoc->SetNurLesen(true);
    m_Grid.m_Kern.Undo();
    EXPECT_EQ(m_Schule.k1a->m_strText, "ja");
    EXPECT_TRUE(db.auftraege.empty());
}

TEST_F(StammdatTest, ADeletionAsksIsQueuedAndUndoRestoresTheElement)
{
    Datenbank db;
    m_Grid.m_Kern.ArtWechseln('L');
    const int satz = m_Grid.RecordOfRow(Zeile(m_Schule.maier));
    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(m_Grid.DeleteRecord(satz));
    EXPECT_FALSE(m_Schule.maier->IsGeloescht());
    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(m_Grid.DeleteRecord(satz));
    EXPECT_TRUE(m_Schule.maier->IsGeloescht());
    EXPECT_EQ(Zeile(m_Schule.maier), -1);
    // The deletion and its undo are found by the session's comparison.
    m_Grid.m_Kern.Undo();
    EXPECT_TRUE(db.auftraege.empty());
    EXPECT_FALSE(m_Schule.maier->IsGeloescht());
    EXPECT_EQ(m_Schule.maier->m_nFlags1 & (CElement::kIgnoriert | CElement::kNichtDrucken), 0);
    EXPECT_GT(Zeile(m_Schule.maier), 0);
}

TEST_F(StammdatTest, RefusedAndDuplicateNamesLeaveTheRowsAlone)
{
    m_Grid.m_Kern.ArtWechseln('L');
    CElement* fragezeichen = fixture::NeuesElement('L', "?");
    m_Grid.m_Kern.ShowArt('L');
    testenv::Meldungen().Clear();
    EXPECT_TRUE(m_Grid.DeleteRecord(m_Grid.RecordOfRow(Zeile(fragezeichen))));
    EXPECT_FALSE(fragezeichen->IsGeloescht());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Lehrer ? kann nicht"), std::string::npos);
    EXPECT_TRUE(Undo().IsEmpty());

    EXPECT_FALSE(m_Grid.m_Kern.Umbenennen(Zeile(m_Schule.hugo), "Maier", "x"));
    EXPECT_EQ(m_Schule.hugo->m_strName, "Hugo");
    EXPECT_TRUE(m_Grid.m_Kern.Umbenennen(Zeile(m_Schule.hugo), "Huber", "Hans Huber"));
    EXPECT_EQ(m_Schule.hugo->m_strLangname, "Hans Huber");
    EXPECT_EQ(Text(Zeile(m_Schule.hugo), 1), "Huber");

    m_Grid.m_Kern.ArtWechseln('R');
    EXPECT_TRUE(m_Grid.m_Kern.EigenerAusweichraum(Zeile(m_Schule.r101), Spalte(3), "R101"));
    EXPECT_FALSE(m_Grid.m_Kern.EigenerAusweichraum(Zeile(m_Schule.r101), Spalte(3), "R102"));
}

TEST_F(StammdatTest, AMovedRowMovesItsElementInTheList)
{
    // 1b dragged to the first row goes before 1a.
    CGridKern& g = m_Grid.m_Grid;
    const int von = Zeile(m_Schule.k1b);
    g.SetRowPosition(von, 1);
    m_Grid.OnAfterMoveRow(von, 1);
    m_Grid.m_Kern.ZeileVerschoben(1);
    const auto& elemente = Liste('K').Elemente();
    EXPECT_EQ(elemente[0].get(), m_Schule.k1b);
    EXPECT_EQ(elemente[1].get(), m_Schule.k1a);
    EXPECT_EQ(Text(1, 1), "1b");
    EXPECT_EQ(g.GetRow(), 1);
}

}  // namespace
