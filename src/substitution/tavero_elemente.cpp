// The substitution manager's per-element lookups: the elements'
// substitution data, an element's absence at a slot or for a whole day,
// whether it has substitution planning in a range, the
// day and period text, and the mark of counted free days.

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "calendar/kalender.h"
#include "model/absenzgrund.h"
#include "model/element.h"
#include "model/student.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/stpelvtr.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

namespace {

// A student's substitution data are those of the element it belongs to.
const CElement* StpElVtrElement(const CElement* element)
{
    if (element != nullptr && element->m_cArt == 'T') {
        if (const auto* student = dynamic_cast<const CStudent*>(element); student != nullptr && student->m_pKlasse != nullptr) {
            return student->m_pKlasse;
        }
    }
    return element;
}

// Whether the absence counts for the element's lookups at all: active, and
// of no absence range with the second kind; of another range only when
// asked for.
bool AbsenzZaehlt(const CAbsenz& absenz, bool mitZeitraum)
{
    if (absenz.IsGeloescht() || (absenz.m_nStatus & CAbsenz::kZeitraumZweit) != 0) return false;
    return mitZeitraum || (absenz.m_nStatus & CAbsenz::kZeitraum) == 0;
}

}  // namespace

CStpElVtr* CTavero::FindStpElVtr(const CElement* element) const
{
    element = StpElVtrElement(element);
    if (element == nullptr) return nullptr;
    for (const auto& daten : m_StpElVtr) {
        if (daten->Passt(*element)) return daten.get();
    }
    return nullptr;
}

CStpElVtr* CTavero::GetStpElVtr(CElement* element)
{
    if (element == nullptr) return nullptr;
    if (CStpElVtr* daten = FindStpElVtr(element)) return daten;
    return &NewStpElVtr(*const_cast<CElement*>(StpElVtrElement(element)));
}

CStpElVtr& CTavero::NewStpElVtr(CElement& element)
{
    m_StpElVtr.push_back(std::make_unique<CStpElVtr>(element));
    return *m_StpElVtr.back();
}

CAbsenz* CTavero::GetAbsenzAm(const CElement* element, int tag, int stunde, int optionen) const
{
    const CStpElVtr* daten = FindStpElVtr(element);
    if (daten == nullptr) return nullptr;
    for (CAbsenz* absenz : daten->GetAbsenzen()) {
        if (!AbsenzZaehlt(*absenz, (optionen & kMitZeitraum) != 0)) continue;
        const int von = absenz->m_Von.GetTag();
        const int bis = absenz->m_Bis.GetTag();
        if (tag < von || tag > bis) continue;
        if (tag == von && stunde < absenz->m_nStundeVon) continue;
        if (tag == bis && stunde > absenz->m_nStundeBis) continue;
        return absenz;
    }
    return nullptr;
}

CAbsenz* CTavero::GetTagesAbsenz(const CElement* element, int tag) const
{
    const CStpElVtr* daten = FindStpElVtr(element);
    if (daten == nullptr) return nullptr;
    const int stunden = TheZeitraster().m_nStundenProTag;
    for (CAbsenz* absenz : daten->GetAbsenzen()) {
        if (!AbsenzZaehlt(*absenz, false)) continue;
        const int von = absenz->m_Von.GetTag();
        const int bis = absenz->m_Bis.GetTag();
        if (tag < von || tag > bis) continue;
        if (von != bis || (absenz->m_nStundeVon <= 1 && absenz->m_nStundeBis >= stunden)) return absenz;
    }
    return nullptr;
}

bool CTavero::HatVertretung(const CElement& element, int vonTag, int bisTag) const
{
    if (const CStpElVtr* daten = FindStpElVtr(&element)) {
        for (const CAbsenz* absenz : daten->GetAbsenzen()) {
            if (AbsenzZaehlt(*absenz, true) && absenz->m_Von.GetTag() <= bisTag && absenz->m_Bis.GetTag() >= vonTag) {
                return true;
            }
        }
    }
    const auto betrifft = [&element](const CVertretung& v) {
        const auto in = [&element](const std::vector<CElement*>& liste) {
            return std::find(liste.begin(), liste.end(), &element) != liste.end();
        };
        return v.m_pLehrer == &element || v.m_pVertreter == &element || v.m_pRaum == &element ||
               v.m_pVtrRaum == &element || in(v.m_apKlassen) || in(v.m_apVtrKlassen);
    };
    for (const auto& v : m_apVertretungen) {
        if (v->IsGeloescht()) continue;
        const int tag = v->m_Tag.GetTag();
        if (tag >= vonTag && tag <= bisTag && betrifft(*v)) return true;
    }
    return false;
}

std::string CTavero::TagStundeText(int tag, int stunde)
{
    const CZeitraster& raster = TheZeitraster();
    const std::string label = raster.GetStundenNrZuDatum(tag, stunde) != 0 ? raster.GetStundenLabel(stunde) : std::string();
    return CTagInfo(tag).m_strKurz + " / " + label;
}

void CTavero::CheckTagesMarken()
{
    m_Flags4 &= static_cast<std::uint8_t>(~kZaehlFreiTage);
    const CKalender& kalender = TheKalender();
    if (kalender.IstLeer()) return;
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    for (int tag = sj.GetBeginn().GetTag(); tag <= sj.GetEnde().GetTag(); ++tag) {
        const CAbsenzGrund* grund = kalender.GetTag(tag)->m_pGrund;
        if (grund != nullptr && (grund->m_nGrundFlags & CAbsenzGrund::kZaehlFreiTag) != 0) {
            m_Flags4 |= kZaehlFreiTage;
            return;
        }
    }
}
