#include "model/raumzuordnung.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "base/programm.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/ausweichiter.h"
#include "model/listenlauf.h"
#include "model/minutendienste.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/raumzuordnungsdialog.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/zeitraster.h"

namespace {

// Cleared when a lesson enters a room slot: fixed, and three marks of the
// optimiser.
constexpr std::uint32_t kEintragBits = CStpElSlot::kFixiert | (1U << 22) | (1U << 25) | (1U << 26);
// Scores of the room choice (the lowest wins): a taken room, a room whose
// capacity is too small for the row's students, a room without a capacity
// test, and the bonuses of the planned and the wanted room.
constexpr int kBesetzt = 40000;
constexpr int kZuKlein = 20000;
constexpr int kOhneKapazitaet = 10;
constexpr int kGeplantBonus = -2;
constexpr int kGewuenschtBonus = -5;

// The room weight above which a room is compulsory for its lessons.
constexpr int kZwangAb = 3;

int KettenLaenge(const CUnt& unt) { return (unt.m_nFlags & CUnt::kKeinAusweichraum) != 0 ? 1 : CRaum::kMaxKette; }

// The slot record no longer names a lesson.
void LeereSlot(CStpElSlot& slot)
{
    slot.m_pUnt = nullptr;
    slot.m_nZustand &= ~(CStpElSlot::kFixiert | CStpElSlot::kMarkiert);
}

// One placement holds only the second half of the slot, the other only the
// first half: the two may share the slot.
bool TeilenHaelften(const CUntStd& a, const CUntStd& b)
{
    const auto haelfte = [](const CUntStd& std, std::uint8_t bit) { return (std.m_nFlags & bit) != 0; };
    return (haelfte(a, CUntStd::kZweiteHaelfte) && haelfte(b, CUntStd::kErsteHaelfte)) ||
           (haelfte(a, CUntStd::kErsteHaelfte) && haelfte(b, CUntStd::kZweiteHaelfte));
}

// Both lessons run in parts of the current range only, and their school
// days together fit into it.
bool TeilbereicheImAktuellen(const CUnt& a, const CUnt& b)
{
    const CZeitbereich* aktuell = AktuellesSchuljahr().m_pAktuellerBereich;
    if (aktuell == nullptr || a.m_pZeitbereich == nullptr || b.m_pZeitbereich == nullptr) return false;
    const int tage = aktuell->m_nSchultage;
    const int tageA = a.m_pZeitbereich->m_nSchultage;
    const int tageB = b.m_pZeitbereich->m_nSchultage;
    return tageA < tage && tageB < tage && tageA + tageB <= tage;
}

// Sets the slot's collision bit exactly when two or more lessons of the
// room stand at the slot.
void KollisionNeu(CRaum& raum, CStpElSlot& slot, int stunde)
{
    CUntAnStunde lessons;
    raum.GetUntAnStunde(lessons, stunde);
    if (lessons.GetAnzahl() >= 2) {
        slot.m_nZustand |= CStpElSlot::kKollision;
    } else {
        slot.m_nZustand &= ~CStpElSlot::kKollision;
    }
}

// True when the lesson cannot have the room at the slot.
bool IstBesetzt(const CUnt& unt, CRaum& raum, CStpElSlot& slot, int stunde)
{
    const CUnt* anderer = slot.m_pUnt;
    if (anderer == nullptr || anderer == &unt) return (slot.m_nZustand & CStpElSlot::kMarkiert) != 0;
    if (TeilbereicheImAktuellen(unt, *anderer)) {
        KollisionNeu(raum, slot, stunde);
        if (!unt.m_pZeitbereich->Overlaps(anderer->m_pZeitbereich)) return false;
    }
    if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0) {
        const CUntStd* eigene = unt.GetStd(stunde);
        const CUntStd* fremde = std::as_const(*anderer).GetStd(stunde);
        if (eigene != nullptr && fremde != nullptr && TeilenHaelften(*eigene, *fremde)) return false;
    }
    return true;
}

IRaumZuordnungsDialog*& RaumZuordnungsDialogRegister()
{
    return TheDienste().Platz<IRaumZuordnungsDialog>();
}

void EnsureRaumEintraege(CUntStd& std, std::size_t zeilen)
{
    if (std.m_apRaeume.size() < zeilen) std.m_apRaeume.resize(zeilen, nullptr);
}

}  // namespace

CRaumVergabe& TheRaumVergabe() { return TheSchule().Teil<CRaumVergabe>(); }

CRaum* CUnt::BestRaumInKette(const CUntRaumZeile& zeile, int stunde) const
{
    const bool kapazitaet = TheRaumVergabe().m_bKapazitaet;
    CRaum* bester = nullptr;
    bool besterBesetzt = false;
    int besterWert = std::numeric_limits<int>::max();
    CAusweichIter kette(zeile.m_pRaum, KettenLaenge(*this));
    while (CRaum* raum = kette.Next(0)) {
        CStpElSlot* slot = raum->m_aSlots.GetSlot(stunde);
        if (slot == nullptr) continue;
        int wert = 0;
        if (raum == zeile.m_pRaum) wert += kGeplantBonus;
        if (raum == zeile.m_pWunschRaum) wert += kGewuenschtBonus;
        const bool besetzt = IstBesetzt(*this, *raum, *slot, stunde);
        if (besetzt) wert += kBesetzt;
        if (raum->m_nKapazitaet > 0 && zeile.m_nSchueler > 0 && kapazitaet) {
            wert += raum->m_nKapazitaet < zeile.m_nSchueler ? kZuKlein : raum->m_nKapazitaet - zeile.m_nSchueler;
        } else {
            wert += kOhneKapazitaet;
        }
        if (wert < besterWert) {
            besterWert = wert;
            besterBesetzt = besetzt;
            bester = raum;
        }
    }
    // A taken room is never given: when the whole chain is taken the row
    // stays without a room (and the room compulsion may free one).
    return besterBesetzt ? nullptr : bester;
}

CRaum* CUnt::RaumZwangSuche(CUnt*& gemerkt, int zeile, int stunde)
{
    if (!TheRaumVergabe().m_bRaumZwang || zeile < 0 || static_cast<std::size_t>(zeile) >= m_aRaumZeilen.size()) {
        return nullptr;
    }
    CRaum* geplant = m_aRaumZeilen[static_cast<std::size_t>(zeile)].m_pRaum;
    if (geplant == nullptr || geplant->m_nGewicht <= kZwangAb) return nullptr;
    CAusweichIter kette(geplant, KettenLaenge(*this));
    while (CRaum* raum = kette.Next(0)) {
        const CStpElSlot* slot = raum->m_aSlots.GetSlot(stunde);
        constexpr std::uint32_t kGesperrt = CStpElSlot::kKollision | CStpElSlot::kFixiert | CStpElSlot::kMarkiert;
        if (slot == nullptr || (slot->m_nZustand & kGesperrt) != 0) continue;
        if (gemerkt != nullptr && slot->m_pUnt != gemerkt) continue;
        gemerkt = slot->m_pUnt;
        // While the room window is open the slot is freed through it.
        IRaumZuordnungsDialog* dialog = GetRaumZuordnungsDialog();
        if (dialog == nullptr || !dialog->GibStundeFrei(*raum, stunde)) raum->GibStundeFrei(stunde);
        return raum;
    }
    return nullptr;
}

int CUntStd::SetRaeume(CUnt& unt, int flags)
{
    if (unt.m_nRaumStunden == 0 || unt.m_aRaumZeilen.empty()) return 0;
    const int stunde = m_nStunde;
    EnsureRaumEintraege(*this, unt.m_aRaumZeilen.size());
    CUnt* gemerkt = nullptr;
    for (std::size_t i = 0; i < unt.m_aRaumZeilen.size(); ++i) {
        CUntRaumZeile& zeile = unt.m_aRaumZeilen[i];
        if ((flags & kRaeumeFreigeben) != 0 && m_apRaeume[i] != nullptr) {
            CStpElSlot* slot = m_apRaeume[i]->m_aSlots.GetSlot(stunde);
            if (slot != nullptr && slot->m_pUnt == &unt) {
                LeereSlot(*slot);
                if (zeile.m_nImRaum > 0) --zeile.m_nImRaum;
                m_apRaeume[i] = nullptr;
            }
        }
        if (zeile.m_nImRaum >= unt.m_nRaumStunden) continue;
        CRaum* raum = m_apRaeume[i];
        if ((flags & kRaeumeErneut) != 0) {
            if (raum == nullptr) continue;
        } else {
            if (raum != nullptr) continue;
            if ((flags & kRaeumeGeplant) != 0) {
                raum = zeile.m_pRaum;
            } else {
                raum = unt.BestRaumInKette(zeile, stunde);
                if (raum == nullptr) raum = unt.RaumZwangSuche(gemerkt, static_cast<int>(i), stunde);
            }
        }
        if (raum == nullptr) continue;
        CStpElSlot* slot = raum->m_aSlots.GetSlot(stunde);
        if (slot == nullptr) continue;
        m_apRaeume[i] = raum;
        ++zeile.m_nImRaum;
        const bool besetzt = slot->m_pUnt != nullptr && slot->m_pUnt != &unt;
        if ((flags & kRaeumeGeplant) != 0 && besetzt) {
            slot->m_nZustand |= CStpElSlot::kKollision;
            raum->m_aSlots.NimmWeiteren(stunde, &unt);
        } else {
            slot->m_nZustand &= ~CStpElSlot::kKollision;
            if (besetzt) slot->m_nZustand |= CStpElSlot::kKollision;
            raum->m_aSlots.Uebernimm(stunde, &unt);
        }
        UebernimmFlags(*slot);
        ++raum->m_nVerplant;
        listenlauf::UnterrichtEintragen(*raum, unt);
    }
    return static_cast<int>(unt.m_aRaumZeilen.size());
}

void CUnt::SetzeAlleRaeume()
{
    // Nothing is placed while every weekly period is still open.
    if (m_nStunden == m_nOffen) return;
    const std::size_t anzahl = std::min<std::size_t>(m_nStunden, m_aStd.size());
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (m_aStd[i].IstPlatziert()) m_aStd[i].SetRaeume(*this, 0);
    }
}

int CUnt::GibRaumFrei(CRaum* raum, int stunde)
{
    CUntStd* std = stunde > 0 ? GetStd(stunde) : nullptr;
    if (std == nullptr || raum == nullptr) return 0;
    const auto gefunden = std::find(std->m_apRaeume.begin(), std->m_apRaeume.end(), raum);
    if (gefunden == std->m_apRaeume.end()) return 0;
    const auto index = static_cast<std::size_t>(gefunden - std->m_apRaeume.begin());
    CStpElSlot* slot = raum->m_aSlots.GetSlot(stunde);
    if (slot != nullptr && slot->m_pUnt == this) LeereSlot(*slot);
    raum->m_aSlots.GibWeiterenFrei(stunde, this);
    *gefunden = nullptr;
    if (index >= m_aRaumZeilen.size()) return 0;
    CUntRaumZeile& zeile = m_aRaumZeilen[index];
    if (CRaum::IsInAusweichKette(raum, zeile.m_pRaum) && zeile.m_nImRaum > 0) --zeile.m_nImRaum;
    return zeile.m_nImRaum;
}

void CUnt::GibRaeumeFrei(CRaum* raum, int erste, int anzahl)
{
    for (int stunde = erste; stunde < erste + anzahl; ++stunde) GibRaumFrei(raum, stunde);
}

int CUnt::SetzeRaum(CRaum* raum, CUntStd& std, int zeile)
{
    if (raum == nullptr || zeile < 0 || static_cast<std::size_t>(zeile) >= m_aRaumZeilen.size()) return zeile;
    if (m_pZeitbereich != nullptr) m_pZeitbereich->MakeCurrent(0);
    listenlauf::UnterrichtEintragen(*raum, *this);
    CUntRaumZeile& reihe = m_aRaumZeilen[static_cast<std::size_t>(zeile)];
    if (IsMinutenStundenplan()) {
        // The minute planner decides whether the placement takes the room.
        const IMinutenDienste* dienste = GetMinutenDienste();
        if (dienste == nullptr || !dienste->RaumPruefen(*this, *raum, std)) return zeile;
    } else if (CStpElSlot* slot = raum->m_aSlots.GetSlot(std.m_nStunde)) {
        bool nimmt = true;
        if (slot->m_pUnt != nullptr && slot->m_pUnt != this) {
            const CUntStd* fremde = std::as_const(*slot->m_pUnt).GetStd(std.m_nStunde);
            nimmt = fremde != nullptr && TeilenHaelften(*fremde, std);
            if (nimmt) slot->m_nZustand |= CStpElSlot::kKollision;
        }
        if (nimmt) {
            raum->m_aSlots.Uebernimm(std.m_nStunde, this);
            slot->m_nZustand &= ~kEintragBits;
            std.UebernimmFlags(*slot);
        }
    }
    if (CRaum::IsInAusweichKette(raum, reihe.m_pRaum) && reihe.m_nImRaum < m_nRaumStunden) ++reihe.m_nImRaum;
    EnsureRaumEintraege(std, m_aRaumZeilen.size());
    std.m_apRaeume[static_cast<std::size_t>(zeile)] = raum;
    return zeile;
}

void CUnt::LoescheRaumZeile(int zeile, int ziel)
{
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= m_aRaumZeilen.size()) return;
    m_aRaumZeilen.erase(m_aRaumZeilen.begin() + zeile);
    for (CUntStd& std : m_aStd) {
        if (static_cast<std::size_t>(zeile) < std.m_apRaeume.size()) std.m_apRaeume.erase(std.m_apRaeume.begin() + zeile);
    }
    // Coupling lines count rows from 1.
    const int nummer = zeile + 1;
    const int neu = ziel < 0 ? 0 : ziel + 1;
    for (CKoppZeile& kopp : m_aKoppZeilen) {
        int index = kopp.m_nRaumIndex;
        if (index == nummer) index = neu;
        if (index > nummer) --index;
        kopp.m_nRaumIndex = static_cast<std::uint8_t>(index);
    }
}

int CUnt::BereinigeRaumZeilen()
{
    auto& zeilen = m_aRaumZeilen;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].m_pRaum == nullptr) zeilen[i].m_pRaum = zeilen[i].m_pWunschRaum;
        if (zeilen[i].m_pRaum == nullptr) {
            LoescheRaumZeile(static_cast<int>(i), -1);
            return 0;
        }
    }
    for (std::size_t spaeter = 1; spaeter < zeilen.size(); ++spaeter) {
        for (std::size_t frueher = 0; frueher < spaeter; ++frueher) {
            if (zeilen[spaeter].m_pWunschRaum != nullptr && zeilen[spaeter].m_pWunschRaum == zeilen[frueher].m_pWunschRaum) {
                zeilen[spaeter].m_pWunschRaum = nullptr;
            }
            if (zeilen[spaeter].m_pRaum == zeilen[frueher].m_pRaum) {
                LoescheRaumZeile(static_cast<int>(spaeter), static_cast<int>(frueher));
                return 0;
            }
        }
    }
    return 1;
}

void CUnt::BereinigeRaumZeilenAlle()
{
    while (BereinigeRaumZeilen() == 0) {
    }
}

void CRaum::GibStundeFrei(int stunde)
{
    CStpElSlot* slot = m_aSlots.GetSlot(stunde);
    if (slot == nullptr) return;
    if (slot->m_pUnt != nullptr) slot->m_pUnt->GibRaumFrei(this, stunde);
    LeereSlot(*slot);
}

IRaumZuordnungsDialog* SetRaumZuordnungsDialog(IRaumZuordnungsDialog* dialog)
{
    return std::exchange(RaumZuordnungsDialogRegister(), dialog);
}

IRaumZuordnungsDialog* GetRaumZuordnungsDialog() { return RaumZuordnungsDialogRegister(); }

void CRaum::ZuordnungsDialog(CVertretung* vertretung, const CUnt* unt, CRaum* planRaum, CRaum* wunschRaum, int tag,
                             int periode, int flags)
{
    IRaumZuordnungsDialog* dialog = GetRaumZuordnungsDialog();
    if (dialog == nullptr || ((flags & kNurOffen) != 0 && !dialog->IstOffen())) return;
    std::unique_ptr<CUnt> arbeit = unt != nullptr ? unt->CloneBasis() : std::make_unique<CUnt>();
    CUntRaumZeile zeile;
    zeile.m_pRaum = planRaum;
    zeile.m_pWunschRaum = wunschRaum;
    arbeit->m_aRaumZeilen.assign(1, zeile);
    CUntStd std;
    std.m_apRaeume.assign(1, nullptr);
    std.m_nStunde = static_cast<std::int16_t>(std::max(0, TheZeitraster().GetStundenNr(tag, periode)));
    arbeit->m_aStd.assign(1, std);
    arbeit->m_nStunden = 1;
    dialog->Oeffnen(std::move(arbeit), vertretung);
}
