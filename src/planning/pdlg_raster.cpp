// The planning grid as the planning commands and the form view see it: the
// current lesson, slot, row and cell, the descriptor's switches and the
// operations over the grid control's selection.

#include <algorithm>

#include "document/hdoc.h"
#include "model/element.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/stpel.h"
#include "planning/pdlg.h"
#include "planning/pdlgsicht.h"
#include "planning/planbefehle.h"
#include "planning/raumlehrerfenster.h"

namespace {

void PDlgFeldZuInfo(const CPDlgFeld& feld, CPDlgZellInfo& zelle)
{
    zelle = CPDlgZellInfo();
    zelle.apUnt = feld.apUnt;
    zelle.apStd.assign(feld.apStd.begin(), feld.apStd.end());
    std::copy(feld.aMarken.begin(), feld.aMarken.end(), zelle.acMarke);
    // A record of the minute grid: the start of its placement.
    if (feld.nMinTag != 0 && feld.GetErsteStd() != nullptr) zelle.nBeginn = feld.GetErsteStd()->m_nBeginn;
}

}  // namespace

void CPDlg::SetUntListe(std::vector<CUnt*> liste)
{
    std::erase(liste, nullptr);
    m_apUnt = std::move(liste);
}

void CPDlg::ShowUnt(CUnt* unt, int option)
{
    if (unt == nullptr) return;
    ResetSwapChain();
    SetUnt(unt, option);
    if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
}

void CPDlg::ShowUntAndSlot(CUnt* unt, int schulStunde)
{
    ShowUnt(unt, 0);
    GotoSlot(schulStunde, 0x01);
    // An undone entry or a proposal's swap moved hours under the room and
    // teacher windows.
    RaumFensterNachPlanung(*this);
}

void CPDlg::SetAktStunde(int stunde)
{
    if (stunde < 1 || stunde > GetPeriodenSpalten()) {
        m_nAktSlot = 0;
        return;
    }
    int spalte = 0;
    int zeile = 0;
    SlotToCell(stunde, spalte, zeile);
    m_nAktSlot = stunde;
    m_nAktSpalte = spalte;
    if (!m_bDialogArt) m_nAktZeile = zeile;
}

CElement* CPDlg::GetZeilenElement() const
{
    if (!m_bDialogArt) return m_pAktElement;
    if (m_nAktZeile < 0 || m_nAktZeile >= m_nZeilenBenutzt || m_nAktZeile >= GetZeilenAnzahl()) return nullptr;
    return Zeile(m_nAktZeile).pElement;
}

bool CPDlg::GetAktZelle(CPDlgZellInfo& zelle) const
{
    if (m_nAktSlot < 1 || m_nAktSlot > GetPeriodenSpalten()) return false;
    const int zeile = m_bDialogArt ? m_nAktZeile : 0;
    if (zeile < 0 || zeile >= GetZeilenAnzahl()) return false;
    if (m_bDialogArt) {
        if (zeile >= m_nZeilenBenutzt) return false;
        PDlgFeldZuInfo(Feld(zeile, m_nAktSlot), zelle);
        return true;
    }
    // The planning timetable keeps its cells by school slot.
    auto& grid = const_cast<CPDlg&>(*this);
    const CPDlgFeld* feld = grid.GetCell(grid.Zeile(0), SlotIndex(m_nAktSlot, kEigenZuSchule));
    if (feld == nullptr) return false;
    PDlgFeldZuInfo(*feld, zelle);
    return true;
}

bool CPDlg::GetLupenZelle(CStpEl*& element, int& schulStunde, std::vector<CUnt*>& unt,
                          std::vector<CUntStd*>& std) const
{
    element = dynamic_cast<CStpEl*>(GetZeilenElement());
    unt.clear();
    std.clear();
    schulStunde = 0;
    if (element == nullptr || m_nAktSlot < 1 || m_nAktSlot > GetPeriodenSpalten()) return false;
    schulStunde = SlotIndex(m_nAktSlot, kEigenZuSchule);
    const CPDlgFeld* feld = nullptr;
    if (m_bDialogArt) {
        if (m_nAktZeile >= m_nZeilenBenutzt || m_nAktZeile >= GetZeilenAnzahl()) return false;
        feld = &Feld(m_nAktZeile, m_nAktSlot);
    } else if (GetZeilenAnzahl() > 0) {
        // The planning timetable keeps its cells by school slot.
        auto& grid = const_cast<CPDlg&>(*this);
        feld = grid.GetCell(grid.Zeile(0), schulStunde);
    }
    if (feld != nullptr) {
        unt = feld->apUnt;
        std = feld->apStd;
    }
    return true;
}

void CPDlg::UpdateLupe()
{
    if (m_fnLupe) m_fnLupe();
}

bool CPDlg::GetZelle(const CElement& element, int stunde, CPDlgZellInfo& zelle) const
{
    if (!m_bDialogArt) {
        if (&element != m_pAktElement) return false;
        const int vorher = m_nAktSlot;
        auto& grid = const_cast<CPDlg&>(*this);
        grid.m_nAktSlot = stunde;
        const bool da = GetAktZelle(zelle);
        grid.m_nAktSlot = vorher;
        return da;
    }
    if (stunde < 1 || stunde > GetPeriodenSpalten()) return false;
    for (int i = kErsteDatenZeile; i < m_nZeilenBenutzt && i < GetZeilenAnzahl(); ++i) {
        if (Zeile(i).pElement != &element) continue;
        PDlgFeldZuInfo(Feld(i, stunde), zelle);
        return true;
    }
    return false;
}

void CPDlg::SetZeilenOffen(int summe, bool halb)
{
    if (!m_bDialogArt || m_nAktZeile < 0 || m_nAktZeile >= GetZeilenAnzahl()) return;
    CPDlgZeile& zeile = Zeile(m_nAktZeile);
    zeile.nOffen = summe;
    zeile.bHalbOffen = halb;
}

bool CPDlg::GetZeilenSummen(int& verplant, int& verplantHalb, int& offen, int& offenHalb) const
{
    verplant = verplantHalb = offen = offenHalb = 0;
    if (!m_bDialogArt || GetZeilenElement() == nullptr) return false;
    const CPDlgZeile& zeile = Zeile(m_nAktZeile);
    verplant = zeile.nBelegt - zeile.nToggle;
    verplantHalb = zeile.nToggle;
    offen = zeile.nOffen;
    offenHalb = zeile.bHalbOffen ? 1 : 0;
    return true;
}

void CPDlg::Activate()
{
    // Every activation takes the settings and weights anew.
    m_Auswertung.Erneuern();
    if (TheAktPDlg() == this) return;
    SetAktPDlg(this);
    Refresh();
}

void CPDlg::SetFensterBits(int bits)
{
    // The kind bit belongs to the descriptor's kind, not to a switch.
    const int art = m_Fenster.m_nPlanFlags & CPDlgFenster::kDialogArt;
    // Switching the row cut on cuts at the next layout.
    if ((bits & ~m_Fenster.m_nPlanFlags & CPDlgFenster::kZeilenKuerzen) != 0) m_pLetzteUnt = nullptr;
    m_Fenster.m_nPlanFlags = static_cast<std::uint8_t>((bits & ~CPDlgFenster::kDialogArt) | art);
}

void CPDlg::SetSteuerAuswahl(int zeile1, int spalte1, int zeile2, int spalte2)
{
    m_nAuswahlZeile1 = std::min(zeile1, zeile2);
    m_nAuswahlZeile2 = std::max(zeile1, zeile2);
    m_nAuswahlSpalte1 = std::min(spalte1, spalte2);
    m_nAuswahlSpalte2 = std::max(spalte1, spalte2);
}

bool CPDlg::HatMehrfachAuswahl() const
{
    if (m_nAuswahlZeile1 == m_nAuswahlZeile2 && m_nAuswahlSpalte1 == m_nAuswahlSpalte2) return false;
    return CellToSlot(m_nAuswahlZeile1, m_nAuswahlSpalte1) != 0;
}

void CPDlg::SammleAuswahl(std::vector<CUnt*>& unt, std::vector<int>& slots) const
{
    std::vector<const CUntStd*> gesehen;
    const int ersteZeile = m_bDialogArt ? kErsteDatenZeile : 0;
    for (int z = m_nAuswahlZeile1; z <= m_nAuswahlZeile2; ++z) {
        for (int s = m_nAuswahlSpalte1; s <= m_nAuswahlSpalte2; ++s) {
            const int slot = CellToSlot(z, s);
            if (slot == 0) continue;
            CPDlgZellInfo zelle;
            if (m_bDialogArt) {
                if (z < ersteZeile || z >= m_nZeilenBenutzt || z >= GetZeilenAnzahl() || Zeile(z).pElement == nullptr) {
                    continue;
                }
                PDlgFeldZuInfo(Feld(z, slot), zelle);
            } else {
                auto& grid = const_cast<CPDlg&>(*this);
                const CPDlgFeld* feld = grid.GetCell(grid.Zeile(0), SlotIndex(slot, kEigenZuSchule));
                if (feld == nullptr) continue;
                PDlgFeldZuInfo(*feld, zelle);
            }
            for (std::size_t i = 0; i < zelle.apUnt.size() && i < zelle.apStd.size(); ++i) {
                if (std::find(gesehen.begin(), gesehen.end(), zelle.apStd[i]) != gesehen.end()) continue;
                gesehen.push_back(zelle.apStd[i]);
                unt.push_back(zelle.apUnt[i]);
                slots.push_back(SlotIndex(slot, kEigenZuSchule));
            }
        }
    }
}

void CPDlg::PlaceSelection()
{
    CUnt* unt = GetFirstUnt();
    if (unt == nullptr) return;
    const int slot = CellToSlot(m_nAuswahlZeile1, m_nAuswahlSpalte1);
    if (slot == 0) return;
    int laenge = m_bDialogArt ? m_nAuswahlSpalte2 - m_nAuswahlSpalte1 + 1 : 1;
    laenge = std::min({laenge, GetPeriodenSpalten() - slot + 1, unt->CountOffeneStd()});
    if (laenge < 1) return;
    // A drop without origin at the selected columns.
    m_nZugVon = 0;
    m_nAuswahlLaenge = laenge;
    m_nZielZeile = m_nAuswahlZeile1;
    m_nZielSpalte = m_nAuswahlSpalte1;
    DropSelection(false);
    m_nAuswahlLaenge = 0;
    m_nZielZeile = 0;
    m_nZielSpalte = 0;
    Refresh();
}

void CPDlg::DeleteSelection()
{
    std::vector<CUnt*> unt;
    std::vector<int> slots;
    SammleAuswahl(unt, slots);
    for (std::size_t i = 0; i < unt.size(); ++i) {
        if (m_pBefehle != nullptr) {
            m_pBefehle->EntplanUnt(*unt[i], slots[i], 0, 0x01);
        } else {
            unt[i]->DeleteStd(slots[i], 0);
        }
    }
    Refresh();
}

void CPDlg::FixSelection()
{
    std::vector<CUnt*> unt;
    std::vector<int> slots;
    SammleAuswahl(unt, slots);
    if (unt.empty()) return;
    const CUntStd* erste = unt.front()->GetStd(slots.front());
    const bool fixieren = erste == nullptr || (erste->m_nFlags & CUntStd::kFixiert) == 0;
    int gemeldet = 0;
    for (std::size_t i = 0; i < unt.size(); ++i) {
        // Lessons fixed with X stay; the first three are reported.
        if (m_pBefehle != nullptr && m_pBefehle->CheckXFixiert(*unt[i], gemeldet < 3) != 0) {
            ++gemeldet;
            continue;
        }
        if (CUntStd* std = unt[i]->GetStd(slots[i])) unt[i]->SetFix(*std, fixieren);
    }
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
    Refresh();
}

void CPDlg::SetElementZeilen(const std::vector<CElement*>& elemente)
{
    m_apZusatzZeilen = elemente;
    Refresh();
}

void CPDlg::SetZeilenElement(CElement* element)
{
    if (!m_bDialogArt) {
        m_pAktElement = element;
        Refresh();
        return;
    }
    if (m_nAktZeile < kErsteDatenZeile || m_nAktZeile >= GetZeilenAnzahl()) return;
    CPDlgZeile& zeile = Zeile(m_nAktZeile);
    if (zeile.pElement == nullptr || element == nullptr) return;
    // The row keeps its element through the next layout.
    const auto alt = std::find(m_apZusatzZeilen.begin(), m_apZusatzZeilen.end(), zeile.pElement);
    if (alt != m_apZusatzZeilen.end()) {
        *alt = element;
        Refresh();
        return;
    }
    zeile.pElement = element;
    FillElementRow(zeile);
    if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
}

void CPDlg::Refresh()
{
    Rebuild();
    if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
}

void CPDlg::UpdateViews(unsigned hint)
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, hint);
}
