// Moving a layout's shown range to another day, widening it to the whole
// period or school year, the edit check before lessons are moved in a
// timetable, the day texts of a layout and the table positions of its grid
// in the HTML table and the printout.

#include <algorithm>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "model/absenzgrund.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/ferien.h"
#include "model/minutenstundenplan.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stplayoutsicht.h"
#include "timetable/stpzeichenoptionen.h"
#include "timetable/stpzelle.h"

namespace {

constexpr int kDatumDragAus = 10158;          // drag and drop is switched off
constexpr int kDatumAbteilung = 10274;        // only lessons of the current department
constexpr int kDatumGanzesJahr = 10250;       // the range must be the whole year or period
constexpr int kDatumFrageUmstellen = 10273;   // switch to the whole year / period?
constexpr int kDatumVorSchulbeginn = 11599;   // lines 1 and 2: before the start, after the end

int DatumWochentag(int tag) { return CDatum::FromTag(tag).GetWochentag(); }

int DatumWochenAnfang(int tag) { return tag - (DatumWochentag(tag) - 1); }

}  // namespace

int CStpLayout::GoToDate(int tag)
{
    CStp& stp = *m_pStp;
    const bool einTag = stp.m_nOption2 != 0;
    // 1. Days outside the school year change nothing.
    int ersterTag = 0;
    int letzterTag = 0;
    int ersteWoche = 0;
    int letzteWoche = 0;
    stp.GetRangeBounds(ersterTag, letzterTag, ersteWoche, letzteWoche, 0);
    if (tag < (einTag ? ersterTag : ersteWoche) || tag > letzterTag) {
        if (m_pSicht != nullptr) m_pSicht->RahmenFormAktualisieren();
        return 1;
    }
    // 2. HTML and substitution planning show one week at most.
    int von = m_nVonTag;
    int bis = m_nBisTag;
    if (((m_nFlags & kHtml) != 0 || IstVertretungAktiv()) && bis - von > 6) bis = von + 6;
    // 3.
    if (tag == von) return 0;
    if (m_nLayoutCode == 11) {
        // 4. The week column of the day is selected.
        const int woche1 = ersteWoche > 0 ? ersteWoche : ersterTag;
        m_nWochenOffset = von >= woche1 ? (von - woche1) / 7 + 1 : 1;
        m_nSelSpalte = std::clamp((tag - woche1) / 7 - m_nWochenOffset - m_nErsteSpalte + 3, 1,
                                  std::max(1, m_nSpaltenProSeite));
    } else {
        // 5. The range keeps its length and its first weekday.
        const int laenge = bis - von;
        int neuVon = tag;
        if (!einTag && laenge < 7 && DatumWochentag(von) != 1) neuVon = DatumWochenAnfang(tag) + DatumWochentag(von) - 1;
        int neuBis = einTag ? neuVon : neuVon + laenge;
        if (neuBis > letzteWoche + 6) {
            neuVon -= 7;
            neuBis -= 7;
        }
        if (!einTag && DatumWochentag(neuVon) != 1 && laenge + 1 >= TheZeitraster().GetTage()) {
            const int zurueck = DatumWochentag(neuVon) - 1;
            neuVon -= zurueck;
            neuBis -= zurueck;
        }
        stp.m_nVonTag = neuVon;
        stp.m_nBisTag = neuBis;
        stp.GetRangeBounds(ersterTag, letzterTag, ersteWoche, letzteWoche, 0);
        SetZeitraum(stp.m_nVonTag, stp.m_nBisTag);
        SetOneDaySlots();
        m_pLetztesElement = nullptr;
    }
    // 6.
    if (m_pSicht != nullptr) m_pSicht->RahmenFormAktualisieren();
    return 1;
}

int CStpLayout::FirstDayForDate(int tag) const
{
    if (m_pStp->m_nOption2 != 0) return tag;
    int e = m_nVonTag;
    int f = m_nBisTag;
    if ((m_nFlags & kHtml) != 0 || IstVertretungAktiv()) f = e + TheZeitraster().GetTage() - 1;
    if (tag < e) {
        const int zurueck = (e - tag - 1) / 7 * 7 + 7;
        e -= zurueck;
        f -= zurueck;
    }
    return tag > f ? e + (tag - f - 1) / 7 * 7 + 7 : e;
}

void CStpLayout::ResetToPeriod()
{
    CStp& stp = *m_pStp;
    stp.m_nSelZeile = m_nSelZeile;
    stp.m_nSelSpalte = m_nSelSpalte;
    if (m_pElement != nullptr) stp.m_strElement = m_pElement->m_strName;
    if (m_pSicht != nullptr) m_pSicht->FensterZustandUebernehmen();
    if (::GetPeriodenZahl() > 1) {
        stp.m_nOption1 = 1;
    } else {
        CSchuljahr& jahr = TheSchuljahr();
        stp.m_nVonTag = jahr.m_Beginn.GetTag();
        stp.m_nBisTag = jahr.m_Ende.GetTag();
    }
    Build(stp);
    m_pLetztesElement = nullptr;
    if (m_pSicht != nullptr) {
        m_pSicht->Invalidate(true);
        m_pSicht->RahmenFormAktualisieren();
    }
}

int CStpLayout::CheckModify(int flags, const CUnt* gezogen)
{
    const bool melden = (flags & kPruefenMitMeldung) != 0;
    // 1. The document must allow changes.
    if (const CHDoc* doc = CHDoc::GetAktuell();
        doc != nullptr && !doc->CanModify(CHDoc::kVerarbeitung | (melden ? CHDoc::kMitMeldung : 0))) {
        return 0;
    }
    const CDaten& daten = TheDaten();
    const CUnt* unt = gezogen != nullptr ? gezogen : daten.m_pAktUnt;
    // 2. Drag and drop switched on; a current department must be the lesson's.
    int meldung = daten.m_bStpZiehen ? 0 : kDatumDragAus;
    if (unt != nullptr && unt->CheckAktAbt(0) == 0) meldung = kDatumAbteilung;
    // 3. The range must cover the lesson's period or the whole school year.
    bool frage = false;
    if (meldung == 0 && !IstVertretungAktiv()) {
        const int perioden = ::GetPeriodenZahl();
        const CSchuljahr& jahr = TheSchuljahr();
        const bool teilJahr = jahr.m_Beginn.GetTag() < m_nVonTag || jahr.m_Ende.GetTag() > m_nBisTag;
        if (perioden >= 2 && unt != nullptr && unt->m_nPeriode != AktuellePeriode()) frage = true;
        if (teilJahr && (perioden <= 1 || m_pStp->m_nOption1 == 0)) frage = true;
    }
    // 4.
    if (meldung == 0 && !frage) {
        m_bEditVerweigert = false;
        return 1;
    }
    // 5.
    if (!melden) return 0;
    m_bEditVerweigert = true;
    if (frage) {
        if (ShowMeldung(kDatumGanzesJahr, {}, kDatumFrageUmstellen, {}, 0, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            ResetToPeriod();
        }
    } else {
        ShowMeldung(meldung);
        if (meldung == kDatumAbteilung) m_bEditVerweigert = false;
    }
    return 0;
}

std::string CStpLayout::GetSelectedDayText() const
{
    if ((m_nFlags & kWochenModus) == 0 || m_pSelZelle == nullptr) return {};
    const CZeitraster& raster = TheZeitraster();
    if (m_pStp->m_nOption2 != 0 && m_nVonTag > 0 && DatumWochentag(m_nVonTag) > raster.GetTage()) return {};
    const CZrStunde* stunde = raster.GetStunde(m_pSelZelle->m_nStunde);
    if (stunde == nullptr || m_pSelZelle->m_Datum.IsEmpty()) return {};
    const CTagInfo tag(m_pSelZelle->m_Datum.GetTag());
    std::string text = stunde->m_strName + " " + tag.m_strMittel;
    if (::GetPeriodenZahl() > 1) {
        const std::string periode = ThePeriodenVerw().GetPeriodenName(tag.m_nPeriode, 0);
        if (!periode.empty()) text += " - " + periode;
    }
    return text;
}

std::string CStpLayout::GetDateText(int tag) const
{
    CSchuljahr& jahr = TheSchuljahr();
    if (!jahr.m_Beginn.IsEmpty() && tag < jahr.m_Beginn.GetTag()) return MeldungText(-(kDatumVorSchulbeginn * 100 + 1));
    if (!jahr.m_Ende.IsEmpty() && tag > jahr.m_Ende.GetTag()) return MeldungText(-(kDatumVorSchulbeginn * 100 + 2));
    if (const CFerien* ferien = jahr.GetFerien(tag)) {
        return ferien->m_strLangname.empty() ? ferien->m_strName : ferien->m_strLangname;
    }
    if (m_pStp->HatFlag(stpopt::kOhneAbsenz) || !IstVertretungAktiv() || m_pElement == nullptr) return {};
    const CAbsenz* absenz = TheTavero().GetTagesAbsenz(m_pElement, tag);
    if (absenz == nullptr) return {};
    // The absence's own text, else the word "Absenz"; the reason follows in
    // brackets unless the format leaves it out.
    std::string text = absenz->m_strText.empty() ? LinguaText(22101, 4) : absenz->m_strText;
    const CAbsenzGrund* grund = absenz->GetGrundOderVeranst();
    if (grund != nullptr && !m_pStp->HatFlag(stpopt::kOhneAbsenzGrund)) text += " (" + grund->m_strName + ")";
    return text;
}

int CStpLayout::GetTabellenZeile(int zeile) const
{
    // Gap: no rule describes the view's break table, so no breaks are
    // counted before the row.
    const int faktor = GetZeilenFaktor(0);
    return GetKopfZeilen(0) + (faktor == 2 ? 2 * zeile - 1 : zeile);
}

int CStpLayout::GetTabellenSpalte(int spalte) const
{
    const bool doppelt = (m_nFlags & kZeitQuer) != 0 && ZeilenDoppelt();
    return GetZeilenFaktor(0) + (doppelt ? 2 * spalte - 1 : spalte);
}
