#include "model/wertsummebasis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/land.h"
#include "base/schuljahrbasis.h"
#include "base/wertcodes.h"
#include "model/detail/wertrechnung.h"

using namespace wertrechnung;

void CWertSummeBasis::Leeren()
{
    m_nWert = 0;
    m_nOffen = 0;
    m_nJahresStunden = 0;
    m_nStunden = 0;
    m_nJahresWert = 0;
}

int CWertSummeBasis::AddWert(int wert, std::string_view name, const CZeitbereich* /*bereich*/)
{
    m_nWert += RoundToTens(wert);
    if (name.starts_with('?')) m_nOffen += wert;
    return Jahreswerte() ? m_nJahresWert : wert;
}

int CWertSummeBasis::JahresWertEinheiten() const
{
    constexpr std::int64_t kZehntelInEinheiten = 10000;
    const std::int64_t einheiten = m_nJahresWert * kZehntelInEinheiten;
    return static_cast<int>(std::clamp<std::int64_t>(einheiten, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int CWertSummeBasis::AddJahresWert(int wert, std::string_view /*name*/, const CZeitbereich* bereich)
{
    if (IsWertFix()) return 0;
    double a = wert / 10000.0;
    if (bereich != nullptr) {
        const CZeitbereich gezaehlt = Gezaehlt(bereich);
        if (GetLandKz() == "AT") {
            a *= gezaehlt.m_nSchulwochen;
        } else if (NurSchultage()) {
            const bool ausEinzeltagen =
                Einstellungen().m_nJahresWochenModus == WertEinstellungen::kWochenAusEinzeltagen;
            const double zuwachs =
                ausEinzeltagen ? a * gezaehlt.m_nSchultage / TageProWoche() : a * gezaehlt.m_nSchulwochen;
            m_nJahresWert += static_cast<int>(std::trunc(zuwachs));
            a = 0;
        } else {
            a *= gezaehlt.m_nWochen;
        }
    } else {
        a *= AktuellesSchuljahr().m_nSchulwochen;
    }
    const int jahr = static_cast<int>(std::trunc(a));
    m_nJahresWert += jahr;
    return jahr;
}
