#pragma once
// What the pages of the miscellaneous settings share: whole numbers of the
// program profile and a check box named by its control id.

#include <string>

#include <QCheckBox>

#include "base/happ.h"
#include "base/ui/qttext.h"

namespace seitenfelder {

// The number of the program profile; the default without an application.
inline int ProfilZahl(const char* section, const char* key, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(section, key, vorgabe, 1) : vorgabe;
}

inline void ProfilSchreiben(const char* section, const char* key, int wert)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt(section, key, wert, 1);
}

inline QCheckBox* Haken(QWidget* parent, const char* id, const std::string& text, bool an)
{
    auto* haken = new QCheckBox(QtText(text), parent);
    haken->setObjectName(QString::fromLatin1(id));
    haken->setChecked(an);
    return haken;
}

}  // namespace seitenfelder
