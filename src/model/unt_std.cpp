// Counting, preparing, finding and ordering a lesson's placements.

#include <algorithm>
#include <cstdlib>

#include "base/zahlen.h"
#include "model/ausweichiter.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minutendienste.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untzellen.h"
#include "model/zeitraster.h"

namespace {

constexpr int kUnplatziertZuletzt = 999;  // the sort key of an unplaced entry

// The number of entries that are placements.
std::size_t WochenstundenStd(const CUnt& unt) { return std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size()); }

std::size_t SollAnzahl(const CUnt& unt) { return std::max<std::size_t>(1, std::size_t{3} * unt.m_nStunden); }

}  // namespace

// ---- Counting ------------------------------------------------------------------

int CUnt::GetOffeneStd(int& ganze, int& halbe) const
{
    ganze = m_nOffen;
    halbe = 0;
    if (IsMinutenStundenplan()) {
        // A lesson without minute placements has no planned minutes.
        ganze = 0;
        if (m_pMinStd != nullptr && m_pMinStd->m_nMinuten != 0) {
            ganze = m_pMinStd->m_nMinuten - m_pMinStd->VerplanteMinuten();
        }
    } else if ((m_nFlags & kHalbeStunde) != 0 && ganze > 0 && (m_nZustand1 & kZ1KeineHalbe) == 0) {
        --ganze;
        halbe = 1;
    }
    return ganze + halbe;
}

int CUnt::CountOffeneStd() const
{
    int ganze = 0;
    int halbe = 0;
    return GetOffeneStd(ganze, halbe);
}

int CUnt::GetOffeneTage() const { return CountOffeneStd(); }

int CUnt::GetPlaziertAnzahl(int option) const
{
    if (option == 0) return m_nStunden - CountOffeneStd();
    int anzahl = 0;
    for (std::size_t i = 0; i < WochenstundenStd(*this); ++i) {
        const CUntStd& std = m_aStd[i];
        if (!std.IstPlatziert()) break;
        if ((option & 1) != 0) {
            const CZrStunde* stunde = TheZeitraster().GetStunde(std.m_nStunde);
            if (stunde == nullptr || (stunde->m_nFlags & CZrZeiten::kVormittag) == 0) continue;
        }
        ++anzahl;
    }
    return anzahl;
}

// ---- Preparing -----------------------------------------------------------------

void CUnt::EnsureStdAnzahl()
{
    if (m_aStd.size() < SollAnzahl(*this)) m_aStd.resize(SollAnzahl(*this));
}

void CUnt::RecountOffen()
{
    if (IsMinutenStundenplan()) return;
    EnsureStdAnzahl();
    int platziert = 0;
    for (std::size_t i = 0; i < WochenstundenStd(*this); ++i) {
        if (m_aStd[i].IstPlatziert()) ++platziert;
    }
    m_nOffen = static_cast<std::uint8_t>(std::max(0, m_nStunden - platziert));
}

void CUnt::ResetStd()
{
    // The entries that stop being placements leave their cells.
    const CUntZellAbgleich abgleich(*this);
    const std::size_t alteStunden = m_aStd.size() / 3;
    m_aStd.resize(SollAnzahl(*this));
    if (!m_aRaumZeilen.empty() && (m_nLeer & kLeerRaumStunden) != 0) m_nRaumStunden = m_nStunden;
    const std::size_t zeilen = m_aRaumZeilen.size();
    const std::size_t stunden = WochenstundenStd(*this);
    for (std::size_t i = 0; i < m_aStd.size(); ++i) {
        CUntStd& std = m_aStd[i];
        if (std.m_apRaeume.size() < zeilen) std.m_apRaeume.resize(zeilen, nullptr);
        // Entries beyond the weekly periods, and those the lesson did not
        // have before, are no placements.
        if (i >= stunden || i >= alteStunden) {
            std.m_nStunde = 0;
            std.m_nTag = 0;
        }
    }
    for (std::size_t zeile = 0; zeile < zeilen; ++zeile) {
        CUntRaumZeile& raumZeile = m_aRaumZeilen[zeile];
        raumZeile.m_nImRaum = 0;
        for (std::size_t i = 0; i < stunden; ++i) {
            if (CRaum::IsInAusweichKette(m_aStd[i].m_apRaeume[zeile], raumZeile.m_pRaum)) ++raumZeile.m_nImRaum;
        }
    }
}

void CUnt::ClearStunden()
{
    CUntListe* liste = GetUntListe();
    if (liste != nullptr) {
        if (liste->HatAenderung(CUntListe::kStdVorbereitet)) return;
        liste->SetAenderung(CUntListe::kStdVorbereitet);
    }
    m_aStd.resize(SollAnzahl(*this));
    m_nOffen = m_nStunden;
    m_nInPlatzierung = 0;
    const std::size_t raeume = std::max<std::size_t>(1, m_aRaumZeilen.size());
    for (std::size_t i = 0; i < WochenstundenStd(*this); ++i) {
        m_aStd[i].Reset();
        m_aStd[i].m_apRaeume.assign(raeume, nullptr);
    }
    BereinigeRaumZeilenAlle();
    NormalizeKoppZeilen();
    m_nStunden = static_cast<std::uint8_t>(Clamp(0, m_nStunden, 250));
    m_nOffen = static_cast<std::uint8_t>(Clamp(0, m_nOffen, 250));
    if (m_cFolgeKla < '!') {
        m_cFolgeKla = 0;
        m_nZustand1 |= kZ1FolgeKlaLeer;
    }
    if (m_cFolgeLe < '!') {
        m_cFolgeLe = 0;
        m_nZustand1 |= kZ1FolgeLeLeer;
    }
}

void CUnt::SetZeilenAnzahl(int zeilen, int flag)
{
    const auto anzahl = static_cast<std::size_t>(std::max(zeilen, 0));
    m_aRaumZeilen.resize(anzahl);
    for (CUntStd& std : m_aStd) std.m_apRaeume.resize(anzahl, nullptr);
    if (m_pMinStd != nullptr) {
        for (const auto& std : m_pMinStd->m_apStd) std->m_apRaeume.resize(anzahl, nullptr);
    }
    if ((flag & 1) == 0) BereinigeKurswahlen();
}

// ---- Finding -------------------------------------------------------------------

const CUntStd* CUnt::GetStd(int stunde) const
{
    const CZeitraster& raster = TheZeitraster();
    if (stunde < 0 || stunde > raster.GetStunden()) return nullptr;
    if (IsMinutenStundenplan()) {
        const CZrStunde* zeit = raster.GetStunde(stunde);
        return zeit != nullptr ? FindStdBySlot(zeit->m_nTag, 0) : nullptr;
    }
    for (std::size_t i = 0; i < WochenstundenStd(*this); ++i) {
        if (m_aStd[i].m_nStunde == stunde) return &m_aStd[i];
    }
    return nullptr;
}

CUntStd* CUnt::GetStd(int stunde)
{
    if (!IsMinutenStundenplan() && m_nStunden > 0 && m_aStd.empty()) EnsureStdAnzahl();
    auto* std = const_cast<CUntStd*>(static_cast<const CUnt&>(*this).GetStd(stunde));
    if (std != nullptr && stunde == 0 && !IsMinutenStundenplan()) std->m_apRaeume.assign(m_aRaumZeilen.size(), nullptr);
    return std;
}

int CUnt::SetStunden(int tag, int periode, int anzahl)
{
    if (IsMinutenStundenplan()) return 3;
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* erste = raster.FindStunde(tag, periode);
    if (erste == nullptr || erste->m_nStunde + anzahl - 1 > raster.GetStunden()) return kStundeAusserhalbRaster;
    for (int stunde = erste->m_nStunde; stunde < erste->m_nStunde + anzahl; ++stunde) {
        if (GetStd(stunde) != nullptr) continue;
        CUntStd* frei = GetStd(0);
        if (frei == nullptr) return 1;
        frei->m_nStunde = static_cast<std::int16_t>(stunde);
        frei->m_nTag = 0;
    }
    return 0;
}

CUntStd* CUnt::NextStd(CUntStdPos& pos, int optionen)
{
    const bool minuten = IsMinutenStundenplan();
    if ((optionen & kStdStart) != 0) {
        pos.m_nOptionen = optionen;
        pos.m_nIndex = -1;
        if (minuten && (optionen & kStdWoche) == 0) {
            if (m_pMinStd == nullptr) m_pMinStd = std::make_unique<CUntStdListe>();
            pos.m_nEnde = m_pMinStd->GetAnzahl();
        } else {
            pos.m_nEnde = m_nStunden;
        }
        return nullptr;
    }
    const int alle = pos.m_nOptionen | optionen;
    const bool woche = !minuten || (alle & kStdWoche) != 0;
    while (++pos.m_nIndex < pos.m_nEnde) {
        CUntStd* std = nullptr;
        const auto index = static_cast<std::size_t>(pos.m_nIndex);
        if (woche) {
            if (index < m_aStd.size()) std = &m_aStd[index];
        } else if (m_pMinStd != nullptr) {
            std = m_pMinStd->GetAt(pos.m_nIndex);
        }
        if (std == nullptr) continue;
        if ((alle & kStdNurPlatzierte) != 0 && (woche ? !std->IstPlatziert() : !std->HatTag())) continue;
        return std;
    }
    pos.m_nIndex = pos.m_nEnde;
    return nullptr;
}

CUntStd* CUnt::FindStdBySlot(int tag, int beginn) const
{
    if (m_pMinStd == nullptr) return nullptr;
    for (const auto& std : m_pMinStd->m_apStd) {
        if (std->m_nTag != tag) continue;
        if (beginn == 0 || std->m_nBeginn == beginn ||
            (beginn > std->m_nBeginn && beginn < std->m_nBeginn + std->m_nLaenge)) {
            return std.get();
        }
    }
    return nullptr;
}

CUntStd* CUnt::FindStdOverlap(int tag, int beginn, int laenge) const
{
    if (m_pMinStd == nullptr) return nullptr;
    for (const auto& std : m_pMinStd->m_apStd) {
        if (std->m_nTag != tag) continue;
        if (beginn == 0 || (std->m_nBeginn < beginn + laenge && beginn < std->m_nBeginn + std->m_nLaenge)) return std.get();
    }
    return nullptr;
}

// ---- Ordering, copying, comparing ----------------------------------------------

void CUnt::SortStd()
{
    const auto ende = m_aStd.begin() + static_cast<std::ptrdiff_t>(WochenstundenStd(*this));
    const auto schluessel = [](const CUntStd& std) {
        return std.IstPlatziert() ? int{std.m_nStunde} : kUnplatziertZuletzt;
    };
    std::stable_sort(m_aStd.begin(), ende,
                     [&schluessel](const CUntStd& a, const CUntStd& b) { return schluessel(a) < schluessel(b); });
}

void CUnt::CopyStd(const CUnt& quelle) { m_aStd = quelle.m_aStd; }

bool CUnt::IsEqualStd(const CUnt& other) const
{
    if (m_nStunden != other.m_nStunden) return false;
    const std::size_t anzahl = WochenstundenStd(*this);
    if (WochenstundenStd(other) != anzahl) return false;
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (!m_aStd[i].IsGleich(other.m_aStd[i])) return false;
    }
    return true;
}

// ---- Fixing --------------------------------------------------------------------

int CUnt::GetFixSlots(std::vector<int>& slots) const
{
    slots.clear();
    const bool alle = (m_nZustand2 & kZ2AlleFix) != 0;
    for (std::size_t i = 0; i < WochenstundenStd(*this); ++i) {
        const CUntStd& std = m_aStd[i];
        if (std.IstPlatziert() && (alle || (std.m_nFlags & CUntStd::kFixiert) != 0)) slots.push_back(std.m_nStunde);
    }
    return static_cast<int>(slots.size());
}

void CUnt::SetFix(CUntStd& std, bool fixiert)
{
    if (fixiert) {
        std.m_nFlags |= CUntStd::kFixiert;
    } else {
        std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kFixiert);
    }
    std::vector<CStpEl*> elemente(m_apKla.begin(), m_apKla.end());
    elemente.insert(elemente.end(), m_apLe.begin(), m_apLe.end());
    elemente.insert(elemente.end(), std.m_apRaeume.begin(), std.m_apRaeume.end());
    SetFixInElementen(elemente, std);
}

void CUnt::SetFixInElementen(std::span<CStpEl* const> elemente, const CUntStd& std) const
{
    const bool fixiert = (std.m_nFlags & CUntStd::kFixiert) != 0;
    const bool minuten = IsMinutenStundenplan();
    IMinutenDienste* dienste = GetMinutenDienste();
    for (CStpEl* element : elemente) {
        if (element == nullptr) continue;
        if (minuten) {
            if (dienste != nullptr) dienste->SetFix(*element, std, fixiert);
            continue;
        }
        CStpElSlot* zelle = element->m_aSlots.GetSlot(std.m_nStunde);
        if (zelle == nullptr) continue;
        if (fixiert) {
            zelle->m_nZustand |= CStpElSlot::kFixiert;
        } else {
            zelle->m_nZustand &= ~CStpElSlot::kFixiert;
        }
    }
}

// ---- Cells ---------------------------------------------------------------------

void CUnt::ReleaseSlot(CStpEl& element, int stunde)
{
    if (stunde <= 0 || stunde > TheZeitraster().GetStunden()) return;
    CStpElSlot* zelle = element.m_aSlots.GetSlot(stunde);
    if (zelle == nullptr) return;
    if (zelle->m_pUnt != this) {
        element.m_aSlots.GibWeiterenFrei(stunde, this);
        return;
    }
    const bool kollision = (zelle->m_nZustand & CStpElSlot::kKollision) != 0;
    zelle->m_pUnt = nullptr;
    zelle->m_nZustand &= ~(CStpElSlot::kFixiert | CStpElSlot::kMarkiert);
    // The next lesson at the slot takes the cell.
    if (kollision) element.ZelleUebergeben(*zelle, stunde, this);
}

void CUnt::ReleaseSlots(std::span<CStpEl* const> elemente, int stunde)
{
    for (CStpEl* element : elemente) {
        if (element != nullptr) ReleaseSlot(*element, stunde);
    }
}

// ---- Neighbours ----------------------------------------------------------------

bool CUnt::IsNachbarPlaziert(int stunde) const
{
    const CZrStunde* zeit = TheZeitraster().GetStunde(stunde);
    if (zeit == nullptr) return false;
    if ((zeit->m_nFlags & CZrZeiten::kErsteTag) == 0 && stunde > 1 && GetStd(stunde - 1) != nullptr) return true;
    return (zeit->m_nFlags & CZrZeiten::kLetzteTag) == 0 && stunde < TheZeitraster().GetStunden() &&
           GetStd(stunde + 1) != nullptr;
}

bool CUnt::HasDoppelStd() const
{
    for (std::size_t i = 0; i < WochenstundenStd(*this); ++i) {
        if (m_aStd[i].IstPlatziert() && IsNachbarPlaziert(m_aStd[i].m_nStunde)) return true;
    }
    return false;
}

// ---- Minute rooms --------------------------------------------------------------

bool CUnt::FindFreieRaeumeMinuten(const CUntStd& std) const
{
    if (m_aRaumZeilen.empty()) return true;
    if (CElListe* raeume = TheDaten().GetListe('R')) CRaum::ClearSlotMarks(*raeume);
    const IMinutenDienste* dienste = GetMinutenDienste();
    for (const CUntRaumZeile& zeile : m_aRaumZeilen) {
        CAusweichIter kette(zeile.m_pRaum, 0);
        CRaum* frei = nullptr;
        while (CRaum* raum = kette.Next(CAusweichIter::kOhneMarkierte)) {
            if (dienste == nullptr || dienste->IstFrei(*raum, std.m_nTag, std.m_nBeginn, std.m_nLaenge)) {
                frei = raum;
                break;
            }
        }
        if (frei == nullptr) return false;
        // A later row does not take the room again.
        frei->m_nRaumFlags |= CRaum::kSlotMarke;
    }
    return true;
}
