// The runtime mask's operations on its rows headless against the grid's own
// cell store: copy, cut, paste, delete, the serial change and following the
// grid's own order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tageswerte.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/kla.h"
#include "model/maskenclip.h"
#include "model/untdatenbank.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskspalten.h"

namespace {

using namespace masktyp;

class ZeilenOpsTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        TheMaskenClip().Clear();
        m_pDef = &TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', kSd));
        m_pMaske = m_pDef->CreateMaske();
        ASSERT_NE(m_pMaske, nullptr);
        m_pMaske->SetGrid(&m_Grid);
        m_pMaske->m_bNeuAufbau = true;
        m_pMaske->FillZeilen(0);
    }
    void TearDown() override
    {
        TheAnsichtenVerw().DeleteAll();
        TheMaskenClip().Clear();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }
    // Selects the grid rows of the two elements; the first becomes current.
    void Waehle(const CElement* von, const CElement* bis)
    {
        const int erste = m_pMaske->FindZeile(von);
        m_pMaske->OnEnterZeile(erste);
        m_Grid.SetRow(erste);
        m_Grid.SetRowSel(m_pMaske->FindZeile(bis));
    }
    std::vector<std::string> Zeilen() const
    {
        std::vector<std::string> namen;
        for (const CElement* element : m_pMaske->m_aZeilen) namen.push_back(element->m_strName);
        return namen;
    }

    CHDoc m_Doc;
    CGridKern m_Grid;
    CMask0* m_pDef = nullptr;
    CMaske* m_pMaske = nullptr;
};

TEST_F(ZeilenOpsTest, CopyGivesTheHeadingsAndOneLinePerSelectedRow)
{
    Waehle(m_Schule.k1a, m_Schule.k1b);
    const std::string text = m_pMaske->OnEditCopy();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(text.find(m_Grid.TextRef(0, 0)), 0U);
    EXPECT_NE(text.find("1b"), std::string::npos);
    EXPECT_EQ(text.find("2a"), std::string::npos);
    EXPECT_EQ(TheMaskenClip().GetElement(), m_Schule.k1a);
}

TEST_F(ZeilenOpsTest, CutAndDeleteAskFirstAndNameTheSelection)
{
    Waehle(m_Schule.k1a, m_Schule.k1b);
    testenv::Meldungen().antwort = IDNO;
    m_pMaske->OnEditCut();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("1a - 1b"), std::string::npos);
    EXPECT_TRUE(m_pMaske->m_bBeschaeftigt);
    EXPECT_FALSE(m_Schule.k1a->IsGeloescht());

    testenv::Meldungen().Clear();
    m_pMaske->LoeschenElemente(true);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Element(e) 1a - 1b wirklich"), std::string::npos);
    EXPECT_FALSE(m_Schule.k1b->IsGeloescht());

    testenv::Meldungen().antwort = IDYES;
    Waehle(m_Schule.k1a, m_Schule.k1b);
    m_pMaske->OnEditCut();
    EXPECT_TRUE(m_Schule.k1a->IsGeloescht());
    EXPECT_TRUE(m_Schule.k1b->IsGeloescht());
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"2a"});
}

TEST_F(ZeilenOpsTest, TheTeacherQuestionMarkIsNeverDeleted)
{
    CMask0& lehrer = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', kSd));
    CMaske* maske = lehrer.CreateMaske();
    ASSERT_NE(maske, nullptr);
    CElement* fragezeichen = fixture::NeuesElement('L', "?");
    maske->m_pAktElement = fragezeichen;
    testenv::Meldungen().antwort = IDYES;
    maske->LoeschenElemente(true);
    EXPECT_FALSE(fragezeichen->IsGeloescht());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Lehrer ?"), std::string::npos);
    EXPECT_TRUE(maske->m_bBeschaeftigt);
    lehrer.CloseMaske();
}

TEST_F(ZeilenOpsTest, PasteDuplicatesOntoItselfAndMovesOntoAnother)
{
    m_Schule.k1a->m_strText = "Text";
    Waehle(m_Schule.k1a, m_Schule.k1a);
    m_pMaske->OnEditCopy();
    m_pMaske->OnEditPaste();
    const CElement* kopie = TheDaten().FindElement("1a2", "K", 0);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->m_strText, "Text");
    EXPECT_EQ(Liste('K').IndexOf(kopie) + 1, Liste('K').IndexOf(m_Schule.k1a));
    // Onto 1a: the copied 2a moves in front of it.
    Waehle(m_Schule.k2a, m_Schule.k2a);
    m_pMaske->OnEditCopy();
    Waehle(m_Schule.k1a, m_Schule.k1a);
    m_pMaske->OnEditPaste();
    EXPECT_EQ(Liste('K').IndexOf(m_Schule.k2a) + 1, Liste('K').IndexOf(m_Schule.k1a));
}

TEST_F(ZeilenOpsTest, TimeRequestMasksCutAndPasteTheElementsRequests)
{
    CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', kZw));
    CMaske* zw = def.CreateMaske();
    ASSERT_NE(zw, nullptr);
    CKla& quelle = *m_Schule.k1a;
    quelle.m_Zeitwunsch.Allocate();
    quelle.m_Zeitwunsch.Set(3, 2);
    ASSERT_NE(quelle.GetTagesWerteZumAendern(), nullptr);
    quelle.GetTagesWerteZumAendern()->m_nOptionen = CTagesWerte::kFreiNichtSetzen;
    zw->m_pAktElement = &quelle;
    EXPECT_EQ(zw->OnEditCopy(), "");  // nothing for the clipboard
    zw->OnEditCut();
    EXPECT_EQ(quelle.m_Zeitwunsch.Get(3), 0);
    EXPECT_EQ(quelle.GetTagesWerte()->m_nOptionen, 0);
    EXPECT_TRUE(m_Doc.IsModified());
    zw->m_pAktElement = m_Schule.k2a;
    zw->OnEditPaste();
    EXPECT_EQ(m_Schule.k2a->m_Zeitwunsch.Get(3), 2);
    EXPECT_EQ(m_Schule.k2a->GetTagesWerte()->m_nOptionen, CTagesWerte::kFreiNichtSetzen);
    // Without a current element nothing is copied.
    zw->m_pAktElement = nullptr;
    EXPECT_FALSE(zw->ZeitwunschKopieren());
}

TEST_F(ZeilenOpsTest, SerialChangeOverRowsSelectionAndMarkedRows)
{
    CFeld& text = *m_pMaske->m_aFelder[static_cast<std::size_t>(m_pDef->PositionVon(12009))];
    // "*" replaces any value in every row.
    m_pMaske->m_strSerieAlt = "*";
    m_pMaske->m_strSerieNeu = "neu";
    m_pMaske->OnZeileEdit(text, false, false, false, false);
    for (const CKla* kla : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) EXPECT_EQ(kla->m_strText, "neu");
    EXPECT_FALSE(TheAnsichtenVerw().m_bSerie);
    // One selected row: only the marked rows change, and only where the old
    // value matches.
    m_Schule.k1b->m_nFlags1 |= CElement::kMarkiert;
    m_Schule.k2a->m_nFlags1 |= CElement::kMarkiert;
    m_Schule.k2a->m_strText = "anders";
    Waehle(m_Schule.k1a, m_Schule.k1a);
    m_pMaske->m_strSerieAlt = "neu";
    m_pMaske->m_strSerieNeu = "zwei";
    m_pMaske->OnZeileEdit(text, false, true, false, false);
    EXPECT_EQ(m_Schule.k1a->m_strText, "neu");
    EXPECT_EQ(m_Schule.k1b->m_strText, "zwei");
    EXPECT_EQ(m_Schule.k2a->m_strText, "anders");
    // A check box takes "x" for any non-empty new value.
    CFeld& fix = *m_pMaske->m_aFelder[static_cast<std::size_t>(m_pDef->PositionVon(12011))];
    m_pMaske->m_strSerieAlt = "*";
    m_pMaske->m_strSerieNeu = "1";
    m_pMaske->OnZeileEdit(fix, true, false, false, false);
    EXPECT_NE(m_Schule.k2a->m_nFlags1 & CElement::kFixiert, 0);
}

TEST_F(ZeilenOpsTest, ChangeOfTheTimeRequestsWithoutCurrentElementDeletesNone)
{
    CFeld& text = *m_pMaske->m_aFelder[static_cast<std::size_t>(m_pDef->PositionVon(12009))];
    for (CKla* kla : {m_Schule.k1a, m_Schule.k1b}) {
        kla->m_Zeitwunsch.Allocate();
        kla->m_Zeitwunsch.Set(4, 6);
    }
    // "Ändern" copies the current element's requests: with none current
    // there is nothing to copy, and every row keeps its own.
    m_pMaske->m_pAktElement = nullptr;
    m_pMaske->OnZeileEdit(text, false, false, true, false);
    EXPECT_EQ(m_Schule.k1a->m_Zeitwunsch.Get(4), 6);
    EXPECT_EQ(m_Schule.k1b->m_Zeitwunsch.Get(4), 6);
    // With a current element the others take its requests.
    m_Schule.k2a->m_Zeitwunsch.Allocate();
    m_Schule.k2a->m_Zeitwunsch.Set(4, 2);
    m_pMaske->m_pAktElement = m_Schule.k2a;
    m_pMaske->OnZeileEdit(text, false, false, true, false);
    EXPECT_EQ(m_Schule.k1a->m_Zeitwunsch.Get(4), 2);
    EXPECT_EQ(m_Schule.k2a->m_Zeitwunsch.Get(4), 2);
}

TEST_F(ZeilenOpsTest, TheRowsFollowTheGridsOwnSort)
{
    ASSERT_EQ(Zeilen(), (std::vector<std::string>{"1a", "1b", "2a"}));
    const int schluessel = m_Grid.GetColIndex("12001");
    ASSERT_GE(schluessel, 0);
    m_Grid.SetTextMatrix(1, schluessel, "2a");
    m_Grid.SetTextMatrix(2, schluessel, "1a");
    m_Grid.SetTextMatrix(3, schluessel, "1b");
    m_pMaske->SyncZeilen();
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"2a", "1a", "1b"}));
}

TEST(ReplaceKennzeichenTest, LettersOfTheLetterList)
{
    const struct {
        const char* liste;
        const char* alt;
        const char* neu;
        const char* ergebnis;
    } faelle[] = {
        {"a,b", "a", "c", "c,b"},  {"a,b", "", "c", "a,b,c"}, {"a,b", "a", "b", "a,b"},
        {"a,b", "*", "", ""},      {"a,b", "", "", "a,b"},    {"a,b", "b", "", "a"},
        {"", "", "x", "x"},
    };
    for (const auto& fall : faelle) {
        CFeld feld(1003, 0);
        feld.m_nId = 12816;
        feld.m_strNeu = fall.liste;
        feld.ReplaceKennzeichen(fall.alt, fall.neu);
        EXPECT_EQ(feld.m_strNeu, fall.ergebnis) << fall.liste << " " << fall.alt << " -> " << fall.neu;
    }
}

}  // namespace

namespace {

TEST_F(ZeilenOpsTest, SpecialColourOfTheSelectedRows)
{
    Waehle(m_Schule.k1a, m_Schule.k1b);
    ASSERT_TRUE(m_pMaske->SetZeilenFarbe(false, 0x00FF00, 0x0000FF));
    for (const CKla* kla : {m_Schule.k1a, m_Schule.k1b}) {
        EXPECT_NE(kla->m_nFlags1 & CElement::kEigeneFarben, 0);
        EXPECT_EQ(kla->m_nHintergrund, 0x00FF00U);
    }
    EXPECT_EQ(m_Schule.k2a->m_nFlags1 & CElement::kEigeneFarben, 0);
    Waehle(m_Schule.k1a, m_Schule.k1a);
    m_pMaske->SetZeilenFarbe(true, 0, 0);
    EXPECT_EQ(m_Schule.k1a->m_nFlags1 & CElement::kEigeneFarben, 0);
    EXPECT_NE(m_Schule.k1b->m_nFlags1 & CElement::kEigeneFarben, 0);
}

TEST_F(ZeilenOpsTest, RenamingRefusesANameInUse)
{
    Waehle(m_Schule.k1a, m_Schule.k1a);
    EXPECT_EQ(m_pMaske->Umbenennen("1b", "Erste B"), 7);
    EXPECT_EQ(m_Schule.k1a->m_strName, "1a");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(m_pMaske->Umbenennen("1c", "Erste C"), 0);
    EXPECT_EQ(m_Schule.k1a->m_strName, "1c");
    EXPECT_EQ(m_Schule.k1a->m_strLangname, "Erste C");
    EXPECT_GT(m_pMaske->FindZeile(m_Schule.k1a), 0);
}

TEST_F(ZeilenOpsTest, OnlyFilledColumnsAndBackExactly)
{
    std::vector<bool> vorher;
    for (const auto& feld : m_pDef->GetFelder()) vorher.push_back(feld->IsGezeigt());
    const int spaltenVorher = m_Grid.GetCols();
    m_Schule.k2a->m_strText = "Text";
    m_pMaske->OnNurGefuellte();
    EXPECT_TRUE(m_pMaske->IsNurGefuellt());
    EXPECT_GE(m_Grid.GetColIndex("12001"), 0);
    EXPECT_GE(m_Grid.GetColIndex("12009"), 0);
    EXPECT_LT(m_Grid.GetColIndex("12039"), 0);
    EXPECT_LT(m_Grid.GetCols(), spaltenVorher);
    m_pMaske->OnNurGefuellte();
    EXPECT_FALSE(m_pMaske->IsNurGefuellt());
    std::vector<bool> nachher;
    for (const auto& feld : m_pDef->GetFelder()) nachher.push_back(feld->IsGezeigt());
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(m_Grid.GetCols(), spaltenVorher);
}

}  // namespace

namespace {

TEST_F(ZeilenOpsTest, SortingAColumnAndSortingItAgainRestores)
{
    m_Schule.k1a->m_strText = "c";
    m_Schule.k1b->m_strText = "a";
    m_Schule.k2a->m_strText = "b";
    m_pMaske->m_bNeuAufbau = true;
    m_pMaske->FillZeilen(0);
    const int spalte = m_Grid.GetColIndex("12009");
    ASSERT_GE(spalte, 0);
    m_pMaske->SortiereSpalte(spalte, 1, 1);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1b", "2a", "1a"}));
    EXPECT_EQ(m_Grid.GetTextMatrix(1, m_Grid.GetColIndex("12001")), "1b");
    EXPECT_EQ(m_pMaske->m_pAktElement, m_Schule.k1b);
    m_pMaske->SortiereSpalte(spalte, 1, 1);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1a", "1b", "2a"}));
    EXPECT_EQ(m_pMaske->m_nSortSpalte, -1);
}

}  // namespace

#include "base/ziehinfo.h"

namespace {

TEST_F(ZeilenOpsTest, AHeadingDroppedOnAnotherMovesItsColumn)
{
    const int textSpalte = m_Grid.GetColIndex("12009");
    ASSERT_GT(textSpalte, 2);
    const std::string zweite = m_Grid.TextRef(0, 2);
    // The text column dragged onto column 2 (grid column index 1 + 1).
    ASSERT_TRUE(m_pMaske->StartZellZug(0, textSpalte));
    EXPECT_EQ(TheAnsichtenVerw().m_nDragFeld, 12009);
    m_pMaske->OnDrop(0, 1);
    EXPECT_EQ(m_Grid.GetColIndex("12009"), 1);
    EXPECT_EQ(m_Grid.TextRef(0, 3), zweite);
    EXPECT_EQ(m_pDef->FindFeldById(12009)->m_nSpalte, 2);
}

TEST_F(ZeilenOpsTest, ACellDroppedOnAnotherRowTakesItsValue)
{
    m_Schule.k1a->m_strText = "gezogen";
    m_pMaske->FillZeilen(0);
    const int text = m_Grid.GetColIndex("12009");
    const int schluessel = m_Grid.GetColIndex("12001");
    m_pMaske->OnEnterZeile(1);
    ASSERT_TRUE(m_pMaske->StartZellZug(1, text));
    m_pMaske->OnDrop(3, text);
    EXPECT_EQ(m_Schule.k2a->m_strText, "gezogen");
    // Onto the name column only the hint.
    m_pMaske->OnDrop(2, schluessel);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("ersten Spalte"), std::string::npos);
    EXPECT_EQ(m_Schule.k1b->m_strName, "1b");
}

TEST_F(ZeilenOpsTest, ElementsFromTheElementWindowFillTheirFields)
{
    const int lehrer = m_Grid.GetColIndex("12490");
    ASSERT_GE(lehrer, 0);
    CDragInfo* drag = StartDrag('L', nullptr);
    drag->AddObject(m_Schule.maier, m_Schule.maier->m_strName);
    m_pMaske->OnDrop(2, lehrer);
    EXPECT_EQ(m_Schule.k1b->m_strKlassenlehrer, "Maier");
    // A teacher is no text: the free-text column takes nothing.
    m_pMaske->OnDrop(2, m_Grid.GetColIndex("12009"));
    EXPECT_TRUE(m_Schule.k1b->m_strText.empty());
    EndDrag();
}

}  // namespace

#include "base/zeitbereich.h"
#include "model/gru.h"

namespace {

TEST_F(ZeilenOpsTest, ALessonGroupCopiesOneLinePerDateRange)
{
    CMask0& gruppen = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('G', kSd));
    CMaske* maske = gruppen.CreateMaske();
    ASSERT_NE(maske, nullptr);
    CGridKern grid;
    maske->SetGrid(&grid);
    maske->m_bNeuAufbau = true;
    maske->FillZeilen(0);
    CGru& gru = *m_Schule.wpf;
    gru.m_nWochentypen = 0xA000;  // weeks A and C
    gru.m_aUnterbrechungen = {{CDatum::FromTag(45000), CDatum::FromTag(45005)}, {CDatum::FromTag(45100), CDatum::FromTag(45101)}};
    const int zeile = maske->FindZeile(&gru);
    ASSERT_GT(zeile, 0);
    maske->OnEnterZeile(zeile);
    grid.SetRow(zeile);
    grid.SetRowSel(zeile);
    const std::string text = maske->OnEditCopy();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_NE(text.find("\tAC\t"), std::string::npos);
    gruppen.CloseMaske();
}

}  // namespace

namespace {

TEST_F(ZeilenOpsTest, ARowDraggedElsewhereMovesItsElementInTheList)
{
    DatenbankRecorder db;
    // The new-entry row (4) stays; a drop onto it goes one row higher.
    EXPECT_EQ(m_pMaske->VorZeilenZug(4, 1), 4);
    EXPECT_EQ(m_pMaske->VorZeilenZug(1, 4), 3);
    // 1a dragged below 2a (row 1 to row 3): it goes to the end.
    m_pMaske->NachZeilenZug(1, 3);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1b", "2a", "1a"}));
    // 2a (row 2) dragged up to row 1: in front of 1b.
    EXPECT_EQ(m_pMaske->VorZeilenZug(2, 1), 1);
    m_pMaske->NachZeilenZug(2, 1);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"2a", "1b", "1a"}));
    EXPECT_TRUE(m_Doc.IsModified());
}

}  // namespace
