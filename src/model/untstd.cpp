#include "model/untstd.h"

#include <algorithm>
#include <array>

#include "base/datumformat.h"
#include "base/tageswerte.h"
#include "model/minutenstundenplan.h"
#include "model/optimiererdienste.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/zeitraster.h"


CUntStd::CUntStd(const CUnt& unt)
    : m_apRaeume(unt.m_aRaumZeilen.size(), nullptr), m_nTag(0), m_nStunde(kNichtGesetzt)
{
}

void CUntStd::UebernimmFlags(CStpElSlot& zelle) const
{
    zelle.m_nZustand &= ~(CStpElSlot::kFixiert | CStpElSlot::kMarkiert);
    if ((m_nFlags & kFixiert) != 0) zelle.m_nZustand |= CStpElSlot::kFixiert;
    if ((m_nFlags & kHalbePlatzierung) != 0) zelle.m_nZustand |= CStpElSlot::kMarkiert;
}

bool CUntStd::IsGleich(const CUntStd& other) const
{
    constexpr std::uint8_t kVergleich = kFixiert | kHaelften;
    return m_apRaeume == other.m_apRaeume && (m_nFlags & kVergleich) == (other.m_nFlags & kVergleich) &&
           m_nTag == other.m_nTag && m_nBeginn == other.m_nBeginn && m_nLaenge == other.m_nLaenge &&
           m_nStunde == other.m_nStunde;
}

int CUntStd::GetTag() const
{
    if (IsMinutenStundenplan()) return m_nTag;
    const CZrStunde* stunde = TheZeitraster().GetStunde(m_nStunde);
    return stunde != nullptr ? stunde->m_nTag : 0;
}

std::string CUntStd::GetText() const
{
    const CZeitraster& raster = TheZeitraster();
    if (IsMinutenStundenplan()) {
        const CZrTagDef* tag = raster.GetTagDef(m_nTag);
        if (tag == nullptr) return {};
        return tag->m_strKurz + " " + FiveMinuteText(m_nBeginn, false);
    }
    const CZrStunde* stunde = raster.GetStunde(m_nStunde);
    return stunde != nullptr ? stunde->m_strName : std::string();
}

void CUntStd::Register(std::span<CStpEl* const> elemente, CUnt& unt) const
{
    for (CStpEl* element : elemente) {
        if (element == nullptr) continue;
        CStpElSlot* zelle = element->m_aSlots.GetSlot(m_nStunde);
        if (zelle == nullptr || m_nStunde <= 0) continue;
        if (zelle->m_pUnt == nullptr || zelle->m_pUnt == &unt) {
            element->m_aSlots.Uebernimm(m_nStunde, &unt);
            UebernimmFlags(*zelle);
        } else {
            // A second registration of the same lesson changes nothing.
            zelle->m_nZustand |= CStpElSlot::kKollision;
            element->m_aSlots.NimmWeiteren(m_nStunde, &unt);
        }
    }
}

void CUntStd::TrackAll(std::span<CStpEl* const> elemente, CUnt& unt, int flags)
{
    for (CStpEl* element : elemente) {
        if (element != nullptr) TrackEins(*element, unt, flags);
    }
}

void CUntStd::TrackEins(CStpEl& element, CUnt& unt, int flags)
{
    IOptimiererDienste* tracker = GetOptimiererDienste();
    CStpEl* const eines[] = {&element};
    if (tracker == nullptr || !tracker->TraegtEin()) Register(eines, unt);
    if (tracker == nullptr) return;
    // A room passes the row it stands in.
    int index = -1;
    if (element.m_cArt == 'R') {
        const auto zeile = std::find(m_apRaeume.begin(), m_apRaeume.end(), &element);
        if (zeile != m_apRaeume.end()) index = static_cast<int>(zeile - m_apRaeume.begin());
    }
    tracker->Verfolgen(element, unt, m_nStunde, *this, index, flags);
}

int CUntStd::TrackCheck(CUnt& unt, std::span<CStpEl* const> elemente)
{
    int gehalten = 0;
    for (CStpEl* element : elemente) {
        if (element != nullptr) gehalten += TrackCheckEins(unt, *element);
    }
    return gehalten;
}

int CUntStd::TrackCheckEins(CUnt& unt, CStpEl& element)
{
    IOptimiererDienste* tracker = GetOptimiererDienste();
    if (m_nStunde <= 0) return 0;
    if (tracker != nullptr && tracker->TraegtEin()) return tracker->Pruefen(element, unt, m_nStunde, *this);
    CStpElSlot* zelle = element.m_aSlots.GetSlot(m_nStunde);
    if (zelle == nullptr) return 0;
    int gehalten = 0;
    if (zelle->m_pUnt == &unt) {
        gehalten = 1;
        unt.ReleaseSlot(element, m_nStunde);
    } else {
        element.m_aSlots.GibWeiterenFrei(m_nStunde, &unt);
        // The lesson leaves a collision another lesson holds: the mark
        // stays only while two others remain.
        if (zelle->m_pUnt != nullptr && (zelle->m_nZustand & CStpElSlot::kKollision) != 0 &&
            element.ZaehleWeitere(m_nStunde) == 0) {
            zelle->m_nZustand &= ~CStpElSlot::kKollision;
        }
    }
    if (tracker != nullptr) tracker->Pruefen(element, unt, m_nStunde, *this);
    return gehalten;
}

void CUntStd::UpdateLoad(CUnt& unt) const
{
    const int lehrer = static_cast<int>(unt.m_apLe.size());
    const int klassen = static_cast<int>(unt.m_apKla.size());
    const int ohne = unt.m_nAusgeschlossen;
    if (unt.m_nOffen > 0) --unt.m_nOffen;
    CZeitraster& raster = TheZeitraster();
    CZrStunde* stunde = raster.GetStunde(m_nStunde);
    if (stunde == nullptr) return;
    if (const int last = lehrer - ohne - klassen; last != 0) {
        stunde->m_nLast = static_cast<std::uint16_t>(stunde->m_nLast + last);
    }
    if (stunde->m_nTag < raster.m_aTage.size()) {
        CZrTagDef& tag = raster.m_aTage[stunde->m_nTag];
        tag.m_nLast = static_cast<std::uint16_t>(tag.m_nLast + lehrer - ohne + klassen);
    }
    RankDays();
}

void RankDays()
{
    CZeitraster& raster = TheZeitraster();
    const std::size_t tage = std::min<std::size_t>(static_cast<std::size_t>(std::max(raster.GetTage(), 0)) + 1,
                                                   raster.m_aTage.size());
    // A load is a signed value; days below 0 keep their step.
    const auto last = [&raster](std::size_t tag) { return static_cast<std::int16_t>(raster.m_aTage[tag].m_nLast); };
    // The distinct loads not below 0, smallest first.
    std::array<std::int16_t, CTagesWerte::kWochentage> werte{};
    std::size_t anzahl = 0;
    for (std::size_t tag = 1; tag < tage && anzahl < werte.size(); ++tag) {
        if (last(tag) >= 0) werte[anzahl++] = last(tag);
    }
    std::sort(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(anzahl));
    const auto verschieden = std::unique(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(anzahl));
    int k = 0;
    for (auto wert = werte.begin(); wert != verschieden; ++wert) {
        for (std::size_t tag = 1; tag < tage; ++tag) {
            if (last(tag) == *wert) raster.m_aTage[tag].m_nLastSchritt = static_cast<std::uint16_t>(k / 2);
        }
        ++k;
    }
}

CUntStd* CUntStdIter::Next(int flags)
{
    const int ende = std::min<int>(m_pUnt->m_nStunden, static_cast<int>(m_pUnt->m_aStd.size()));
    while (++m_nIndex < ende) {
        CUntStd& std = m_pUnt->m_aStd[static_cast<std::size_t>(m_nIndex)];
        if ((flags & kNurPlatzierte) != 0 && !std.IstPlatziert()) continue;
        return &std;
    }
    m_nIndex = ende;
    return nullptr;
}
