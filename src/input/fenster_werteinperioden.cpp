// The descriptor of the values-per-period window.

#include "input/fenster_werteinperioden.h"

#include <string>

#include "base/happ.h"
#include "document/fensterliste.h"
#include "document/fenstertypen.h"

CFensterWerteInPerioden::CFensterWerteInPerioden() : CDruckFenster("WP", 'N', CSchrift())
{
    m_nX = kStandardX;
    m_nY = kStandardY;
    m_nBreite = kStandardBreite;
    m_nHoehe = kStandardHoehe;
    GrundstellungMerken();
}

void CFensterWerteInPerioden::Open(int wert)
{
    char art = 'L';
    if (const CHApp* app = CHApp::Get()) {
        const std::string text = app->GetSettingString("ValuesForTermsView", "DefaultArt", "", 3);
        if (!text.empty()) art = text.front();
    }
    OpenArt(art, wert);
}

void CFensterWerteInPerioden::OpenArt(char art, int wert)
{
    m_cArt = art;
    m_nWert = wert;
    CStatischesFenster::Open(wert);
}

void CFensterWerteInPerioden::Grundstellung()
{
    CDruckFenster::Grundstellung();
    m_cArt = 'L';
    m_nWert = 0;
}

CFensterWerteInPerioden* GetWerteInPeriodenFenster() { return FindEigenesFenster<CFensterWerteInPerioden>("WP"); }

CFensterWerteInPerioden& TheWerteInPeriodenFenster() { return dynamic_cast<CFensterWerteInPerioden&>(*FindStatischesFenster(FensterTyp("WP"))); }
