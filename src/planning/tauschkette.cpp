// The swap chains of a planning grid: begin, target, swap step, the mark
// evaluation ("--> x <--") and undo to a recorded step.

#include "planning/tauschkette.h"

#include <algorithm>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "planning/handbewertung.h"
#include "planning/minutstp.h"
#include "planning/pdlg.h"
#include "planning/pdlgsicht.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "planning/raumlehrerfenster.h"

namespace {

constexpr int kKetteLaeuft = -1000502;  // "Optimierung läuft; Verarbeitung nicht möglich."

// Why the lesson's hour at the school slot may not take part in a chain
// (0: it may), in increasing priority.
int TauschKetteGrund(const CUnt& unt, int schulStunde)
{
    int grund = 0;
    if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0) grund = 10054;
    const CUntStd* std = unt.GetStd(schulStunde);
    if ((unt.m_nFlags & CUnt::kFixiert) != 0 || (unt.m_nZustand2 & CUnt::kZ2AlleFix) != 0 ||
        (std != nullptr && (std->m_nFlags & CUntStd::kFixiert) != 0)) {
        grund = 10055;
    }
    if (unt.FindFolgeAnStd(0, CUntFolg::kAltFolge) != nullptr) grund = 10056;
    return grund;
}

std::string TauschStundenName(int schulStunde)
{
    const CZrStunde* stunde = TheZeitraster().GetStunde(schulStunde);
    return stunde != nullptr ? stunde->m_strName : std::string();
}

bool TauschIstPlatziert(const CUnt& unt, int schulStunde)
{
    const CUntStd* std = unt.GetStd(schulStunde);
    return std != nullptr && std->IstPlatziert();
}

}  // namespace

void CPDlgTauschKette::Zuruecksetzen()
{
    bAktiv = false;
    pKettenUnt = nullptr;
    pVerdraengt = nullptr;
    nKettenStunde = 0;
    nZiel = 0;
    bMarke = false;
    nMarkeStunde = 0;
    strMarkeText.clear();
}

void CPDlgTauschKette::SchritteLeeren()
{
    aSchritte.clear();
    aSchritte.shrink_to_fit();
    aSchritte.reserve(kSchrittWachstum);
}

void CPDlg::KopfNeu()
{
    if (m_fnKopfNeu) m_fnKopfNeu();
}

void CPDlg::MarksNeu()
{
    Rebuild();
    if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
}

void CPDlg::BeginSwapChain()
{
    const int p = SlotIndex(m_nAktSlot, kEigenZuSchule);
    m_Kette.bAktiv = false;
    CPDlgZellInfo zelle;
    CUnt* r = GetAktZelle(zelle) ? zelle.GetErsteUnt() : nullptr;
    int grund = 0;
    if (r == nullptr) {
        CUnt* akt = GetFirstUnt();
        if (akt != nullptr && akt->CountOffeneStd() > 0) {
            m_Kette.bAktiv = true;
            m_Kette.nKettenStunde = p;
            m_Kette.pKettenUnt = akt;
            m_Kette.pVerdraengt = nullptr;
            m_Kette.nZiel = 0;
            KopfNeu();
            MarksNeu();
            return;
        }
        grund = 10053;
    } else {
        grund = TauschKetteGrund(*r, p);
    }
    if (COptimierung::GetPlanung() != 0) grund = kKetteLaeuft;
    if (grund != 0) {
        if (r != nullptr) {
            ShowMeldung(10057, {}, grund);
        } else {
            ShowMeldung(grund);
        }
        return;
    }
    m_Kette.bAktiv = true;
    m_Kette.nKettenStunde = p;
    m_Kette.SchritteLeeren();
    m_Kette.aSchritte.push_back({r, p, ThePlanListen().m_apHist.size()});
    SetUnt(r, 1);
    m_Kette.pVerdraengt = nullptr;
    m_Kette.nZiel = 0;
    m_Kette.pKettenUnt = r;
    KopfNeu();
    if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
}

void CPDlg::UpdateSwapTarget()
{
    const int p = SlotIndex(m_nAktSlot, kEigenZuSchule);
    const int vorher = m_Kette.nZiel;
    if (!m_Kette.bAktiv || p == m_Kette.nKettenStunde) {
        m_Kette.nZiel = 0;
        m_Kette.pVerdraengt = nullptr;
    } else {
        CTauschKandidatEintrag eintrag;
        if (p > 0 && static_cast<std::size_t>(p) < m_Kette.aKandidaten.size()) {
            eintrag = m_Kette.aKandidaten[static_cast<std::size_t>(p)];
        }
        m_Kette.pVerdraengt = eintrag.pUnt;
        m_Kette.nZiel = eintrag.nRang != 0 ? p : 0;
    }
    if (m_Kette.nZiel != vorher) KopfNeu();
}

void CPDlg::SwapChainStep()
{
    if (!m_Kette.bAktiv) {
        ShowMeldung(10058);
        return;
    }
    if (COptimierung::GetPlanung() != 0) {
        ShowMeldung(kKetteLaeuft);
        return;
    }
    if (m_Kette.nZiel == 0) {
        ShowMeldung(10059);
        return;
    }
    CUnt* kette = m_Kette.pKettenUnt;
    CUnt* verdraengt = m_Kette.pVerdraengt;
    const int von = m_Kette.nKettenStunde;
    const int ziel = m_Kette.nZiel;
    m_Kette.aSchritte.push_back({kette, von, ThePlanListen().m_apHist.size()});
    if (m_pBefehle != nullptr && kette != nullptr) {
        if (von != 0 && TauschIstPlatziert(*kette, von)) m_pBefehle->EntplanUnt(*kette, von, 0, 0x01);
        if (verdraengt != nullptr && TauschIstPlatziert(*verdraengt, ziel)) {
            m_pBefehle->EntplanUnt(*verdraengt, ziel, 0, 0x01);
        }
        m_pBefehle->PlanUnt(*kette, ziel, CPDlgBefehle::kSchulStunde);
    }
    GotoSlot(ziel, 0x01);
    if (verdraengt == nullptr) {
        m_Kette.Zuruecksetzen();
        m_Kette.SchritteLeeren();
        MarksNeu();
    } else {
        m_Kette.pKettenUnt = verdraengt;
        m_Kette.nKettenStunde = ziel;
        m_Kette.nZiel = 0;
        m_Kette.pVerdraengt = nullptr;
        SetUnt(verdraengt, 1);
        if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
    }
    RaumFensterNachPlanung(*this);
    KopfNeu();
}

void CPDlg::MarkSwapChain()
{
    const int p = SlotIndex(m_nAktSlot, kEigenZuSchule);
    m_Kette.bMarke = false;
    CPDlgZellInfo zelle;
    CUnt* r = GetAktZelle(zelle) ? zelle.GetErsteUnt() : nullptr;
    int grund = r != nullptr ? TauschKetteGrund(*r, p) : 0;
    if (COptimierung::GetPlanung() != 0) grund = kKetteLaeuft;
    if (grund != 0) {
        ShowMeldung(grund);
        return;
    }
    if (r != nullptr) SetUnt(r, 1);
    m_Kette.nMarkeStunde = p;
    m_Kette.bMarke = true;
    // The lesson row is filled again: its evaluation is the mark evaluation
    // while the mark flag is set (EvaluateSlots).
    if (m_nZeilenBenutzt > kErsteDatenZeile && Zeile(kErsteDatenZeile).pUnt != nullptr) {
        CPDlgZeile& zeile = Zeile(kErsteDatenZeile);
        for (CPDlgFeld& feld : zeile.aFelder) {
            feld.Reset();
            if (m_bDialogArt) feld.nZustand |= CPDlgFeld::kArt;
        }
        FillLessonRow(zeile);
    }
    if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
    m_Kette.strMarkeText.clear();
    if (m_Kette.bAktiv) {
        m_Kette.strMarkeText = "--> " + TauschStundenName(p) + " <--";
        EndSwapMark();
    }
    KopfNeu();
}

void CPDlg::EvaluateMark()
{
    const int p = m_Kette.nMarkeStunde;
    CUnt* unt = GetFirstUnt();
    if (unt == nullptr) return;
    const CHandBewertung hand(m_Auswertung.Kontext(), 'M', p);
    IBewertung* bewertung = GetBewertung();
    if (bewertung == nullptr) return;
    bewertung->SetUnt(*unt, 1);
    for (int slot = 1; slot < static_cast<int>(m_aStrafen.size()); ++slot) {
        if (slot == p) continue;
        const auto i = static_cast<std::size_t>(slot);
        if (m_aStrafen[i] >= kUnmoeglich) continue;
        const int wert = bewertung->Wert(slot);
        m_aStrafen[i] = wert > 19000 ? kUnmoeglich : wert;
    }
    std::fill(m_Kette.aKandidaten.begin(), m_Kette.aKandidaten.end(), CTauschKandidatEintrag{});
}

void CPDlg::EndSwapMark()
{
    if (!m_Kette.bMarke && m_Kette.nMarkeStunde == 0) return;
    m_Kette.bMarke = false;
    m_Kette.nMarkeStunde = 0;
    if (m_nZeilenBenutzt > kErsteDatenZeile && Zeile(kErsteDatenZeile).pUnt != nullptr) {
        FillLessonRow(Zeile(kErsteDatenZeile));
    }
}

void CPDlg::ResetSwapChain()
{
    m_Kette.Zuruecksetzen();
}

void CPDlg::UndoSwapChain(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_Kette.aSchritte.size()) return;
    if (COptimierung::GetPlanung() != 0) {
        ShowMeldung(kKetteLaeuft);
        return;
    }
    const CSwapSchritt schritt = m_Kette.aSchritte[static_cast<std::size_t>(index)];
    auto& hist = ThePlanListen().m_apHist;
    while (m_pBefehle != nullptr && hist.size() > schritt.nHistLaenge) {
        const std::size_t vorher = hist.size();
        m_pBefehle->UndoPlanHist();
        if (hist.size() >= vorher) break;
    }
    m_Kette.aSchritte.resize(static_cast<std::size_t>(index));
    m_Kette.Zuruecksetzen();
    if (!m_Kette.aSchritte.empty()) {
        m_Kette.bAktiv = true;
        m_Kette.pKettenUnt = schritt.pUnt;
        m_Kette.nKettenStunde = schritt.nStunde;
    }
    if (schritt.pUnt != nullptr) SetUnt(schritt.pUnt, 1);
    UpdateViews(CPDlgBefehle::kHintPlanung);
    GotoSlot(schritt.nStunde, 0x01);
    if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
    RaumFensterNachPlanung(*this);
    KopfNeu();
}

void CPDlg::UndoSwapChainStep()
{
    UndoSwapChain(static_cast<int>(m_Kette.aSchritte.size()) - 1);
}

void CPDlg::UndoSwapChainAll()
{
    UndoSwapChain(0);
}

std::string CPDlg::SwapChainText() const
{
    if (!m_Kette.bAktiv) return {};
    std::string text = LinguaText(6024, 2) + ": " +
                       std::to_string(m_Kette.pKettenUnt != nullptr ? m_Kette.pKettenUnt->m_nNummer : 0) + "  ";
    if (m_Kette.nKettenStunde != 0) text += TauschStundenName(m_Kette.nKettenStunde) + " --> ";
    if (m_Kette.nZiel != 0) {
        text += TauschStundenName(m_Kette.nZiel);
        if (m_Kette.pVerdraengt != nullptr) text += " (" + std::to_string(m_Kette.pVerdraengt->m_nNummer) + ")";
    } else {
        text += "?";
    }
    return text;
}

CTauschSeitenLage TauschSeitenLage(CPDlg& grid)
{
    CTauschSeitenLage lage;
    CPDlgTauschKette& kette = grid.GetTauschKette();
    if (CMinutStp::IstMinutenModus() || !grid.IstDialogArt() || COptimierung::GetPlanung() != 0) {
        kette.bAktiv = false;
        return lage;
    }
    lage.bSichtbar = true;
    lage.strText = grid.SwapChainText();
    lage.bTausch = kette.bAktiv;
    lage.bSchritt = kette.bAktiv && !kette.aSchritte.empty();
    lage.bAlles = lage.bSchritt;
    return lage;
}
