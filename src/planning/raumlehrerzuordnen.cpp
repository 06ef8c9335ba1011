// The room and teacher window's changes: assigning and removing rooms,
// replacing a teacher, and closing.

#include <algorithm>

#include "base/datum.h"
#include "base/meldung.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untstd.h"
#include "model/vertretungsdienste.h"
#include "planning/pdlg.h"
#include "planning/raumlehrerdlg.h"
#include "planning/raumlehrerfenster.h"
#include "planning/raumlehrerweb.h"

namespace {

constexpr int kRaumLehrerWebNichtFrei = 10252;
constexpr unsigned kRaumLehrerHintPlanung = 0x2000;
constexpr int kRaumLehrerUnterLehrer = 201;

void RaumLehrerGeaendert()
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
}

void RaumLehrerAnsichten(unsigned hint)
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, hint);
}

// The grid's current row has neither an element nor a second lesson.
bool RaumLehrerZeileLeer(CPDlg& grid)
{
    if (!grid.IstDialogArt()) return false;
    const int zeile = grid.m_nAktZeile;
    if (zeile < CPDlg::kErsteDatenZeile || zeile >= grid.GetZeilenAnzahl()) return false;
    const CPDlgZeile& z = grid.Zeile(zeile);
    return z.pElement == nullptr && z.pUnt == nullptr;
}

}  // namespace

void CRaumZuordnungDlg::OnAssign() { AssignOrDelete(kZuordnen); }

void CRaumZuordnungDlg::OnEnterCandidates()
{
    AssignOrDelete(kZuordnen);
    AfterChange();
}

void CRaumZuordnungDlg::OnDelete()
{
    AssignOrDelete(kLoeschen);
    AfterChange();
}

void CRaumZuordnungDlg::AssignOrDelete(int bits)
{
    if (m_bLehrerModus || m_pGrid == nullptr) {
        if ((bits & kZuordnen) != 0) {
            if (m_bLehrerModus) {
                AssignTeacher();
            } else if (IVertretungsDienste* dienste = GetVertretungsDienste(); dienste != nullptr && m_pVertretung != nullptr) {
                // Substitution planning gives the chosen room to its entry.
                if (auto* raum = dynamic_cast<CRaum*>(m_pGewaehlt)) dienste->SetVertretungRaum(*m_pVertretung, raum);
            }
            RaumLehrerGeaendert();
            RefreshLines();
            AfterChange();
        } else if ((bits & kLoeschen) != 0 && m_bLehrerModus) {
            ReplaceTeacher(m_pPlatzhalter);
            RefreshLines();
        }
    } else if (m_pUnt != nullptr) {
        CRaum* gewaehlt = dynamic_cast<CRaum*>(m_pGewaehlt);
        const bool zuordnen = (bits & kZuordnen) != 0;
        const int linie = Linie();
        if (zuordnen && gewaehlt == nullptr) return;
        if (linie < 0 || static_cast<std::size_t>(linie) >= m_pUnt->m_aRaumZeilen.size()) return;
        const std::vector<CUntStd*> stunden = m_apStunden.empty() && m_pStd != nullptr ? std::vector<CUntStd*>{m_pStd}
                                                                                          : m_apStunden;
        if (zuordnen) {
            // Booked with the web service only once the lesson may be changed.
            if (m_pUnt->CheckAktAbt(CUnt::kAbtMeldung) == 0) return;
            CDatum von;
            CDatum bis;
            m_pUnt->GetDatumsBereich(von, bis, 0);
            if (SetWebRoom(von, bis, *m_pUnt, LinienRaumZeile(), StundenSlots(), *gewaehlt, 1) == 1) {
                ShowMeldung(kRaumLehrerWebNichtFrei);
                return;
            }
        }
        // In substitution planning the teachers of the line get the room
        // change as substitutions of the current day (once the web booking took
        // the room, so that a refused room leaves nothing behind).
        if (IVertretungsDienste* dienste = GetVertretungsDienste(); dienste != nullptr && dienste->IstAktiv()) {
            for (const CUntStd* std : stunden) dienste->RaumAenderung(*m_pUnt, linie, std->m_nStunde,
                                                                         zuordnen ? gewaehlt : nullptr);
        }
        for (CUntStd* std : stunden) {
            const auto index = static_cast<std::size_t>(linie);
            CRaum* jetzt = index < std->m_apRaeume.size() ? std->m_apRaeume[index] : nullptr;
            if (jetzt != nullptr) RemoveRoomFromHour(*std, *jetzt);
            if (zuordnen) m_pGrid->AssignRoomToLine(m_pUnt, gewaehlt, std, linie);
        }
        RaumLehrerGeaendert();
        RefreshLines();
        if (gewaehlt != nullptr && RaumLehrerZeileLeer(*m_pGrid)) m_pGrid->SetZeilenElement(gewaehlt);
        RaumLehrerAnsichten(kRaumLehrerHintPlanung);
    }
}

void CRaumZuordnungDlg::RemoveRoomFromHour(CUntStd& std, CRaum& raum)
{
    const int slot = std.m_nStunde;
    if (!m_pGrid->RemoveRoomAtSlot(*m_pUnt, raum, slot, 1)) return;
    CDatum von;
    CDatum bis;
    m_pUnt->GetDatumsBereich(von, bis, 0);
    SetWebRoom(von, bis, *m_pUnt, LinienRaumZeile(), {slot}, raum, 0);
}

void CRaumZuordnungDlg::AfterChange()
{
    if (m_pGrid == nullptr) {
        if (m_pSicht != nullptr) m_pSicht->Verbergen();
        return;
    }
    if (m_pUnt == nullptr && m_pGewaehlt != nullptr && RaumLehrerZeileLeer(*m_pGrid)) {
        m_pGrid->SetZeilenElement(m_pGewaehlt);
    }
    RaumLehrerAnsichten(kRaumLehrerHintPlanung);
}

void CRaumZuordnungDlg::AssignTeacher()
{
    auto* le = dynamic_cast<CLe*>(m_pGewaehlt);
    ReplaceTeacher(le != nullptr ? le : m_pPlatzhalter);
}

bool CRaumZuordnungDlg::ReplaceTeacher(CLe* le)
{
    auto* alt = dynamic_cast<CLe*>(m_pAktElement);
    if (m_pUnt == nullptr || le == nullptr || alt == nullptr || le == alt) return false;
    // The same checks as a room change: the document, the department and
    // the database's right to edit the lesson's teachers.
    if (const CHDoc* doc = CHDoc::GetAktuell(); doc != nullptr && !doc->CanModify(CHDoc::kMitMeldung | CHDoc::kVerarbeitung)) {
        return false;
    }
    if (m_pUnt->CheckAktAbt(CUnt::kAbtMeldung) == 0 ||
        CDbTabUser::CheckEdit(*m_pUnt, CUntDbDienst::kAktionUnt, kRaumLehrerUnterLehrer, 2) == 0) {
        return false;
    }
    // Every coupling line of the old teacher takes the new one, with the
    // occupation of the placements.
    for (std::size_t i = 0; i < m_pUnt->m_aKoppZeilen.size(); ++i) {
        if (m_pUnt->GetLe(m_pUnt->m_aKoppZeilen[i].m_nLeIndex) == alt) m_pUnt->ReplaceLeInZeile(static_cast<int>(i), alt, le);
    }
    m_pAktElement = le;
    // The line of the new teacher stays the selected one.
    const auto it = std::find(m_pUnt->m_apLe.begin(), m_pUnt->m_apLe.end(), le);
    if (it != m_pUnt->m_apLe.end()) m_nZeile = static_cast<int>(it - m_pUnt->m_apLe.begin()) + 1;
    RaumLehrerGeaendert();
    return true;
}

void CRaumZuordnungDlg::OnOK()
{
    if (m_pGrid == nullptr) {
        m_bVertretungOffen = false;
        if (m_pSicht != nullptr) m_pSicht->Verbergen();
        return;
    }
    AfterChange();
    if (m_pSicht != nullptr) m_pSicht->Verbergen();
    // Deletes this window: nothing of it is touched afterwards.
    m_pGrid->CloseRoomWindows(1);
}

void CRaumZuordnungDlg::OnClose()
{
    if (m_bVertretung) m_bVertretungOffen = false;
    if (m_pGrid == nullptr) return;
    AfterChange();
    m_pGrid->CloseRoomWindows(1);
}
