#pragma once
// CPreviewReport: the print preview of a report view. It is the preview
// dialog of the toolkit (page turning, zoom, page set-up) whose Print
// button does not print the preview's pages itself: it ends the preview
// and asks the report view to print, so that the report is built again
// for the printer. Closing the window ends the preview.

#include <QPrintPreviewDialog>

#include "base/befehlsziel.h"
#include "base/standardbefehle.h"

class QAction;
class QPrinter;
class QShowEvent;

class CPreviewReport : public QPrintPreviewDialog, public IBefehlsZiel {
    Q_OBJECT
public:
    // The preview's commands: its Print and Close buttons, and "close all
    // windows", which ends the preview.
    static constexpr int kIdPreviewPrint = 58116;
    static constexpr int kIdPreviewClose = 58112;
    static constexpr int kIdAlleFensterSchliessen = befehl::kAlleFensterSchliessen;

    // Previews on the printer (not owned).
    explicit CPreviewReport(QPrinter* drucker, QWidget* parent = nullptr);

    // The preview's station of the command routing; true when taken.
    bool BefehlAusfuehren(int id) override;

    // The Print button: notes the print and ends the preview.
    void OnPreviewPrint();
    // Ends the preview.
    void OnPreviewClose();
    // True when the preview was ended through its Print button.
    [[nodiscard]] bool IsDruckGewaehlt() const { return m_bDruckGewaehlt; }
    // The Print button's action.
    [[nodiscard]] QAction* DruckAktion() const { return m_pDruckAktion; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QAction* m_pDruckAktion = nullptr;
    bool m_bDruckGewaehlt = false;
};
