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

// An absence of the absence list names the teacher and covers the day.
bool IstAbwesend(const CLe& lehrer, int tag)
{
    const IVertretungsDienste* dienste = GetVertretungsDienste();
    if (dienste == nullptr) return false;
    for (const CAbsenzSicht& absenz : dienste->GetAbsenzen()) {
        if (!absenz.geloescht && absenz.elementName == lehrer.m_strName && absenz.von.GetTag() <= tag &&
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
    Reset();
    // A correction counts on any day, a free one too.
    m_nKorrektur = GetWertKorrZaehler(lehrer, kWertKorrRoh, tag, tag);
    if (frei) {
        m_nSoll = kZaehltNicht;
        return;
    }
    m_nSoll = LehrerStundenAmTag(lehrer, CDatum::FromTag(tag).GetWochentag());
    m_nVertretungen = ZaehleElementVertretungen(lehrer, tag, tag, kTagesZaehlerVertretungen);
    m_nEntfall = ZaehleElementVertretungen(lehrer, tag, tag, kTagesZaehlerEntfall);
    m_bAbwesend = !HatUnterricht() && IstAbwesend(lehrer, tag);
}

int LehrerStundenAmTag(const CLe& lehrer, int wochentag)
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
