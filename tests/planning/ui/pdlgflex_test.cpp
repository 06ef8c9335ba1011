// The planning grid view driven through its grid control offscreen: the
// cells it shows, a lesson's hour dragged to another period with the mouse,
// and the checked stacks of its programmatic changes.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>

#include "grid/gridwert.h"
#include "grid/ui/vsflexgridex.h"
#include "model/unt.h"
#include "optimiser/besterslot.h"
#include "planning/pdlg.h"
#include "planning/ui/pdlgflex.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/ui/gittermaus.h"

namespace {

constexpr int PDlgFlexSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

long long& PDlgFlexTestZeit()
{
    static long long zeit = 0;
    return zeit;
}
// Every reading of the test clock is a processed mouse move later.
long long PDlgFlexTestUhr() { return PDlgFlexTestZeit() += CPDlg::kMausPause; }

class PDlgFlexTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        const fixture::Schule& s = m_Schule;
        unt = &koppschule::NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}}, 1);
        SetStunde(*unt, PDlgFlexSlot(1, 1));
        fenster = std::make_unique<CPDlgFenster>("Pd", 'P');
        grid = std::make_unique<CPDlg>(*fenster);
        grid->SetUntListe(unt);
        sicht = std::make_unique<CPDlgFlex>(*grid, nullptr);
        sicht->SetUhr(&PDlgFlexTestUhr);
        sicht->resize(1200, 400);
        sicht->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        sicht.reset();
        grid.reset();
        fenster.reset();
        SchulTest::TearDown();
    }

    void Maus(QEvent::Type art, int zeile, int spalte) { gittermaus::Maus(sicht->Gitter(), art, zeile, spalte); }
    [[nodiscard]] std::uint32_t Hintergrund(int zeile, int spalte) const
    {
        return static_cast<std::uint32_t>(
            sicht->Gitter().GetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte).AlsInt());
    }

    CUnt* unt = nullptr;
    std::unique_ptr<CPDlgFenster> fenster;
    std::unique_ptr<CPDlg> grid;
    std::unique_ptr<CPDlgFlex> sicht;
};

TEST_F(PDlgFlexTest, ShowsTheRowsAndDragsAnHourToAnotherPeriod)
{
    CVSFlexGridEx& g = sicht->Gitter();
    EXPECT_EQ(g.GetCols(), 32);
    EXPECT_EQ(g.GetFixedRows(), 2);
    EXPECT_EQ(g.GetTextMatrix(2, 1), "1");
    EXPECT_EQ(g.GetTextMatrix(3, 1), "1a");
    EXPECT_EQ(g.GetTextMatrix(4, 1), "Hugo");
    EXPECT_EQ(g.GetTextMatrix(3, PDlgFlexSlot(1, 1) + 1), "O  ");
    // The placed hour: yellow, without text.
    EXPECT_EQ(Hintergrund(2, PDlgFlexSlot(1, 1) + 1), 0x00FFFFu);
    EXPECT_EQ(g.GetTextMatrix(2, PDlgFlexSlot(1, 1) + 1), "");

    // Press twice on the hour, drag it to Monday 4 and let go.
    const int von = PDlgFlexSlot(1, 1) + 1;
    const int nach = PDlgFlexSlot(1, 4) + 1;
    Maus(QEvent::MouseButtonPress, 2, von);
    Maus(QEvent::MouseButtonRelease, 2, von);
    Maus(QEvent::MouseButtonPress, 2, von);
    Maus(QEvent::MouseMove, 3, von + 1);
    Maus(QEvent::MouseMove, 3, nach);
    EXPECT_EQ(grid->GetZielSpalte(), nach);
    Maus(QEvent::MouseButtonRelease, 3, nach);
    QApplication::processEvents();

    EXPECT_EQ(unt->GetStd(PDlgFlexSlot(1, 1)), nullptr);
    EXPECT_NE(unt->GetStd(PDlgFlexSlot(1, 4)), nullptr);
    EXPECT_FALSE(grid->IstZeichnend());
    EXPECT_EQ(g.GetTextMatrix(3, nach), "O  ");
    EXPECT_EQ(g.GetTextMatrix(3, von), "   ");
    EXPECT_EQ(Hintergrund(2, nach), 0x00FFFFu);
    // The stacks are balanced again.
    EXPECT_EQ(sicht->Unterdrueckung().Tiefe(), 0);
    EXPECT_EQ(sicht->Zeichnen().Tiefe(), 0);
    EXPECT_TRUE(g.GetRedraw());
}

TEST_F(PDlgFlexTest, PlanningDataHintShowsAChangeMadeElsewhere)
{
    CVSFlexGridEx& g = sicht->Gitter();
    unt->DeleteStd(PDlgFlexSlot(1, 1), CUnt::kBereichBleibt);
    ASSERT_TRUE(SetStunde(*unt, PDlgFlexSlot(2, 3)));
    sicht->OnUpdate(nullptr, 0x04, nullptr);  // not a hint of the planning dialog's
    EXPECT_EQ(g.GetTextMatrix(3, PDlgFlexSlot(2, 3) + 1), "   ");
    sicht->OnUpdate(nullptr, CPDlgFlex::kHintDaten, nullptr);
    EXPECT_EQ(g.GetTextMatrix(3, PDlgFlexSlot(2, 3) + 1), "O  ");
    EXPECT_EQ(Hintergrund(2, PDlgFlexSlot(2, 3) + 1), 0x00FFFFu);
}

TEST_F(PDlgFlexTest, ClickMovesTheGridsCurrentCell)
{
    Maus(QEvent::MouseButtonPress, 4, 9);
    Maus(QEvent::MouseButtonRelease, 4, 9);
    EXPECT_EQ(grid->m_nAktZeile, 4);
    EXPECT_EQ(grid->m_nAktSpalte, 9);
    EXPECT_EQ(grid->m_nAktSlot, 8);
}

TEST_F(PDlgFlexTest, StacksRefuseOverflowAndUnderflow)
{
    for (int i = 0; i < CPDlgStapel::kMaxTiefe; ++i) sicht->ChangeGridState(CPDlgFlex::kEreignisseAus | CPDlgFlex::kZeichnenAus);
    EXPECT_EQ(sicht->ChangeGridState(CPDlgFlex::kEreignisseAn | CPDlgFlex::kZeichnenAn), 1);  // refused: still 1
    EXPECT_EQ(sicht->Unterdrueckung().Tiefe(), CPDlgStapel::kMaxTiefe);
    EXPECT_FALSE(sicht->Gitter().GetRedraw());
    for (int i = 0; i < CPDlgStapel::kMaxTiefe; ++i) {
        sicht->ChangeGridState(CPDlgFlex::kEreignisseZurueck | CPDlgFlex::kZeichnenZurueck);
    }
    EXPECT_TRUE(sicht->Gitter().GetRedraw());
    // A pop from the bottom keeps the bottom values.
    EXPECT_EQ(sicht->ChangeGridState(CPDlgFlex::kEreignisseZurueck | CPDlgFlex::kZeichnenZurueck), 0);
    EXPECT_EQ(sicht->Zeichnen().Top(), 1);
    EXPECT_EQ(sicht->Unterdrueckung().Tiefe(), 0);
}

}  // namespace
