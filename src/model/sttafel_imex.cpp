// A curriculum's subject lines in the interchange record.

#include <algorithm>

#include "model/imexsatzkern.h"
#include "model/sttafel.h"

void CStTafel::WriteImEx(CImExSatzKern& satz) const
{
    CElement::WriteImEx(satz);
    const int index = satz.GetSub1();
    if (index < 0 || index >= static_cast<int>(m_aFaecher.size())) return;
    const CSttFach& zeile = m_aFaecher[static_cast<std::size_t>(index)];
    satz.SetFeld(CStTafelFeld::Fach, zeile.m_strFach);
    if ((zeile.m_nFlags & CSttFach::kWochenMinLeer) == 0) satz.SetFeldInt(CStTafelFeld::WochenMin, zeile.m_nWochenMin);
    if ((zeile.m_nFlags & CSttFach::kWochenMaxLeer) == 0) satz.SetFeldInt(CStTafelFeld::WochenMax, zeile.m_nWochenMax);
}

void CStTafel::ReadImEx(CImExSatzKern& satz)
{
    CElement::ReadImEx(satz);
    const std::string fach = satz.GetFeld(CStTafelFeld::Fach);
    if (fach.empty()) return;
    auto zeile = std::ranges::find_if(m_aFaecher, [&](const CSttFach& z) { return z.m_strFach == fach; });
    if (zeile == m_aFaecher.end()) {
        m_aFaecher.emplace_back();
        zeile = m_aFaecher.end() - 1;
        zeile->m_strFach = fach;
    }
    const auto grenze = [&](CImExFeld n, std::uint8_t& wert, std::uint8_t leer) {
        const int gelesen = satz.FeldZahlNehmen(n, wert);
        if (gelesen == 0) {
            zeile->m_nFlags &= static_cast<std::uint8_t>(~leer);
        } else if (gelesen > 0) {
            zeile->m_nFlags |= leer;
        }
    };
    grenze(CStTafelFeld::WochenMin, zeile->m_nWochenMin, CSttFach::kWochenMinLeer);
    grenze(CStTafelFeld::WochenMax, zeile->m_nWochenMax, CSttFach::kWochenMaxLeer);
}
