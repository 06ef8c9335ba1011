#pragma once
// The two pages of the report settings: CPPReport edits the texts and
// switches of the print header and footer, CPPReportNamen chooses the
// print names of students and teachers. Each copies its values when it is
// made and writes them back when it is saved.

#include <array>

#include "settings/reportseiten.h"
#include "settings/ui/dlgpropertysheet.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class CPPReport : public CDlgPropertyPage {
    Q_OBJECT
public:
    // In Light mode the reduced page: the three texts and the first four
    // switches.
    explicit CPPReport(QWidget* parent = nullptr);
    void Speichern() override;

private:
    bool m_bLight = false;
    QLineEdit* m_pKopf1 = nullptr;
    QLineEdit* m_pKopf2 = nullptr;
    QLineEdit* m_pFuss = nullptr;
    std::array<QCheckBox*, reportseiten::kSchalter.size()> m_apSchalter{};  // null where the page has none
    reportseiten::CReportWerte m_Werte;
};

class CPPReportNamen : public CDlgPropertyPage {
    Q_OBJECT
public:
    explicit CPPReportNamen(QWidget* parent = nullptr);
    void Speichern() override;

private:
    QComboBox* m_pStudenten = nullptr;
    QComboBox* m_pLehrer = nullptr;
};
