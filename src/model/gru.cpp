#include "model/gru.h"

#include <algorithm>

#include "base/schuljahrbasis.h"

namespace {

bool GleicheTage(const CTeilbereich& a, const CTeilbereich& b)
{
    return a.m_Von.GetTag() == b.m_Von.GetTag() && a.m_Bis.GetTag() == b.m_Bis.GetTag();
}

}  // namespace

CGru::CGru() { ResetGru(); }

CGru::CGru(const CGru& quelle) : CElement() { CGru::CopyFrom(quelle, 0); }

CGru& CGru::operator=(const CGru& quelle)
{
    CopyFrom(quelle, 0);
    return *this;
}

void CGru::Reset() { ResetGru(); }

void CGru::ResetGru()
{
    m_cArt = 'G';
    m_nByte = 0;
    m_nWochentypen = 0;
    m_nDatumFlags = kVonLeer | kBisLeer;
    m_aUnterbrechungen.clear();
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    m_Von = schuljahr.GetBeginn();
    m_Bis = schuljahr.GetEnde();
}

void CGru::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    CElement::CopyFrom(source, flags);
    const auto* gru = dynamic_cast<const CGru*>(&source);
    if (gru == nullptr) return;
    m_Von = gru->m_Von;
    m_Bis = gru->m_Bis;
    m_aUnterbrechungen = gru->m_aUnterbrechungen;
    m_nByte = gru->m_nByte;
    m_nDatumFlags = gru->m_nDatumFlags;
    m_nWochentypen = gru->m_nWochentypen;
}

void CGru::AdjustDates()
{
    m_Von.Normalize((m_nDatumFlags & kVonLeer) != 0, 1);
    m_Bis.Normalize((m_nDatumFlags & kBisLeer) != 0, 2);
    for (CTeilbereich& unterbrechung : m_aUnterbrechungen) {
        unterbrechung.m_Von.Normalize(false, 1);
        unterbrechung.m_Bis.Normalize(false, 2);
    }
}

void CGru::ClearData()
{
    CElement::ClearData();
    m_aUnterbrechungen.clear();
}

bool CGru::IsSameZeitraum(const CGru& other) const
{
    if (m_cArt != other.m_cArt || m_Von.GetTag() != other.m_Von.GetTag() || m_Bis.GetTag() != other.m_Bis.GetTag() ||
        m_nDatumFlags != other.m_nDatumFlags || m_aUnterbrechungen.size() != other.m_aUnterbrechungen.size()) {
        return false;
    }
    return std::all_of(m_aUnterbrechungen.begin(), m_aUnterbrechungen.end(), [&](const CTeilbereich& eigene) {
        return std::any_of(other.m_aUnterbrechungen.begin(), other.m_aUnterbrechungen.end(),
                           [&](const CTeilbereich& andere) { return GleicheTage(eigene, andere); });
    });
}

void CGru::SetZeitbereich(CZeitbereich& bereich) const
{
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    bereich.m_Von = schuljahr.GetBeginn();
    bereich.m_Bis = schuljahr.GetEnde();
    bereich.SetAllWeekTypes();
    if (bereich.m_Von.GetTag() < m_Von.GetTag()) bereich.m_Von = m_Von;
    if (bereich.m_Bis.GetTag() > m_Bis.GetTag()) bereich.m_Bis = m_Bis;
    if (m_nWochentypen != 0) bereich.m_nWochentypen = m_nWochentypen;
    bereich.m_Teilbereiche = m_aUnterbrechungen;
    bereich.Recount();
}
