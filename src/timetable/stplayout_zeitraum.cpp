// The date range a layout shows: the format's dates brought into the school
// year, to whole weeks, to the current period or date, and narrowed to the
// days of the format's hours.

#include <algorithm>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "calendar/kalendertag.h"
#include "model/daten.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "views/aktdatum.h"

namespace {

int ZeitraumWochentag(int tag) { return CDatum::FromTag(tag).GetWochentag(); }

// The first day of the week of day n.
int ZeitraumWochenAnfang(int tag) { return tag - (ZeitraumWochentag(tag) - 1); }

bool ZeitraumVertretung() { return (TheDaten().GetModus() & CDaten::kModusVertretung) != 0; }

// Whether timetables start on today's date: never while HTML is written,
// else as every list does.
bool ZeitraumAktDatum(bool html) { return !html && UseAktDate(); }

}  // namespace

void CStpLayout::BestimmeZeitraum()
{
    CStp& stp = *m_pStp;
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    // 3. The school-year bounds.
    m_Zeitraum.ClearTeilbereiche();
    const int erster = schuljahr.GetBeginn().GetTag();
    const int letzter = std::max(erster, schuljahr.GetEnde().GetTag());
    const int woche1 = schuljahr.m_ErsteWoche.GetTag() > 0 ? schuljahr.m_ErsteWoche.GetTag() : erster;
    // The current period's first and last day; 0 while there is none.
    int pVon = 0;
    int pBis = 0;
    if (::GetPeriodenZahl() > 1) {
        if (const std::optional<CPeriodenSpanne> spanne = AktuellePeriodenSpanne()) {
            pVon = spanne->m_Von.GetTag();
            pBis = spanne->m_Bis.GetTag();
        }
    }
    const bool periode = pVon > 0 && pBis >= pVon;

    // 4. The dates of the current period.
    if (periode && stp.m_nOption1 != 0) {
        stp.m_nVonTag = pVon;
        stp.m_nBisTag = pBis;
    }
    // 5. One day only for the overviews 20 and 30.
    if (stp.m_nFormat != 20 && stp.m_nFormat != 30) stp.m_nOption2 = 0;
    const bool einTag = stp.m_nOption2 != 0;
    if (einTag) stp.m_nVonTag = stp.m_nBisTag = std::clamp(stp.m_nVonTag, erster, letzter);
    // 6. A print list without a range takes the school year.
    int a = stp.m_nVonTag;
    int b = stp.m_nBisTag;
    if (stp.m_nFormat > 89 && a >= b) {
        a = erster;
        b = letzter;
        stp.m_nOption1 = 0;
    }
    // 7. Into the school year.
    int k = std::clamp(a, erster, letzter);
    int e = std::clamp(b, erster, letzter);
    e = std::max(e, k);
    stp.m_nVonTag = k;
    stp.m_nBisTag = e;
    // 8. Substitution planning shows the week of its date.
    const bool vertretung = ZeitraumVertretung();
    const int heute = schuljahr.m_Heute.GetTag();
    if (vertretung && !einTag && m_nLayoutCode != 11) {
        // The planning date is the calendar's current day, else today.
        const CDatum planung = GetKalenderTag();
        const int tag = planung.IsEmpty() ? heute : planung.GetTag();
        if (tag > 0) {
            k = ZeitraumWochenAnfang(tag);
            e = k + 6;
        }
    }
    // 9. The current date, when lists use it.
    if (e - k < 7 && heute >= erster && heute <= letzter && ZeitraumAktDatum((m_nFlags & kHtml) != 0) &&
        (m_aKopfBits[1] & kAktDatumGesprungen) == 0) {
        m_aKopfBits[1] |= kAktDatumGesprungen;
        if (einTag) {
            k = e = heute;
        } else {
            k = ZeitraumWochenAnfang(heute);
            e = k + 6;
        }
    }
    // 10. At most a week in substitution planning; at least a week otherwise.
    if (vertretung && e - k > 6) e = k + 6;
    if (!einTag && e - k < 6) e = k + 6;
    // 11. Nearly the whole school year becomes the whole year; a short range
    // is moved into the current period.
    int bisA = e;
    if (m_nLayoutCode != 11) {
        if (e - k + 5 >= letzter - erster) {
            k = erster;
            bisA = letzter;
        } else if ((k > erster || e < letzter) && m_nLayoutCode != 1 && periode && e - k <= (letzter - erster) / 2) {
            int schritt = 0;
            if (k < pVon) schritt = pVon - k;
            else if (e > pBis) schritt = pBis - e;
            k += schritt;
            e += schritt;
            bisA = e;
        }
    }
    // 12. A range at the school year's start begins with its first week.
    if (k <= erster) {
        const int alterK = k;
        if (einTag) {
            e = bisA;
        } else {
            k = woche1;
            e = bisA - alterK > 6 ? bisA : woche1 + (bisA - alterK);
        }
    }
    // 13. A short range starts on the first day of its week.
    if (!einTag && ZeitraumWochentag(k) != 1 && e - k <= 7) {
        const int zurueck = ZeitraumWochentag(k) - 1;
        k -= zurueck;
        e -= zurueck;
    }
    // 14.
    e = std::min(e, letzter);
    // 15. A week narrowed to the days of the format's hours.
    const CZeitraster& raster = TheZeitraster();
    const int stunden = raster.GetStunden();
    if (e - k < 7 && stunden > 0 && (stp.m_nErsteWochenStunde > 1 || (stp.m_nLetzteWochenStunde >= 1 && stp.m_nLetzteWochenStunde < stunden))) {
        stp.m_nErsteWochenStunde = std::clamp(stp.m_nErsteWochenStunde, 1, stunden);
        stp.m_nLetzteWochenStunde = std::clamp(stp.m_nLetzteWochenStunde < 1 ? stunden : stp.m_nLetzteWochenStunde, 1, stunden);
        const int d1 = raster.GetStunde(stp.m_nErsteWochenStunde)->m_nTag;
        const int d2 = raster.GetStunde(stp.m_nLetzteWochenStunde)->m_nTag;
        if (d1 > 1 || d2 < raster.GetTage()) {
            while (k < e && ZeitraumWochentag(e) >= ZeitraumWochentag(k)) {
                if (ZeitraumWochentag(k) < d1) ++k;
                else if (ZeitraumWochentag(e) > d2) --e;
                else break;
            }
        }
    }
    // 16.
    SetZeitraum(k, e);
}

bool CStpLayout::StandardZeitraum()
{
    const CStp& stp = *m_pStp;
    // A one-day overview keeps its day, the year overview its weeks; with
    // terms a format set to the term keeps the current term's dates.
    if (stp.m_nOption2 != 0 || m_nLayoutCode == 11 || (::GetPeriodenZahl() > 1 && stp.m_nOption1 != 0)) return false;
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const int erster = schuljahr.GetBeginn().GetTag();
    const int letzter = schuljahr.GetEnde().GetTag();
    if (erster <= 0 || letzter < erster) return false;
    // The school year begins with its first week, as every range at its start.
    const int von = schuljahr.m_ErsteWoche.GetTag() > 0 ? schuljahr.m_ErsteWoche.GetTag() : erster;
    if (m_nVonTag == von && m_nBisTag == letzter) return false;
    SetZeitraum(von, letzter);
    // The cells carry no dates outside week mode.
    CreateCells();
    m_pLetztesElement = nullptr;
    return true;
}
