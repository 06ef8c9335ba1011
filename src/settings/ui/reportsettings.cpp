#include "settings/ui/reportsettings.h"

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "model/untdatenbank.h"
#include "settings/reportseiten.h"
#include "settings/ui/ppreport.h"

CReportSettings::CReportSettings(const std::string& titel, QWidget* parent, int startSeite)
    : CDlgPropertySheet(titel, parent, startSeite)
{
    m_pReport = new CPPReport(this);
    AddPage(m_pReport, CProgModus::IsLightModus() ? "Bericht" : "Überschriften");
    m_pNamen = new CPPReportNamen(this);
    AddPage(m_pNamen, "Drucknamen");
    StartSeiteZeigen();
}

CReportSettings::~CReportSettings() = default;

int CReportSettings::GetHilfeId(int seite) const { return reportseiten::HilfeId(seite, CProgModus::IsLightModus()); }

void CReportSettingsOeffnen(QWidget* parent, void (*ausfuehren)(CReportSettings&))
{
    if (CDbTabUser::CheckRecht(reportseiten::kRecht) == 0)
        return;
    CReportSettings sheet(LinguaText(49214, 3), parent, 0);
    sheet.SetDbAktionArt(reportseiten::kDbAktionArt);
    if (ausfuehren != nullptr)
        ausfuehren(sheet);
    else
        sheet.exec();
}
