#pragma once
// CStpDruckAuswahlDlg: the timetable print choice as the report catalogue
// offers it for its timetable-format lists: the print choice with a font
// button for the format's font and a "Bereich" (range) button.

#include "timetable/ui/stpdruckdlg.h"

class CStpDruckAuswahlDlg final : public CStpDruckDlg {
    Q_OBJECT
public:
    static constexpr int kIdSchrift = 16448;
    static constexpr int kIdBereich = 16449;

    explicit CStpDruckAuswahlDlg(QWidget* parent = nullptr);

    // The print choice's texts, then the two buttons' texts; the separator
    // box is hidden.
    void OnInitDialogAuswahl();
    // The font dialog on the format's base font.
    void OnSchrift();
    // The range page on the format.
    void OnBereich();

protected:
    void showEvent(QShowEvent* ereignis) override;
};
