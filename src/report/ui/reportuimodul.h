#pragma once
// CReportUiModul: the exam lists' print choice dialog over the main window,
// while the main window lives.

#include <memory>

#include "base/modul.h"

class CKlausurDruckDialogUi;
class QWidget;

class CReportUiModul final : public IModul {
public:
    explicit CReportUiModul(QWidget& hauptfenster);
    ~CReportUiModul() override;

    [[nodiscard]] std::string_view Name() const override { return "report/ui"; }
    void Anmelden(CDienstRegister& dienste) override;

private:
    QWidget& m_Hauptfenster;
    std::unique_ptr<CKlausurDruckDialogUi> m_pKlausurDruck;
};
