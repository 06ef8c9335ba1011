#pragma once
// The command "IE Timetabling returns" (befehl::kTimetablingReturns): the sheet of the Irish
// returns with the import of the subject file and the export of the
// returns, and the forms TL1 and TL3 in a preview or on the printer.

#include "interfaces/ui/imexsheet.h"

class CImExTLR;
class QLabel;
class QRadioButton;

// The export page: the run number, the folder of the files, what is
// written and printed, the previews and the validation.
class CExportTLRPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    // Control numbers of the page's dialog.
    static constexpr int kLaufText = 16208;
    static constexpr int kAlles = 16204;
    static constexpr int kNurDateien = 16205;
    static constexpr int kNurTL1 = 16214;
    static constexpr int kNurTL3 = 16215;
    static constexpr int kVorschauTL1 = 16210;
    static constexpr int kVorschauTL3 = 16211;
    static constexpr int kPruefen = 16216;

    explicit CExportTLRPropertyPage(QWidget* parent = nullptr);
    // The export run; the result of file E, or 0.
    int Transfer() override;
    // Validate: "Keine Fehler gefunden." and the sheet stays, or the sheet
    // ends and the diagnosis window lists the problems.
    void OnPruefen();

    [[nodiscard]] int GetLaufNummer() const { return m_nLauf; }
    // The form to preview once the sheet is closed (0 none, 1 TL1, 3 TL3).
    [[nodiscard]] int GetVorschau() const { return m_nVorschau; }

private:
    void LaufZeigen();
    void Vorschau(int form);

    int m_nLauf;
    int m_nVorschau = 0;
    QLabel* m_pLauf = nullptr;
    QRadioButton* m_apAusgabe[4] = {};
};

// Shows form 1 (TL1) or 3 (TL3): mode 1 in a preview window of the main
// window, mode 2 on the printer. Without a worker one of its own is made
// from [TLR] Runnumber (for TL3 its teacher groups collected).
void ShowTLForm(int form, int modus, CImExTLR* worker, QWidget* hauptfenster);

// The sheet with both pages, shown from the start page of "PropSheet"/"TLR".
void TlrSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kTimetablingReturns: only for a school in Ireland.
void OnTimetablingReturns(QWidget* owner);
