// The value factor of a coupling line and the line's membership tests.

#include <algorithm>
#include <cmath>

#include "base/werteinstellungen.h"
#include "base/wertcodes.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"

// A line's code is a factor of the lesson's value unless it is marked
// with '=': only then does it fix the line's value.
bool CKoppZeile::IsWertFix() const { return m_szWert[0] == '=' && IsFixedWertCode(WertCodeZeichen(m_szWert), 9); }

void CKoppZeile::CalcWertFaktor(const CUnt& unt)
{
    // Recomputing a factor is no value computation: the fixed-value flag
    // keeps its state.
    const bool warFix = IsWertFix();
    const bool flag = ::IsWertFix();
    m_nWertFaktor = ParseWertCode(WertCodeZeichen(m_szWert), 9, kWertCodeTausendstel);
    SetWertFix(flag);
    if (warFix) return;

    const WertEinstellungen& einstellungen = GetWertEinstellungen();
    double faktor = m_nWertFaktor;
    const auto skaliere = [&faktor](const CElement* element) {
        if (element != nullptr) faktor = std::trunc(faktor * element->m_nFaktor * 0.00001);
    };
    if (!einstellungen.Hat(WertEinstellungen::kOhneLehrerFaktor)) skaliere(GetElement(unt, 'L'));
    if (!einstellungen.Hat(WertEinstellungen::kOhneFachFaktor)) skaliere(GetElement(unt, 'F'));
    if (!einstellungen.Hat(WertEinstellungen::kOhneKlassenFaktor)) {
        for (const std::uint8_t index : m_aKlaIndex) skaliere(unt.GetKla(index));
    }
    m_nWertFaktor = static_cast<std::int32_t>(faktor);
}

bool CKoppZeile::HatKlasse(int index) const
{
    return std::find(m_aKlaIndex.begin(), m_aKlaIndex.end(), index) != m_aKlaIndex.end();
}

bool CKoppZeile::HatElement(const CUnt& unt, const CElement* element) const
{
    if (element == nullptr) return false;
    switch (element->m_cArt) {
    case 'F':
        return m_nFaIndex != 0 && unt.GetFa(m_nFaIndex) == element;
    case 'K':
        return std::any_of(m_aKlaIndex.begin(), m_aKlaIndex.end(),
                           [&](std::uint8_t index) { return index != 0 && unt.GetKla(index) == element; });
    case 'L': {
        const CLe* le = unt.GetLe(m_nLeIndex);
        return le != nullptr && le->m_strName == element->m_strName;
    }
    default:
        return false;
    }
}
