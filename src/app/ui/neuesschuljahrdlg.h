#pragma once
// The new school year (command befehl::kNeuesSchuljahr, "Datei/Neues Schuljahr..."): the
// dialog CNeuesSchuljahrDlg with the new first and last day, the base
// period, renumbering the lessons and deleting the holidays; its OK turns
// the school into the school of the next year.

#include <functional>
#include <string>

#include <QDialog>

#include "settings/neuesschuljahr.h"

class CPeriodenCombo;
class QCheckBox;
class QDateEdit;
class QLabel;

class CNeuesSchuljahrDlg : public QDialog {
    Q_OBJECT
public:
    // The question before the change (lines: the year, the period kept,
    // no way back) and the notice after it (the year, save under a new name).
    static constexpr int kNsjFrage = 62901;
    static constexpr int kNsjFertig = 62902;

    explicit CNeuesSchuljahrDlg(QWidget* parent);

    // The change of the school; the dialog closes when it is done (OK) or
    // the user gave up in database mode (Cancel) and stays open otherwise.
    void accept() override;

    // The dialog's values (the dates as the pickers show them).
    [[nodiscard]] SNeuesSchuljahrWerte Werte() const;
    // Line 1 of text `nummer` filled with the dialog's first and last day.
    [[nodiscard]] std::string Zeitraum(int nummer) const;

    [[nodiscard]] QDateEdit& VonDatum() const { return *m_pVon; }
    [[nodiscard]] QDateEdit& BisDatum() const { return *m_pBis; }
    [[nodiscard]] QCheckBox& NeuNummerieren() const { return *m_pNummerieren; }
    [[nodiscard]] QCheckBox& FerienLoeschen() const { return *m_pFerien; }
    [[nodiscard]] CPeriodenCombo& Perioden() const { return *m_pPerioden; }
    [[nodiscard]] QLabel& PeriodenLabel() const { return *m_pPeriodenLabel; }

    // The questions of the change (tests answer them).
    SNeuesSchuljahrFragen m_Fragen;

private:
    // The question before the change; true on OK.
    [[nodiscard]] bool Bestaetigt() const;

    QDateEdit* m_pVon = nullptr;
    QDateEdit* m_pBis = nullptr;
    QCheckBox* m_pNummerieren = nullptr;
    QCheckBox* m_pFerien = nullptr;
    CPeriodenCombo* m_pPerioden = nullptr;
    QLabel* m_pPeriodenLabel = nullptr;
};

// The command: the checks, the dialog, and after its OK the main toolbars
// (`toolbars`), the renumbering, the Austrian resets and the Save-As mark.
void OnNeuesSchuljahr(QWidget* owner, const std::function<void()>& toolbars);
