#pragma once
// The substitution statistics window (befehl::kVtrStatistik, toolbar befehl::kVtrStatistikKnopf): the counting
// range above a table of every teacher's substitution counters.

#include <functional>

#include <QDialog>

class CVSFlexGridEx;
class QLabel;

class CVtrStatistikDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CVtrStatistikDlg(QWidget* parent = nullptr);

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLabel& Zeitraum() const { return *m_pZeitraum; }

private:
    void Fuellen();

    QLabel* m_pZeitraum = nullptr;    // owned by the dialog
    CVSFlexGridEx* m_pGrid = nullptr;
};

// Opens the statistics over `eltern`; `ausfuehren` runs the modal dialog
// (tests answer it themselves).
void VtrStatistikOeffnen(QWidget* eltern, const std::function<int(QDialog&)>& ausfuehren = {});
