#include "values/tageszaehler.h"

#include "base/datum.h"
#include "model/le.h"
#include "model/vertretungsdienste.h"
#include "model/vertretungszaehler.h"
#include "model/zeitraster.h"
#include "values/leglaettung.h"

namespace {

// The counter kinds of the substitutions a teacher gave and of the
// cancelled lessons the teacher's timetable lost.
constexpr int kTagesZaehlerVertretungen = 1;
constexpr int kTagesZaehlerEntfall = 2;

// An absence of the absence list names the element and covers the day.
bool IstAbwesend(const CStpEl& element, int tag)
{
    const IVertretungsDienste* dienste = GetVertretungsDienste();
    if (dienste == nullptr) return false;
    for (const CAbsenzSicht& absenz : dienste->GetAbsenzen()) {
        const bool art = absenz.elementArt == 0 || absenz.elementArt == element.m_cArt;
        if (!absenz.geloescht && art && absenz.elementName == element.m_strName && absenz.von.GetTag() <= tag &&
            tag <= absenz.bis.GetTag()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CTagesZaehler::Reset() { *this = CTagesZaehler(); }

void CTagesZaehler::Rechnen(const CLe& lehrer, int tag, bool frei)
{
    Rechnen(static_cast<const CStpEl&>(lehrer), tag, frei);
    // A correction counts on any day, a free one too.
    m_nKorrektur = GetWertKorrZaehler(lehrer, kWertKorrRoh, tag, tag);
}

void CTagesZaehler::Rechnen(const CStpEl& element, int tag, bool frei)
{
    Reset();
    if (frei) {
        m_nSoll = kZaehltNicht;
        return;
    }
    m_nSoll = LehrerStundenAmTag(element, CDatum::FromTag(tag).GetWochentag());
    m_nVertretungen = ZaehleElementVertretungen(element, tag, tag, kTagesZaehlerVertretungen);
    m_nEntfall = ZaehleElementVertretungen(element, tag, tag, kTagesZaehlerEntfall);
    m_bAbwesend = !HatUnterricht() && IstAbwesend(element, tag);
}

int LehrerStundenAmTag(const CStpEl& lehrer, int wochentag)
{
    const CZeitraster& raster = TheZeitraster();
    if (wochentag < 1 || wochentag > raster.GetTage()) return 0;
    int anzahl = 0;
    for (int stunde = 1; stunde <= raster.GetStunden(); ++stunde) {
        const CZrStunde* slot = raster.GetStunde(stunde);
        if (slot != nullptr && slot->m_nTag == wochentag && lehrer.GetStundenArt(stunde) != 0) ++anzahl;
    }
    return anzahl;
}
