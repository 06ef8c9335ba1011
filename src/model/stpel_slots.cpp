// The timetable element's slots: which lessons hold a slot, whether a slot
// is free or may take a lesson, and the slot marks.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "base/zeitrasterbasis.h"
#include "base/zeitwunscharray.h"
#include "model/detail/stpelunt.h"
#include "model/detail/untsatzspalten.h"
#include "model/kla.h"
#include "model/klgruppentabelle.h"
#include "model/optimiererdienste.h"
#include "model/schule.h"
#include "model/stpel.h"

namespace {

constexpr std::uint8_t kGruppenMarke = 0x0F;  // low four bits of a class-group slot mark

// The digit 1-9 of a class-collision or class-group character; 0 for any other.
int ZifferSlots(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }

// The days of the current timetable period that fall on the weekday, when
// the period does not cover the whole school year; none otherwise.
std::optional<std::vector<int>> TeilperiodenTage(int wochentag)
{
    const std::optional<CPeriodenSpanne> spanne = AktuellePeriodenSpanne();
    if (!spanne.has_value()) return std::nullopt;
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const int von = spanne->m_Von.GetTag();
    const int bis = spanne->m_Bis.GetTag();
    if (von <= schuljahr.m_Beginn.GetTag() && bis >= schuljahr.m_Ende.GetTag()) return std::nullopt;
    std::vector<int> tage;
    for (int tag = von; tag <= bis; ++tag) {
        if (CDatum::FromTag(tag).GetWochentag() == wochentag) tage.push_back(tag);
    }
    return tage;
}

// The lesson's range holds one of the days.
bool EnthaeltEinenTag(const CZeitbereich* bereich, const std::vector<int>& tage)
{
    if (bereich == nullptr) return true;
    return std::any_of(tage.begin(), tage.end(), [bereich](int tag) { return bereich->ContainsDay(tag); });
}

// The lesson's entry at the slot among its weekly periods (the slot lies in
// the grid); null when none.
const CUntStd* EintragAnStunde(const CUnt& unt, int stunde)
{
    const std::size_t ende = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
    for (std::size_t i = 0; i < ende; ++i) {
        if (unt.m_aStd[i].m_nStunde == stunde) return &unt.m_aStd[i];
    }
    return nullptr;
}

}  // namespace

void CStpEl::GetUntAnStunde(CUntAnStunde& result, int stunde) const
{
    result.Clear();
    const CStpElSlot* slot = m_aSlots.GetSlot(stunde);
    if (slot == nullptr || stunde < 1 || stunde > AktivesZeitraster().GetStunden()) return;
    const int wochentag = AktivesZeitraster().GetStundeTag(stunde);
    const std::optional<std::vector<int>> teilTage = TeilperiodenTage(wochentag);
    const bool minuten = IsMinutenStundenplan();
    for (CUnt* unt : m_apUnterrichte) {
        if (unt == nullptr || unt->IsGeloescht() || stpelunt::IstIgnoriert(*unt)) continue;
        const CZeitbereich* bereich = unt->m_pZeitbereich;
        if (bereich != nullptr && (bereich->m_wFlags & CZeitbereich::kAktGemeinsam) == 0) continue;
        if (teilTage.has_value() && (bereich == nullptr || (bereich->m_wFlags & CZeitbereich::kSelbst) == 0) &&
            !EnthaeltEinenTag(bereich, *teilTage)) {
            continue;
        }
        // The slot entry holds minutes, the placements five-minute steps.
        const CUntStd* std = minuten ? unt->FindStdOverlap(wochentag, untsatz::MinutenZuSchritten(slot->GetBeginn()),
                                                           slot->m_nLaenge / untsatz::kMinutenProSchritt)
                                     : EintragAnStunde(*unt, stunde);
        if (std == nullptr || !unt->IsBeteiligt(this, std, 0)) continue;
        if (unt == slot->m_pUnt) {
            result.m_apUnt.insert(result.m_apUnt.begin(), unt);
            result.m_apStd.insert(result.m_apStd.begin(), std);
        } else {
            result.m_apUnt.push_back(unt);
            result.m_apStd.push_back(std);
        }
    }
}

int CStpEl::GetStundenArt(int stunde) const
{
    if (m_aSlots.GetUnt(stunde) == nullptr) return 0;
    CUntAnStunde anStunde;
    GetUntAnStunde(anStunde, stunde);
    int art = 0;
    for (int i = 0; i < anStunde.GetAnzahl(); ++i) {
        const CUnt& unt = *anStunde.m_apUnt[static_cast<std::size_t>(i)];
        const std::uint8_t flags = anStunde.m_apStd[static_cast<std::size_t>(i)]->m_nFlags;
        if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0 && (flags & CUntStd::kZweiteHaelfte) != 0) {
            art |= 2;
        } else if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0 && (flags & CUntStd::kErsteHaelfte) != 0) {
            art |= 4;
        } else {
            art |= 1;
        }
    }
    return art;
}

bool CStpEl::IsStundeFrei(int stunde) const
{
    if (m_aSlots.GetUnt(stunde) != nullptr) return false;
    if (m_cArt == 'K' || m_cArt == 'T') {
        const auto* kla = static_cast<const CKla*>(this);
        const int ziffer = ZifferSlots(kla->m_cKlGruppe);
        const CKlGruppenTabelle* tabelle = kla->m_pGruppenTabelle;
        if (ziffer != 0 && tabelle != nullptr && stunde >= 0 &&
            static_cast<std::size_t>(stunde) < tabelle->m_aStunden.size()) {
            const int marke = tabelle->m_aStunden[static_cast<std::size_t>(stunde)] & kGruppenMarke;
            if (marke != 0 && marke != ziffer) return false;
        }
    }
    if (const CKla* klasse = stpelunt::KlasseVon(*this)) {
        const CUnt* unt = klasse->m_aSlots.GetUnt(stunde);
        if (unt != nullptr && unt->m_pSchueler == nullptr) return false;
    }
    return true;
}

const CStpElSlot* CStpEl::GetBelegung(int stunde) const
{
    const CStpElSlot* slot = m_aSlots.GetSlot(stunde);
    if (slot == nullptr || slot->m_pUnt != nullptr) return slot;
    if (const CKla* klasse = stpelunt::KlasseVon(*this)) {
        const CStpElSlot* klassenSlot = klasse->m_aSlots.GetSlot(stunde);
        // The class's lesson without a student list holds all its students.
        if (klassenSlot != nullptr && klassenSlot->m_pUnt != nullptr && klassenSlot->m_pUnt->m_pSchueler == nullptr) {
            return klassenSlot;
        }
    }
    return slot;
}

void CStpEl::SetMarkBereich(bool an, int von, int bis)
{
    for (int stunde = std::max(von, 0); stunde <= bis; ++stunde) {
        CStpElSlot* slot = m_aSlots.GetSlot(stunde);
        if (slot == nullptr) break;
        if (an) {
            slot->m_nZustand |= CStpElSlot::kMarkiert;
        } else {
            slot->m_nZustand &= ~CStpElSlot::kMarkiert;
        }
    }
}

int CStpEl::FindMinutStunde(const CUnt* unt, int tag, int beginn) const
{
    const CZeitrasterBasis& raster = AktivesZeitraster();
    int gefunden = 0;
    for (int stunde = 1; stunde <= raster.GetStunden(); ++stunde) {
        const CStpElSlot* slot = m_aSlots.GetSlot(stunde);
        if (slot == nullptr) break;
        if (raster.GetStundeTag(stunde) != tag || slot->GetBeginn() != beginn) continue;
        if (unt != nullptr && slot->m_pUnt == unt) return stunde;
        if (gefunden == 0) gefunden = stunde;
    }
    return gefunden;
}

const CUntStd* CStpEl::GetStdZustand(const CUnt* unt, CUntAnStunde& result, CStpElSlot& zustand, int stunde,
                                     int flags) const
{
    GetUntAnStunde(result, stunde);
    const int anzahl = result.GetAnzahl();
    if (anzahl < 2) zustand.m_nZustand &= ~CStpElSlot::kKollision;
    if (anzahl == 0) return nullptr;
    int gewaehlt = -1;
    int andere = 0;
    for (int i = 0; i < anzahl; ++i) {
        const CUnt* kandidat = result.m_apUnt[static_cast<std::size_t>(i)];
        if ((flags & 1) != 0 && kandidat == unt) continue;
        ++andere;
        if (gewaehlt < 0 || ((flags & 2) != 0 && kandidat == unt)) gewaehlt = i;
    }
    if (andere >= 2) {
        zustand.m_nZustand |= CStpElSlot::kKollision;
    } else {
        zustand.m_nZustand &= ~(CStpElSlot::kKollision | CStpElSlot::kFixiert | CStpElSlot::kMarkiert);
    }
    if (gewaehlt < 0) {
        zustand.m_pUnt = nullptr;
        return nullptr;
    }
    zustand.m_pUnt = result.m_apUnt[static_cast<std::size_t>(gewaehlt)];
    const CUntStd* std = result.m_apStd[static_cast<std::size_t>(gewaehlt)];
    if ((std->m_nFlags & CUntStd::kFixiert) != 0) zustand.m_nZustand |= CStpElSlot::kFixiert;
    if ((std->m_nFlags & CUntStd::kHalbePlatzierung) != 0) zustand.m_nZustand |= CStpElSlot::kMarkiert;
    return std;
}

namespace {

// The lesson is still placed at the slot with the element taking part.
const CUntStd* WeitererPlatziert(const CStpEl& element, const CUnt& unt, int stunde)
{
    const CUntStd* std = EintragAnStunde(unt, stunde);
    return std != nullptr && unt.IsBeteiligt(&element, std, 0) ? std : nullptr;
}

}  // namespace

const CUntStd* CStpEl::ZelleUebergeben(CStpElSlot& zelle, int stunde, const CUnt* unt)
{
    if (IsMinutenStundenplan()) {
        CUntAnStunde anStunde;
        return GetStdZustand(unt, anStunde, zelle, stunde, 1);
    }
    m_aSlots.GibWeiterenFrei(stunde, unt);
    zelle.m_pUnt = nullptr;
    constexpr std::uint32_t kUebernahmeBits = CStpElSlot::kKollision | CStpElSlot::kFixiert | CStpElSlot::kMarkiert;
    while (CUnt* naechster = m_aSlots.NimmErstenWeiteren(stunde)) {
        const CUntStd* std = WeitererPlatziert(*this, *naechster, stunde);
        if (std == nullptr) continue;
        zelle.m_pUnt = naechster;
        if (ZaehleWeitere(stunde) > 0) {
            zelle.m_nZustand |= CStpElSlot::kKollision;
        } else {
            zelle.m_nZustand &= ~kUebernahmeBits;
        }
        if ((std->m_nFlags & CUntStd::kFixiert) != 0) zelle.m_nZustand |= CStpElSlot::kFixiert;
        if ((std->m_nFlags & CUntStd::kHalbePlatzierung) != 0) zelle.m_nZustand |= CStpElSlot::kMarkiert;
        return std;
    }
    zelle.m_nZustand &= ~kUebernahmeBits;
    return nullptr;
}

bool CStpEl::IstWeitererPlatziert(const CUnt& unt, int stunde) const { return WeitererPlatziert(*this, unt, stunde) != nullptr; }

int CStpEl::ZaehleWeitere(int stunde)
{
    int anzahl = 0;
    bool veraltet = false;
    m_aSlots.FuerWeitere(stunde, [&](const CUnt* unt) {
        if (WeitererPlatziert(*this, *unt, stunde) != nullptr) {
            ++anzahl;
        } else {
            veraltet = true;
        }
    });
    if (veraltet) {
        m_aSlots.GibWeitereFreiWenn(stunde, [&](const CUnt* unt) { return WeitererPlatziert(*this, *unt, stunde) == nullptr; });
    }
    return anzahl;
}

bool CStpEl::KannStundeBelegen(int stunde, const CUnt* unt) const
{
    const CUnt* belegt = m_aSlots.GetUnt(stunde);
    if (unt == nullptr || belegt == nullptr || belegt == unt) return true;
    if (m_cArt != 'K') return false;
    const int ziffer = ZifferSlots(unt->m_cKollision);
    if (ziffer != 0 && ziffer == ZifferSlots(belegt->m_cKollision)) return true;
    if (unt->m_pSchueler == nullptr || belegt->m_pSchueler == nullptr) return false;
    // Two courses whose student lists share no student may be held at once.
    const std::vector<CStudent*>& studenten = unt->m_pSchueler->m_apStudenten;
    return std::none_of(studenten.begin(), studenten.end(), [belegt](const CStudent* student) {
        const auto& andere = belegt->m_pSchueler->m_apStudenten;
        return std::find(andere.begin(), andere.end(), student) != andere.end();
    });
}

namespace {

// The element MerkeMarkierung remembered: its short name and its combined
// time requests, one value per slot of the grid.
struct Markierung {
    std::string m_strName;
    std::vector<std::uint8_t> m_aWerte;
};

Markierung& GemerkteMarkierung() { return TheSchule().Teil<Markierung>(); }

// The element's time requests with a class's or teacher's per-day rules
// merged in, one value per slot 0 .. P of the grid in force.
std::vector<std::uint8_t> KombinierteZeitwuensche(const CStpEl& element)
{
    CZeitwunschArray werte;
    werte.Merge(element.m_Zeitwunsch, 2);
    const CTagesWerte* regeln = element.GetTagesWerte();
    if ((element.m_cArt == 'K' || element.m_cArt == 'L') && regeln != nullptr) werte.MergeDayRules(*regeln, 2);
    const int stunden = AktivesZeitraster().GetStunden();
    std::vector<std::uint8_t> ergebnis(static_cast<std::size_t>(stunden) + 1, 0);
    for (int stunde = 1; stunde <= stunden; ++stunde) ergebnis[static_cast<std::size_t>(stunde)] = werte.Get(stunde);
    return ergebnis;
}

}  // namespace

void CStpEl::MerkeMarkierung(int flags)
{
    constexpr std::uint8_t kGesperrt = 1;
    Markierung& gemerkt = GemerkteMarkierung();
    if ((flags & 1) != 0) gemerkt = Markierung{m_strName, KombinierteZeitwuensche(*this)};
    if ((flags & 2) == 0 || gemerkt.m_strName != m_strName) return;
    const std::vector<std::uint8_t> jetzt = KombinierteZeitwuensche(*this);
    const std::size_t stunden = std::min(jetzt.size(), gemerkt.m_aWerte.size());
    for (std::size_t stunde = 1; stunde < stunden; ++stunde) {
        if (gemerkt.m_aWerte[stunde] != kGesperrt || jetzt[stunde] == kGesperrt) continue;
        if (CStpElSlot* slot = m_aSlots.GetSlot(static_cast<int>(stunde))) slot->m_nZustand &= ~CStpElSlot::kMarkiert;
    }
    if (m_cArt == 'K' || m_cArt == 'L') {
        if (CTagesWerte* regeln = GetTagesWerteZumAendern()) regeln->m_nOptionen &= static_cast<std::uint8_t>(~CTagesWerte::kFreiNichtSetzen);
        if (IOptimiererDienste* optimierer = GetOptimiererDienste()) optimierer->ElementNeuBerechnen(*this);
    }
}

namespace {

// The lessons that hold the element's slot: all of them after a collision,
// else the one in the record.
std::vector<const CUnt*> UnterrichteAn(const CStpEl& element, int stunde)
{
    const CStpElSlot* slot = element.m_aSlots.GetSlot(stunde);
    if (slot == nullptr) return {};
    if ((slot->m_nZustand & CStpElSlot::kKollision) == 0) {
        if (slot->m_pUnt == nullptr) return {};
        return {slot->m_pUnt};
    }
    CUntAnStunde anStunde;
    element.GetUntAnStunde(anStunde, stunde);
    return {anStunde.m_apUnt.begin(), anStunde.m_apUnt.end()};
}

}  // namespace

bool StpElGemeinsamerUnt(const CStpEl* a, const CStpEl* b, int stunde)
{
    if (a == nullptr || b == nullptr) return false;
    const CUnt* unt = a->m_aSlots.GetUnt(stunde);
    if (unt != nullptr && unt == b->m_aSlots.GetUnt(stunde)) return true;
    const std::vector<const CUnt*> ausA = UnterrichteAn(*a, stunde);
    const std::vector<const CUnt*> ausB = UnterrichteAn(*b, stunde);
    return std::any_of(ausA.begin(), ausA.end(),
                       [&ausB](const CUnt* u) { return std::find(ausB.begin(), ausB.end(), u) != ausB.end(); });
}
