// The runtime mask's row list headless: sort numbers, the multi-key sort, the
// rows of query masks, the placeholder row, the filter by a cell and the
// refusal of a database right on one of several selected rows.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "grid/gridwert.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/kla.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeneinstellungen.h"

namespace {

using namespace masktyp;

// The database layer of a user who may change every element but one; a
// refusal shows its reason once, as the database layer does.
class CZeilenRechteDatenbank final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return true; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override { return 0; }
    int CheckEdit(const CElement0* objekt, int /*art*/, int /*unterArt*/, int /*modus*/) override
    {
        ++gefragt;
        if (objekt == nullptr || objekt != gesperrt) return 1;
        ShowMeldungText("keine Berechtigung");
        return 0;
    }
    const CElement0* gesperrt = nullptr;
    int gefragt = 0;
};

class MaskenZeilenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        m_pDef = &TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', kSd));
        m_pMaske = m_pDef->CreateMaske();
        ASSERT_NE(m_pMaske, nullptr);
        m_pMaske->SetGrid(&m_Grid);
        Neu();
    }
    void TearDown() override
    {
        SetUntDbDienst(nullptr);
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SetPeriodChangeMode(4);
        SchulTest::TearDown();
    }
    void Neu()
    {
        m_pMaske->m_bNeuAufbau = true;
        m_pMaske->FillZeilen(0);
    }
    CFeld& Kopie(int id) { return *m_pMaske->m_aFelder[static_cast<std::size_t>(m_pDef->PositionVon(id))]; }
    std::vector<std::string> Zeilen() const
    {
        std::vector<std::string> namen;
        for (const CElement* element : m_pMaske->m_aZeilen) namen.push_back(element->m_strName);
        return namen;
    }
    void Waehle(const CElement* von, const CElement* bis)
    {
        const int erste = m_pMaske->FindZeile(von);
        m_pMaske->OnEnterZeile(erste);
        m_Grid.SetRow(erste);
        m_Grid.SetRowSel(m_pMaske->FindZeile(bis));
    }

    CHDoc m_Doc;
    CGridKern m_Grid;
    CMask0* m_pDef = nullptr;
    CMaske* m_pMaske = nullptr;
};

TEST_F(MaskenZeilenTest, EqualSortNumbersMoveUpBeforeTheyAreRenumbered)
{
    for (const auto& feld : m_pMaske->m_aFelder) feld->m_nSortNr = 0;
    Kopie(12001).m_nSortNr = 2;
    Kopie(12018).m_nSortNr = 2;
    Kopie(12009).m_nSortNr = 5;
    ASSERT_LT(m_pDef->PositionVon(12001), m_pDef->PositionVon(12018));
    ASSERT_LT(m_pDef->PositionVon(12018), m_pDef->PositionVon(12009));
    EXPECT_EQ(m_pMaske->NormSortNr(), 3);
    EXPECT_EQ(Kopie(12001).m_nSortNr, 1);
    EXPECT_EQ(Kopie(12018).m_nSortNr, 2);
    EXPECT_EQ(Kopie(12009).m_nSortNr, 3);
    // The layout was saved: the definition keeps the new numbers.
    EXPECT_EQ(m_pDef->FindFeldById(12018)->m_nSortNr, 2);
    EXPECT_EQ(m_pDef->FindFeldById(12009)->m_nSortNr, 3);
    // A hidden field takes no part.
    Kopie(12018).SetAnzeige(CFeld::kGezeigt, false);
    EXPECT_EQ(m_pMaske->NormSortNr(), 2);
}

TEST_F(MaskenZeilenTest, SortsByANumberKeyThenADescendingTextKey)
{
    for (const auto& feld : m_pMaske->m_aFelder) feld->m_nSortNr = 0;
    CFeld& zahl = Kopie(12009);
    zahl.m_nArt = CFeld::kZahl;  // the free text compared as a number
    zahl.m_nSortNr = 1;
    CFeld& text = Kopie(12018);
    text.m_nSortNr = 2;
    text.SetAnzeige(CFeld::kSortSpalte, true);  // descending
    m_Schule.k1a->m_strText = "10";
    m_Schule.k1b->m_strText = "9";
    m_Schule.k2a->m_strText = "10";
    Neu();
    // 9 before 10 (as texts it would be the other way round); the two 10s
    // by long name descending.
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1b", "2a", "1a"}));
    // Rows equal in both keys keep the list's order.
    m_Schule.k2a->m_strLangname = m_Schule.k1a->m_strLangname;
    Neu();
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1b", "1a", "2a"}));
    // Flag 2 keeps the list order.
    m_pMaske->m_bNeuAufbau = true;
    m_pMaske->FillZeilen(2);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1a", "1b", "2a"}));
}

TEST_F(MaskenZeilenTest, TextKeysIgnoreCaseOnlyWhenTheSettingSaysSo)
{
    for (const auto& feld : m_pMaske->m_aFelder) feld->m_nSortNr = 0;
    Kopie(12009).m_nSortNr = 1;
    m_Schule.k1a->m_strText = "a";
    m_Schule.k1b->m_strText = "B";
    m_Schule.k2a->m_strText = "b";
    Neu();
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1b", "1a", "2a"}));
    TheDaten().m_bSortIgnoreCase = 1;
    Neu();
    TheDaten().m_bSortIgnoreCase = 0;
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1a", "1b", "2a"}));
}

TEST_F(MaskenZeilenTest, QueryMasksListTheElementsTheirQueryTextsPass)
{
    m_pDef->SetOption('A', true);
    m_pDef->UpdateMaske();
    EXPECT_TRUE(m_pMaske->m_bAbfrageModus);
    m_Schule.k1b->m_strText = "Text";
    struct Fall {
        const char* abfrage;
        std::vector<std::string> zeilen;
    };
    const std::vector<Fall> faelle = {
        {"*", {"1b"}},
        {"!*", {"1a", "2a"}},
        {"\"\"", {"1a", "2a"}},
        {"T*", {"1b"}},
        {"", {"1a", "1b", "2a"}},
    };
    for (const auto& fall : faelle) {
        Kopie(12009).m_strExtra1 = fall.abfrage;
        Neu();
        EXPECT_EQ(Zeilen(), fall.zeilen) << fall.abfrage;
    }
    // In field order without precedence: the name 2a, or the text filled.
    ASSERT_LT(m_pDef->PositionVon(12001), m_pDef->PositionVon(12009));
    Kopie(12001).m_strExtra1 = "2a";
    Kopie(12009).m_strExtra1 = "|| *";
    Neu();
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1b", "2a"}));
    // An OR on the first field joins with the start value 1: only the
    // later AND decides.
    Kopie(12001).m_strExtra1 = "|| 2a";
    Kopie(12009).m_strExtra1 = "*";
    Neu();
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"1b"});
}

TEST_F(MaskenZeilenTest, LetterListsPassWhenTheyHoldEveryQueriedLetter)
{
    m_pDef->SetOption('A', true);
    m_pDef->UpdateMaske();
    m_Schule.k1a->m_aMerkmale = {'a', 'b'};
    m_Schule.k1b->m_aMerkmale = {'b'};
    if (m_pDef->PositionVon(12816) < 0) GTEST_SKIP() << "no letter list in the class mask";
    Kopie(12816).m_strExtra1 = "a,b";
    Neu();
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"1a"});
    Kopie(12816).m_strExtra1 = "!b";
    Neu();
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"2a"});
}

TEST_F(MaskenZeilenTest, AnEmptyListShowsItsPlaceholderAndTheQuestionMarkTeacherNeedsLessons)
{
    CMask0& abteilungen = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('M', kSd));
    CMaske* maske = abteilungen.CreateMaske();
    ASSERT_NE(maske, nullptr);
    ASSERT_EQ(Liste('M').GetSize(), 0);
    maske->BuildZeilen(0);
    ASSERT_EQ(maske->m_aZeilen.size(), 1U);
    EXPECT_EQ(maske->m_aZeilen.front()->m_strName, ".");
    EXPECT_EQ(Liste('M').GetSize(), 1);
    abteilungen.CloseMaske();

    fixture::NeuesElement('L', "?");
    CMask0& lehrer = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', kSd));
    CMaske* lehrerMaske = lehrer.CreateMaske();
    ASSERT_NE(lehrerMaske, nullptr);
    lehrerMaske->BuildZeilen(0);
    const auto hatFragezeichen = [lehrerMaske] {
        for (const CElement* element : lehrerMaske->m_aZeilen) {
            if (element->m_strName == "?") return element == lehrerMaske->m_aZeilen.back();
        }
        return false;
    };
    EXPECT_EQ(hatFragezeichen(), TheUntListe().GetCount() >= 2);
    lehrer.CloseMaske();
}

TEST_F(MaskenZeilenTest, FilteringByACellNarrowsTheRowsAndAgainBringsThemBack)
{
    m_Schule.k1a->m_strText = "A";
    m_Schule.k1b->m_strText = "B";
    m_Schule.k2a->m_strText = "A";
    m_Schule.k1a->m_strLangname = "eins";
    m_Schule.k2a->m_strLangname = "zwei";
    Neu();
    const int text = m_Grid.GetColIndex("12009");
    const int lang = m_Grid.GetColIndex("12018");
    ASSERT_GE(text, 0);
    ASSERT_GE(lang, 0);
    // An empty cell filters nothing.
    m_Grid.SetTextMatrix(1, text, "");
    m_pMaske->OnFilter(1, text);
    EXPECT_FALSE(m_pMaske->IsGefiltert());
    Neu();
    m_pMaske->OnFilter(1, text);
    EXPECT_TRUE(m_pMaske->IsGefiltert());
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1a", "2a"}));
    EXPECT_EQ(m_Grid.ZelleRef(0, text).bild.nId, 5029);
    // A second filter on another column narrows further, also over a rebuild.
    m_pMaske->OnFilter(m_pMaske->FindZeile(m_Schule.k2a), lang);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"2a"});
    Neu();
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"2a"});
    // Filtering a filtered column again shows every row.
    m_pMaske->OnFilter(1, text);
    EXPECT_FALSE(m_pMaske->IsGefiltert());
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1a", "1b", "2a"}));
    EXPECT_EQ(m_Grid.ZelleRef(0, text).bild.nId, 0);
}

TEST_F(MaskenZeilenTest, ARefusedRightOnAnySelectedRowChangesNothing)
{
    CZeilenRechteDatenbank datenbank;
    datenbank.gesperrt = m_Schule.k2a;  // the last of the selection
    SetUntDbDienst(&datenbank);
    testenv::Meldungen().antwort = IDYES;

    Waehle(m_Schule.k1a, m_Schule.k2a);
    m_pMaske->LoeschenElemente(true);
    EXPECT_FALSE(m_Schule.k1a->IsGeloescht());
    EXPECT_FALSE(m_Schule.k2a->IsGeloescht());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);  // the refusal, no question
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("keine Berechtigung"), std::string::npos);

    testenv::Meldungen().Clear();
    Waehle(m_Schule.k1a, m_Schule.k2a);
    m_pMaske->OnEditCut();
    EXPECT_FALSE(m_Schule.k1a->IsGeloescht());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    testenv::Meldungen().Clear();
    Waehle(m_Schule.k1a, m_Schule.k2a);
    EXPECT_FALSE(m_pMaske->SetZeilenFarbe(false, 0x00FF00, 0));
    EXPECT_EQ(m_Schule.k1a->m_nFlags1 & CElement::kEigeneFarben, 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    testenv::Meldungen().Clear();
    m_pMaske->m_strSerieAlt = "*";
    m_pMaske->m_strSerieNeu = "neu";
    m_pMaske->OnZeileEdit(Kopie(12009), false, false, false, false);
    EXPECT_TRUE(m_Schule.k1a->m_strText.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    // Without the refused element the same commands go through.
    datenbank.gesperrt = nullptr;
    testenv::Meldungen().Clear();
    Waehle(m_Schule.k1a, m_Schule.k1b);
    m_pMaske->LoeschenElemente(true);
    EXPECT_TRUE(m_Schule.k1a->IsGeloescht());
    EXPECT_TRUE(m_Schule.k1b->IsGeloescht());
}

TEST_F(MaskenZeilenTest, TheQuestionMarkTeacherInASelectionIsNotDeleted)
{
    CMask0& lehrer = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', kSd));
    CMaske* maske = lehrer.CreateMaske();
    ASSERT_NE(maske, nullptr);
    CGridKern grid;
    maske->SetGrid(&grid);
    fixture::NeuesElement('L', "?");
    maske->m_bNeuAufbau = true;
    maske->FillZeilen(2);
    maske->m_aZeilen.push_back(TheDaten().FindElement("?", "L", 0));  // listed as with lessons
    maske->FillZeilen(2);
    const int erste = maske->FindZeile(m_Schule.hugo);
    const int letzte = maske->FindZeile(TheDaten().FindElement("?", "L", 0));
    ASSERT_GT(erste, 0);
    ASSERT_GT(letzte, erste);
    maske->OnEnterZeile(erste);
    grid.SetRow(erste);
    grid.SetRowSel(letzte);
    testenv::Meldungen().antwort = IDYES;
    maske->LoeschenElemente(true);
    EXPECT_FALSE(m_Schule.hugo->IsGeloescht());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Lehrer ?"), std::string::npos);
    lehrer.CloseMaske();
}

TEST(FolgeperiodenTest, AnUnknownModeAsks)
{
    struct Fall {
        int modus;
        int antwort;
        bool ergebnis;
        std::size_t fragen;
    };
    const std::vector<Fall> faelle = {
        {1, IDNO, true, 0}, {2, IDYES, false, 0}, {4, IDYES, true, 1}, {4, IDNO, false, 1},
        {3, IDYES, true, 1}, {0, IDNO, false, 1},  {99, IDYES, true, 1},
    };
    for (const auto& fall : faelle) {
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = fall.antwort;
        SetPeriodChangeMode(fall.modus);
        EXPECT_EQ(FolgeperiodenAendern(), fall.ergebnis) << fall.modus;
        EXPECT_EQ(testenv::Meldungen().boxes.size(), fall.fragen) << fall.modus;
    }
    SetPeriodChangeMode(4);
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDOK;
}

}  // namespace
