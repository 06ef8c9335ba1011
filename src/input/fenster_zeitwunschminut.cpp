// The minute time-request window's descriptor.

#include "input/fenster_zeitwunschminut.h"

#include <string>

#include "base/happ.h"
#include "document/fensterliste.h"
#include "document/fenstertypen.h"

CFensterZeitwunschMinut::CFensterZeitwunschMinut() : CStatischesFenster("ZM", 'm', Saetze::Keine)
{
    m_nX = kStandardX;
    m_nY = kStandardY;
    m_nBreite = kStandardBreite;
    m_nHoehe = kStandardHoehe;
    m_aPane[0] = kStandardPane;
    m_DruckSchrift.m_nGroesse = kDruckSchriftGroesse;
    GrundstellungMerken();
}

void CFensterZeitwunschMinut::Open(int option)
{
    char art = 'L';
    if (const CHApp* app = CHApp::Get()) {
        const std::string text = app->GetSettingString("TimeRequestMinut", "DefaultArt", "", 3);
        if (!text.empty()) art = text.front();
    }
    OpenArt(art, option);
}

void CFensterZeitwunschMinut::OpenArt(char art, int option)
{
    m_nOption = static_cast<std::uint32_t>(option);
    m_cArt = art;
    CStatischesFenster::Open(option);
}

CFensterZeitwunschMinut* GetZeitwunschMinutFenster() { return FindEigenesFenster<CFensterZeitwunschMinut>("ZM"); }

CFensterZeitwunschMinut& TheZeitwunschMinutFenster() { return dynamic_cast<CFensterZeitwunschMinut&>(*FindStatischesFenster(FensterTyp("ZM"))); }
