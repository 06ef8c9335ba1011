// The room and teacher window's candidates: the treated hours, the free
// test of a room, the rooms and teachers offered and their order.

#include <algorithm>
#include <string>

#include "base/datum.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/unterrichtmit.h"
#include "model/vertretungsdienste.h"
#include "model/untstd.h"
#include "planning/minutstp.h"
#include "planning/pdlg.h"
#include "planning/planbefehle.h"
#include "planning/raumlehrerdlg.h"
#include "planning/raumlehrerweb.h"

namespace {

// Flags of the teacher window's element check: refuse without asking.
constexpr int kLehrerKandidatPruefung = CPDlgBefehle::kFragen | CPDlgBefehle::kOhneFrage;
// The sort keys of the candidates, highest first.
int RaumKandidatSchluessel(const CRaumZuordnungDlg::SRaumKandidat& k)
{
    return 2 * static_cast<int>(k.bAusweich) + static_cast<int>(k.bStammAusweich);
}

bool RaumLehrerHatHaelfte(const CUntStd& std) { return (std.m_nFlags & CUntStd::kHaelften) != 0; }

}  // namespace

std::vector<int> CRaumZuordnungDlg::StundenSlots() const
{
    std::vector<int> slots;
    for (const CUntStd* std : m_apStunden) slots.push_back(std->m_nStunde);
    if (slots.empty() && m_nSlot > 0) slots.push_back(m_nSlot);
    return slots;
}

void CRaumZuordnungDlg::CollectHours()
{
    m_apStunden.clear();
    if (m_pGrid == nullptr || m_pUnt == nullptr) {
        if (m_pStd != nullptr) m_apStunden.push_back(m_pStd);
        return;
    }
    const int umfang = m_pGrid->GetFenster().m_Einstellungen.nRaumStunden;
    if (umfang == kUmfangStunde || m_pStd == nullptr) {
        if (m_pStd != nullptr) m_apStunden.push_back(m_pStd);
        return;
    }
    const int tag = m_pStd->GetTag();
    auto nehmen = [&](CUntStd* std) {
        if (std == nullptr || !(std->IstPlatziert() || std->HatTag())) return;
        if (umfang == kUmfangTag && std->GetTag() != tag) return;
        m_apStunden.push_back(std);
    };
    if (IsMinutenStundenplan()) {
        CUntStdPos pos;
        m_pUnt->NextStd(pos, CUnt::kStdStart);
        while (CUntStd* std = m_pUnt->NextStd(pos, 0)) nehmen(std);
        return;
    }
    const std::size_t anzahl = std::min<std::size_t>(m_pUnt->m_nStunden, m_pUnt->m_aStd.size());
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (m_pUnt->m_aStd[i].IstPlatziert()) nehmen(&m_pUnt->m_aStd[i]);
    }
}

bool CRaumZuordnungDlg::IsRoomFree(const CRaum& raum, const CUntStd* std) const
{
    if (raum.IsGeloescht()) return false;
    auto& element = const_cast<CRaum&>(raum);
    if (IsMinutenStundenplan() && std != nullptr) {
        bool gesperrt = false;
        CUnt* anderer = nullptr;
        CUntStd* andereStd = nullptr;
        return element.CheckMinutenSlot(*std, gesperrt, anderer, andereStd) && !gesperrt;
    }
    const int p = std != nullptr ? std->m_nStunde : m_nSlot;
    if (raum.m_Zeitwunsch.Get(p) == 1) return false;
    if (m_pGrid == nullptr) {
        // Substitution planning's state of the room for the substitution
        // the window serves decides.
        const IVertretungsDienste* dienste = GetVertretungsDienste();
        return dienste == nullptr || m_pVertretung == nullptr || dienste->IstRaumFrei(raum, *m_pVertretung);
    }
    const CStpElSlot* slot = element.m_aSlots.GetSlot(p);
    if (slot == nullptr) return false;
    if (slot->m_pUnt == nullptr) return true;
    if (std == nullptr || !RaumLehrerHatHaelfte(*std) || (slot->m_nZustand & CStpElSlot::kKollision) != 0) return false;
    const CUntStd* andere = std::as_const(*slot->m_pUnt).GetStd(p);
    if (andere == nullptr) return false;
    const bool zweite = (std->m_nFlags & CUntStd::kZweiteHaelfte) != 0;
    const std::uint8_t gegenteil = zweite ? CUntStd::kErsteHaelfte : CUntStd::kZweiteHaelfte;
    return (andere->m_nFlags & CUntStd::kHaelften) == gegenteil;
}

bool CRaumZuordnungDlg::RoomFitsAll(const CRaum& raum) const
{
    if (raum.IsGeloescht()) return false;
    if (m_apStunden.size() < 2) return IsRoomFree(raum, m_pStd);
    return std::all_of(m_apStunden.begin(), m_apStunden.end(), [&](const CUntStd* std) { return IsRoomFree(raum, std); });
}

void CRaumZuordnungDlg::BuildRoomCandidates()
{
    m_aRaumKandidaten.clear();
    CollectHours();
    std::vector<CRaum*> pool;
    bool web = false;
    if (m_pGrid != nullptr && m_pUnt != nullptr) {
        CDatum von;
        CDatum bis;
        m_pUnt->GetDatumsBereich(von, bis, 0);
        web = GetWebFreeRooms(von, bis, *m_pUnt, 0, StundenSlots(), pool);
    }
    if (!web) {
        pool.clear();
        if (const CElListe* liste = TheDaten().GetListe('R')) {
            for (const auto& element : liste->Elemente()) {
                if (auto* raum = dynamic_cast<CRaum*>(element.get())) pool.push_back(raum);
            }
        }
    }
    for (CRaum* raum : pool) {
        if (raum == nullptr || (raum->m_nFlags1 & CElement::kNichtDrucken) != 0 || !RoomFitsAll(*raum)) continue;
        SRaumKandidat kandidat;
        kandidat.pRaum = raum;
        kandidat.bAusweich = m_pWunschRaum != nullptr && CRaum::IsInAusweichKette(raum, m_pWunschRaum);
        kandidat.bStammAusweich = m_pStammRaum != nullptr && m_pStammRaum != m_pWunschRaum &&
                                  CRaum::IsInAusweichKette(m_pStammRaum, raum);
        m_aRaumKandidaten.push_back(kandidat);
    }
    // Equal keys keep the pool's order.
    std::stable_sort(m_aRaumKandidaten.begin(), m_aRaumKandidaten.end(),
                     [](const SRaumKandidat& a, const SRaumKandidat& b) {
                         return RaumKandidatSchluessel(a) > RaumKandidatSchluessel(b);
                     });
}

void CRaumZuordnungDlg::FillRoomCandidates()
{
    m_Kandidaten = {};
    m_Kandidaten.aZeilen.push_back({LinguaText(6022, 2), LinguaText(11404, 4), LinguaText(16120, 2), LinguaText(16120, 4)});
    m_Kandidaten.aHaken = {false, false, true, true};
    m_Kandidaten.aVerborgen = {false, CProgModus::IsLightModus(), false, false};
    for (const SRaumKandidat& k : m_aRaumKandidaten) {
        const int kapazitaet = k.pRaum->m_nKapazitaet;
        m_Kandidaten.aZeilen.push_back({k.pRaum->m_strName, kapazitaet != 0 ? std::to_string(kapazitaet) : std::string(),
                                        k.bAusweich ? kHaken : " ", k.bStammAusweich ? kHaken : " "});
    }
    m_nKandZeile = 0;
    m_pGewaehlt = nullptr;
    // The first candidate row becomes current and is the chosen room.
    if (!m_aRaumKandidaten.empty()) SelectCandidate(1);
}

void CRaumZuordnungDlg::BuildTeacherCandidates()
{
    m_aLehrerKandidaten.clear();
    m_pPlatzhalter = nullptr;
    if (m_pUnt == nullptr) return;
    auto* aktLe = dynamic_cast<CLe*>(m_pAktElement);
    const CKoppZeile* aktZeile = aktLe != nullptr ? m_pUnt->FindKoppZeile(aktLe) : nullptr;
    const CFa* fach = aktZeile != nullptr ? m_pUnt->GetFa(aktZeile->m_nFaIndex) : nullptr;
    std::vector<int> aktLinien;
    for (std::size_t i = 0; i < m_pUnt->m_aKoppZeilen.size(); ++i) {
        if (aktLe != nullptr && m_pUnt->GetLe(m_pUnt->m_aKoppZeilen[i].m_nLeIndex) == aktLe) {
            aktLinien.push_back(static_cast<int>(i));
        }
    }
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le == nullptr || le->IsGeloescht()) continue;
        const bool platzhalter = IsLePlatzhalter(le);
        if (platzhalter && m_pPlatzhalter == nullptr) m_pPlatzhalter = le;
        bool frei = true;
        if (m_pGrid != nullptr) {
            const std::size_t anzahl = std::min<std::size_t>(m_pUnt->m_nStunden, m_pUnt->m_aStd.size());
            for (std::size_t i = 0; i < anzahl && frei; ++i) {
                const CUntStd& std = m_pUnt->m_aStd[i];
                if (std.IstPlatziert()) frei = m_pGrid->CheckElementAtSlot(*le, *m_pUnt, std, kLehrerKandidatPruefung) != 0;
            }
        }
        if (!frei) continue;
        SLehrerKandidat kandidat;
        kandidat.pLe = le;
        if (!platzhalter) {
            kandidat.bHatFach = fach != nullptr && HatUnterrichtMit(*le, *fach);
            kandidat.bLehrbefaehigt = std::any_of(aktLinien.begin(), aktLinien.end(),
                                                  [&](int linie) { return le->IstLehrbefaehigt(*m_pUnt, linie); });
        }
        m_aLehrerKandidaten.push_back(kandidat);
    }
    // Placeholder teachers end up last; equal keys keep the list's order.
    const auto schluessel = [](const SLehrerKandidat& k) {
        return static_cast<int>(k.bHatFach) + 2 * (static_cast<int>(k.bLehrbefaehigt) - (IsLePlatzhalter(k.pLe) ? 5 : 0));
    };
    std::stable_sort(m_aLehrerKandidaten.begin(), m_aLehrerKandidaten.end(),
                     [&](const SLehrerKandidat& a, const SLehrerKandidat& b) { return schluessel(a) > schluessel(b); });
}

void CRaumZuordnungDlg::FillTeacherCandidates()
{
    m_Kandidaten = {};
    m_Kandidaten.aZeilen.push_back(
        {LinguaText(6021, 1), LinguaText(11102, 4), LinguaText(11060, 4), LinguaText(16137, 5), LinguaText(16137, 6)});
    m_Kandidaten.aHaken = {false, false, false, true, true};
    m_Kandidaten.aVerborgen.assign(5, false);
    const CMinutStp& minuten = TheMinutStp();
    for (const SLehrerKandidat& k : m_aLehrerKandidaten) {
        CBelegteStunden stunden;
        k.pLe->ZaehleBelegteStunden(stunden);
        m_Kandidaten.aZeilen.push_back({k.pLe->m_strName, minuten.FormatStunden(stunden.m_nGanze, stunden.m_nHalbe),
                                        minuten.FormatStunden(stunden.m_nOffenGanze, stunden.m_nOffenHalbe),
                                        k.bHatFach ? kHaken : " ", k.bLehrbefaehigt ? kHaken : " "});
    }
    m_nKandZeile = 0;
    m_pGewaehlt = nullptr;
    if (!m_aLehrerKandidaten.empty()) SelectCandidate(1);
}
