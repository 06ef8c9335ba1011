// The lesson's weekly periods in tenths and its days and weeks of validity.

#include <algorithm>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/stundentext.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

// The first day of the month in the school year.
int MonatsAnfang(int monat)
{
    CDatum datum;
    datum.ParseInput("1." + std::to_string(monat) + ".", 2);
    return datum.GetTag();
}

// The day before the first day of the following month; the school year's
// end when that first day is not after the school year's start.
int MonatsEnde(int monat)
{
    const int folgeAnfang = MonatsAnfang(monat == 12 ? 1 : monat + 1);
    if (folgeAnfang <= AktuellesSchuljahr().GetBeginn().GetTag()) return AktuellesSchuljahr().GetEnde().GetTag();
    return folgeAnfang - 1;
}

}  // namespace

int CUnt::GetVonTag() const
{
    if ((m_nLeer & kLeerVon) != 0 && m_pZeitbereich != nullptr) return m_pZeitbereich->m_Von.GetTag();
    return m_VonDatum.GetTag();
}

int CUnt::GetBisTag() const
{
    if ((m_nLeer & kLeerBis) != 0 && m_pZeitbereich != nullptr) return m_pZeitbereich->m_Bis.GetTag();
    return m_BisDatum.GetTag();
}

int CUnt::GetWochenAnzahl() const
{
    if (m_pZeitbereich != nullptr) return m_pZeitbereich->m_nSchulwochen;
    CZeitbereich schuljahr;
    schuljahr.Recount();
    return schuljahr.m_nSchulwochen;
}

int CUnt::TageImMonat(int monat) const
{
    const int anfang = MonatsAnfang(monat);
    if (anfang == 0) return 0;
    const int von = GetVonTag();
    const int bis = GetBisTag();
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    int tage = 0;
    for (int tag = anfang; tag <= MonatsEnde(monat); ++tag) {
        if (tag > bis) break;
        if (tag < von) continue;
        const CSjTag* record = schuljahr.GetTagRecord(tag);
        if (record != nullptr && record->m_nPeriode == m_nPeriode) ++tage;
    }
    return tage;
}

int CUnt::GetStunden10() const
{
    const int stunden = m_nStunden * 10;
    return (m_nFlags & kHalbeStunde) != 0 && stunden > 0 ? stunden - 5 : stunden;
}

void CUnt::SetStundenText(std::string_view text)
{
    if (ParseStundenByte(text, m_nStunden)) {
        m_nFlags |= kHalbeStunde;
    } else {
        m_nFlags &= ~kHalbeStunde;
    }
}

bool CUntListe::HasHalbeStunden() const
{
    const auto unterrichte = Unterrichte();
    return std::any_of(unterrichte.begin(), unterrichte.end(),
                       [](const auto& unt) { return (unt->m_nFlags & CUnt::kHalbeStunde) != 0; });
}
