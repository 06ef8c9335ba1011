// The runtime mask headless against the grid's own cell store: filling the
// rows, editing cells through the edit guard into the model, and the
// refusals of the input checks.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/aenderungsliste.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/untdatenbank.h"
#include "model/feld.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/editsperre.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskspalten.h"

namespace {

using namespace masktyp;

// A database in which the rights of the current user can be taken away;
// it records the changes queued.
class CTestDatenbank final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return true; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override
    {
        return 0;
    }
    int UpdateDbObjekt(CElement0& objekt, int aktion, int /*unterCode*/, int /*modus*/, int /*optionen*/) override
    {
        if (aktion == CDb::kAktionElement) geaendert.push_back(&objekt);
        return 0;
    }
    int CheckEdit(const CElement0* /*objekt*/, int /*art*/, int /*unterArt*/, int /*modus*/) override
    {
        return darf ? 1 : 0;
    }
    bool darf = true;
    std::vector<const CElement0*> geaendert;
};

class MaskeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheAnsichtenVerw().DeleteAll();
        TheAenderungsListe().Clear();
        testenv::Meldungen().Clear();
        TheDaten().ClearAktElemente();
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
        TheAenderungsListe().Clear();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    // The grid column of the field id.
    int Spalte(int feldId) const { return m_Grid.GetColIndex(std::to_string(feldId)); }
    // Types the text into the cell of the element's row and ends the edit.
    void Tippe(const CElement* element, int feldId, std::string_view text)
    {
        const int zeile = m_pMaske->FindZeile(element);
        ASSERT_GT(zeile, 0);
        m_pMaske->OnEnterZeile(zeile);
        m_Grid.SetRow(zeile);
        m_Grid.SetTextMatrix(zeile, Spalte(feldId), text);
        m_pMaske->GetSpalten()->OnAfterEdit(zeile, Spalte(feldId));
    }

    CHDoc m_Doc;
    CGridKern m_Grid;
    CMask0* m_pDef = nullptr;
    CMaske* m_pMaske = nullptr;
};

TEST_F(MaskeTest, FillWritesOneRowPerClassAndAnEmptyNewEntryRow)
{
    // Heading, three classes, the new-entry row.
    EXPECT_EQ(m_Grid.GetRows(), 5);
    EXPECT_EQ(m_Grid.GetFixedRows(), 1);
    EXPECT_EQ(m_Grid.GetFixedCols(), 1);
    ASSERT_GE(Spalte(12001), 0);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, Spalte(12001)), "1a");
    EXPECT_EQ(m_Grid.GetTextMatrix(3, Spalte(12001)), "2a");
    EXPECT_EQ(m_Grid.GetTextMatrix(1, Spalte(12100)), "R101");
    EXPECT_EQ(m_Grid.GetTextMatrix(4, 0), "*");
    EXPECT_EQ(m_Grid.GetTextMatrix(0, Spalte(12001)), LinguaText(1001, 2));
    EXPECT_EQ(m_Grid.GetColWidth(Spalte(18207)), 250);
    EXPECT_EQ(m_pMaske->ZeilenElement(2), m_Schule.k1b);
    EXPECT_EQ(m_pMaske->ZeilenElement(4), nullptr);
    // The columns follow the fields' positions 1, 2, 3 without gaps.
    for (int i = 0; i < m_pMaske->GetSpalten()->GetAnzahl(); ++i) {
        EXPECT_EQ(m_pMaske->GetSpalten()->GetSpalten()[static_cast<std::size_t>(i)]->m_nSpalte, i + 1);
    }
}

TEST_F(MaskeTest, AnEditedCellIsStoredIntoTheElementAndRecorded)
{
    Tippe(m_Schule.k1b, 12009, "  Projektklasse ");
    EXPECT_EQ(m_Schule.k1b->m_strText, "Projektklasse");
    EXPECT_EQ(m_Grid.GetTextMatrix(2, Spalte(12009)), "Projektklasse");
    ASSERT_EQ(TheAenderungsListe().GetEintraege().size(), 1U);
    EXPECT_TRUE(m_Doc.IsModified());
    EXPECT_TRUE((m_Schule.k1b->m_nFlags1 & CElement::kGeaendert) != 0);
    EXPECT_TRUE(m_pMaske->m_bNeuFuellen);
    // Check boxes: only a lower-case x sets the flag.
    Tippe(m_Schule.k1b, 12011, "x");
    m_Grid.SetRow(2);
    m_Grid.SetCol(Spalte(12164));
    m_Grid.SetCellChecked(1);
    m_pMaske->GetSpalten()->OnAfterEdit(2, Spalte(12164));
    EXPECT_TRUE((m_Schule.k1b->m_nFlags1 & CElement::kMarkiert) != 0);
}

TEST_F(MaskeTest, AClassTextFieldShowsWhatItStores)
{
    Tippe(m_Schule.k2a, 12039, "1a");
    EXPECT_EQ(m_Schule.k2a->m_strVorjahrName, "1a");
    m_pMaske->m_bNeuAufbau = true;
    m_pMaske->FillZeilen(0);
    EXPECT_EQ(m_Grid.GetTextMatrix(m_pMaske->FindZeile(m_Schule.k2a), Spalte(12039)), "1a");
    // A class flag: "(P)", gaps allowed.
    m_Grid.SetRow(m_pMaske->FindZeile(m_Schule.k2a));
    m_Grid.SetCol(Spalte(12864));
    m_Grid.SetCellChecked(1);
    m_pMaske->GetSpalten()->OnAfterEdit(m_pMaske->FindZeile(m_Schule.k2a), Spalte(12864));
    EXPECT_TRUE((m_Schule.k2a->m_nKlaFlagsA & CKla::kHohlstunden) != 0);
    // A pair and a number: periods per day, main subjects per day.
    Tippe(m_Schule.k2a, 12032, "4-7");
    EXPECT_EQ(m_Schule.k2a->m_nStdProTagMin, 4);
    EXPECT_EQ(m_Schule.k2a->m_nStdProTagMax, 7);
    m_pMaske->FillZeilen(0);
    EXPECT_EQ(m_Grid.GetTextMatrix(m_pMaske->FindZeile(m_Schule.k2a), Spalte(12032)), "4,7");
    Tippe(m_Schule.k2a, 12033, "3");
    EXPECT_EQ(m_Schule.k2a->m_nHfTagMax, 3);
    Tippe(m_Schule.k2a, 12033, "");
    EXPECT_EQ(m_Schule.k2a->m_nHfTagMax, 99);
    m_pMaske->FillZeilen(0);
    EXPECT_EQ(m_Grid.GetTextMatrix(m_pMaske->FindZeile(m_Schule.k2a), Spalte(12033)), "");
    // A previous-year name that names no class is refused (message 61430).
    Tippe(m_Schule.k2a, 12039, "9z");
    EXPECT_EQ(m_Schule.k2a->m_strVorjahrName, "1a");
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

TEST_F(MaskeTest, SubjectFlagsAndCodesShowAndStore)
{
    CMask0& faecher = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('F', kSd));
    CMaske* maske = faecher.CreateMaske();
    ASSERT_NE(maske, nullptr);
    CGridKern grid;
    maske->SetGrid(&grid);
    maske->m_bNeuAufbau = true;
    maske->FillZeilen(0);
    const int zeile = maske->FindZeile(m_Schule.ma);
    ASSERT_GT(zeile, 0);
    maske->OnEnterZeile(zeile);
    grid.SetRow(zeile);
    const int haupt = grid.GetColIndex("12856");
    grid.SetCol(haupt);
    grid.SetCellChecked(1);
    maske->GetSpalten()->OnAfterEdit(zeile, haupt);
    EXPECT_TRUE((m_Schule.ma->m_nCodes1 & CFa::kHauptfach) != 0);
    const int folge = grid.GetColIndex("12007");
    grid.SetTextMatrix(zeile, folge, "3");
    maske->GetSpalten()->OnAfterEdit(zeile, folge);
    EXPECT_EQ(m_Schule.ma->m_cFolgeKla, '3');
    maske->LoadFeldWerte(m_Schule.ma, 0);
    EXPECT_EQ(faecher.WertFeld(12856)->m_strNeu, "x");
    EXPECT_EQ(faecher.WertFeld(12007)->m_strNeu, "3");
    faecher.CloseMaske();
}

TEST_F(MaskeTest, RefusedInputsLeaveTheElementUnchanged)
{
    // A whole number with a letter: message 41, the cell shows the old value.
    Tippe(m_Schule.k1a, 12101, "12a");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(41));
    EXPECT_EQ(m_Grid.GetTextMatrix(1, Spalte(12101)), "");
    testenv::Meldungen().Clear();
    // A short name another class has: refused with message 7.1, nothing renamed.
    Tippe(m_Schule.k1a, 12001, "1b");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(-701));
    EXPECT_EQ(m_Schule.k1a->m_strName, "1a");
    EXPECT_EQ(m_Schule.k1b->m_strName, "1b");
    EXPECT_FALSE(m_Schule.k1b->IsGeloescht());
    EXPECT_EQ(m_Grid.GetTextMatrix(1, Spalte(12001)), "1a");
    // A new short name renames the class.
    Tippe(m_Schule.k1a, 12001, "1c");
    EXPECT_EQ(m_Schule.k1a->m_strName, "1c");
}

TEST_F(MaskeTest, AReadOnlyDocumentRefusesEvenTheAlwaysAllowedFields)
{
    EXPECT_EQ(CheckEditLock(3, 10005, kSperreFeld, 12018), 0);
    m_Doc.SetNurLesen(true);
    testenv::Meldungen().Clear();
    EXPECT_EQ(CheckEditLock(3, 10005, kSperreFeld, 12018), 1);
    EXPECT_EQ(CheckEditLock(3, 10005, kSperreFeld, 12164), 1);
    const std::string vorher = m_Schule.k1a->m_strLangname;
    Tippe(m_Schule.k1a, 12018, "Erste");
    EXPECT_EQ(m_Schule.k1a->m_strLangname, vorher);
    m_Doc.SetNurLesen(false);
    Tippe(m_Schule.k1a, 12018, "Erste");
    EXPECT_EQ(m_Schule.k1a->m_strLangname, "Erste");
}

TEST_F(MaskeTest, TheGridLayoutGoesBackIntoTheDefinition)
{
    const int spalte = Spalte(12009);
    ASSERT_GT(spalte, 0);
    m_Grid.SetColWidth(spalte, 2222);
    m_pDef->AfterRead();
    EXPECT_EQ(m_pDef->FindFeldById(12009)->m_nBreite, 2222);
    EXPECT_EQ(m_pDef->FindFeldById(12009)->m_nSpalte, spalte + 1);
    EXPECT_EQ(m_pDef->FindFeldById(12009)->m_pOwner, m_pDef);
}

TEST_F(MaskeTest, TheDatabaseRightAndQueue)
{
    CTestDatenbank datenbank;
    SetUntDbDienst(&datenbank);
    Tippe(m_Schule.k1a, 12009, "mit Recht");
    EXPECT_EQ(m_Schule.k1a->m_strText, "mit Recht");
    // The session's comparison finds the changed row: nothing is queued here.
    EXPECT_TRUE(datenbank.geaendert.empty());
    // Without the right the edit is refused silently.
    datenbank.darf = false;
    testenv::Meldungen().Clear();
    Tippe(m_Schule.k1a, 12009, "ohne Recht");
    EXPECT_EQ(m_Schule.k1a->m_strText, "mit Recht");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    SetUntDbDienst(nullptr);
}

TEST_F(MaskeTest, WindowTitleByTypeAndKind)
{
    EXPECT_EQ(m_pMaske->GetTitel(), LinguaText(18112, 1) + " / " + m_pDef->m_strName);
    m_pDef->SetOption('A', true);
    EXPECT_EQ(m_pMaske->GetTitel(), LinguaText(12908, 2) + " / " + m_pDef->m_strName);
}

TEST_F(MaskeTest, FixingLevelsOfTheTwoCommands)
{
    EXPECT_EQ(m_pMaske->m_nFixiert, 1);
    m_pMaske->ToggleAnsichtFixiert();
    EXPECT_EQ(m_pMaske->m_nFixiert, 2);
    m_pMaske->ToggleAnsichtFixiert();
    EXPECT_EQ(m_pMaske->m_nFixiert, 1);
    m_pMaske->ToggleAnsichtFixiert();
    m_pMaske->ToggleArtFixiert();
    EXPECT_EQ(m_pMaske->m_nFixiert, 0);
    m_pMaske->ToggleArtFixiert();
    EXPECT_EQ(m_pMaske->m_nFixiert, 1);
}

}  // namespace

TEST_F(MaskeTest, AnAllMasterDataHintAboutItsKindRefillsTheMask)
{
    CElement* neu = fixture::NeuesElement('K', "3c");
    TheDaten().SetAktElement(m_Schule.k1b);
    // Another view's hint only follows the current element.
    m_pMaske->OnUpdate(0x04, nullptr, false);
    EXPECT_LT(m_pMaske->FindZeile(neu), 1);
    m_pMaske->OnUpdate(0x04, nullptr, false, IHDocAnsicht::AnsichtsArt::AlleStammdaten);
    EXPECT_GT(m_pMaske->FindZeile(neu), 0);
}

namespace {

// A form's check box and edit store through the same road as a grid cell:
// rights, database queue, change marks and the row written again.
TEST_F(MaskeTest, FormCheckBoxesAndEditsStoreThroughTheFieldStore)
{
    CTestDatenbank datenbank;
    SetUntDbDienst(&datenbank);
    CKla& kla = *m_Schule.k1a;
    m_pMaske->m_pAktElement = &kla;
    CFeld* belegung = m_pDef->WertFeld(12872);
    CFeld* fix = m_pDef->WertFeld(12011);
    ASSERT_NE(belegung, nullptr);
    ASSERT_NE(fix, nullptr);
    // The mask's fields were filled from another row last: the toggle
    // starts from the element itself.
    m_pMaske->LoadFeldWerte(m_Schule.k2a, 0);
    m_Doc.SetModifiedFlag(false);
    EXPECT_EQ(belegung->ToggleCheck(&kla), 1);
    EXPECT_NE(kla.m_nGrenzFlags & CKlaLe::kRandSperren, 0);
    EXPECT_TRUE(m_Doc.IsModified());
    EXPECT_FALSE(TheAenderungsListe().GetEintraege().empty());
    EXPECT_EQ(fix->ToggleCheck(&kla), 1);
    EXPECT_NE(kla.m_nFlags1 & CElement::kFixiert, 0);
    m_Grid.SetRow(m_pMaske->FindZeile(&kla));
    m_Grid.SetCol(Spalte(12011));
    EXPECT_EQ(m_Grid.GetCellChecked(), 1);
    EXPECT_EQ(belegung->ToggleCheck(&kla), 1);
    EXPECT_EQ(kla.m_nGrenzFlags & CKlaLe::kRandSperren, 0);
    // Refused by the database: nothing changes, nothing is queued, and the
    // field holds the stored state again.
    datenbank.darf = false;
    datenbank.geaendert.clear();
    EXPECT_EQ(belegung->ToggleCheck(&kla), 0);
    EXPECT_EQ(kla.m_nGrenzFlags & CKlaLe::kRandSperren, 0);
    EXPECT_FALSE(belegung->m_strNeu.starts_with('x'));
    EXPECT_TRUE(datenbank.geaendert.empty());
    EXPECT_EQ(m_pMaske->StoreFormFeld(*m_pDef->WertFeld(12009), "verboten"), 0);
    EXPECT_EQ(kla.m_strText, "");
    EXPECT_EQ(m_pDef->WertFeld(12009)->m_strNeu, "");
    datenbank.darf = true;
    EXPECT_EQ(m_pMaske->StoreFormFeld(*m_pDef->WertFeld(12009), "erlaubt"), 1);
    EXPECT_EQ(kla.m_strText, "erlaubt");
    EXPECT_EQ(m_Grid.GetTextMatrix(m_pMaske->FindZeile(&kla), Spalte(12009)), "erlaubt");
    // No element: nothing to store.
    EXPECT_EQ(belegung->ToggleCheck(nullptr), 0);
    SetUntDbDienst(nullptr);
}

}  // namespace
