#pragma once
// CReportSettings: the report settings (command befehl::kBerichteEinstellungen): the page of the
// print header and footer and the page of the print names.

#include <string>

#include "settings/ui/dlgpropertysheet.h"

class CPPReport;
class CPPReportNamen;

class CReportSettings : public CDlgPropertySheet {
    Q_OBJECT
public:
    CReportSettings(const std::string& titel, QWidget* parent, int startSeite);
    ~CReportSettings() override;

    // The report page 4136 in Light mode, else 4094; the names page 4150.
    [[nodiscard]] int GetHilfeId(int seite) const override;

    [[nodiscard]] CPPReport& ReportSeite() const { return *m_pReport; }
    [[nodiscard]] CPPReportNamen& NamenSeite() const { return *m_pNamen; }

private:
    CPPReport* m_pReport = nullptr;      // owned by the tabs
    CPPReportNamen* m_pNamen = nullptr;  // owned by the tabs
};

// Command befehl::kBerichteEinstellungen: in database mode only with access right 23; the sheet
// "Berichts-Einstellungen" runs modally, its pages store on OK. `ausfuehren`
// runs the sheet (null: exec); tests pass their own.
void CReportSettingsOeffnen(QWidget* parent, void (*ausfuehren)(CReportSettings&) = nullptr);
