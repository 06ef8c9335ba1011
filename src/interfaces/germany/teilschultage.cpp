#include "interfaces/germany/teilschultage.h"

#include <cstdint>

#include "base/werteinstellungen.h"

namespace {

void SetTeilSchultage(bool an)
{
    WertEinstellungen einstellungen = GetWertEinstellungen();
    if (an) {
        einstellungen.m_nFlags2 |= WertEinstellungen::kTeilSchultage;
    } else {
        einstellungen.m_nFlags2 &= static_cast<std::uint8_t>(~WertEinstellungen::kTeilSchultage);
    }
    SetWertEinstellungen(einstellungen);
}

}  // namespace

CTeilSchultageSchalter::CTeilSchultageSchalter()
    : m_bVorher((GetWertEinstellungen().m_nFlags2 & WertEinstellungen::kTeilSchultage) != 0)
{
    SetTeilSchultage(true);
}

CTeilSchultageSchalter::~CTeilSchultageSchalter() { SetTeilSchultage(m_bVorher); }
