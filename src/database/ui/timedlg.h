#pragma once
// CDb_TimeDlg (dialog 1132 "Datenbank Online-Update Zeiten"): the timing
// counters of the database mode as a table of counts, seconds and shares
// of the total.

#include <QDialog>

class CDbZeitmessung;
class CVSFlexGrid;

class CDb_TimeDlg : public QDialog {
    Q_OBJECT
public:
    CDb_TimeDlg(const CDbZeitmessung& zeiten, QWidget* parent = nullptr);

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }

private:
    CVSFlexGrid* m_pGrid = nullptr;
};
