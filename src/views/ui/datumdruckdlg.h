#pragma once
// CDatumDruckDlg: the print choice of a catalogue report with a date range
// ("Von", "Bis"): the school year, or the current month for the weekly
// value totals ("Wochenwerte Summen"), which also offer the details (one
// page per element). OK puts the range into the print range of the mask
// prints, unchecked.

#include <string>

#include "grid/ui/druckauswahldlg.h"

class QDateEdit;
class QLabel;

class CDatumDruckDlg final : public CDruckAuswahlDlg {
    Q_OBJECT
public:
    CDatumDruckDlg(std::string bericht, QWidget* parent = nullptr);

    void OnInitDialog() override;
    void accept() override;

    [[nodiscard]] QDateEdit& VonEdit() const { return *m_pVon; }
    [[nodiscard]] QDateEdit& BisEdit() const { return *m_pBis; }

protected:
    void OnDetails() override;

private:
    [[nodiscard]] bool IstWochenwerte() const;

    std::string m_strBericht;
    QDateEdit* m_pVon = nullptr;
    QDateEdit* m_pBis = nullptr;
    QLabel* m_pVonLabel = nullptr;
    QLabel* m_pBisLabel = nullptr;
};
