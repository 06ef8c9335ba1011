// The lesson's yearly periods: the placements it holds inside a range,
// counted week by week over the school year.

#include <algorithm>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/zahlen.h"
#include "base/zeitbereich.h"
#include "model/kalendermarken.h"
#include "model/minutenstundenplan.h"
#include "model/unt.h"
#include "model/untperioden.h"
#include "model/zeitraster.h"

namespace {

constexpr std::size_t kStdSchritt = 20;

// The weekday (1-7) of day n, counted like the school weeks.
int WochentagVon(int tag)
{
    const int ersteWoche = AktuellesSchuljahr().m_ErsteWoche.GetTag();
    return ((tag - ersteWoche) % 7 + 7) % 7 + 1;
}

// Adds the collected placements by the counting rule of the yearly
// periods: minutes in the minute timetable, otherwise a whole placement
// one period and every second half placement one period (the pending half
// is kept in state byte 3).
void Zaehle(CUnt& unt, const std::vector<CUntStd*>& stunden, const CRaum* raum)
{
    const bool minuten = IsMinutenStundenplan();
    for (const CUntStd* std : stunden) {
        if (raum != nullptr && std::find(std->m_apRaeume.begin(), std->m_apRaeume.end(), raum) == std->m_apRaeume.end()) continue;
        if (minuten) {
            unt.m_nJahresStunden += std->m_nLaenge * 5;
        } else if (!std->IstHalb()) {
            ++unt.m_nJahresStunden;
        } else if ((unt.m_nZustand3 & CUnt::kZ3HalbeJahresStunde) == 0) {
            unt.m_nZustand3 |= CUnt::kZ3HalbeJahresStunde;
        } else {
            unt.m_nZustand3 &= static_cast<std::uint8_t>(~CUnt::kZ3HalbeJahresStunde);
            ++unt.m_nJahresStunden;
        }
    }
}

bool ZaehltNicht(const CUnt& unt) { return (unt.m_nZustand2 & CUnt::kZ2Inaktiv) != 0 || unt.m_nStunden == 0; }

}  // namespace

void CUnt::CollectStunden(const CZeitbereich* bereich, std::vector<CUntStd*>& result)
{
    result.clear();
    result.reserve(kStdSchritt);
    CTageBits tage{};
    if ((m_nZustand2 & kZ2Inaktiv) != 0 || IsGeloescht() || !IsValidIn(bereich, tage)) return;
    const std::size_t eintraege = std::max<std::size_t>(3U * m_nStunden, 1U);
    if (m_aStd.size() < eintraege) m_aStd.resize(eintraege);

    if (IsMinutenStundenplan()) {
        if (m_pMinStd == nullptr) m_pMinStd = std::make_unique<CUntStdListe>();
        for (const auto& std : m_pMinStd->m_apStd) {
            if (std->HatTag() && HasTagAmWochentag(tage, std->m_nTag)) result.push_back(std.get());
        }
        return;
    }

    // A range of one week at most: the placement's day of that week may be
    // marked free of lessons in the calendar.
    const bool woche = bereich != nullptr && bereich->m_Bis.GetTag() - bereich->m_Von.GetTag() <= 6;
    const int von = woche ? bereich->m_Von.GetTag() : 0;
    const CZeitraster& raster = TheZeitraster();
    for (std::size_t n = 0; n < m_nStunden && n < m_aStd.size(); ++n) {
        CUntStd& std = m_aStd[n];
        const CZrStunde* stunde = std.IstPlatziert() ? raster.GetStunde(std.m_nStunde) : nullptr;
        if (stunde == nullptr) continue;
        if (woche) {
            int tag = von + stunde->m_nTag - WochentagVon(von);
            if (tag < von) tag += 7;
            if (IstStundeMarkiert(tag, stunde->m_nPeriode)) continue;
        }
        if (HasTagAmWochentag(tage, stunde->m_nTag)) result.push_back(&std);
    }
}

void CUnt::CountJahresStunden(const CRaum* raum, int& ganze, int& halbe)
{
    m_nJahresStunden = 0;
    m_nZustand3 &= static_cast<std::uint8_t>(~kZ3HalbeJahresStunde);
    if (!ZaehltNicht(*this)) {
        CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
        const int ende = schuljahr.GetEnde().GetTag();
        std::vector<CUntStd*> stunden;
        CZeitbereich woche;
        for (int tag = schuljahr.m_ErsteWoche.GetTag(); tag > 0 && tag <= ende; tag += 7) {
            woche.m_Von = CDatum::FromTag(tag);
            woche.m_Bis = CDatum::FromTag(tag + 6);
            woche.SetAllWeekTypes();
            woche.Recount();
            CollectStunden(&woche, stunden);
            Zaehle(*this, stunden, raum);
        }
    }
    AddHalves(m_nJahresStunden, (m_nZustand3 & kZ3HalbeJahresStunde) != 0 ? 1 : 0, ganze, halbe);
}

int CUnt::GetJahresStunden(const CRaum* raum, int& ganze, int& halbe)
{
    ganze = 0;
    halbe = 0;
    const int perioden = GetPeriodenZahl();
    if (perioden > 1 && m_pPerioden != nullptr) {
        for (int p = 0; p < perioden; ++p) {
            if (CUnt* kopie = m_pPerioden->GetUnt(p)) kopie->CountJahresStunden(raum, ganze, halbe);
        }
    } else {
        CountJahresStunden(raum, ganze, halbe);
    }
    return ganze + halbe;
}

void CUnt::AddJahresStunden(const CZeitbereich& bereich)
{
    if (ZaehltNicht(*this)) return;
    std::vector<CUntStd*> stunden;
    CollectStunden(&bereich, stunden);
    Zaehle(*this, stunden, nullptr);
}
