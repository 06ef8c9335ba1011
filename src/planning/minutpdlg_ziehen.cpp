// The minute grid under the mouse: selecting a lesson, dragging one of its
// placements along the minute axis and dropping it through the
// minute-lesson dialog.

#include <cstdlib>

#include "base/meldung.h"
#include "base/zeitbereich.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untstdliste.h"
#include "model/verschiebung.h"
#include "planning/minutpdlg.h"
#include "planning/minutstp.h"
#include "planning/minutstundewerte.h"
#include "planning/pdlgsicht.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"

void CPDlgMinut::SelectUnt(CUnt* unt, const CUntStd* quelle)
{
    if (unt == nullptr) return;
    // The lesson shown keeps the band members shown with it.
    if (unt != GetFirstUnt()) SetUntListe(unt);
    if (unt->m_pZeitbereich != nullptr) unt->m_pZeitbereich->MakeCurrent(0);
    m_bZugKopie = false;
    m_pZugStd = nullptr;
    m_nAuswahlSpalte1 = 0;
    m_nAuswahlSpalte2 = 0;
    m_nAuswahlZeile1 = 0;
    m_nAuswahlZeile2 = 0;
    m_nAktSlot = 0;
    m_nAuswahlLaenge = CMinutStp::StdLaenge();
    // The lesson's own minutes per lesson, as the set-up took them from its
    // subjects.
    if (unt->m_pMinStd != nullptr && unt->m_pMinStd->m_nMinutenProStd > 0) {
        m_nAuswahlLaenge = unt->m_pMinStd->m_nMinutenProStd;
    }
    if (quelle == nullptr) {
        Layout();
        return;
    }
    m_nAuswahlLaenge = MinutStdLaenge(*quelle);
    CUntStd* std = unt->FindStdOverlap(quelle->m_nTag, quelle->m_nBeginn, quelle->m_nLaenge);
    if (std != nullptr) {
        m_ZugKopie = *std;
        m_bZugKopie = true;
        m_pZugStd = std;
        m_nAuswahlSpalte1 = SpalteVonZeit(std->m_nTag, MinutStdBeginn(*std));
        m_nAuswahlSpalte2 = m_nAuswahlSpalte1 + m_nAuswahlLaenge / 5 - 1;
    }
    m_nAuswahlZeile1 = 3;
    m_nAuswahlZeile2 = 3;
    Layout();
    int zeile = m_nAuswahlZeile1;
    int spalte = m_nAuswahlSpalte1;
    m_nAktSlot = FindFeld(zeile, spalte);
    // The placement dragged from can be seen.
    if (m_nAuswahlSpalte1 != 0 && m_pSicht != nullptr) m_pSicht->ZelleZeigen(m_nAuswahlZeile1, m_nAuswahlSpalte1);
}

void CPDlgMinut::ShowUnt(CUnt* unt, int option)
{
    const bool neu = unt != nullptr && unt != GetFirstUnt() && !m_bZeichnen;
    CPDlg::ShowUnt(unt, option);
    if (neu) SelectUnt(unt, nullptr);
}

bool CPDlgMinut::OnMouseDown(int /*zeile*/, int spalte, int /*selZeile1*/, int /*selSpalte1*/, int /*selZeile2*/,
                             int /*selSpalte2*/)
{
    const CPDlgFeld* feld = AktFeld();
    if (feld == nullptr || feld->apUnt.empty() || feld->GetErsteStd() == nullptr) return false;
    m_pZeigerUnt = feld->GetErsteUnt();
    m_pZugStd = feld->GetErsteStd();
    m_ZugKopie = *m_pZugStd;
    m_bZugKopie = true;
    m_nAuswahlZeile1 = m_nAktZeile;
    m_nAuswahlZeile2 = m_nAktZeile;
    m_nAuswahlLaenge = MinutStdLaenge(m_ZugKopie);
    m_nAuswahlSpalte1 = SpalteVonZeit(m_ZugKopie.m_nTag, MinutStdBeginn(m_ZugKopie));
    m_nAuswahlSpalte2 = m_nAuswahlSpalte1 + m_nAuswahlLaenge / 5 - 1;
    int z = m_nAktZeile;
    int s = m_nAktSpalte;
    m_nAktSlot = FindFeld(z, s);
    return std::abs(spalte - m_nAktSpalte) <= m_nAuswahlLaenge / 5;
}

void CPDlgMinut::ExtendSelection()
{
    m_nZugVon = m_nAktSlot;
    m_nZielSpalte = 0;
    CUnt* zweite = m_apUnt.size() >= 2 ? m_apUnt[1] : nullptr;
    m_bZeichnen = true;
    ShowUnt(m_pZeigerUnt, 1);
    PaintUntZeile();
    if (zweite != nullptr) AddUnt(zweite);
    m_bAuswahl = true;
    m_nZielSpalte = 0;
    m_nZielZeile = 0;
    if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
}

void CPDlgMinut::OnMouseMove(int zeile, int spalte, long long /*jetzt*/)
{
    if (!m_bZeichnen || zeile <= 0 || spalte <= 0) return;
    if (zeile != m_nAktZeile || std::abs(spalte - m_nZielSpalte) > 2) {
        m_nAktZeile = zeile;
        m_nAktSpalte = spalte;
        if (m_pSicht != nullptr) m_pSicht->AktZelleAbgleichen();
    }
    int tag = 0;
    int minute = 0;
    if (!ZeitVonSpalte(spalte, tag, minute)) return;
    int ziel = spalte;
    if (minute + m_nAuswahlLaenge > m_Modell.Ende(tag)) ziel -= (minute + m_nAuswahlLaenge - m_Modell.Ende(tag)) / 5;
    // The grid scrolls to the mouse; in the drop row a small move changes
    // nothing.
    if (std::abs(ziel - m_nZielSpalte) < 2) {
        if (zeile != m_nZielZeile && m_pSicht != nullptr) m_pSicht->ZelleZeigen(zeile, spalte);
        return;
    }
    SetCurrentCell(zeile, ziel);
    if (m_pSicht != nullptr) m_pSicht->ZelleZeigen(zeile, spalte);
}

void CPDlgMinut::SetCurrentCell(int zeile, int spalte)
{
    PaintUntZeile();
    m_nZielSpalte = spalte;
    m_nDropEnde = spalte + m_nAuswahlLaenge / 5 - 1;
    m_nZielZeile = zeile;
    std::uint32_t farbe = m_nPasstNichtFarbe;
    if (m_nZeilenBenutzt > kUntZeile) {
        for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
            const CPDlgFeld& feld = Feld(kUntZeile, slot);
            if (feld.aMarken[0] != '!') continue;
            if (MinutenSpalte(feld.nAchse) <= spalte && MinutenSpalte(feld.nAchse + feld.nMinLaenge) - 1 >= m_nDropEnde) {
                farbe = m_nPasstFarbe;
            }
        }
    }
    RedrawRange(zeile, spalte, farbe, 0);
    m_Vorschau.Liste(0).clear();
    if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
}

void CPDlgMinut::RestoreDragPlacement(CUnt& unt)
{
    // The drag's placement goes back where it was, and its removal leaves
    // the history.
    auto& hist = ThePlanListen().m_apHist;
    if (!hist.empty() && hist.front()->m_pUnt == &unt && (hist.front()->m_nFlags & CPlanHistEintrag::kEntplant) != 0) {
        hist.erase(hist.begin());
    }
    CMinutStp& minut = TheMinutStp();
    minut.m_pUnt = &unt;
    minut.NewMinutStd(m_ZugKopie.m_nTag, MinutStdBeginn(m_ZugKopie), MinutStdLaenge(m_ZugKopie), 0);
    if (m_pBefehle != nullptr) m_pBefehle->BuildNvpListe();
}

void CPDlgMinut::OnMouseUp(int zeile, int spalte)
{
    if (!m_bZeichnen) return;
    OnMouseMove(zeile, spalte, 0);
    // The drop target is the dialog's now; the period grid's drop targets
    // have no meaning here.
    m_bAuswahl = false;
    CMinutStundeWerte werte;
    int tag = 0;
    int minute = 0;
    if (ZeitVonSpalte(m_nZielSpalte, tag, minute)) {
        m_nDropTag = tag;
        m_nDropMinute = minute;
    }
    werte.m_nTag = m_nDropTag;
    werte.m_nBeginn = m_nDropMinute;
    werte.m_nLaenge = m_nAuswahlLaenge;
    werte.Oeffnen(*this);
    int flags = 0;
    CUnt* unt = m_pZeigerUnt != nullptr ? m_pZeigerUnt : GetFirstUnt();
    if (unt != nullptr && RunMinutStundeDlg(werte, flags)) {
        if (werte.m_nBeginn == 0 || werte.m_nLaenge == 0) {
            ShowMeldung(10039);
        } else {
            bool entfernt = false;
            if (m_nAuswahlSpalte1 != 0 && m_bZugKopie && m_pZugStd != nullptr) {
                const int vorher = unt->m_pMinStd != nullptr ? unt->m_pMinStd->GetAnzahl() : 0;
                if (m_pBefehle != nullptr) {
                    m_pBefehle->EntplanUnt(*unt, m_nZugVon, m_ZugKopie.m_nBeginn, 0);
                } else {
                    CMinutStp& minut = TheMinutStp();
                    minut.m_pUnt = unt;
                    minut.m_pStd = m_pZugStd;
                    minut.DeleteMinutStd(0);
                }
                entfernt = unt->m_pMinStd != nullptr && unt->m_pMinStd->GetAnzahl() < vorher;
                m_pZugStd = nullptr;
            }
            if (StoreMinutUnt(*unt, werte.m_nTag, werte.m_nBeginn, werte.m_nLaenge, flags) == 0 && entfernt) {
                RestoreDragPlacement(*unt);
            }
        }
    }
    m_bZugKopie = false;
    EndDrag();
}
