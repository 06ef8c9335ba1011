#include "views/aktdatum.h"

#include "base/happ.h"
#include "base/schuljahrbasis.h"
#include "document/hdocumgebung.h"
#include "report/infoausgabe.h"

bool UseAktDate()
{
    if (InfoAusgabeZiel().has_value()) return false;
    if (HDocUmgebung().IsInfoModus()) return true;
    const CHApp* app = CHApp::Get();
    return app != nullptr && app->GetSettingInt("Settings", "UseAktDate", 0, 1) != 0;
}

CDatum AktDatumImSchuljahr()
{
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int heute = jahr.m_Heute.GetTag();
    if (heute <= 0 || heute < jahr.m_Beginn.GetTag() || heute > jahr.m_Ende.GetTag() || !UseAktDate()) return {};
    return jahr.m_Heute;
}
