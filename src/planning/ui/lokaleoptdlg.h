#pragma once
// CLokaleOptDlg: the small modal dialog of the planning window's local
// optimisation ("Optimierung"): hours to place anew, steps per plan, the
// preferred class, subject and swap ranges and two switches.

#include <QDialog>

#include "planning/lokaleoptimierung.h"

class CKurznameEdit;
class QCheckBox;
class QLineEdit;

class CLokaleOptDlg final : public QDialog {
    Q_OBJECT
public:
    // The values are shown at once and written back on OK.
    explicit CLokaleOptDlg(CLokaleOptWerte& werte, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* Stunden() const { return m_pStunden; }
    [[nodiscard]] QLineEdit* Schritte() const { return m_pSchritte; }
    [[nodiscard]] QCheckBox* Tageswuensche() const { return m_pTage; }
    [[nodiscard]] QCheckBox* KlassenTausch() const { return m_pKlassen; }
    // The element field of a control id (10343, 10344, 10346, 10347, 10355, 10356).
    [[nodiscard]] CKurznameEdit* Feld(int id) const;

    void accept() override;

private:
    CLokaleOptWerte& m_Werte;
    QLineEdit* m_pStunden = nullptr;
    QLineEdit* m_pSchritte = nullptr;
    QCheckBox* m_pTage = nullptr;
    QCheckBox* m_pKlassen = nullptr;
};

// Command 31018: the dialog, then the run with `lauf`; the unplaced list is
// built again. False when cancelled.
bool LokaleOptimierungAusfuehren(class CPDlg& grid, QWidget* parent);
