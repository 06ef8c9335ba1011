#include "grid/farbtabelle.h"

#include <algorithm>

#include "grid/ansichtseinstellungen_datei.h"

namespace {

CFarbTabelle::Farben FarbenMitWeiss(std::initializer_list<std::uint32_t> farben)
{
    CFarbTabelle::Farben ergebnis{};
    ergebnis.fill(CFarbTabelle::kWeiss);
    std::copy(farben.begin(), farben.end(), ergebnis.begin());
    return ergebnis;
}

std::string FarbSchluessel(int n)
{
    return "Color" + std::to_string(n);
}

}  // namespace

CFarbTabelle::CFarbTabelle(int anzahl, std::string_view abschnitt, const Farben& vorgaben)
    : m_nAnzahl(std::clamp(anzahl, 0, kMaxFarben)), m_strAbschnitt(abschnitt), m_Vorgaben(vorgaben),
      m_Gespeichert(vorgaben), m_Arbeit(vorgaben)
{
    Load();
}

const CFarbTabelle::Farben& CFarbTabelle::Vorgaben(Satz satz)
{
    static const Farben zeitwunsch = FarbenMitWeiss({0x2E2EFF, 0x7474FF, 0xBABAFF, 0xFFFFFF, 0x4BFF4B, 0x87FF87, 0xC3FFC3});
    static const Farben kalender = FarbenMitWeiss({0x4BFF4B, 0x0080FF, 0x001CFF, 0xBEBEBE, 0xFFE0E0, 0xFFC0C0, 0xFFA0A0,
                                                   0xFF4040, 0xFF1010, 0xA000A0, 0x800080, 0x400040, 0x00FFFF, 0x00EFEF,
                                                   0x00DFDF, 0xBBC63E, 0x4BDF4B, 0x4BBF4B, 0x4B9F4B, 0x4B7F4B});
    return satz == Satz::Zeitwunsch ? zeitwunsch : kalender;
}

CFarbTabelle CFarbTabelle::Zeitwunsch(int anzahl, std::string_view abschnitt)
{
    return {anzahl, abschnitt, Vorgaben(Satz::Zeitwunsch)};
}

CFarbTabelle CFarbTabelle::Kalender(int anzahl, std::string_view abschnitt)
{
    return {anzahl, abschnitt, Vorgaben(Satz::Kalender)};
}

void CFarbTabelle::Load()
{
    for (int n = 0; n < m_nAnzahl; ++n) {
        const std::string text = AnsichtText(m_strAbschnitt, FarbSchluessel(n));
        if (text.empty()) continue;
        const auto farbe = static_cast<std::uint32_t>(AnsichtTextAlsZahl(text));
        m_Gespeichert[static_cast<std::size_t>(n)] = farbe;
        m_Arbeit[static_cast<std::size_t>(n)] = farbe;
    }
}

void CFarbTabelle::Save() const
{
    for (int n = 0; n < m_nAnzahl; ++n)
        AnsichtSchreiben(m_strAbschnitt, FarbSchluessel(n),
                         std::to_string(static_cast<long>(m_Gespeichert[static_cast<std::size_t>(n)])));
}
