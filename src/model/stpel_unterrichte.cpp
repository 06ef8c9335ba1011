// The lessons of a timetable element: the lesson walk over the per-period
// tables and the element's own list, and the collectors built on it.

#include <algorithm>
#include <utility>

#include "base/datum.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/detail/stpelunt.h"
#include "model/kla.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/stundeneintrag.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/stpel.h"
#include "model/untperioden.h"
#include "model/zeitraster.h"

namespace {

// Classes, teachers and students count only lessons that contain them;
// rooms take every lesson of their list.
bool ZaehltFuer(const CStpEl& element, const CUnt& unt)
{
    return element.m_cArt == 'R' || unt.HasElement(&element, 0);
}

// The element's lesson filter: deleted lessons and lessons outside the range
// are refused; subjects, classes, teachers and students need the lesson to
// contain them. (Dates, week types and the removal mark join the filter
// with the lessons.)
bool PasstUnt(const CStpEl& element, const CUnt* unt, const CZeitbereich* bereich)
{
    if (unt == nullptr || unt->IsGeloescht()) return false;
    if (bereich != nullptr && unt->m_pZeitbereich != nullptr && !unt->m_pZeitbereich->Overlaps(bereich)) return false;
    return element.m_cArt == 'R' || unt->HasElement(&element, 0);
}

void AddEinmal(std::vector<CUnt*>& result, CUnt* unt)
{
    if (std::find(result.begin(), result.end(), unt) == result.end()) result.push_back(unt);
}

}  // namespace

CUnt* CStpEl::AlleUnterrichte(int option, int* periode)
{
    if (option == kUntStart) {
        m_UntWalk = CUntWalk();
        return nullptr;
    }
    if ((option & ~(kUntNurPeriode | kUntOhneIgnorierte)) != kUntNaechster) {
        ShowMeldungText("AlleUnterrichte falsche Option");
        return nullptr;
    }
    const bool nurPeriode = (option & kUntNurPeriode) != 0;
    const bool ohneIgnorierte = (option & kUntOhneIgnorierte) != 0;
    const int gewuenscht = periode != nullptr ? *periode : 0;
    const bool mehrerePerioden = GetPeriodenZahl() > 1;
    const auto nimmt = [&](const CUnt& unt) { return ZaehltFuer(*this, unt) && !(ohneIgnorierte && stpelunt::IstIgnoriert(unt)); };

    if (mehrerePerioden) {
        for (; m_UntWalk.m_nTabelle < m_apUntPerioden.size(); ++m_UntWalk.m_nTabelle, m_UntWalk.m_nPeriode = 0) {
            const CUntPerioden* tabelle = m_apUntPerioden[m_UntWalk.m_nTabelle];
            if (tabelle == nullptr) continue;
            while (m_UntWalk.m_nPeriode < tabelle->m_apKopien.size()) {
                const std::size_t p = m_UntWalk.m_nPeriode++;
                if (nurPeriode && static_cast<int>(p) != gewuenscht) continue;
                CUnt* kopie = tabelle->m_apKopien[p];
                if (kopie == nullptr || kopie->IsGeloescht()) continue;
                kopie->m_nPeriode = static_cast<std::uint8_t>(p);
                if (!nimmt(*kopie)) continue;
                if (periode != nullptr) *periode = static_cast<int>(p);
                return kopie;
            }
        }
    }
    while (m_UntWalk.m_nListe < m_apUnterrichte.size()) {
        CUnt* unt = m_apUnterrichte[m_UntWalk.m_nListe++];
        if (unt == nullptr || unt->IsGeloescht() || !nimmt(*unt)) continue;
        // With several periods the lessons with a table came with it.
        if (mehrerePerioden && unt->m_pPerioden != nullptr) continue;
        if (periode != nullptr) *periode = unt->m_nPeriode;
        return unt;
    }
    return nullptr;
}

void CStpEl::GetUnterrichte(std::vector<CUnt*>& result, const CZeitbereich* bereich, int flags)
{
    result.clear();
    if ((flags & 1) != 0 && GetPeriodenZahl() > 1) {
        int periode = 0;
        AlleUnterrichte(kUntStart, &periode);
        while (CUnt* unt = AlleUnterrichte(kUntNaechster, &periode)) {
            if ((flags & 0x10) != 0 && unt->m_pSchueler != nullptr) continue;
            if (PasstUnt(*this, unt, bereich)) result.push_back(unt);
        }
        return;
    }
    for (CUnt* unt : m_apUnterrichte) {
        if (!PasstUnt(*this, unt, bereich)) continue;
        if ((flags & 4) != 0) {
            AddEinmal(result, unt);
        } else if ((flags & 0x20) != 0) {
            result.push_back(unt);
        } else {
            AddUntInZeitbereich(result, bereich, unt);
        }
    }
}

void CStpEl::GetUnterrichteDerPeriode(std::vector<CUnt*>& result, int periode, int flags)
{
    result.clear();
    const bool enthalten = m_cArt == 'K' || m_cArt == 'L';
    const auto nimmt = [&](const CUnt& unt) {
        if ((flags & 2) != 0 && stpelunt::IstIgnoriert(unt)) return false;
        return !enthalten || unt.HasElement(this, 0);
    };
    if (GetPeriodenZahl() > 1) {
        int p = periode;
        AlleUnterrichte(kUntStart, &p);
        while (CUnt* unt = AlleUnterrichte(kUntNaechster | kUntNurPeriode, &p)) {
            if (nimmt(*unt)) result.push_back(unt);
            p = periode;
        }
        return;
    }
    for (CUnt* unt : m_apUnterrichte) {
        if (unt != nullptr && !unt->IsGeloescht() && nimmt(*unt)) result.push_back(unt);
    }
}

void CStpEl::GetUnterrichteMitKlasse(std::vector<CUnt*>& result, const CZeitbereich* bereich, int flags)
{
    GetUnterrichte(result, bereich, flags);
    if (m_cArt != 'T' || (flags & 8) == 0) return;
    const CKla* klasse = stpelunt::KlasseVon(*this);
    if (klasse == nullptr) return;
    for (CUnt* unt : klasse->m_apUnterrichte) {
        if (unt != nullptr && !unt->IsGeloescht() && unt->m_pSchueler == nullptr) AddEinmal(result, unt);
    }
}

namespace {

// The lessons of the element in force on the date (a student's through its
// class); false outside the school year, for a day not in the calendar and,
// unless flags 0x0C, for a day without school.
bool UnterrichteAmDatum(CStpEl& element, const CDatum& datum, int flags, std::vector<CUnt*>& amTag)
{
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const int tag = datum.GetTag();
    if (tag < schuljahr.m_Beginn.GetTag() || tag > schuljahr.m_Ende.GetTag()) return false;
    const CSjTag* kalenderTag = schuljahr.GetTagRecord(tag);
    if (kalenderTag == nullptr) return false;
    constexpr std::uint8_t kKeinSchultag = 0x04;
    if ((kalenderTag->m_nFlags & kKeinSchultag) != 0 && (flags & 0x0C) == 0) return false;

    CKla* klasse = stpelunt::KlasseVon(element);
    CStpEl& sammler = klasse != nullptr ? *klasse : element;
    const bool einePeriode = GetPeriodenZahl() < 2;
    int periode = 0;
    sammler.AlleUnterrichte(CStpEl::kUntStart, &periode);
    while (CUnt* unt = sammler.AlleUnterrichte(CStpEl::kUntNaechster, &periode)) {
        if (!einePeriode && periode != kalenderTag->m_nPeriode) continue;
        if (unt->m_pZeitbereich != nullptr && !unt->m_pZeitbereich->ContainsDay(tag)) continue;
        if (element.m_cArt == 'T' && unt->m_pSchueler != nullptr && !unt->IsBeteiligt(&element, nullptr, 0)) continue;
        amTag.push_back(unt);
    }
    return true;
}

// One entry of a placement: the lesson's number, first subject and
// classes, the placement's first room.
CStundenEintrag PlatzEintrag(CStpEl& element, CUnt& unt, const CUntStd& std)
{
    CStundenEintrag eintrag;
    eintrag.nUntNr = unt.m_nNummer;
    eintrag.pUnt = &unt;
    eintrag.pElement = &element;
    eintrag.pFach = unt.GetFa(1);
    for (CRaum* raum : std.m_apRaeume) {
        if (raum == nullptr) continue;
        eintrag.pRaum = raum;
        break;
    }
    eintrag.apKlassen.assign(unt.m_apKla.begin(), unt.m_apKla.end());
    return eintrag;
}

}  // namespace

bool CStpEl::GetUntAmDatum(std::vector<CUnt*>& result, const CDatum& datum, int stunde, int flags)
{
    result.clear();
    std::vector<CUnt*> amTag;
    if (!UnterrichteAmDatum(*this, datum, flags, amTag)) return false;

    const int tag = datum.GetTag();
    const int wochentag = datum.GetWochentag();
    const int slot = TheZeitraster().GetStundenNrZuDatum(tag, stunde);
    const bool minuten = IsMinutenStundenplan();
    for (CUnt* unt : amTag) {
        if (stpelunt::IstIgnoriert(*unt) && (flags & 2) == 0) continue;
        const CUntStd* std = nullptr;
        if (minuten) {
            std = unt->FindStdBySlot(wochentag, 0);
        } else if (slot > 0) {
            std = std::as_const(*unt).GetStd(slot);
        }
        if (std != nullptr && unt->IsBeteiligt(this, std, 0)) result.push_back(unt);
    }
    return !result.empty();
}

bool CStpEl::GetStundenAmDatum(const CDatum& datum, std::vector<CStundenEintrag>& eintraege)
{
    eintraege.clear();
    std::vector<CUnt*> amTag;
    if (!UnterrichteAmDatum(*this, datum, 0, amTag)) return false;

    const int tag = datum.GetTag();
    const int wochentag = datum.GetWochentag();
    const CZeitraster& raster = TheZeitraster();
    const bool minuten = IsMinutenStundenplan();
    for (CUnt* unt : amTag) {
        if (stpelunt::IstIgnoriert(*unt)) continue;
        if (minuten) {
            CUntStdPos pos;
            unt->NextStd(pos, CUnt::kStdStart | CUnt::kStdNurPlatzierte);
            while (const CUntStd* std = unt->NextStd(pos, 0)) {
                if (std->m_nTag != wochentag || !unt->IsBeteiligt(this, std, 0)) continue;
                CStundenEintrag eintrag = PlatzEintrag(*this, *unt, *std);
                eintrag.nStart = std->m_nBeginn;
                eintrag.nLaenge = std->m_nLaenge;
                eintraege.push_back(std::move(eintrag));
            }
            continue;
        }
        for (int periode = 1; periode <= raster.m_nStundenProTag; ++periode) {
            const int slot = raster.GetStundenNrZuDatum(tag, periode);
            const CUntStd* std = slot > 0 ? std::as_const(*unt).GetStd(slot) : nullptr;
            if (std == nullptr || !unt->IsBeteiligt(this, std, 0)) continue;
            CStundenEintrag eintrag = PlatzEintrag(*this, *unt, *std);
            eintrag.nStunde = periode;
            eintraege.push_back(std::move(eintrag));
        }
    }
    return !eintraege.empty();
}

void AddUntInZeitbereich(std::vector<CUnt*>& result, const CZeitbereich* bereich, CUnt* unt)
{
    if (unt == nullptr) return;
    if (bereich == nullptr || unt->m_pZeitbereich == nullptr || unt->m_pZeitbereich->Overlaps(bereich)) {
        result.push_back(unt);
    }
}
