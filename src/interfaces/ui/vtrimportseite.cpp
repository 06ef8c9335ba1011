#include "interfaces/ui/vtrimportseite.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/imexseite.h"
#include "substitution/vtrimport.h"

namespace {

constexpr std::string_view kTaveroSektion = "Tavero";
constexpr int kTaveroProfil = 1;
constexpr int kVtrImportTitel = 1651;

}  // namespace

CImportTaveroPropertyPage::CImportTaveroPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    const CHApp* app = CHApp::Get();
    SetPfad(app != nullptr ? app->GetSettingString(kTaveroSektion, "Importpath", "*.kvn", kTaveroProfil) : std::string("*.kvn"));
    InitPage(kVtrImportTitel, LinguaText(9077, 3) + "|*.kvn", "kvn", imexseite::kDatei);
    m_pBehalten = new QCheckBox(QtText(LinguaText(41134, 1)), this);
    m_pBehalten->setObjectName(QStringLiteral("behalten"));
    m_pBehalten->setChecked(app != nullptr && app->GetSettingInt(kTaveroSektion, "KeepVtr", 0, kTaveroProfil) == 1);
    Inhalt().addWidget(m_pBehalten);
    Inhalt().addStretch(1);
}

int CImportTaveroPropertyPage::Transfer()
{
    const bool behalten = m_pBehalten->isChecked();
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kTaveroSektion, "Importpath", GetPfad(), kTaveroProfil);
        app->WriteSettingInt(kTaveroSektion, "KeepVtr", behalten ? 1 : 0, kTaveroProfil);
    }
    CVtrImport import;
    return import.ImportVtrDaten(GetPfad(), behalten, false);
}

void VtrImportBefehl(QWidget* parent)
{
    CImExPropertySheet sheet(kVtrImportTitel, parent, 0, {});
    sheet.AddPage(new CImportTaveroPropertyPage(&sheet), LinguaText(kVtrImportTitel, 1));
    sheet.Starten();
    sheet.exec();
}
