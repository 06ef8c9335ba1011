// A curriculum's subject lines in the interchange record.

#include <algorithm>

#include "interfaces/detail/elementsaetze.h"
#include "model/imexsatzkern.h"
#include "model/sttafel.h"

void WriteStTafelFelder(const CStTafel& tafel, CImExSatzKern& satz)
{
    WriteElFelder(tafel, satz);
    const int index = satz.GetSub1();
    if (index < 0 || index >= static_cast<int>(tafel.m_aFaecher.size())) return;
    const CSttFach& zeile = tafel.m_aFaecher[static_cast<std::size_t>(index)];
    satz.SetFeld(CStTafelFeld::Fach, zeile.m_strFach);
    if ((zeile.m_nFlags & CSttFach::kWochenMinLeer) == 0) satz.SetFeldInt(CStTafelFeld::WochenMin, zeile.m_nWochenMin);
    if ((zeile.m_nFlags & CSttFach::kWochenMaxLeer) == 0) satz.SetFeldInt(CStTafelFeld::WochenMax, zeile.m_nWochenMax);
}

void ReadStTafelFelder(CStTafel& tafel, CImExSatzKern& satz)
{
    ReadElFelder(tafel, satz);
    const std::string fach = satz.GetFeld(CStTafelFeld::Fach);
    if (fach.empty()) return;
    auto zeile = std::ranges::find_if(tafel.m_aFaecher, [&](const CSttFach& z) { return z.m_strFach == fach; });
    if (zeile == tafel.m_aFaecher.end()) {
        tafel.m_aFaecher.emplace_back();
        zeile = tafel.m_aFaecher.end() - 1;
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
