// Swap chains of the planning grid: beginning (and the refusals with their
// reasons), the target from the candidate table, swap steps that hand the
// chain on to the displaced lesson, the mark evaluation, undo to a step, and
// what the swap-chain page shows.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "base/meldung.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/slotbewertung.h"
#include "planning/pdlg.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

// 6 periods a day.
constexpr int KetteSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

// Every slot scores 100 (a good rank) unless the test sets another score.
class KettenBewertung : public IBewertung {
public:
    void SetUnt(CUnt& /*unt*/, int /*flags*/) override { ++aufrufe; }
    [[nodiscard]] int Wert(int stunde) const override
    {
        const auto it = werte.find(stunde);
        return it != werte.end() ? it->second : 100;
    }
    std::map<int, int> werte;
    int aufrufe = 0;
};

class TauschKetteTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pVorher = SetBewertung(&m_Bewertung);
        ThePlanListen().Clear();
        testenv::Meldungen().Clear();
        m_pFenster = std::make_unique<CPDlgFenster>("Pd", 'P');
        m_pGrid = std::make_unique<CPDlg>(*m_pFenster);
        m_pGrid->GetAuswertung().SetErsatz(&m_Bewertung);
        m_pBefehle = std::make_unique<CPDlgBefehle>(*m_pGrid);
        m_pGrid->SetBefehle(m_pBefehle.get());
    }
    void TearDown() override
    {
        m_pGrid->SetBefehle(nullptr);
        m_pBefehle.reset();
        m_pGrid.reset();
        m_pFenster.reset();
        ThePlanListen().Clear();
        COptimierung::SetPlanung(0);
        SetBewertung(m_pVorher);
        SchulTest::TearDown();
    }
    CUnt& Neu(int nummer, CLe* lehrer, int stunde)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{m_Schule.de, {m_Schule.k1a}, lehrer}}, 1);
        if (stunde != 0) SetStunde(unt, stunde);
        return unt;
    }
    // The current cell on class 1a's row at the school slot.
    void Gehe(int slot) { ASSERT_TRUE(m_pGrid->GotoCell(3, slot + 1, 0)); }
    static bool Liegt(const CUnt& unt, int slot)
    {
        const CUntStd* std = unt.GetStd(slot);
        return std != nullptr && std->IstPlatziert();
    }
    static std::string Letzte()
    {
        const auto& boxen = testenv::Meldungen().boxes;
        return boxen.empty() ? std::string() : boxen.back().text;
    }
    static std::string Name(int slot) { return TheZeitraster().GetStunde(slot)->m_strName; }

    KettenBewertung m_Bewertung;
    IBewertung* m_pVorher = nullptr;
    std::unique_ptr<CPDlgFenster> m_pFenster;
    std::unique_ptr<CPDlg> m_pGrid;
    std::unique_ptr<CPDlgBefehle> m_pBefehle;
};

TEST_F(TauschKetteTest, BeginOnAnEmptyCellStartsWithoutAStepAndTheUndoButtonsStayDisabled)
{
    CUnt& offen = Neu(1, m_Schule.hugo, 0);
    m_pGrid->SetUnt(&offen, 0);
    int kopf = 0;
    m_pGrid->SetKopfNeu([&kopf] { ++kopf; });
    Gehe(KetteSlot(1, 2));
    m_pGrid->BeginSwapChain();
    const CPDlgTauschKette& kette = m_pGrid->GetTauschKette();
    EXPECT_TRUE(kette.bAktiv);
    EXPECT_EQ(kette.pKettenUnt, &offen);
    EXPECT_EQ(kette.nKettenStunde, KetteSlot(1, 2));
    EXPECT_TRUE(kette.aSchritte.empty());
    EXPECT_GE(kopf, 1);
    // While the chain runs every history entry joins one group.
    EXPECT_TRUE(m_pGrid->IstGruppenTaste());
    const CTauschSeitenLage lage = TauschSeitenLage(*m_pGrid);
    EXPECT_TRUE(lage.bSichtbar);
    EXPECT_TRUE(lage.bTausch);
    EXPECT_FALSE(lage.bSchritt);
    EXPECT_FALSE(lage.bAlles);
    EXPECT_EQ(lage.strText, "Unt.: 1  " + Name(KetteSlot(1, 2)) + " --> ?");
    // Another lesson made current ends the chain.
    m_pGrid->ShowUnt(&offen, 0);
    EXPECT_FALSE(m_pGrid->GetTauschKette().bAktiv);
    EXPECT_EQ(TauschSeitenLage(*m_pGrid).strText, "");
}

TEST_F(TauschKetteTest, RefusalsNameTheirReasonAndLeaveNoChain)
{
    CUnt& fix = Neu(1, m_Schule.hugo, KetteSlot(1, 1));
    fix.GetStd(KetteSlot(1, 1))->m_nFlags |= CUntStd::kFixiert;
    CUnt& halb = Neu(2, m_Schule.maier, KetteSlot(1, 2));
    halb.m_nFlags |= CUnt::kHalbeStunde;
    CUnt& voll = Neu(3, m_Schule.schmidt, KetteSlot(1, 3));
    voll.m_nFlags |= CUnt::kFixiert;
    voll.m_nFlags |= CUnt::kHalbeStunde;  // fixed outranks the half period
    m_pGrid->SetUnt(&fix, 0);
    const std::string vorspann = MeldungText(10057);
    struct Fall {
        int slot;
        int grund;
    };
    for (const Fall& fall : {Fall{KetteSlot(1, 1), 10055}, Fall{KetteSlot(1, 2), 10054}, Fall{KetteSlot(1, 3), 10055}}) {
        Gehe(fall.slot);
        m_pGrid->BeginSwapChain();
        EXPECT_FALSE(m_pGrid->GetTauschKette().bAktiv) << fall.slot;
        EXPECT_NE(Letzte().find(vorspann), std::string::npos) << fall.slot;
        EXPECT_NE(Letzte().find(MeldungText(fall.grund)), std::string::npos) << Letzte();
    }
    // An empty cell without open hours of the current lesson.
    Gehe(KetteSlot(2, 1));
    m_pGrid->BeginSwapChain();
    EXPECT_EQ(Letzte(), MeldungText(10053));
    // While an optimisation runs.
    CUnt& frei = Neu(4, m_Schule.hugo, KetteSlot(3, 1));
    m_pGrid->Refresh();
    Gehe(KetteSlot(3, 1));
    COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
    m_pGrid->BeginSwapChain();
    EXPECT_NE(Letzte().find(MeldungText(-1000502)), std::string::npos);
    EXPECT_FALSE(TauschSeitenLage(*m_pGrid).bSichtbar);
    COptimierung::SetPlanung(0);
    // Swapping without a chain, and without a target.
    m_pGrid->SwapChainStep();
    EXPECT_EQ(Letzte(), MeldungText(10058));
    m_pGrid->BeginSwapChain();
    ASSERT_TRUE(m_pGrid->GetTauschKette().bAktiv);
    m_Bewertung.werte[KetteSlot(4, 1)] = 10000;  // not ranked: no target
    m_pGrid->Refresh();
    Gehe(KetteSlot(4, 1));
    EXPECT_EQ(m_pGrid->GetTauschKette().nZiel, 0);
    m_pGrid->SwapChainStep();
    EXPECT_EQ(Letzte(), MeldungText(10059));
    EXPECT_TRUE(Liegt(frei, KetteSlot(3, 1)));
}

TEST_F(TauschKetteTest, SwapsHandTheChainOnAndUndoReturnsToAnyStep)
{
    CUnt& a = Neu(1, m_Schule.hugo, KetteSlot(1, 1));
    CUnt& b = Neu(2, m_Schule.maier, KetteSlot(1, 2));
    CUnt& c = Neu(3, m_Schule.schmidt, KetteSlot(1, 3));
    m_pGrid->SetUnt(&a, 0);
    Gehe(KetteSlot(1, 1));
    m_pGrid->BeginSwapChain();
    ASSERT_TRUE(m_pGrid->GetTauschKette().bAktiv);
    ASSERT_EQ(m_pGrid->GetTauschKette().aSchritte.size(), 1u);

    // The chain period itself is never a target.
    Gehe(KetteSlot(1, 1));
    EXPECT_EQ(m_pGrid->GetTauschKette().nZiel, 0);
    // A to B's period: B is displaced and carries the chain on.
    Gehe(KetteSlot(1, 2));
    EXPECT_EQ(m_pGrid->GetTauschKette().nZiel, KetteSlot(1, 2));
    EXPECT_EQ(m_pGrid->GetTauschKette().pVerdraengt, &b);
    EXPECT_EQ(TauschSeitenLage(*m_pGrid).strText,
              "Unt.: 1  " + Name(KetteSlot(1, 1)) + " --> " + Name(KetteSlot(1, 2)) + " (2)");
    m_pGrid->SwapChainStep();
    EXPECT_TRUE(Liegt(a, KetteSlot(1, 2)));
    EXPECT_FALSE(Liegt(a, KetteSlot(1, 1)));
    EXPECT_FALSE(Liegt(b, KetteSlot(1, 2)));
    const CPDlgTauschKette& kette = m_pGrid->GetTauschKette();
    EXPECT_TRUE(kette.bAktiv);
    EXPECT_EQ(kette.pKettenUnt, &b);
    EXPECT_EQ(kette.nKettenStunde, KetteSlot(1, 2));
    EXPECT_EQ(m_pGrid->GetFirstUnt(), &b);
    EXPECT_EQ(m_pGrid->GetAktStunde(), KetteSlot(1, 2));

    // B to C's period.
    Gehe(KetteSlot(1, 3));
    ASSERT_EQ(kette.pVerdraengt, &c);
    m_pGrid->SwapChainStep();
    EXPECT_TRUE(Liegt(b, KetteSlot(1, 3)));
    EXPECT_EQ(kette.pKettenUnt, &c);
    ASSERT_EQ(kette.aSchritte.size(), 3u);
    const CTauschSeitenLage lage = TauschSeitenLage(*m_pGrid);
    EXPECT_TRUE(lage.bSchritt && lage.bAlles);

    // One step back: B's swap is undone, the chain stands at B again.
    m_pGrid->UndoSwapChainStep();
    EXPECT_TRUE(Liegt(c, KetteSlot(1, 3)));
    EXPECT_FALSE(Liegt(b, KetteSlot(1, 3)));
    EXPECT_TRUE(kette.bAktiv);
    EXPECT_EQ(kette.pKettenUnt, &b);
    EXPECT_EQ(kette.nKettenStunde, KetteSlot(1, 2));
    EXPECT_EQ(kette.aSchritte.size(), 2u);

    // Everything: the placements and the history are as before the chain.
    m_pGrid->UndoSwapChainAll();
    EXPECT_TRUE(Liegt(a, KetteSlot(1, 1)));
    EXPECT_TRUE(Liegt(b, KetteSlot(1, 2)));
    EXPECT_TRUE(Liegt(c, KetteSlot(1, 3)));
    EXPECT_TRUE(ThePlanListen().m_apHist.empty());
    EXPECT_FALSE(kette.bAktiv);
    EXPECT_TRUE(kette.aSchritte.empty());
    EXPECT_EQ(m_pGrid->GetFirstUnt(), &a);
    EXPECT_EQ(m_pGrid->GetAktStunde(), KetteSlot(1, 1));
    // An index beyond the steps changes nothing.
    m_pGrid->UndoSwapChain(3);
    EXPECT_TRUE(Liegt(a, KetteSlot(1, 1)));
}

TEST_F(TauschKetteTest, ASwapToAFreeTargetEndsTheChainAndEmptiesTheSteps)
{
    CUnt& a = Neu(1, m_Schule.hugo, KetteSlot(1, 1));
    m_pGrid->SetUnt(&a, 0);
    Gehe(KetteSlot(1, 1));
    m_pGrid->BeginSwapChain();
    Gehe(KetteSlot(2, 4));
    ASSERT_EQ(m_pGrid->GetTauschKette().nZiel, KetteSlot(2, 4));
    EXPECT_EQ(m_pGrid->GetTauschKette().pVerdraengt, nullptr);
    m_pGrid->SwapChainStep();
    EXPECT_TRUE(Liegt(a, KetteSlot(2, 4)));
    EXPECT_FALSE(m_pGrid->GetTauschKette().bAktiv);
    EXPECT_TRUE(m_pGrid->GetTauschKette().aSchritte.empty());
    // Both history entries of the swap form one group.
    const auto& hist = ThePlanListen().m_apHist;
    ASSERT_EQ(hist.size(), 2u);
    EXPECT_NE(hist[1]->m_nFlags & CPlanHistEintrag::kGruppenStart, 0);
    EXPECT_NE(hist[0]->m_nFlags & CPlanHistEintrag::kGruppe, 0);
}

TEST_F(TauschKetteTest, TheMarkRatesTheWeekAndRestoresTheOptimiserState)
{
    CUnt& a = Neu(1, m_Schule.hugo, KetteSlot(1, 1));
    m_pGrid->SetUnt(&a, 0);
    COptimierung& opt = TheOptimierung();
    const std::uint32_t optionen = opt.m_nOptionen;
    opt.m_nOptionen |= COptimierung::kOptKlassenTausch;
    m_Bewertung.werte[KetteSlot(2, 2)] = 20000;
    Gehe(KetteSlot(1, 1));
    const auto fensterStunde = [this] {
        const COptKontextAuswahl auswahl(m_pGrid->GetAuswertung().Kontext());
        return TheBewertung().m_nStunde;
    };
    const int stunde = fensterStunde();
    m_pGrid->MarkSwapChain();
    EXPECT_TRUE(m_pGrid->GetTauschKette().bMarke);
    EXPECT_EQ(m_pGrid->GetTauschKette().nMarkeStunde, KetteSlot(1, 1));
    EXPECT_EQ(m_pGrid->GetStrafen()[KetteSlot(2, 2)], CPDlg::kUnmoeglich);
    EXPECT_EQ(m_pGrid->GetStrafen()[KetteSlot(2, 3)], 100);
    EXPECT_EQ(COptimierung::GetPlanung(), 0);
    EXPECT_NE(opt.m_nOptionen & COptimierung::kOptKlassenTausch, 0u);
    EXPECT_FALSE(opt.m_bManuell);
    EXPECT_EQ(TheBewertungsZustand().m_cModus, ' ');
    {
        // The window's own context, where the mark was rated, is as it was.
        const COptKontextAuswahl auswahl(m_pGrid->GetAuswertung().Kontext());
        EXPECT_FALSE(TheOptimierung().m_bManuell);
        EXPECT_EQ(TheBewertungsZustand().m_cModus, ' ');
    }
    EXPECT_EQ(fensterStunde(), stunde);
    // A lesson shown ends the mark.
    m_pGrid->SetUnt(&a, 0);
    EXPECT_FALSE(m_pGrid->GetTauschKette().bMarke);
    // With a chain active the mark button names the period and ends at once.
    m_pGrid->BeginSwapChain();
    m_pGrid->MarkSwapChain();
    EXPECT_EQ(m_pGrid->GetTauschKette().strMarkeText, "--> " + Name(KetteSlot(1, 1)) + " <--");
    EXPECT_FALSE(m_pGrid->GetTauschKette().bMarke);
    opt.m_nOptionen = optionen;
}

}  // namespace
