// Placing a lesson at a slot and taking it out again, and the lesson's
// registration in the occupancy cells of its elements: the cell at a slot
// names the lesson held there; a second lesson claiming it marks the
// collision, and when the holder leaves, the next lesson there takes over.

#include <algorithm>
#include <utility>

#include "base/periodenzahl.h"
#include "base/zeitbereich.h"
#include "model/aktuelleperiode.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/listenlauf.h"
#include "model/minutendienste.h"
#include "model/minutenstundenplan.h"
#include "model/optimiererdienste.h"
#include "model/optsteuerung.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untzellen.h"
#include "model/zeitraster.h"

namespace {

// Cell marks a lesson takes along when it leaves a room cell.
constexpr std::uint32_t kRaumZellBits = CStpElSlot::kFixiert | CStpElSlot::kMarkiert | CStpElSlot::kRaumMarke;

std::size_t Wochenstunden(const CUnt& unt) { return std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size()); }

// The lesson's half-slot bits in state byte 1: bit 2 for a second-half
// placement, bit 3 for a first-half one.
constexpr std::uint8_t kHalbZweite = 0x04;
constexpr std::uint8_t kHalbErste = 0x08;

void PlanungsZaehler(CUnt& unt, int stunde, int delta)
{
    if (IOptimiererDienste* dienste = GetOptimiererDienste()) dienste->PlanungsZaehler(unt, stunde, delta);
}

// The row's count of placements in its planned room's chain falls.
void ZeileZaehltAb(CUntRaumZeile& zeile, const CRaum* raum)
{
    if (zeile.m_nImRaum > 0 && CRaum::IsInAusweichKette(raum, zeile.m_pRaum)) --zeile.m_nImRaum;
}

// Calls `fn` for each class, teacher and student of the lesson.
template <class Fn>
void FuerZellElemente(const CUnt& unt, Fn&& fn)
{
    for (CKla* kla : unt.m_apKla) {
        if (kla != nullptr) fn(*kla);
    }
    for (CLe* le : unt.m_apLe) {
        if (le != nullptr) fn(*le);
    }
    if (unt.m_pSchueler == nullptr) return;
    for (CStudent* student : unt.m_pSchueler->m_apStudenten) {
        if (student != nullptr) fn(*student);
    }
}

// Calls `fn` for each room of the entry.
template <class Fn>
void FuerRaeume(const CUntStd& std, Fn&& fn)
{
    for (CRaum* raum : std.m_apRaeume) {
        if (raum != nullptr) fn(*raum);
    }
}

}  // namespace

std::vector<CStpEl*> CUnt::GetZellElemente() const
{
    std::vector<CStpEl*> elemente(m_apKla.begin(), m_apKla.end());
    elemente.insert(elemente.end(), m_apLe.begin(), m_apLe.end());
    if (m_pSchueler != nullptr) {
        elemente.insert(elemente.end(), m_pSchueler->m_apStudenten.begin(), m_pSchueler->m_apStudenten.end());
    }
    std::erase(elemente, nullptr);
    return elemente;
}

// ---- Into and out of a slot ----------------------------------------------------

CUntStd* CUnt::PlaceAt(int tag, int periode, int art, bool& neu)
{
    neu = false;
    const CZeitraster& raster = TheZeitraster();
    if (tag < 1 || tag > raster.GetTage() || m_nStunden == 0 || periode < 1 || periode > raster.m_nStundenProTag) {
        return nullptr;
    }
    const int stunde = raster.GetStundenNr(tag, periode);
    if (stunde <= 0) return nullptr;
    EnsureStdAnzahl();
    const auto ende = m_aStd.begin() + static_cast<std::ptrdiff_t>(Wochenstunden(*this));
    auto eintrag = std::find_if(m_aStd.begin(), ende, [stunde](const CUntStd& std) { return std.m_nStunde == stunde; });
    if (eintrag == ende) {
        eintrag = std::find_if(m_aStd.begin(), ende, [](const CUntStd& std) { return std.m_nStunde == 0; });
        if (eintrag == ende) return nullptr;
        neu = true;
    }
    CUntStd& std = *eintrag;
    std.m_nStunde = static_cast<std::int16_t>(stunde);
    if (std.m_apRaeume.size() < m_aRaumZeilen.size()) std.m_apRaeume.resize(m_aRaumZeilen.size(), nullptr);
    if (neu && m_nOffen > 0) --m_nOffen;
    std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kHaelften);
    if ((m_nFlags & kHalbeStunde) != 0 && art == kErsteHaelfte) std.m_nFlags |= CUntStd::kErsteHaelfte;
    if ((m_nFlags & kHalbeStunde) != 0 && art == kZweiteHaelfte) std.m_nFlags |= CUntStd::kZweiteHaelfte;
    return &std;
}

int CUnt::DeleteStd(int stunde, int flags)
{
    if ((flags & (kNurRaeume | kRaeumeLeeren)) != 0) {
        ReleaseRooms(stunde, flags);
        return 1;
    }
    if (stunde <= 0) return 0;
    const auto ende = m_aStd.begin() + static_cast<std::ptrdiff_t>(Wochenstunden(*this));
    const auto eintrag =
        std::find_if(m_aStd.begin(), ende, [stunde](const CUntStd& std) { return std.m_nStunde == stunde; });
    if (eintrag == ende) return 0;
    CUntStd& std = *eintrag;
    // Only the copy of the active period holds cells.
    if (GetPeriodenZahl() <= 1 || m_nPeriode == AktuellePeriode()) {
        TheOptSteuerung().m_nAenderung |= 0x01;
        if ((flags & kBereichBleibt) == 0 && m_pZeitbereich != nullptr) m_pZeitbereich->MakeCurrent(0);
        ReleaseRooms(stunde, kRaeumeLeeren);
        UnregisterStd(std);
    }
    if (m_nOffen < m_nStunden) ++m_nOffen;
    std.m_nStunde = 0;
    if ((std.m_nFlags & CUntStd::kZweiteHaelfte) != 0) m_nZustand1 &= static_cast<std::uint8_t>(~kHalbZweite);
    if ((std.m_nFlags & CUntStd::kErsteHaelfte) != 0) m_nZustand1 &= static_cast<std::uint8_t>(~kHalbErste);
    std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kHaelften);
    // The placed entries close up in their order. They stood together
    // before, so the freed entry only moves behind the last placed one.
    const auto platziert = [](const CUntStd& e) { return e.IstPlatziert(); };
    const auto frei = std::find_if_not(eintrag + 1, ende, platziert);
    if (std::none_of(frei, ende, platziert)) {
        std::rotate(eintrag, eintrag + 1, frei);
    } else {
        std::stable_partition(m_aStd.begin(), ende, platziert);
    }
    return 1;
}

void CUnt::ReleaseRooms(int stunde, int flags)
{
    CUntStd* std = stunde > 0 ? GetStd(stunde) : nullptr;
    if (std == nullptr || IsMinutenStundenplan()) return;
    for (std::size_t i = 0; i < m_aRaumZeilen.size() && i < std->m_apRaeume.size(); ++i) {
        CRaum* raum = std->m_apRaeume[i];
        if (raum == nullptr) continue;
        CUntRaumZeile& zeile = m_aRaumZeilen[i];
        CStpElSlot* zelle = raum->m_aSlots.GetSlot(stunde);
        if (zelle == nullptr) continue;
        CStpElSlotArray& zellen = raum->m_aSlots;
        if (zelle->m_pUnt != nullptr && zelle->m_pUnt != this) {
            const bool geteilt = zellen.GibWeiterenFrei(stunde, this) &&
                                 (zelle->m_nZustand & CStpElSlot::kKollision) != 0;
            if (!geteilt || (flags & kRaeumeLeeren) != 0) std->m_apRaeume[i] = nullptr;
            ZeileZaehltAb(zeile, raum);
            if (!geteilt) continue;
            // A shared room: the lesson leaves it, the lesson holding the
            // cell keeps it with its own marks.
            zelle->m_nZustand &= ~kRaumZellBits;
            if (const CUntStd* eigene = std::as_const(*zelle->m_pUnt).GetStd(stunde)) eigene->UebernimmFlags(*zelle);
            if (raum->ZaehleWeitere(stunde) == 0) zelle->m_nZustand &= ~CStpElSlot::kKollision;
            continue;
        }
        if ((flags & kRaeumeLeeren) != 0) std->m_apRaeume[i] = nullptr;
        ZeileZaehltAb(zeile, raum);
        if (zelle->m_pUnt == nullptr) {
            zellen.GibWeiterenFrei(stunde, this);
            continue;
        }
        zelle->m_nZustand &= ~kRaumZellBits;
        if ((zelle->m_nZustand & CStpElSlot::kKollision) == 0) {
            zelle->m_pUnt = nullptr;
            continue;
        }
        // Hand-over: the first other lesson in the room takes the cell.
        raum->ZelleUebergeben(*zelle, stunde, this);
    }
}

// ---- Registration --------------------------------------------------------------

void CUnt::RegisterStd(CUntStd& std, int flags)
{
    std.m_nFlags |= CUntStd::kEingetragen;
    if (std.IstPlatziert() && ((m_nFlags & kHalbeStunde) != 0 || (m_nZustand3 & kZ3HalbeJahresStunde) != 0)) {
        std.m_nFlags |= CUntStd::kHalbePlatzierung;
    }
    if ((std.m_nFlags & CUntStd::kZweiteHaelfte) != 0) {
        m_nZustand1 = static_cast<std::uint8_t>((m_nZustand1 | kHalbZweite) & ~kHalbErste);
    } else if ((std.m_nFlags & CUntStd::kErsteHaelfte) != 0) {
        m_nZustand1 = static_cast<std::uint8_t>((m_nZustand1 | kHalbErste) & ~kHalbZweite);
    }
    FuerZellElemente(*this, [&](CStpEl& element) { std.TrackEins(element, *this, flags); });
    std.m_apRaeume.resize(m_aRaumZeilen.size(), nullptr);
    if ((flags & kOhneRaeume) == 0) FuerRaeume(std, [&](CStpEl& raum) { std.TrackEins(raum, *this, flags); });
    UpdateBelegung(std.m_nStunde, 1);
    PlanungsZaehler(*this, std.m_nStunde, 1);
}

void CUnt::UnregisterStd(CUntStd& std)
{
    std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
    FuerZellElemente(*this, [&](CStpEl& element) { std.TrackCheckEins(*this, element); });
    FuerRaeume(std, [&](CStpEl& raum) { std.TrackCheckEins(*this, raum); });
    UpdateBelegung(std.m_nStunde, -1);
    PlanungsZaehler(*this, std.m_nStunde, -1);
}

void CUnt::RegisterCells()
{
    if (IsMinutenStundenplan()) return;
    for (std::size_t i = 0; i < Wochenstunden(*this); ++i) {
        const CUntStd& std = m_aStd[i];
        if (!std.IstPlatziert()) continue;
        const auto eintragen = [&](CStpEl& element) {
            CStpEl* const eines[] = {&element};
            std.Register(eines, *this);
        };
        FuerZellElemente(*this, eintragen);
        FuerRaeume(std, eintragen);
    }
}

void CUnt::RegisterAll(int flags)
{
    if (IsMinutenStundenplan()) {
        if (IMinutenDienste* dienste = GetMinutenDienste()) dienste->Eintragen(*this);
        return;
    }
    // The elements list the lesson.
    for (CStpEl* element : GetZellElemente()) listenlauf::UnterrichtEintragen(*element, *this);
    for (const CUntRaumZeile& zeile : m_aRaumZeilen) {
        for (CRaum* raum : {zeile.m_pRaum, zeile.m_pWunschRaum}) {
            if (raum != nullptr) listenlauf::UnterrichtEintragen(*raum, *this);
        }
    }
    const std::size_t stunden = Wochenstunden(*this);
    for (std::size_t i = 0; i < stunden; ++i) {
        CUntStd& std = m_aStd[i];
        for (CRaum* raum : std.m_apRaeume) {
            if (raum != nullptr) listenlauf::UnterrichtEintragen(*raum, *this);
        }
        if (std.IstPlatziert() && (std.m_nFlags & CUntStd::kEingetragen) == 0) RegisterStd(std, flags);
    }
    ZaehleElemente();
    for (std::size_t zeile = 0; zeile < m_aRaumZeilen.size(); ++zeile) {
        CUntRaumZeile& raumZeile = m_aRaumZeilen[zeile];
        int imRaum = 0;
        for (std::size_t i = 0; i < stunden; ++i) {
            CUntStd& std = m_aStd[i];
            if (std.m_apRaeume.size() <= zeile) std.m_apRaeume.resize(m_aRaumZeilen.size(), nullptr);
            if (!std.IstPlatziert()) {
                std.m_apRaeume[zeile] = nullptr;
            } else if (CRaum::IsInAusweichKette(std.m_apRaeume[zeile], raumZeile.m_pRaum)) {
                ++imRaum;
            }
        }
        raumZeile.m_nImRaum = static_cast<std::uint8_t>(imRaum);
    }
}

void CUnt::ZaehleElemente() const
{
    const int doppel = 2 * m_nDoppelMin;
    int block = 0;
    for (const std::uint8_t laenge : m_aBloecke) block += laenge;
    const int einzeln = m_nStunden - block - doppel;
    const auto zaehle = [&](CStpEl& element) {
        CStpElPlanung& plan = element.m_Planung;
        plan.m_nDoppel = static_cast<std::int16_t>(doppel);
        plan.m_nBlock = static_cast<std::int16_t>(block);
        if (einzeln > 0) plan.m_nEinzelOffen = static_cast<std::int16_t>(plan.m_nEinzelOffen + einzeln);
    };
    for (CKla* kla : m_apKla) {
        if (kla != nullptr) zaehle(*kla);
    }
    for (CLe* le : m_apLe) {
        if (le != nullptr) zaehle(*le);
    }
}

void CUnt::UnregisterAll(int /*flags*/)
{
    if (IsMinutenStundenplan()) {
        if (IMinutenDienste* dienste = GetMinutenDienste()) dienste->Austragen(*this);
        return;
    }
    for (std::size_t i = 0; i < Wochenstunden(*this); ++i) {
        CUntStd& std = m_aStd[i];
        if (std.IstPlatziert() && (std.m_nFlags & CUntStd::kEingetragen) != 0) UnregisterStd(std);
    }
}

// ---- Keeping the cells whole -----------------------------------------------------

namespace {

// The cells of one entry: its slot with each class, teacher, student and
// room of the entry.
void ZellenDesEintrags(const CUnt& unt, const CUntStd& std, std::vector<SUntZelle>& zellen)
{
    FuerZellElemente(unt, [&](CStpEl& element) { zellen.push_back(SUntZelle{&element, std.m_nStunde}); });
    FuerRaeume(std, [&](CStpEl& raum) { zellen.push_back(SUntZelle{&raum, std.m_nStunde}); });
}

void Ordnen(std::vector<SUntZelle>& zellen)
{
    std::sort(zellen.begin(), zellen.end());
    zellen.erase(std::unique(zellen.begin(), zellen.end()), zellen.end());
}

bool Enthalten(const std::vector<SUntZelle>& zellen, const SUntZelle& zelle)
{
    return std::binary_search(zellen.begin(), zellen.end(), zelle);
}

bool HatStunde(const std::vector<SUntZelle>& zellen, int stunde)
{
    return std::any_of(zellen.begin(), zellen.end(), [stunde](const SUntZelle& z) { return z.m_nStunde == stunde; });
}

// The entry belongs in the cells: placed within the weekly periods, the
// first entry of its slot, and the lesson belongs in the cells.
bool GehoertInZellen(const CUnt& unt, std::size_t index, bool unterrichtInZellen)
{
    if (!unterrichtInZellen || index >= Wochenstunden(unt)) return false;
    const CUntStd& std = unt.m_aStd[index];
    if (!std.IstPlatziert()) return false;
    for (std::size_t i = 0; i < index; ++i) {
        if (unt.m_aStd[i].m_nStunde == std.m_nStunde) return false;
    }
    return true;
}

}  // namespace

std::vector<SUntZelle> CUnt::GetEingetrageneZellen() const
{
    std::vector<SUntZelle> zellen;
    if (IsMinutenStundenplan()) return zellen;
    for (const CUntStd& std : m_aStd) {
        if (std.IstPlatziert() && (std.m_nFlags & CUntStd::kEingetragen) != 0) ZellenDesEintrags(*this, std, zellen);
    }
    Ordnen(zellen);
    return zellen;
}

std::vector<SUntZelle> CUnt::GetSollZellen() const
{
    std::vector<SUntZelle> zellen;
    const bool inZellen = UntInZellen(*this);
    for (std::size_t i = 0; i < m_aStd.size(); ++i) {
        if (GehoertInZellen(*this, i, inZellen)) ZellenDesEintrags(*this, m_aStd[i], zellen);
    }
    Ordnen(zellen);
    return zellen;
}

void CUnt::ZellenAbgleichen(const std::vector<SUntZelle>& vorher)
{
    if (IsMinutenStundenplan()) return;
    const bool inZellen = UntInZellen(*this);
    const std::vector<SUntZelle> nachher = GetSollZellen();
    bool geaendert = false;
    // The cells the lesson lost.
    for (const SUntZelle& zelle : vorher) {
        if (Enthalten(nachher, zelle) || zelle.m_pElement == nullptr) continue;
        CUntStd frei;
        frei.m_nStunde = static_cast<std::int16_t>(zelle.m_nStunde);
        frei.TrackCheckEins(*this, *zelle.m_pElement);
        geaendert = true;
    }
    // The periods the lesson lost.
    std::vector<int> stundenVorher;
    for (const SUntZelle& zelle : vorher) {
        if (std::find(stundenVorher.begin(), stundenVorher.end(), zelle.m_nStunde) == stundenVorher.end()) {
            stundenVorher.push_back(zelle.m_nStunde);
        }
    }
    for (const int stunde : stundenVorher) {
        if (HatStunde(nachher, stunde)) continue;
        UpdateBelegung(stunde, -1);
        PlanungsZaehler(*this, stunde, -1);
    }
    // The cells and the periods it gained.
    for (std::size_t i = 0; i < m_aStd.size(); ++i) {
        CUntStd& std = m_aStd[i];
        if (!GehoertInZellen(*this, i, inZellen)) {
            std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
            continue;
        }
        if (!HatStunde(vorher, std.m_nStunde)) {
            RegisterStd(std, 0);
            geaendert = true;
            continue;
        }
        std.m_nFlags |= CUntStd::kEingetragen;
        std::vector<SUntZelle> eigene;
        ZellenDesEintrags(*this, std, eigene);
        for (const SUntZelle& zelle : eigene) {
            if (Enthalten(vorher, zelle)) continue;
            std.TrackEins(*zelle.m_pElement, *this, 0);
            geaendert = true;
        }
    }
    // The room rows count their placements in their rooms' chains again.
    const std::size_t stunden = Wochenstunden(*this);
    for (std::size_t zeile = 0; zeile < m_aRaumZeilen.size(); ++zeile) {
        CUntRaumZeile& raumZeile = m_aRaumZeilen[zeile];
        int imRaum = 0;
        for (std::size_t i = 0; i < stunden; ++i) {
            const CUntStd& std = m_aStd[i];
            if (std.IstPlatziert() && zeile < std.m_apRaeume.size() &&
                CRaum::IsInAusweichKette(std.m_apRaeume[zeile], raumZeile.m_pRaum)) {
                ++imRaum;
            }
        }
        raumZeile.m_nImRaum = static_cast<std::uint8_t>(imRaum);
    }
    if (geaendert) TheOptSteuerung().m_nAenderung |= 0x01;
}

std::vector<CUntStd> CUnt::GetPlatzierungen() const
{
    std::vector<CUntStd> stunden;
    for (std::size_t i = 0; i < Wochenstunden(*this); ++i) {
        if (m_aStd[i].IstPlatziert()) stunden.push_back(m_aStd[i]);
    }
    return stunden;
}

void CUnt::SetPlatzierungen(const std::vector<CUntStd>& stunden)
{
    if (IsMinutenStundenplan()) return;
    const CUntZellAbgleich abgleich(*this);
    EnsureStdAnzahl();
    const std::size_t anzahl = Wochenstunden(*this);
    std::vector<CUntStd> neu;
    for (const CUntStd& std : stunden) {
        if (neu.size() >= anzahl || !std.IstPlatziert() || std.m_nStunde > TheZeitraster().GetStunden()) continue;
        if (std::any_of(neu.begin(), neu.end(), [&std](const CUntStd& e) { return e.m_nStunde == std.m_nStunde; })) continue;
        neu.push_back(std);
    }
    for (std::size_t i = 0; i < anzahl; ++i) {
        CUntStd& ziel = m_aStd[i];
        const std::uint8_t eingetragen = ziel.m_nFlags & CUntStd::kEingetragen;
        if (i < neu.size()) {
            ziel = neu[i];
        } else {
            ziel.Reset();
        }
        // The comparison decides what is registered; the mark only carries
        // over until then.
        ziel.m_nFlags = static_cast<std::uint8_t>((ziel.m_nFlags & ~CUntStd::kEingetragen) | eingetragen);
        ziel.m_apRaeume.resize(m_aRaumZeilen.size(), nullptr);
    }
    RecountOffen();
}
