// The swap-chain page and the swap proposals dialog on a real planning grid,
// offscreen: buttons pressed, the page's enabling and text, the proposals
// listed, selected (highlight and move marks), swapped and closed.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "grid/gridcodes.h"
#include "grid/gridwert.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/unt.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/elstunde.h"
#include "planning/pdlg.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "planning/ui/pdlgfrm.h"
#include "grid/ui/kurzedits.h"
#include "planning/ui/lokaleoptdlg.h"
#include "planning/ui/pdlgseiten.h"
#include "planning/ui/tauschseite.h"
#include "planning/ui/tauschvorschlagdlg.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "model/verschiebung.h"

namespace {

// Every slot is a good one.
class TauschUiBewertung : public IBewertung {
public:
    void SetUnt(CUnt& /*unt*/, int /*flags*/) override {}
    [[nodiscard]] int Wert(int /*stunde*/) const override { return 100; }
};

class TauschUiTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pVorher = SetBewertung(&m_Bewertung);
        ThePlanListen().Clear();
        const fixture::Schule& s = m_Schule;
        a = &koppschule::NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}}, 1);
        b = &koppschule::NeuerUnt(2, {{s.ma, {s.k1a}, s.maier}}, 1);
        SetStunde(*a, 1);
        SetStunde(*b, 2);
        fenster = std::make_unique<CPDlgFenster>("Pd", 'P');
        grid = std::make_unique<CPDlg>(*fenster);
        grid->GetAuswertung().SetErsatz(&m_Bewertung);
        befehle = std::make_unique<CPDlgBefehle>(*grid);
        grid->SetBefehle(befehle.get());
        grid->SetUnt(a, 0);
        ASSERT_TRUE(grid->GotoCell(3, 2, 0));  // class 1a at slot 1
    }
    void TearDown() override
    {
        CloseTauschVorschlaege(*grid);
        grid->SetBefehle(nullptr);
        befehle.reset();
        grid.reset();
        fenster.reset();
        ThePlanListen().Clear();
        SetBewertung(m_pVorher);
        SchulTest::TearDown();
    }

    TauschUiBewertung m_Bewertung;
    IBewertung* m_pVorher = nullptr;
    CUnt* a = nullptr;
    CUnt* b = nullptr;
    std::unique_ptr<CPDlgFenster> fenster;
    std::unique_ptr<CPDlg> grid;
    std::unique_ptr<CPDlgBefehle> befehle;
};

TEST_F(TauschUiTest, TheSwapChainPageBeginsSwapsAndUndoes)
{
    CPDlgFrm frm(*grid, *befehle);
    frm.OnInitialUpdate();
    grid->SetKopfNeu([&frm] { frm.RefreshHeader(); });
    CPlDlgPPTausch* seite = frm.GetSheet()->Tausch();
    ASSERT_NE(seite, nullptr);
    EXPECT_FALSE(seite->Tausch()->isEnabled());
    EXPECT_FALSE(seite->Alles()->isEnabled());
    EXPECT_EQ(seite->Beginn()->text(), QStringLiteral("Beginn"));

    seite->Beginn()->click();
    EXPECT_TRUE(seite->Tausch()->isEnabled());
    EXPECT_TRUE(seite->Schritt()->isEnabled());
    EXPECT_TRUE(seite->Text()->text().startsWith(QStringLiteral("Unt.: 1  ")));
    ASSERT_TRUE(grid->GotoCell(3, 3, 0));  // B's slot
    EXPECT_TRUE(seite->Text()->text().endsWith(QStringLiteral(" (2)"))) << seite->Text()->text().toStdString();
    seite->Tausch()->click();
    EXPECT_NE(a->GetStd(2), nullptr);
    EXPECT_EQ(grid->GetTauschKette().pKettenUnt, b);
    seite->Alles()->click();
    EXPECT_NE(a->GetStd(1), nullptr);
    EXPECT_NE(b->GetStd(2), nullptr);
    EXPECT_FALSE(seite->Tausch()->isEnabled());
}

TEST_F(TauschUiTest, TheProposalsDialogListsSelectsSwapsAndCloses)
{
    CTauschVorschlagDlg* dlg = OpenTauschVorschlaege(*grid, nullptr);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(FindTauschVorschlaege(*grid), dlg);
    EXPECT_TRUE(dlg->Beide()->isChecked());
    CVSFlexGrid& g = *dlg->Grid();
    EXPECT_EQ(g.GetTextMatrix(0, 7), "Gewinn");
    EXPECT_EQ(g.GetTextMatrix(1, 4), "Gew.");
    ASSERT_GT(g.GetRows(), 2);
    // The first proposal is selected: highlighted and marked.
    EXPECT_EQ(dlg->Vorschlaege().GetAuswahlZeile(), 2);
    EXPECT_EQ(g.GetCell(grid::Zelle::Hintergrund, 2, 3, 2, 3).AlsInt(), static_cast<int>(CTauschVorschlaege::kFarbeBlassrot));
    EXPECT_FALSE(VerschiebungsAnzeige().Liste(0).empty());

    // Pairs only: two moves and a total per proposal.
    dlg->Zweier()->click();
    for (const CTauschVorschlag& v : dlg->Vorschlaege().Vorschlaege()) {
        EXPECT_EQ(v.nLetzteZeile - v.nErsteZeile, 2);
    }
    // Select the pair with B's slot and swap.
    int zeile = 0;
    for (const CTauschVorschlag& v : dlg->Vorschlaege().Vorschlaege()) {
        if (v.aRing[1] == 2) zeile = v.nErsteZeile;
    }
    ASSERT_NE(zeile, 0);
    g.SetRow(zeile);
    dlg->OnSelChange();
    dlg->Tauschen()->click();
    EXPECT_NE(a->GetStd(2), nullptr);
    EXPECT_NE(b->GetStd(1), nullptr);
    EXPECT_EQ(dlg->Vorschlaege().GetStart(), 2);
    EXPECT_EQ(grid->GetFirstUnt(), a);
    EXPECT_EQ(grid->SlotIndex(grid->GetAktStunde()), 2);

    dlg->close();
    QApplication::processEvents();
    EXPECT_TRUE(VerschiebungsAnzeige().Liste(0).empty());
}

TEST_F(TauschUiTest, ASwapThatNoLongerFitsLeavesTheDialogAndTheGridAsTheyWere)
{
    CTauschVorschlagDlg* dlg = OpenTauschVorschlaege(*grid, nullptr);
    ASSERT_NE(dlg, nullptr);
    dlg->Zweier()->click();
    CVSFlexGrid& g = *dlg->Grid();
    int zeile = 0;
    for (const CTauschVorschlag& v : dlg->Vorschlaege().Vorschlaege()) {
        if (v.aRing[1] == 2) zeile = v.nErsteZeile + 1;  // the proposal's second move
    }
    ASSERT_NE(zeile, 0);
    g.SetRow(zeile);
    dlg->OnSelChange();
    const int zeilen = g.GetRows();
    testenv::Meldungen().Clear();
    b->m_nFlags |= CUnt::kFixiert;  // fixed since the computation
    dlg->Tauschen()->click();
    EXPECT_NE(a->GetStd(1), nullptr);
    EXPECT_NE(b->GetStd(2), nullptr);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(dlg->Vorschlaege().GetAuswahlZeile(), zeile);
    EXPECT_EQ(g.GetRows(), zeilen);
    EXPECT_EQ(grid->SlotIndex(grid->GetAktStunde()), 1);
    b->m_nFlags &= ~CUnt::kFixiert;
    testenv::Meldungen().Clear();
}

}  // namespace

namespace {

TEST_F(TauschUiTest, TheLocalOptimisationDialogRefusesHoursBeyondItsRangeAndReturnsTheFields)
{
    CLokaleOptWerte werte;
    werte.Vorbelegen();
    CLokaleOptDlg dlg(werte);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Optimierung"));
    EXPECT_EQ(dlg.Stunden()->text(), QStringLiteral("9999"));
    EXPECT_EQ(dlg.Feld(10343)->text(), QStringLiteral("1a"));
    EXPECT_EQ(dlg.Feld(10344)->text(), QStringLiteral("2a"));
    EXPECT_FALSE(dlg.KlassenTausch()->isChecked());
    dlg.Stunden()->setText(QStringLiteral("10000"));
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(werte.nStunden, 9999);
    dlg.Stunden()->setText(QStringLiteral("12"));
    dlg.Feld(10344)->setText(QStringLiteral("1b"));
    dlg.KlassenTausch()->setChecked(true);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(werte.nStunden, 12);
    EXPECT_EQ(werte.pKlaBis, m_Schule.k1b);
    EXPECT_TRUE(werte.bKlassenTausch);
}

}  // namespace

namespace {

TEST_F(TauschUiTest, ADoubleHourAsksForDoubleHourSwaps)
{
    m_Schule.k1a->m_aSlots.GetSlot(1)->m_nZustand |= elstunde::kDoppel1;
    CRecordingSink& sink = testenv::Meldungen();
    sink.Clear();
    sink.antwort = IDYES;
    CTauschVorschlagDlg* dlg = OpenTauschVorschlaege(*grid, nullptr);
    sink.antwort = IDOK;
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(sink.boxes.size(), 1u);
    EXPECT_EQ(sink.boxes[0].text, "Doppelstunden-Tausch ?");
    EXPECT_TRUE(dlg->Vorschlaege().m_bDoppel);
    // A second call refills the same dialog.
    m_Schule.k1a->m_aSlots.GetSlot(1)->m_nZustand &= ~elstunde::kDoppel1;
    EXPECT_EQ(OpenTauschVorschlaege(*grid, nullptr), dlg);
    EXPECT_FALSE(dlg->Vorschlaege().m_bDoppel);
}

}  // namespace
