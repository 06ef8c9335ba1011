#pragma once
// The print choice of the subject-time list: the element choice of every
// list report, plus a details dialog for the lists per page and long
// teacher names, both kept in the program settings.

#include "base/ui/anzahldetailsdlg.h"
#include "grid/druckoptionen.h"
#include "grid/ui/druckauswahldlg.h"

// The details: lists per page (0 to 999) and long teacher names.
class CFaZeitDetailsDlg final : public CAnzahlDetailsDlg {
    Q_OBJECT
public:
    explicit CFaZeitDetailsDlg(QWidget* parent = nullptr);

    int m_nLangnamen = 0;
    int m_nListenProSeite = 1;
};

class CFaZeitDruckDlg final : public CDruckAuswahlDlg {
    Q_OBJECT
public:
    // Reads the stored options.
    explicit CFaZeitDruckDlg(std::string caption, QWidget* parent = nullptr);

    void OnInitDialog() override;

    [[nodiscard]] const SFaZeitOptionen& Optionen() const { return m_Optionen; }

protected:
    // The details dialog; OK there stores the two options.
    void OnDetails() override;

private:
    SFaZeitOptionen m_Optionen;
};
