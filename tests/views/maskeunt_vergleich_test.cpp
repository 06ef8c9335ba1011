// The lesson mask comparing two periods, headless over the grid's cell
// store: rows in pairs, the marks of differing cells and of lessons of one
// period only, hiding equal pairs and equal columns, and what counts as
// equal.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "model/feld.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "base/winstil.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "support/vglperiodenschule.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeunt.h"
#include "views/maskspalten.h"

namespace {

using koppschule::NeuerUnt;

constexpr std::uint32_t kHier = 0x0000FF;
constexpr std::uint32_t kDort = 0xFF0000;

class UntVergleichTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        m_pPerioden = std::make_unique<CVglPeriodenSchule>(m_Schule);
        m_pU1 = m_pPerioden->u1;
        m_pU2 = m_pPerioden->u2;
        m_pU5 = m_pPerioden->u5;
        m_pDort2 = m_pPerioden->dort2;
        m_pDort4 = m_pPerioden->dort4;
    }
    void TearDown() override
    {
        m_pPerioden.reset();
        UntMaskenZustandLeeren();
        SchulTest::TearDown();
    }
    CMaskeUnt& Oeffnen(CElement* element, bool summenzeile = false)
    {
        CMaskeUnt* maske = UntMaskeAnlegen(*element, summenzeile);
        EXPECT_NE(maske, nullptr);
        maske->SetGrid(&m_Grid);
        m_Grid.SetEditable(2);
        m_Grid.SetExplorerBar(grid::kKopfSortieren);
        maske->m_bNeuAufbau = true;
        maske->FillZeilen(1);
        maske->SetVglFarben(kHier, kDort, true, false);
        return *maske;
    }
    int Spalte(int feldId) const { return m_Grid.GetColIndex(std::to_string(feldId)); }
    int Zeile(const CUnt* daten, int ab = 1) const
    {
        for (int zeile = ab; zeile < m_Grid.GetRows(); ++zeile) {
            if (m_Grid.GetRowData(zeile).AlsZeiger() == daten) return zeile;
        }
        return -1;
    }
    int Farbe(int zeile, int spalte) const
    {
        return m_Grid.GetCell(grid::Zelle::Vordergrund, zeile, spalte, zeile, spalte).AlsInt();
    }
    bool Fett(int zeile, int spalte) const
    {
        return m_Grid.GetCell(grid::Zelle::Fett, zeile, spalte, zeile, spalte).AlsBool();
    }
    // The field ids of the grid's columns in order.
    std::vector<int> Spalten(const CMaskeUnt& maske) const
    {
        std::vector<int> ids;
        for (const CFeld* feld : maske.GetSpalten()->GetSpalten()) ids.push_back(feld->m_nId);
        return ids;
    }

    CHDoc m_Doc;
    CGridKern m_Grid;
    std::unique_ptr<CVglPeriodenSchule> m_pPerioden;
    CUnt* m_pU1 = nullptr;
    CUnt* m_pU2 = nullptr;
    CUnt* m_pU5 = nullptr;
    CUnt* m_pDort2 = nullptr;
    CUnt* m_pDort4 = nullptr;
};

TEST_F(UntVergleichTest, PairsFollowEachOtherAndOnlyTheDifferingCellsAreMarked)
{
    CMaskeUnt& maske = Oeffnen(m_Schule.k1a);
    ASSERT_EQ(maske.GetZeilenZahl(), 3);
    maske.StartVergleich(1, false, false);
    ASSERT_TRUE(maske.IsVergleich());
    // Heading, 1 and its copy, 2 and its copy, 5, then 4, the empty row.
    EXPECT_EQ(m_Grid.GetRows(), 8);
    EXPECT_EQ(m_Grid.GetEditable(), 0);
    EXPECT_EQ(m_Grid.GetExplorerBar(), 0);
    const int z1 = Zeile(m_pU1);
    ASSERT_GT(z1, 0);
    EXPECT_EQ(Zeile(m_pU1, z1 + 1), z1 + 1);  // the copy's row carries lesson 1
    const int raum = Spalte(12890);
    const int lehrer = Spalte(12118);
    ASSERT_GT(raum, 0);
    ASSERT_GT(lehrer, 0);
    EXPECT_EQ(m_Grid.GetTextMatrix(z1, raum), "R101");
    EXPECT_EQ(m_Grid.GetTextMatrix(z1 + 1, raum), "R102");
    EXPECT_EQ(Farbe(z1, raum), static_cast<int>(kHier));
    EXPECT_EQ(Farbe(z1 + 1, raum), static_cast<int>(kDort));
    EXPECT_TRUE(Fett(z1, raum));
    EXPECT_EQ(Farbe(z1, 0), static_cast<int>(kHier));
    EXPECT_EQ(Farbe(z1, lehrer), static_cast<int>(grid::kSchwarz));
    EXPECT_FALSE(Fett(z1 + 1, lehrer));
    // The equal pair stays unmarked.
    const int z2 = Zeile(m_pU2);
    EXPECT_EQ(Farbe(z2 + 1, lehrer), static_cast<int>(grid::kSchwarz));
    EXPECT_FALSE(m_Grid.GetRowHidden(z2));
    // A lesson of this period only, one of the other period only.
    const int z5 = Zeile(m_pU5);
    EXPECT_EQ(Zeile(m_pU5, z5 + 1), -1);
    EXPECT_EQ(Farbe(z5, lehrer), static_cast<int>(kHier));
    const int z4 = Zeile(m_pDort4);
    EXPECT_GT(z4, z5);
    EXPECT_EQ(m_Grid.GetTextMatrix(z4, lehrer), "Schmidt");
    EXPECT_EQ(Farbe(z4, lehrer), static_cast<int>(kDort));
    EXPECT_NE(maske.m_strTitel.find("Unterrichtsvergleich: P1 - P2"), std::string::npos);

    // Entering a row makes its lesson current; one of the other period
    // never becomes the program's lesson.
    m_Grid.SetRow(z4);
    maske.OnEnterZeile(z4);
    EXPECT_EQ(maske.GetAktUnt(), m_pDort4);
    EXPECT_NE(TheDaten().m_pAktUnt, m_pDort4);
    maske.OnEnterZeile(z1 + 1);
    EXPECT_EQ(TheDaten().m_pAktUnt, m_pU1);

    // Read-only while comparing: no new lesson, nothing deleted.
    const int lektionen = TheUntListe().GetCount();
    maske.OnNeu();
    m_Grid.SetRow(z1);
    m_Grid.SetRowSel(z1);
    testenv::Meldungen().antwort = IDYES;
    maske.DeleteSelected();
    EXPECT_EQ(TheUntListe().GetCount(), lektionen);
    EXPECT_FALSE(m_pU1->IsGeloescht());

    maske.EndeVergleich();
    EXPECT_FALSE(maske.IsVergleich());
    EXPECT_EQ(m_Grid.GetRows(), 5);
    EXPECT_EQ(m_Grid.GetEditable(), 2);
    EXPECT_EQ(m_Grid.GetExplorerBar(), grid::kKopfSortieren);
}

TEST_F(UntVergleichTest, HidingEqualPairsLeavesOnlyTheFixedRowsAndTheEmptyRow)
{
    CMaskeUnt& maske = Oeffnen(m_Schule.k2a, true);
    maske.StartVergleich(1, true, false);
    // Heading, two sum rows, lesson 3 and its copy, the empty row.
    ASSERT_EQ(m_Grid.GetRows(), 6);
    EXPECT_EQ(m_Grid.GetFixedRows(), 3);
    EXPECT_TRUE(m_Grid.GetRowHidden(3));
    EXPECT_TRUE(m_Grid.GetRowHidden(4));
    EXPECT_FALSE(m_Grid.GetRowHidden(5));
    EXPECT_EQ(maske.m_nVglZeilen, 4);
    const int wst = Spalte(12112);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, wst), "2");
    EXPECT_EQ(m_Grid.GetTextMatrix(2, wst), "2");
}

TEST_F(UntVergleichTest, OnlyDifferingColumnsAndTheColumnsBackAfterwards)
{
    CMaskeUnt& maske = Oeffnen(m_Schule.k1a, true);
    // A field hidden before the comparison is shown during it and hidden
    // again after.
    CFeld* text = maske.GetMask0()->FindFeldById(12886);
    ASSERT_NE(text, nullptr);
    text->SetAnzeige(CFeld::kGezeigt, false);
    for (const auto& feld : maske.m_aFelder) {
        if (feld->m_nId == 12886) feld->SetAnzeige(CFeld::kGezeigt, false);
    }
    m_pDort2->m_strText1 = "anders";
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(1);
    const std::vector<int> vorher = Spalten(maske);
    ASSERT_EQ(Spalte(12886), -1);

    maske.StartVergleich(1, false, true);
    ASSERT_GE(Spalte(12886), 0);
    EXPECT_FALSE(m_Grid.GetColHidden(Spalte(12886)));  // lesson 2's text differs
    EXPECT_FALSE(m_Grid.GetColHidden(Spalte(12890)));  // lesson 1's room
    EXPECT_FALSE(m_Grid.GetColHidden(0));
    // Lessons of one period only mark every column: no column is left
    // without a difference while they are listed.
    m_pDort4->m_nFlags2 |= CUnt::kGeloescht;
    m_pU5->m_nFlags2 |= CUnt::kGeloescht;
    maske.FillZeilen(0);
    EXPECT_TRUE(m_Grid.GetColHidden(Spalte(12118)));   // teachers agree
    EXPECT_FALSE(m_Grid.GetColHidden(Spalte(12890)));
    EXPECT_FALSE(m_Grid.GetColHidden(0));
    // Both sum rows: lessons 1 and 2 in each period.
    const int wst = Spalte(12112);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, wst), "7");
    EXPECT_EQ(m_Grid.GetTextMatrix(2, wst), "7");

    maske.EndeVergleich();
    EXPECT_EQ(Spalten(maske), vorher);
    EXPECT_FALSE(text->IsGezeigt());
    for (int spalte = 0; spalte < m_Grid.GetCols(); ++spalte) EXPECT_FALSE(m_Grid.GetColHidden(spalte));

    // Closing the window while comparing gives the definition its fields
    // back as well.
    maske.StartVergleich(1, false, true);
    EXPECT_TRUE(text->IsGezeigt());
    maske.GetMask0()->CloseMaske();
    EXPECT_FALSE(text->IsGezeigt());
}

TEST_F(UntVergleichTest, TeacherAndSubjectMasksCollectTheirLessonsOfTheOtherPeriod)
{
    // Schmidt: lesson 5 here, lesson 4 there, no pair.
    CMaskeUnt& lehrer = Oeffnen(m_Schule.schmidt);
    lehrer.StartVergleich(1, false, false);
    ASSERT_EQ(m_Grid.GetRows(), 4);
    EXPECT_EQ(m_Grid.GetRowData(1).AlsZeiger(), m_pU5);
    EXPECT_EQ(m_Grid.GetRowData(2).AlsZeiger(), m_pDort4);
    lehrer.EndeVergleich();
    // German: lesson 1 and its copy.
    CMaskeUnt& fach = Oeffnen(m_Schule.de);
    fach.StartVergleich(1, false, false);
    ASSERT_EQ(m_Grid.GetRows(), 4);
    EXPECT_EQ(m_Grid.GetRowData(1).AlsZeiger(), m_pU1);
    EXPECT_EQ(m_Grid.GetRowData(2).AlsZeiger(), m_pU1);
    EXPECT_EQ(m_Grid.GetTextMatrix(2, Spalte(12890)), "R102");
}

TEST_F(UntVergleichTest, ALessonOfTheOtherPeriodNamesTheElementsAsTheyAreThere)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.m_nAllePerioden = 1;
    verw.GruppenAnlegen();
    verw.m_nAllePerioden = 0;
    CElement* dort = m_Schule.hugo->GetPeriodEl(1, 0);
    ASSERT_NE(dort, nullptr);
    ASSERT_NE(dort, m_Schule.hugo);
    dort->m_strName = "Hugo2";
    CMaskeUnt& maske = Oeffnen(m_Schule.k1a);
    maske.StartVergleich(1, false, false);
    const int zeile = Zeile(m_pU1);
    const int lehrer = Spalte(12118);
    ASSERT_GT(zeile, 0);
    EXPECT_EQ(m_Grid.GetTextMatrix(zeile, lehrer), "Hugo");
    EXPECT_EQ(m_Grid.GetTextMatrix(zeile + 1, lehrer), "Hugo2");
    EXPECT_EQ(Farbe(zeile + 1, lehrer), static_cast<int>(kDort));
    // Lesson 2 keeps Maier in both periods.
    EXPECT_EQ(m_Grid.GetTextMatrix(Zeile(m_pU2) + 1, lehrer), "Maier");
}

TEST_F(UntVergleichTest, WhatCountsAsEqual)
{
    CMaskeUnt& maske = Oeffnen(m_Schule.k1a);
    maske.m_nVglPeriode = 1;
    struct Fall {
        const char* name;
        std::function<void(CUnt& hier, CUnt& dort)> aendern;
        int gleich;
    };
    const auto zeilenWert = [](CUnt& unt, char zeichen) { unt.m_aKoppZeilen.front().m_szWert.fill(zeichen); };
    const std::vector<Fall> faelle = {
        {"unchanged", [](CUnt&, CUnt&) {}, 1},
        {"value code empty against blanks, Art differs",
         [&](CUnt& hier, CUnt& dort) {
             zeilenWert(hier, '\0');
             zeilenWert(dort, ' ');
             dort.m_aKoppZeilen.front().m_strText3 = "Art";
         },
         1},
        {"both codes blank, Art differs", [](CUnt&, CUnt& dort) { dort.m_aKoppZeilen.front().m_strText3 = "Art"; }, 0},
        {"weekly periods", [](CUnt&, CUnt& dort) { dort.m_nStunden = 5; }, 0},
        {"half period", [](CUnt&, CUnt& dort) { dort.m_nFlags |= CUnt::kHalbeStunde; }, 0},
        {"teacher", [&](CUnt&, CUnt& dort) { dort.m_apLe.front() = m_Schule.maier; }, 0},
        {"lesson text", [](CUnt&, CUnt& dort) { dort.m_strText1 = "x"; }, 0},
        {"fixed X", [](CUnt&, CUnt& dort) { dort.m_nFlags |= CUnt::kFixiert; }, 0},
        {"flag a is not compared", [](CUnt&, CUnt& dort) { dort.m_nFlags |= CUnt::kFlagA; }, 1},
        {"flag 2", [](CUnt&, CUnt& dort) { dort.m_nFlags2 |= CUnt::kMehrmalsAmTag; }, 0},
        {"priority", [](CUnt&, CUnt& dort) { dort.m_nPrioritaet = 1; }, 0},
        {"to date given", [](CUnt&, CUnt& dort) { dort.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerBis); }, 0},
        {"students of a line", [](CUnt&, CUnt& dort) { dort.m_aKoppZeilen.front().m_nSchueler1 = 12; }, 0},
        {"placements are not compared", [](CUnt&, CUnt& dort) { dort.m_nJahresStunden = 99; }, 1},
    };
    for (const Fall& fall : faelle) {
        CUnt& hier = NeuerUnt(40, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 2);
        CUnt dort;
        dort.CopyFrom(hier);
        dort.m_nNummer = hier.m_nNummer;
        fall.aendern(hier, dort);
        EXPECT_EQ(maske.IstGleicheUnt(hier, dort), fall.gleich) << fall.name;
        hier.m_nFlags2 |= CUnt::kGeloescht;
    }
}

}  // namespace
