// The course-student choice window without the screen: its rows with and
// without alternatives, the cells' colours, assigning and releasing an
// alternative with undo, fixing lines and editing their texts.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "courses/kursbestand.h"
#include "courses/kursstudwahl_kern.h"
#include "courses/wahlschule.h"
#include "document/kursstudwahl_fenster.h"
#include "grid/gridkern.h"
#include "grid/gridcodes.h"
#include "model/kurs.h"
#include "model/wal.h"
#include "support/datenbankrecorder.h"

namespace {

using namespace kursstudwahl;

class KursStudWahlTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        TheKursBestand().Clear();
        CKla* k = m_Schule.k1a;
        m_pDe = &Kurs(10, m_Schule.de, {k}, m_Schule.hugo);
        m_pMa = &Kurs(11, m_Schule.ma, {k});
        m_pSp = &Kurs(12, m_Schule.sp, {k});
        // Anna: German or maths, in German. Ben: German or sport, in sport.
        // Carl (no class): German only. Dora: maths taken, a second line of
        // German or maths open.
        m_pAnna = &Student("Anna", k);
        m_pBen = &Student("Ben", k);
        m_pCarl = &Student("Carl");
        m_pDora = &Student("Dora", k);
        m_pAnnaWal = &Waehle(*m_pAnna, {{m_pMa, m_Schule.ma}, {m_pDe, m_Schule.de}}, m_pDe, m_Schule.de);
        Waehle(*m_pBen, {{m_pDe, m_Schule.de}, {m_pSp, m_Schule.sp}}, m_pSp, m_Schule.sp);
        m_pCarlWal = &Waehle(*m_pCarl, {{m_pDe, m_Schule.de}}, m_pDe, m_Schule.de);
        Waehle(*m_pDora, {{m_pMa, m_Schule.ma}}, m_pMa, m_Schule.ma);
        Waehle(*m_pDora, {{m_pDe, m_Schule.de}, {m_pMa, m_Schule.ma}});
        m_Fenster.m_pKlasse = k;
        m_pKern = std::make_unique<CKSWKern>(m_Fenster, m_Grid);
        m_pKern->EinrichtenGrid({});
        m_pKern->FillKurse();
    }
    void TearDown() override
    {
        m_pKern.reset();
        TheKursBestand().Clear();
        WahlSchulTest::TearDown();
    }
    // The combo entry of the lesson; shows it.
    void Zeige(const CUnt* unt)
    {
        const auto& kurse = m_pKern->Kurse();
        for (std::size_t i = 0; i < kurse.size(); ++i) {
            if (kurse[i]->m_pUnt == unt) m_pKern->SelectKurs(static_cast<int>(i));
        }
        ASSERT_EQ(m_pKern->AktKurs()->m_pUnt, unt);
    }
    std::vector<std::string> Spalte(int spalte) const
    {
        std::vector<std::string> texte;
        for (int z = 1; z < m_Grid.GetRows(); ++z) texte.push_back(m_Grid.GetTextMatrix(z, spalte));
        return texte;
    }
    std::uint32_t Farbe(int zeile, int spalte, grid::Zelle art) const
    {
        return static_cast<std::uint32_t>(m_Grid.GetCell(art, zeile, spalte, zeile, spalte).AlsInt());
    }
    int ZeileVon(const CStudent* student) const
    {
        for (int z = 1; z < m_Grid.GetRows(); ++z) {
            if (m_pKern->ZeileAn(z)->pStudent == student) return z;
        }
        return -1;
    }

    CFensterKursStudWahl m_Fenster;
    CGridKern m_Grid;
    std::unique_ptr<CKSWKern> m_pKern;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
    CStudent* m_pAnna = nullptr;
    CStudent* m_pBen = nullptr;
    CStudent* m_pCarl = nullptr;
    CStudent* m_pDora = nullptr;
    CWal* m_pAnnaWal = nullptr;
    CWal* m_pCarlWal = nullptr;
};

TEST_F(KursStudWahlTest, TheComboOffersTheClassCoursesInSubjectOrder)
{
    std::vector<std::string> namen;
    for (const CKurs* kurs : m_pKern->Kurse()) namen.push_back(kurs->GetFachName());
    EXPECT_EQ(namen, (std::vector<std::string>{"DE", "MA", "SP"}));
    EXPECT_EQ(m_pKern->KursIndex(), 0);
}

TEST_F(KursStudWahlTest, WithoutAlternativesOnlyAssignedStudentsAppearWithThemAllTheLinesThatOfferTheCourse)
{
    Zeige(m_pDe);
    EXPECT_EQ(Spalte(kStudent), (std::vector<std::string>{"Anna", "Carl"}));
    EXPECT_EQ(Spalte(kKlasse), (std::vector<std::string>{"1a", ""}));  // no class: empty cell
    EXPECT_EQ(m_pKern->AnzahlText(), "2");
    EXPECT_EQ(m_pKern->UntNummerText(), "10");

    m_pKern->SetMitWahlen(true);
    EXPECT_EQ(Spalte(kStudent), (std::vector<std::string>{"Anna", "Ben", "Carl", "Dora"}));
    EXPECT_EQ(m_pKern->AnzahlText(), "2 (4)");
    // Dora's row shows the line that offers German, not her maths line.
    EXPECT_EQ(m_pKern->ZeileAn(ZeileVon(m_pDora))->pWal->m_pKurs, nullptr);
}

TEST_F(KursStudWahlTest, AlternativesStandInSubjectOrderColouredByAssignmentFixingAndCollision)
{
    Zeige(m_pDe);
    m_pKern->SetMitWahlen(true);
    ASSERT_EQ(m_Grid.GetCols(), 5);
    const int anna = ZeileVon(m_pAnna);
    EXPECT_EQ(m_Grid.GetTextMatrix(anna, kKurs), "DE");  // entered second, listed first
    EXPECT_EQ(m_Grid.GetTextMatrix(anna, kKurs + 1), "MA");
    EXPECT_EQ(Farbe(anna, kKurs, grid::Zelle::Hintergrund), kFarbeZugeordnet);
    EXPECT_EQ(Farbe(anna, kKurs + 1, grid::Zelle::Hintergrund), kFarbeNormal);
    // Dora's open line offers maths, which her other line already holds.
    const int dora = ZeileVon(m_pDora);
    EXPECT_EQ(Farbe(dora, kKurs + 1, grid::Zelle::Hintergrund), kFarbeKollision);
    EXPECT_EQ(Farbe(dora, kKurs, grid::Zelle::Hintergrund), kFarbeNormal);

    m_pAnnaWal->m_nFlags |= CWal::kNurKurs;
    m_pKern->FillGrid();
    EXPECT_EQ(m_Grid.GetTextMatrix(anna, kKurs), "DE*");
}

TEST_F(KursStudWahlTest, ToggleMovesToAnotherAlternativeReleasesTheOwnCourseAndUndoTakesItBack)
{
    DatenbankRecorder db;
    Zeige(m_pDe);
    const int anna = ZeileVon(m_pAnna);
    // Maths: Anna moves there and leaves the German list.
    EXPECT_TRUE(m_pKern->ZuordnenAlternative(anna, kKurs + 1, kUmschalten));
    EXPECT_EQ(m_pAnnaWal->m_pKurs, m_pMa);
    EXPECT_EQ(Namen(*m_pDe), (std::vector<std::string>{"Carl"}));
    EXPECT_EQ(Spalte(kStudent), (std::vector<std::string>{"Carl"}));

    m_Fenster.m_Undo.UndoLast();
    EXPECT_EQ(m_pAnnaWal->m_pKurs, m_pDe);
    m_pKern->FillGrid();
    EXPECT_EQ(Spalte(kStudent), (std::vector<std::string>{"Carl", "Anna"}));  // back on the course's list

    // Her own German course: released, the line stays.
    EXPECT_TRUE(m_pKern->ZuordnenAlternative(ZeileVon(m_pAnna), kKurs, kUmschalten));
    EXPECT_EQ(m_pAnnaWal->m_pKurs, nullptr);
    EXPECT_EQ(m_pAnna->m_apWahlen.size(), 1U);
}

TEST_F(KursStudWahlTest, NothingHappensWhenTheModeMatchesOrTheCourseIsTheLinesOnlyAlternative)
{
    Zeige(m_pDe);
    const int carl = ZeileVon(m_pCarl);
    const int anna = ZeileVon(m_pAnna);
    struct Fall {
        int zeile;
        int spalte;
        int modus;
    };
    const std::array<Fall, 5> faelle{{
        {carl, kKurs, kUmschalten},  // the only alternative
        {carl, kKurs, kLoesen},
        {anna, kKurs, kZuordnen},    // already assigned
        {anna, kText, kUmschalten},  // no alternative in the text column
        {anna, kKurs + 2, kZuordnen},  // beyond the line's alternatives
    }};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.zeile) + "/" + std::to_string(f.spalte) + "/" + std::to_string(f.modus));
        EXPECT_FALSE(m_pKern->ZuordnenAlternative(f.zeile, f.spalte, f.modus));
    }
    EXPECT_EQ(m_pCarlWal->m_pKurs, m_pDe);
    EXPECT_EQ(m_pAnnaWal->m_pKurs, m_pDe);
    EXPECT_TRUE(m_Fenster.m_Undo.IsEmpty());
}

TEST_F(KursStudWahlTest, FixingTogglesAssignedLinesAndTextEditsReachEveryRowAndTheDatabase)
{
    DatenbankRecorder db;
    Zeige(m_pDe);
    m_pKern->SetMitWahlen(true);
    const std::vector<int> zeilen{ZeileVon(m_pAnna), ZeileVon(m_pDora)};
    // Dora's German line has no course: it is not fixed.
    EXPECT_EQ(m_pKern->Fixieren(zeilen), 1);
    EXPECT_NE(m_pAnnaWal->m_nFlags & CWal::kNurKurs, 0);
    EXPECT_EQ(m_pKern->Fixieren(zeilen), 1);
    EXPECT_EQ(m_pAnnaWal->m_nFlags & CWal::kNurKurs, 0);

    db.auftraege.clear();
    EXPECT_EQ(m_pKern->SetText(zeilen, "LK"), 2);
    EXPECT_EQ(m_pAnnaWal->m_strText, "LK");
    EXPECT_EQ(m_pKern->ZeileAn(zeilen[1])->pWal->m_strText, "LK");
    EXPECT_EQ(m_Grid.GetTextMatrix(zeilen[1], kText), "LK");
}

TEST(KursStudWahlNavigation, FirstLastNextAndPreviousWrapAround)
{
    struct Fall {
        int befehl;
        int aktuell;
        int anzahl;
        int erwartet;
    };
    const Fall faelle[] = {
        {30000, 2, 3, 0}, {30001, 0, 3, 2}, {30002, 1, 3, 2}, {30002, 2, 3, 0},
        {30003, 1, 3, 0}, {30003, 0, 3, 2}, {30002, 0, 0, -1}, {30003, -1, 3, 2},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(NavigationsIndex(f.befehl, f.aktuell, f.anzahl), f.erwartet) << f.befehl << " " << f.aktuell;
    }
}

}  // namespace
