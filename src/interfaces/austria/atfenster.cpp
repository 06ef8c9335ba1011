#include "interfaces/austria/atfenster.h"

#include <array>
#include <cstdlib>

#include "base/happ.h"
#include "base/textformen.h"

namespace {

constexpr int kKleinsterWert = 16;
constexpr int kBerichtSchriftGroesse = 90;

}  // namespace

SATFensterLage ATFensterLageLesen(std::string_view text)
{
    SATFensterLage lage;
    std::array<int*, 4> werte{&lage.x, &lage.y, &lage.breite, &lage.hoehe};
    std::size_t index = 0;
    while (index < werte.size() && !text.empty()) {
        const std::size_t komma = text.find(',');
        const int wert = std::atoi(std::string(text.substr(0, komma)).c_str());
        *werte[index++] = wert < kKleinsterWert ? 0 : wert;
        if (komma == std::string_view::npos) break;
        text.remove_prefix(komma + 1);
    }
    return lage;
}

std::string ATFensterLageText(int x, int y, int breite, int hoehe)
{
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(breite) + "," + std::to_string(hoehe);
}

CSchrift ATBerichtSchrift(std::string_view sektion)
{
    CSchrift schrift;
    schrift.m_nGroesse = kBerichtSchriftGroesse;
    if (const CHApp* app = CHApp::Get()) {
        const std::string text = app->GetSettingString(sektion, "ReportFont", "", 1);
        if (!text.empty()) SchriftFromText(text, schrift);
    }
    return schrift;
}

CFensterATMonat::CFensterATMonat(std::string sektion) : m_strSektion(std::move(sektion))
{
    m_nTyp = FensterTyp("MA");
    SATFensterLage lage;
    if (const CHApp* app = CHApp::Get()) lage = ATFensterLageLesen(app->GetSettingString(m_strSektion, "Window", "-1,-1,-1,-1", 1));
    m_nX = lage.x;
    m_nY = lage.y;
    m_nBreite = lage.breite;
    m_nHoehe = lage.hoehe;
}

void CFensterATMonat::Open(int /*argument*/)
{
    if (m_fnNachVorne) m_fnNachVorne();
}

void CFensterATMonat::SaveWindowPos()
{
    m_fnNachVorne = nullptr;
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(m_strSektion, "Window", ATFensterLageText(m_nX, m_nY, m_nBreite, m_nHoehe), 1);
}

CFensterATMDL::CFensterATMDL() : CFensterATMonat("AT-MDL") {}

CFensterBesoldung::CFensterBesoldung(int schulart)
    : CFensterATMonat(schulart == 3 ? "AT-BS" : "AT-HS"), m_Schrift(ATBerichtSchrift(GetSektion())), m_nSchulart(schulart)
{
}

CFensterBesoldung::~CFensterBesoldung()
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(GetSektion(), "ReportFont", SchriftText(m_Schrift), 1);
}
