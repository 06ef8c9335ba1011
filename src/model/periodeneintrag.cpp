#include "model/periodeneintrag.h"

#include <cstdio>

#include "base/datum.h"
#include "base/happ.h"
#include "model/periode.h"

std::string PeriodenTagText(const CDatum& datum)
{
    if (datum.IsEmpty()) return "**.**.";
    const int ymd = datum.GetYmd();
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.", ymd % 100, ymd / 100 % 100);
    return text;
}

CDatum EchterPeriodenTag(const CPeriode& periode, bool letzter)
{
    return CDatum::FromTag(letzter ? periode.GetLetzterTag() : periode.GetErsterTag());
}

std::string PeriodenEintragText(const CPeriode& periode, bool echteTage)
{
    const CDatum von = echteTage ? EchterPeriodenTag(periode, false) : periode.m_Von;
    const CDatum bis = echteTage ? EchterPeriodenTag(periode, true) : periode.m_Bis;
    return periode.m_strLangName + " (" + PeriodenTagText(von) + "-" + PeriodenTagText(bis) + ")";
}

bool PeriodenEchteTage()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr && app->GetSettingInt("Settings", "PeriodTrueDate", 0, 1) != 0;
}
