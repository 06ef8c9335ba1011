// Dragging lessons in a timetable window: whether the timetable may be
// edited, the start of a drag in the view, a drag coming in from another
// window, the target slot under the mouse with the proposed moves, and the
// drop that lets the hidden planning grid move the lesson.

#include <algorithm>
#include <chrono>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "base/ziehinfo.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/abt.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstdliste.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"
#include "optimiser/optimierung.h"
#include "planning/minutstp.h"
#include "planning/minutstundewerte.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stplup.h"
#include "timetable/stpminutenskala.h"
#include "timetable/stpziehen.h"
#include "timetable/stpzelle.h"

namespace {

bool ZiehenMinutenModus() { return TheMinutenEinstellungen().m_bMinutenModus; }

// The minutes of an unplaced lesson's placement: its own minutes per
// lesson, else the default length.
int ZiehenMinutenLaenge(const CUnt& unt)
{
    if (unt.m_pMinStd != nullptr && unt.m_pMinStd->m_nMinutenProStd > 0) return unt.m_pMinStd->m_nMinutenProStd;
    return CMinutStp::StdLaenge();
}

// The lesson's placement on the day that begins at the minute (with a
// length above 0 only of that length), other than `ausser`.
CUntStd* ZiehenStdAbMinute(CUnt& unt, int tag, int minute, int laenge, const CUntStd* ausser)
{
    const int anzahl = unt.m_pMinStd != nullptr ? unt.m_pMinStd->GetAnzahl() : 0;
    for (int n = 0; n < anzahl; ++n) {
        CUntStd* std = unt.m_pMinStd->GetAt(n);
        if (std == nullptr || std == ausser || std->m_nTag != tag || CStpLayout::MinuteVon(*std) != minute) continue;
        if (laenge <= 0 || CStpLayout::MinutenLaenge(*std) == laenge) return std;
    }
    return nullptr;
}

}  // namespace

std::int64_t StpZiehUhr()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t& StpZiehStartZeit()
{
    static std::int64_t zeit = 0;
    return zeit;
}

CStpLayout*& StpZiehBildLayout()
{
    static CStpLayout* layout = nullptr;
    return layout;
}

CStpZiehZustand& CStpLayout::Ziehen()
{
    if (m_pZiehen == nullptr) m_pZiehen = std::make_unique<CStpZiehZustand>();
    return *m_pZiehen;
}

bool CStpLayout::CanDrag()
{
    if ((m_bEditVerweigert && CheckModify(0, Ziehen().pUnt) == 0) || HDocUmgebung().IsInfoModus()) return false;
    return m_pElement != nullptr && (m_pElement->m_cArt == 'K' || m_pElement->m_cArt == 'L') &&
           COptimierung::GetPlanung() == 0 && m_nLayoutCode <= 10;
}

CPDlgStp& CStpLayout::EnsurePlanningGrid()
{
    CStpZiehZustand& zustand = Ziehen();
    if (zustand.pGrid == nullptr) {
        zustand.pFenster = std::make_unique<CPDlgFenster>("Ps", 'S');
        zustand.pGrid = std::make_unique<CPDlgStp>(*zustand.pFenster);
        zustand.pFenster->LoadSettings();
        zustand.pGrid->m_bInStp = true;
        zustand.pGrid->m_bEingebettet = true;
    }
    if (ZiehenMinutenModus()) EnsureMinutGrid();
    return *zustand.pGrid;
}

CPDlgMinut& CStpLayout::EnsureMinutGrid()
{
    CStpZiehZustand& zustand = Ziehen();
    if (zustand.pGrid == nullptr) EnsurePlanningGrid();
    if (zustand.pMinutGrid == nullptr) {
        zustand.pMinutGrid = std::make_unique<CPDlgMinut>(*zustand.pFenster);
        zustand.pMinutGrid->m_bEingebettet = true;
    }
    return *zustand.pMinutGrid;
}

void CStpLayout::MarkPossibleSlots(CUnt& unt, int vonStunde, int anzahl)
{
    CPDlgStp& grid = EnsurePlanningGrid();
    if (ZiehenMinutenModus()) {
        EnsureMinutGrid().SelectUnt(&unt, vonStunde > 0 ? grid.m_pStd : nullptr);
        return;
    }
    grid.MarkPossibleSlots(unt, vonStunde, anzahl);
}

bool CStpLayout::BeginDrag(bool umschalt, std::int64_t jetzt)
{
    CStpZiehZustand& zustand = Ziehen();
    CStpZelle* zelle = m_pSelZelle;
    zustand.pQuellZelle = zelle;
    if (zelle == nullptr || !zelle->HatUnterrichte() || !CanDrag()) return false;
    TheDaten().m_nAktStunde = zelle->m_nStunde;
    if (umschalt) return false;
    CUntStd* quelle = zelle->m_apStd.empty() ? nullptr : zelle->m_apStd.front();
    zustand.nQuellTag = zustand.nQuellMinute = zustand.nQuellLaenge = 0;
    if (ZiehenMinutenModus() && quelle != nullptr) {
        // A placement that starts before the shown minutes is not dragged.
        if (MinuteVon(*quelle) < m_Minuten.nVon) return false;
        zustand.nQuellTag = quelle->m_nTag;
        zustand.nQuellMinute = MinuteVon(*quelle);
        zustand.nQuellLaenge = MinutenLaenge(*quelle);
    }
    zustand.pUnt = zelle->m_apUnt.front();
    zustand.nVonStunde = zelle->m_nStunde;
    CPDlgStp& grid = EnsurePlanningGrid();
    grid.m_pStd = quelle;
    grid.m_nAnzahl = std::max<int>(1, zelle->m_nSpanne);
    CStpZelle* erste = zelle->m_pErsteHaelfte.get();
    CStpZelle* zweite = zelle->m_pZweiteHaelfte.get();
    if (m_nHaelfte == 1 && erste != nullptr && erste->HatUnterrichte()) {
        zustand.pUnt = erste->m_apUnt.front();
        zustand.pQuellZelle = erste;
        if (zelle->CheckHalfPair()) grid.m_nAnzahl = 1;
    } else if (m_nHaelfte == 2 && zweite != nullptr && zweite->HatUnterrichte()) {
        zustand.pUnt = zweite->m_apUnt.front();
        zustand.pQuellZelle = zweite;
    }
    grid.m_nVonStunde = zustand.nVonStunde;
    grid.ShowUnt(zustand.pUnt, 0);
    StpZiehStartZeit() = jetzt;
    StpZiehBildLayout() = this;
    return true;
}

int CStpLayout::DragEnter()
{
    CStpZiehZustand& zustand = Ziehen();
    CPDlgStp& grid = EnsurePlanningGrid();
    const CDragInfo* zug = GetCurrentDrag();
    if (zug == nullptr || zug->GetObjects().empty()) return CStpZiehZustand::kKeine;
    CUnt* unt = nullptr;
    CUntStd* quelle = nullptr;
    int von = 0;
    int anzahl = 1;
    const void* objekt = zug->GetObjects().front().first;
    if (zug->GetKind() == CPDlgStp::kZiehUnverplant) {
        // The drag record carries the program's own lessons.
        unt = const_cast<CUnt*>(static_cast<const CUnt*>(objekt));
        if (unt == nullptr || unt->CountOffeneStd() <= 0) return CStpZiehZustand::kKeine;
        anzahl = ZiehenMinutenModus() ? ZiehenMinutenLaenge(*unt) : std::max(1, unt->GetNaechsteBlockLaenge());
    } else if (zug->GetKind() == CPDlgStp::kZiehVerplant) {
        const auto* eintrag = static_cast<const CZiehStunde*>(objekt);
        if (eintrag == nullptr || eintrag->pUnt == nullptr) return CStpZiehZustand::kKeine;
        unt = eintrag->pUnt;
        von = eintrag->nStunde;
        anzahl = std::max(1, eintrag->nAnzahl);
        if (ZiehenMinutenModus()) {
            // The placement at the entry's day, first minute and length.
            quelle = unt->FindStdOverlap(eintrag->nTag, eintrag->nMinute, eintrag->nLaenge);
            if (quelle != nullptr) anzahl = MinutenLaenge(*quelle);
        }
    } else {
        return CStpZiehZustand::kKeine;
    }
    if (!zustand.bZiehen) {
        if (!CanDrag()) return CStpZiehZustand::kKeine;
        // A class or teacher timetable shows the lesson's first class or teacher.
        if (m_pElement != nullptr && !unt->HasElement(m_pElement, 0)) {
            CStpEl* erstes = nullptr;
            if (m_pElement->m_cArt == 'K' && !unt->m_apKla.empty()) erstes = unt->m_apKla.front();
            if (m_pElement->m_cArt == 'L' && !unt->m_apLe.empty()) erstes = unt->m_apLe.front();
            if (erstes == nullptr) return CStpZiehZustand::kKeine;
            m_pElement = erstes;
        }
        zustand.bZiehen = true;
        if (COptimierung::GetPlanung() == 0) TheOptimierung().Vorbereiten();
        if (unt->m_pZeitbereich != nullptr) unt->m_pZeitbereich->MakeCurrent(0);
        grid.ShowUnt(unt, 0);
        zustand.nOffsetX = zustand.nOffsetY = zustand.nOffsetLogX = zustand.nOffsetLogY = 0;
    }
    zustand.pUnt = unt;
    zustand.nVonStunde = von;
    grid.m_nVonStunde = von;
    grid.m_nAnzahl = anzahl;
    grid.m_pStd = von > 0 ? unt->GetStd(von) : nullptr;
    zustand.nQuellTag = zustand.nQuellMinute = zustand.nQuellLaenge = 0;
    if (ZiehenMinutenModus()) {
        grid.m_pStd = quelle;
        if (quelle != nullptr) {
            zustand.nQuellTag = quelle->m_nTag;
            zustand.nQuellMinute = MinuteVon(*quelle);
            zustand.nQuellLaenge = MinutenLaenge(*quelle);
        }
    }
    zustand.nAblageTag = zustand.nAblageMinute = 0;
    if (CheckModify(0, Ziehen().pUnt) != 0) {
        MarkPossibleSlots(*unt, von, anzahl);
        zustand.nNachStunde = von;
    }
    m_pLetztesElement = nullptr;
    grid.m_bZiehen = true;
    // The timetables draw this drag's moves from now on, none yet.
    grid.GetVorschau().Leeren();
    grid.GetVorschau().Zeigen();
    return CStpZiehZustand::kKopie | CStpZiehZustand::kVerschieben | CStpZiehZustand::kVerknuepfen;
}

int CStpLayout::DragOver(int zeile, int spalte, int achse)
{
    CStpZiehZustand& zustand = Ziehen();
    if (!zustand.bZiehen) return CStpZiehZustand::kKeine;
    const int stunde = GetSlot(zeile, spalte);
    if (IsMinutenLayout()) {
        // The view's minute hit test found the cell: one with lessons becomes
        // the selected cell, which the magnifier shows.
        const CStpZelle* zelle = GetCell(zeile, spalte);
        if (zelle != nullptr && zelle->HatUnterrichte() && zelle != m_pSelZelle) {
            SetSelection(zeile - m_nErsteZeile + 1, spalte - m_nErsteSpalte + 1);
            UpdateLupe();
        }
        const CZrStunde* slot = stunde > 0 ? TheZeitraster().GetStunde(stunde) : nullptr;
        const CStpMinutenSkala* skala = GetMinutenSkala();
        int minute = zelle != nullptr ? zelle->m_nMinuteVon : -1;
        if (slot != nullptr && skala != nullptr && achse >= 0 && slot->m_nTag >= 1 && slot->m_nTag <= skala->GetTagZahl()) {
            // The minute of the day at the axis position within the day's window.
            const CStpMinutenSkala::Tag& tagZeile = skala->GetTagZeile(slot->m_nTag);
            minute = tagZeile.nFensterVon + skala->m_nErsterOffset + achse - tagZeile.nFensterPosVon;
        }
        if (slot != nullptr && minute >= 0) {
            // The dragged placement begins where the mouse stood over it:
            // back by the mouse offset along the time axis, in five-minute steps.
            const bool quer = (m_nFlags & kZeitQuer) != 0;
            const int abstand = quer ? -zustand.nOffsetLogX : zustand.nOffsetLogY;
            const int beginn = minute - abstand * 50 / std::max(1, MinutenSkala());
            zustand.nAblageTag = slot->m_nTag;
            zustand.nAblageMinute = std::max(0, (beginn + 2) / 5 * 5);
        }
    }
    if (stunde == 0 || stunde == zustand.nNachStunde) return CStpZiehZustand::kKopie;
    zustand.nNachStunde = stunde;
    CPDlgStp& grid = EnsurePlanningGrid();
    CStpVorschau& vorschau = grid.GetVorschau();
    vorschau.Leeren();
    const CPDlgSpalte* ziel = grid.GetSpalte(stunde);
    if (zustand.nVonStunde > 0 && !ZiehenMinutenModus() && ziel != nullptr && (ziel->IstMoeglich() || ziel->IstTausch())) {
        vorschau.Liste(0).push_back({zustand.nVonStunde, stunde, {m_pElement}});
        if (ziel->IstTausch()) vorschau.Liste(0).push_back({stunde, zustand.nVonStunde, {m_pElement}});
    }
    vorschau.Zeigen();
    grid.m_nAktStunde = stunde;
    // The magnifier shows the planning grid's proposal for the target: the
    // lessons standing there, which the drop would displace or swap.
    if (m_pLupe != nullptr && !ZiehenMinutenModus()) {
        m_pLupe->ZeigeZiel(m_pElement, stunde, ziel != nullptr ? ziel->apAndere : std::vector<CUnt*>{});
    }
    return CStpZiehZustand::kKopie;
}

bool CStpLayout::Drop(std::int64_t jetzt)
{
    CStpZiehZustand& zustand = Ziehen();
    bool bewegt = false;
    if (jetzt - StpZiehStartZeit() > CStpZiehZustand::kMindestDauer && CheckModify(kPruefenMitMeldung, zustand.pUnt) != 0 && zustand.pUnt != nullptr) {
        // Gap: no rule names the lesson mark that locks a lesson in substitution planning, so no drop is refused for it.
        const int von = zustand.nVonStunde;
        const int nach = zustand.nNachStunde;
        CPDlgStp& grid = EnsurePlanningGrid();
        const int anzahl = std::max(1, grid.m_nAnzahl);
        if (ZiehenMinutenModus()) {
            bewegt = DropMinuten(*zustand.pUnt, anzahl);
        } else if (nach > 0 && nach != von) {
            if (IstVertretungAktiv()) {
                IVertretungsDienste* dienste = GetVertretungsDienste();
                const CDatum erster = CDatum::FromTag(m_nVonTag);
                for (int i = 0; dienste != nullptr && i < anzahl; ++i) {
                    bewegt = dienste->StundeVerlegen(*zustand.pUnt, von + i, nach + i, erster) || bewegt;
                }
            } else {
                grid.m_nVonStunde = von;
                grid.m_nAktStunde = von;
                int zeile = 0;
                int spalte = 0;
                if (grid.SlotZuPosition(nach, zeile, spalte)) {
                    grid.m_nStartZeile = grid.m_nEndZeile = zeile;
                    grid.m_nStartSpalte = spalte;
                    grid.m_nEndSpalte = spalte + anzahl - 1;
                    bewegt = grid.Verschieben();
                }
            }
        }
    }
    EndDrag();
    return bewegt;
}

bool CStpLayout::DropMinuten(CUnt& unt, int laenge)
{
    const CStpZiehZustand& zustand = Ziehen();
    CPDlgMinut& minut = EnsureMinutGrid();
    CMinutStundeWerte werte;
    werte.m_nTag = zustand.nAblageTag;
    werte.m_nBeginn = zustand.nAblageMinute;
    werte.m_nLaenge = laenge;
    werte.Oeffnen(minut);
    int flags = 0;
    if (!RunMinutStundeDlg(werte, flags)) return false;
    if (werte.m_nBeginn == 0 || werte.m_nLaenge == 0) {
        ShowMeldung(10039);
        return false;
    }
    if (minut.StoreMinutUnt(unt, werte.m_nTag, werte.m_nBeginn, werte.m_nLaenge, flags) == 0) return false;
    // The dragged placement leaves its former day and minute, unless the
    // store already took it out as a collision of the new one.
    if (zustand.nVonStunde > 0 && zustand.nQuellMinute > 0) {
        const CUntStd* neu = ZiehenStdAbMinute(unt, werte.m_nTag, werte.m_nBeginn, werte.m_nLaenge, nullptr);
        if (CUntStd* alt = ZiehenStdAbMinute(unt, zustand.nQuellTag, zustand.nQuellMinute, 0, neu)) {
            CMinutStp& minutStp = TheMinutStp();
            minutStp.m_pUnt = &unt;
            minutStp.m_pStd = alt;
            minutStp.DeleteMinutStd(0);
        }
    }
    return true;
}

void CStpLayout::EndDrag()
{
    if (m_pZiehen == nullptr) return;
    CStpZiehZustand& zustand = *m_pZiehen;
    if (zustand.pGrid != nullptr) zustand.pGrid->m_bZiehen = false;
    zustand.bZiehen = false;
    ::EndDrag();
    zustand.pUnt = nullptr;
    if (StpZiehBildLayout() == this) StpZiehBildLayout() = nullptr;
}
