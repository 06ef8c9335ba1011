#include "model/gang.h"

#include <algorithm>
#include <tuple>

#include "base/datum.h"
#include "model/aktuelleperiode.h"
#include "model/detail/elementlink.h"

namespace {

// The sort key of an entry: weekday, break, period, then the teacher's
// short name; entries without a teacher come first and are equal among
// themselves.
auto SortSchluessel(const CAufsichtEintrag& eintrag)
{
    const bool hatLehrer = eintrag.m_pElement != nullptr;
    return std::make_tuple(eintrag.m_nWochentag, eintrag.m_nPause, eintrag.m_nPeriode, hatLehrer,
                           hatLehrer ? std::string_view(eintrag.m_pElement->m_strName) : std::string_view());
}

}  // namespace

CGang::CGang() { ResetGang(); }

void CGang::Reset() { ResetGang(); }

void CGang::ResetGang()
{
    m_cArt = 'H';
    m_nTagFilter = 0;
    m_nAufsichtIndex = -1;
    m_nPauseFilter = 0;
    m_pLehrerFilter = nullptr;
    m_nAufsichtOptionen = 0;
    m_aAufsichten.clear();
    m_cDisloz = ' ';
}

void CGang::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    CElement::CopyFrom(source, flags);
    const auto* gang = dynamic_cast<const CGang*>(&source);
    if (gang == nullptr) return;
    m_aAufsichten = gang->m_aAufsichten;
    m_cDisloz = gang->m_cDisloz;
    m_nTagFilter = gang->m_nTagFilter;
    m_nAufsichtIndex = gang->m_nAufsichtIndex;
    m_nPauseFilter = gang->m_nPauseFilter;
    m_pLehrerFilter = gang->m_pLehrerFilter;
    m_nAufsichtOptionen = gang->m_nAufsichtOptionen;
}

void CGang::ClearData()
{
    CElement::ClearData();
    m_aAufsichten.clear();
}

void CGang::ResolveRefs()
{
    CElement::ResolveRefs();
    for (CAufsichtEintrag& eintrag : m_aAufsichten) elementlink::NachName(eintrag.m_pElement, eintrag.m_strName, 'L', 0);
}

void CGang::StartAufsicht(int tag, int pause, const CElement* lehrer, int optionen)
{
    m_nTagFilter = tag;
    m_nPauseFilter = pause;
    m_pLehrerFilter = lehrer;
    m_nAufsichtOptionen = optionen;
    m_nAufsichtIndex = -1;
}

CAufsichtEintrag* CGang::NaeAufsicht()
{
    // A day number filters by the weekday and the period of that date. The
    // date stays in the walk's state, so every step matches the same period.
    int tag = m_nTagFilter;
    int periode = AktuellePeriode();
    if (tag > 7) {
        const CDatum datum = CDatum::FromTag(tag);
        periode = datum.GetPeriode();
        tag = datum.GetWochentag();
    }
    const bool allePerioden = (m_nAufsichtOptionen & kAllePerioden) != 0;
    const int anzahl = static_cast<int>(m_aAufsichten.size());
    while (++m_nAufsichtIndex < anzahl) {
        CAufsichtEintrag& eintrag = m_aAufsichten[static_cast<std::size_t>(m_nAufsichtIndex)];
        if (eintrag.IsGeloescht() || eintrag.m_nWochentag == 0) continue;
        if (!allePerioden && eintrag.m_nPeriode != periode) continue;
        if (m_nPauseFilter != 0 && eintrag.m_nPause != m_nPauseFilter) continue;
        if (tag != 0 && eintrag.m_nWochentag != tag) continue;
        if (m_pLehrerFilter != nullptr && eintrag.m_strName != m_pLehrerFilter->m_strName) continue;
        return &eintrag;
    }
    m_nAufsichtIndex = anzahl;
    return nullptr;
}

CAufsichtEintrag& CGang::AddAufsichtEintrag(CElement* element, int wochentag, int wert)
{
    CAufsichtEintrag eintrag;
    eintrag.m_nArt = CAufsichtEintrag::kStandardArt;
    if (m_nTagFilter > 7) {
        const CDatum datum = CDatum::FromTag(m_nTagFilter);
        eintrag.m_nPeriode = static_cast<std::uint8_t>(datum.GetPeriode());
        eintrag.m_nWochentag = static_cast<std::uint16_t>(datum.GetWochentag());
    } else {
        eintrag.m_nPeriode = AktuellePeriode();
        eintrag.m_nWochentag = static_cast<std::uint16_t>(wochentag);
    }
    eintrag.m_nPause = static_cast<std::uint16_t>(wert);
    if (element != nullptr) {
        eintrag.m_strName = element->m_strName;
        eintrag.m_pElement = element;
    }
    m_aAufsichten.push_back(std::move(eintrag));
    return m_aAufsichten.back();
}

int CGang::FindOrCreateAufsicht(CElement* lehrer, int tag, int pause)
{
    const std::uint8_t periode = AktuellePeriode();
    for (std::size_t i = 0; i < m_aAufsichten.size(); ++i) {
        const CAufsichtEintrag& e = m_aAufsichten[i];
        if (e.IsGeloescht() || e.m_nWochentag != tag || e.m_nPause != pause || e.m_nPeriode != periode) continue;
        if (e.m_pElement == lehrer || (lehrer != nullptr && e.m_strName == lehrer->m_strName)) return static_cast<int>(i);
    }
    CAufsichtEintrag eintrag;
    eintrag.m_nPeriode = periode;
    eintrag.m_nWochentag = static_cast<std::uint16_t>(tag);
    eintrag.m_nPause = static_cast<std::uint16_t>(pause);
    if (lehrer != nullptr) {
        eintrag.m_strName = lehrer->m_strName;
        eintrag.m_pElement = lehrer;
    }
    m_aAufsichten.push_back(std::move(eintrag));
    return static_cast<int>(m_aAufsichten.size()) - 1;
}

void CGang::SortAufsichten()
{
    std::stable_sort(m_aAufsichten.begin(), m_aAufsichten.end(),
                     [](const CAufsichtEintrag& a, const CAufsichtEintrag& b) {
                         return SortSchluessel(a) < SortSchluessel(b);
                     });
}
