#include "calendar/kalenderraster.h"

#include "base/kalender.h"

namespace {

// The column of the first of the month: 2 + its weekday - 1.
int ErsteSpalte(int jahr, int monat)
{
    return CSchuljKalRaster::kFesteSpalten + CDatum::FromTag(TagAusTeilen(jahr, monat, 1)).GetWochentag() - 1;
}

}  // namespace

void CSchuljKalRaster::SetBereich(const CDatum& von, const CDatum& bis)
{
    m_Von = von;
    m_Bis = bis;
    const TagZerlegung a = ZerlegeTag(von.GetTag());
    const TagZerlegung b = ZerlegeTag(bis.GetTag());
    m_nErstesJahr = a.jahr;
    m_nErsterMonat = a.monat;
    m_nMonate = (b.jahr - a.jahr) * 12 + b.monat - a.monat;
}

int CSchuljKalRaster::ZeileVonDatum(const CDatum& datum) const
{
    const TagZerlegung t = ZerlegeTag(datum.GetTag());
    return (t.jahr - m_nErstesJahr) * 12 + t.monat - m_nErsterMonat + kFesteZeilen;
}

int CSchuljKalRaster::SpalteVonDatum(const CDatum& datum)
{
    const TagZerlegung t = ZerlegeTag(datum.GetTag());
    return ErsteSpalte(t.jahr, t.monat) + t.tag - 1;
}

void CSchuljKalRaster::MonatVonZeile(int zeile, int& jahr, int& monat) const
{
    const int index = m_nErsterMonat - 1 + zeile - kFesteZeilen;
    jahr = m_nErstesJahr + index / 12;
    monat = index % 12 + 1;
}

CDatum CSchuljKalRaster::DatumVonZelle(int zeile, int spalte) const
{
    if (zeile < kFesteZeilen || zeile > m_nMonate + kFesteZeilen || spalte < kFesteSpalten || spalte >= kSpalten)
        return {};
    int jahr = 0;
    int monat = 0;
    MonatVonZeile(zeile, jahr, monat);
    const int tag = spalte - ErsteSpalte(jahr, monat) + 1;
    if (tag < 1 || tag > MonatsLaenge(monat, jahr)) return {};
    const int n = TagAusTeilen(jahr, monat, tag);
    if (n < m_Von.GetTag() || n > m_Bis.GetTag()) return {};
    return CDatum::FromTag(n);
}
