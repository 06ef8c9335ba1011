// The planning grid under the mouse and the keyboard: the current cell and
// its moves, the selection of placed hours, dragging them to another
// period and the drop with its swap or displacement.

#include <algorithm>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "document/hdoc.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/verschiebung.h"
#include "optimiser/besterslot.h"
#include "planning/pdlg.h"
#include "planning/pdlgsicht.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "planning/speicherfragen.h"

namespace {

constexpr int kPDlgNurAktuellePeriode = 10251;

bool PDlgUntFixiertAn(const CUnt& unt, int slot)
{
    const CUntStd* std = unt.GetStd(slot);
    return (unt.m_nFlags & CUnt::kFixiert) != 0 || (unt.m_nZustand2 & CUnt::kZ2AlleFix) != 0 ||
           (std != nullptr && (std->m_nFlags & CUntStd::kFixiert) != 0);
}

}  // namespace

bool CPDlg::GotoCell(int zeile, int spalte, int /*flags*/)
{
    int spalten = 0;
    int feste = 0;
    int erste = 0;
    GetGridSize(spalten, feste, erste);
    const int festeSpalten = m_bDialogArt ? kFesteSpalten : 1;
    if (zeile < feste || spalte < festeSpalten) return false;
    const int slot = CellToSlot(zeile, spalte);
    if (slot < 1 || slot > GetPeriodenSpalten()) return false;
    const bool neu = zeile != m_nAktZeile || slot != m_nAktSlot;
    m_nAktZeile = zeile;
    m_nAktSpalte = spalte;
    m_nAktSlot = slot;
    UpdateSwapTarget();
    // The magnifier follows a new row or period.
    if (neu) UpdateLupe();
    return true;
}

void CPDlg::GotoSlot(int slot, int flags)
{
    if ((flags & 0x01) != 0) slot = SlotIndex(slot, 0);
    if (slot < 1 || slot > GetPeriodenSpalten()) return;
    int spalte = 0;
    int zeile = 0;
    SlotToCell(slot, spalte, zeile);
    if (m_bDialogArt) zeile = m_nAktZeile;
    GotoCell(zeile, spalte, 0);
    if (m_pSicht != nullptr) m_pSicht->AktZelleAbgleichen();
}

void CPDlg::MoveSlot(int flags)
{
    int ziel = m_nAktSlot;
    if ((flags & kSchrittErster) != 0) {
        ziel = 1;
    } else if ((flags & kSchrittLetzter) != 0) {
        ziel = GetPeriodenSpalten();
    } else if ((flags & kSchrittZurueck) != 0) {
        --ziel;
    } else if ((flags & kSchrittVor) != 0) {
        const CZrStunde* stunde = GetSlotRecord(m_nAktSlot);
        if ((flags & kNichtUeberTag) != 0 && stunde != nullptr && (stunde->m_nMarken & kTagEnde) == kTagEnde) return;
        ++ziel;
    }
    if (ziel < 1 || ziel > GetPeriodenSpalten()) return;
    GotoSlot(ziel, 0);
}

void CPDlg::MoveInDay(int n, int flags)
{
    const CZeitraster& schule = TheZeitraster();
    int slot = SlotIndex(m_nAktSlot, kEigenZuSchule);
    if (slot == 0) return;
    const CZrStunde* stunde = schule.GetStunde(slot);
    if ((flags & kTagesAnfang) != 0) {
        while (slot > 1 && schule.GetStunde(slot - 1)->m_nTag == stunde->m_nTag && SlotIndex(slot - 1, 0) != 0) --slot;
    } else if ((flags & kTagesEnde) != 0) {
        while (slot < schule.GetStunden() && schule.GetStunde(slot + 1)->m_nTag == stunde->m_nTag &&
               SlotIndex(slot + 1, 0) != 0) {
            ++slot;
        }
    } else {
        slot = std::clamp(slot + n, 1, std::max(1, schule.GetStunden()));
    }
    GotoSlot(slot, 0x01);
}

bool CPDlg::CheckEdit(int flags) const
{
    const CHDoc* doc = CHDoc::GetAktuell();
    if (doc != nullptr && !doc->CanModify(CHDoc::kVerarbeitung | ((flags & 0x01) != 0 ? CHDoc::kMitMeldung : 0))) {
        return false;
    }
    if (GetPeriodenZahl() <= 1 || m_pZeigerUnt == nullptr || m_pZeigerUnt->m_nPeriode == AktuellePeriode()) return true;
    if ((flags & 0x01) != 0) ShowMeldung(kPDlgNurAktuellePeriode);
    return false;
}

bool CPDlg::CheckZiehUnt(CUnt* unt)
{
    m_pZeigerUnt = unt;
    return CheckEdit(0x01);
}

bool CPDlg::OnMouseDown(int zeile, int spalte, int selZeile1, int selSpalte1, int selZeile2, int selSpalte2)
{
    m_nAuswahlZeile1 = std::min(selZeile1, selZeile2);
    m_nAuswahlZeile2 = std::max(selZeile1, selZeile2);
    m_nAuswahlSpalte1 = std::min(selSpalte1, selSpalte2);
    m_nAuswahlSpalte2 = std::max(selSpalte1, selSpalte2);
    const bool innen = zeile >= m_nAuswahlZeile1 && zeile <= m_nAuswahlZeile2 && spalte >= m_nAuswahlSpalte1 &&
                       spalte <= m_nAuswahlSpalte2;
    const bool mehrere = m_nAuswahlZeile1 != m_nAuswahlZeile2 || m_nAuswahlSpalte1 != m_nAuswahlSpalte2;
    const bool wieder = zeile == m_nMausZeile && spalte == m_nMausSpalte;
    if (!innen || (!mehrere && !wieder)) {
        m_nMausZeile = zeile;
        m_nMausSpalte = spalte;
        return false;
    }
    int aktZeile = m_nAuswahlZeile1;
    if (!GotoCell(aktZeile, m_nAuswahlSpalte1, 0)) return false;
    // The current lesson's placed hour in the lesson row: its lesson is
    // taken from the row below.
    if (m_bDialogArt && aktZeile + 1 < m_nZeilenBenutzt) {
        const CPDlgFeld& feld = Feld(aktZeile, m_nAktSlot);
        if (feld.aMarken[0] == '+' || feld.aMarken[0] == '*') {
            ++aktZeile;
            GotoCell(aktZeile, m_nAuswahlSpalte1, 0);
        }
    }
    const CPDlgFeld* feld = nullptr;
    if (m_bDialogArt) {
        feld = &Feld(m_nAktZeile, m_nAktSlot);
    } else {
        feld = &Feld(0, m_nAktSlot);
    }
    if (feld->apUnt.empty()) return false;
    m_nZugVon = m_nAktSlot;
    m_pZeigerUnt = feld->GetErsteUnt();
    m_pZugStd = feld->GetErsteStd();
    return true;
}

void CPDlg::ExtendSelection()
{
    int laenge = 0;
    if (m_nAktSlot != 0) {
        if (m_bDialogArt) {
            m_nAuswahlZeile2 = m_nAuswahlZeile1;
            for (int spalte = m_nAuswahlSpalte1; spalte <= m_nAuswahlSpalte2; ++spalte) {
                const int slot = CellToSlot(m_nAuswahlZeile1, spalte);
                if (slot == 0) break;
                ++laenge;
                const CZrStunde* stunde = GetSlotRecord(slot);
                if (stunde != nullptr && (stunde->m_nMarken & kTagEnde) == kTagEnde) break;
            }
        } else {
            m_nAuswahlSpalte2 = m_nAuswahlSpalte1;
            for (int zeile = m_nAuswahlZeile1; zeile <= m_nAuswahlZeile2; ++zeile) {
                const int slot = CellToSlot(zeile, m_nAuswahlSpalte1);
                const CPDlgFeld* feld = slot != 0 ? &Feld(0, slot) : nullptr;
                if (feld == nullptr || !feld->Hat(m_pZeigerUnt)) break;
                ++laenge;
            }
        }
        laenge = std::max(1, laenge);
    } else {
        m_nAuswahlSpalte1 = 0;
        m_nAuswahlZeile1 = 0;
    }
    m_nAuswahlLaenge = laenge;
    m_bAuswahl = true;
    if (m_bDialogArt) {
        m_nAuswahlSpalte2 = m_nAuswahlSpalte1 + std::max(0, laenge - 1);
    } else {
        m_nAuswahlZeile2 = m_nAuswahlZeile1 + std::max(0, laenge - 1);
    }
    if (m_pZeigerUnt != nullptr && m_pZeigerUnt != GetFirstUnt()) SetUntListe(m_pZeigerUnt);
    m_bZeichnen = true;
    m_nZielZeile = m_nAuswahlZeile1;
    m_nZielSpalte = m_nAuswahlSpalte1;
    Rebuild();
    // The selected hours get their frame; the target starts on them.
    m_AuswahlRahmen = RahmenBereich(m_nAuswahlZeile1, m_nAuswahlSpalte1, kAuswahlRahmenFarbe);
    m_ZielRahmen.reset();
    if (m_pSicht != nullptr) m_pSicht->RahmenZeichnen();
}

void CPDlg::SelectUnt(CUnt* unt, int slot, int laenge)
{
    m_pZeigerUnt = unt;
    if (unt == nullptr || !CheckEdit(0)) {
        m_pZeigerUnt = GetFirstUnt();
        return;
    }
    SetUntListe(unt);
    int spalte = 0;
    int zeile = 0;
    if (slot != 0) {
        SlotToCell(slot, spalte, zeile);
        if (m_bDialogArt) zeile = m_nAktZeile;
        GotoCell(zeile, spalte, 0);
    }
    m_nAuswahlLaenge = slot != 0 ? std::max(1, laenge) : 1;
    m_nAuswahlZeile1 = m_nAuswahlZeile2 = slot != 0 ? zeile : 0;
    m_nAuswahlSpalte1 = m_nAuswahlSpalte2 = slot != 0 ? spalte : 0;
    if (m_bDialogArt && slot != 0) m_nAuswahlSpalte2 = spalte + m_nAuswahlLaenge - 1;
    if (!m_bDialogArt && slot != 0) m_nAuswahlZeile2 = zeile + m_nAuswahlLaenge - 1;
    m_nZugVon = slot;
    m_pZugStd = slot != 0 ? unt->GetStd(SlotIndex(slot, kEigenZuSchule)) : nullptr;
    m_bAuswahl = true;
    Rebuild();
    m_nAktSlot = slot;
}

void CPDlg::EvaluateDropTargets()
{
    const int ersteZeile = m_bDialogArt ? kErsteDatenZeile : 0;
    if (ersteZeile >= GetZeilenAnzahl() || GetFirstUnt() == nullptr) return;
    const int zielZeile = m_nZielZeile;
    const int zielSpalte = m_nZielSpalte;
    for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
        if (m_nZugVon != 0 && slot >= m_nZugVon && slot < m_nZugVon + std::max(1, m_nAuswahlLaenge)) continue;
        SlotToCell(slot, m_nZielSpalte, m_nZielZeile);
        CPDlgFeld& feld = Feld(ersteZeile, slot);
        const int ergebnis = DropSelection(true);
        if (ergebnis == kDropErledigt) {
            feld.nDrop |= CPDlgFeld::kDropTausch;
        } else if (ergebnis == kDropImWeg && !feld.Hat(GetFirstUnt())) {
            feld.nDrop |= CPDlgFeld::kDropVerdraengen;
        }
    }
    m_nZielZeile = zielZeile;
    m_nZielSpalte = zielSpalte;
}

void CPDlg::OnMouseMove(int zeile, int spalte, long long jetzt)
{
    if (!m_bAuswahl || jetzt - m_nLetzteBewegung < kMausPause) return;
    m_nLetzteBewegung = jetzt;
    if (zeile < 1 || spalte < 1) return;
    const int laenge = std::max(1, m_nAuswahlLaenge);
    if (m_bDialogArt) {
        int ziel = spalte;
        if (spalte == 1) ziel = std::max(kFesteSpalten, m_nZielSpalte - 3);
        if (ziel == m_nZielSpalte) return;
        if (ziel + laenge - 1 >= m_nAuswahlSpalte1 && ziel <= m_nAuswahlSpalte2) return;
        const int slot = CellToSlot(m_nAuswahlZeile1, ziel);
        if (slot == 0 || slot + laenge - 1 > GetPeriodenSpalten()) return;
        for (int k = 1; k < laenge; ++k) {
            const CZrStunde* stunde = GetSlotRecord(slot + k);
            if ((stunde->m_nMarken & kTagAnfang) == kTagAnfang) return;
        }
        SetCurrentCell(zeile, ziel);
        return;
    }
    if (spalte == m_nZielSpalte && zeile == m_nZielZeile) return;
    if (spalte == m_nAuswahlSpalte1 && ((zeile >= m_nAuswahlZeile1 && zeile <= m_nAuswahlZeile2) ||
                                        (zeile + laenge - 1 >= m_nAuswahlZeile1 && zeile + laenge - 1 <= m_nAuswahlZeile2))) {
        return;
    }
    if (CellToSlot(zeile + laenge - 1, spalte) != 0) SetCurrentCell(zeile, spalte);
}

void CPDlg::SetCurrentCell(int zeile, int spalte)
{
    m_nZielZeile = zeile;
    m_nZielSpalte = spalte;
    // The old target's frame goes; the new one is green on a free, ranked
    // slot.
    m_ZielRahmen = RahmenBereich(zeile, spalte, ZielFarbe(zeile, spalte));
    if (m_pSicht != nullptr) m_pSicht->RahmenZeichnen();
    ShowMovePreview();
}

void CPDlg::ShowMovePreview()
{
    CStpVerschiebungen& vorschau = m_Vorschau.Liste(0);
    vorschau.clear();
    const CUnt* unt = m_pZeigerUnt != nullptr ? m_pZeigerUnt : GetFirstUnt();
    const int von = SlotIndex(m_nZugVon, kEigenZuSchule);
    const int nach = SlotIndex(CellToSlot(m_nZielZeile, m_nZielSpalte), kEigenZuSchule);
    if (unt != nullptr && von != 0 && nach != 0 && von != nach) {
        CStpVerschiebung zug{von, nach, {}};
        zug.apElemente.assign(unt->m_apKla.begin(), unt->m_apKla.end());
        zug.apElemente.insert(zug.apElemente.end(), unt->m_apLe.begin(), unt->m_apLe.end());
        vorschau.push_back(std::move(zug));
    }
    m_Vorschau.Zeigen();
    // The timetable windows draw the move.
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kHintVorschau);
}

void CPDlg::OnMouseUp(int zeile, int spalte)
{
    if (!m_bAuswahl) return;
    const int slot = CellToSlot(zeile, spalte);
    const int ersteZeile = m_bDialogArt ? kErsteDatenZeile : 1;
    if (CheckEdit(0x01) && slot != 0 && zeile >= ersteZeile) {
        m_nAktSlot = m_nZugVon;
        if (m_bDialogArt) {
            // Inside the selection's columns the rooms of two rows change places.
            if (spalte < m_nAuswahlSpalte1 || spalte > m_nAuswahlSpalte2) {
                DropSelection(false);
            } else {
                DropRoomSwap(spalte, zeile);
            }
        } else if (spalte != m_nAuswahlSpalte1 || zeile != m_nAuswahlZeile1) {
            DropSelection(false);
        }
    }
    EndDrag();
}

void CPDlg::EndDrag()
{
    m_bAuswahl = false;
    m_bZeichnen = false;
    m_nAuswahlLaenge = 0;
    m_nZugVon = 0;
    m_pZeigerUnt = nullptr;
    m_pZugStd = nullptr;
    m_nZielZeile = 0;
    m_nZielSpalte = 0;
    m_AuswahlRahmen.reset();
    m_ZielRahmen.reset();
    m_Vorschau.Liste(0).clear();
    Rebuild();
    if (m_pSicht != nullptr) m_pSicht->GridNeuZeichnen();
}

std::vector<CUnt*> CPDlg::LessonsInTheWay(int slot, int laenge) const
{
    std::vector<CUnt*> andere;
    const CUnt* unt = GetFirstUnt();
    if (unt == nullptr) return andere;
    for (int k = 0; k < laenge; ++k) ImWeg(*unt, SlotIndex(slot + k, kEigenZuSchule), andere);
    return andere;
}

bool CPDlg::SwapPossible(const CUnt& anderer, int von, int nach, int laenge) const
{
    const CUnt* unt = GetFirstUnt();
    for (int k = 0; k < laenge; ++k) {
        const int ziel = SlotIndex(nach + k, kEigenZuSchule);
        if (anderer.GetStd(ziel) == nullptr || PDlgUntFixiertAn(anderer, ziel)) return false;
        std::vector<CUnt*> dort;
        ImWeg(anderer, SlotIndex(von + k, kEigenZuSchule), dort);
        std::erase(dort, unt);
        if (!dort.empty()) return false;
    }
    return true;
}

int CPDlg::DropSelection(bool test)
{
    CUnt* unt = GetFirstUnt();
    if (unt == nullptr) return kDropNichts;
    const int laenge = std::max(1, m_nAuswahlLaenge);
    const int von = m_nZugVon;
    const int nach = CellToSlot(m_nZielZeile, m_nZielSpalte);
    if (nach == 0 || nach + laenge - 1 > GetPeriodenSpalten()) return kDropNichts;
    for (int k = 0; k < laenge; ++k) {
        if (von != 0 && nach + k >= von && nach + k < von + laenge) return kDropNichts;
        if (k > 0 && (GetSlotRecord(nach + k)->m_nMarken & kTagAnfang) == kTagAnfang) return kDropNichts;
    }
    // Every target slot passes the class-group check (a test asks nothing).
    if (m_pBefehle != nullptr) {
        for (int k = 0; k < laenge; ++k) {
            const int flags = test ? CPDlgBefehle::kFragen : 0;
            if (m_pBefehle->CheckKlassengruppe(*unt, SlotIndex(nach + k, kEigenZuSchule), flags) == 0) return kDropNichts;
        }
    }
    if (unt->CheckZeitwuensche(SlotIndex(nach, kEigenZuSchule), test ? 0 : 10013, nullptr, laenge)) return kDropNichts;
    const std::vector<CUnt*> imWeg = LessonsInTheWay(nach, laenge);
    for (const CUnt* anderer : imWeg) {
        for (int k = 0; k < laenge; ++k) {
            if (anderer->GetStd(SlotIndex(nach + k, kEigenZuSchule)) != nullptr &&
                PDlgUntFixiertAn(*anderer, SlotIndex(nach + k, kEigenZuSchule))) {
                return kDropNichts;
            }
        }
    }
    if (imWeg.empty()) {
        if (test) return kDropNichts;
        return PlanRange(von, nach, laenge, imWeg, false) ? kDropErledigt : kDropNichts;
    }
    const bool tausch = imWeg.size() == 1 && laenge == 1 && von != 0 && SwapPossible(*imWeg.front(), von, nach, laenge);
    if (test) {
        if (imWeg.size() != 1 || laenge != 1 || von == 0) return kDropNichts;
        return tausch ? kDropErledigt : kDropImWeg;
    }
    // The block store dialog asks how to treat the lessons in the way; a
    // possible direct swap is its first offer.
    CBlockSpeichernWerte werte;
    werte.nHindernd = static_cast<int>(imWeg.size());
    werte.pUnt = unt;
    werte.pPartner = tausch ? imWeg.front() : nullptr;
    werte.nVon = SlotIndex(von, kEigenZuSchule);
    werte.nNach = SlotIndex(nach, kEigenZuSchule);
    werte.bTauschAnbieten = tausch;
    if (!AskBlockSpeichern(werte)) return kDropErledigt;
    return PlanRange(von, nach, laenge, imWeg, tausch && werte.bTausch, werte.CollisionFlags()) ? kDropErledigt
                                                                                                  : kDropNichts;
}

bool CPDlg::PlanRange(int von, int nach, int laenge, const std::vector<CUnt*>& imWeg, bool tauschen, int flags)
{
    CUnt* unt = GetFirstUnt();
    if (unt == nullptr) return false;
    const auto schule = [this](int slot) { return SlotIndex(slot, kEigenZuSchule); };
    if (m_pBefehle != nullptr) return PlanRangeMitBefehlen(*unt, von, nach, laenge, imWeg, tauschen, flags);
    if (von != 0) {
        for (int k = 0; k < laenge; ++k) unt->DeleteStd(schule(von + k), CUnt::kBereichBleibt);
    }
    for (CUnt* anderer : imWeg) {
        for (int k = 0; k < laenge; ++k) anderer->DeleteStd(schule(nach + k), CUnt::kBereichBleibt);
    }
    bool gesetzt = true;
    for (int k = 0; k < laenge; ++k) gesetzt = SetStunde(*unt, schule(nach + k)) && gesetzt;
    if (tauschen && von != 0 && imWeg.size() == 1) {
        for (int k = 0; k < laenge; ++k) SetStunde(*imWeg.front(), schule(von + k));
    }
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
    TheDaten().AfterLessonChange();
    return gesetzt;
}

bool CPDlg::PlanRangeMitBefehlen(CUnt& unt, int von, int nach, int laenge, const std::vector<CUnt*>& imWeg,
                                 bool tauschen, int flags)
{
    const auto schule = [this](int slot) { return SlotIndex(slot, kEigenZuSchule); };
    CPDlgBefehle& befehle = *m_pBefehle;
    // The lessons in the way give up the target hours first.
    for (CUnt* anderer : imWeg) {
        for (int k = 0; k < laenge; ++k) {
            if (anderer->GetStd(schule(nach + k)) != nullptr) befehle.EntplanUnt(*anderer, schule(nach + k), 0, 0x01);
        }
    }
    auto& hist = ThePlanListen().m_apHist;
    bool gesetzt = true;
    for (int k = 0; k < laenge; ++k) {
        const bool verschoben = von != 0 && unt.GetStd(schule(von + k)) != nullptr;
        if (verschoben) befehle.EntplanUnt(unt, schule(von + k), 0, 0x01);
        const std::size_t vorher = hist.size();
        befehle.PlanUnt(unt, schule(nach + k), flags | CPDlgBefehle::kSchulStunde);
        gesetzt = unt.GetStd(schule(nach + k)) != nullptr && gesetzt;
        // A moved hour is undone as one step: placement and removal pair.
        if (verschoben && hist.size() > vorher) hist.front()->m_nFlags |= CPlanHistEintrag::kPaar;
    }
    if (tauschen && von != 0 && imWeg.size() == 1) {
        for (int k = 0; k < laenge; ++k) {
            const std::size_t vorher = hist.size();
            befehle.PlanUnt(*imWeg.front(), schule(von + k), flags | CPDlgBefehle::kSchulStunde);
            if (hist.size() > vorher) hist.front()->m_nFlags |= CPlanHistEintrag::kPaar;
        }
    }
    return gesetzt;
}
