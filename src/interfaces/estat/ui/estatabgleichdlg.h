#pragma once
// CEStatAbgleichDlg: the data matching of the E-Stat master-data import.
// The imported records (left, with the E-Stat ID, names and for teachers
// and students their further fields) stand against the school's elements
// of the kind (right); linked rows are green, elements without a link show
// a red E-Stat ID, a linked element whose names differ from its record a
// light yellow one.

#include <vector>

#include "interfaces/ui/datenabgleichdlg.h"

class CEStatAbgleichDlg final : public CDatenabgleichDlg {
    Q_OBJECT
public:
    // Runs the automatic matching unless `ohneAutoAbgleich` (the user holds
    // Ctrl while the dialog is made; the caller reads the key).
    CEStatAbgleichDlg(std::vector<CDatenabgleichEintrag*> eintraege, bool ohneAutoAbgleich, QWidget* parent = nullptr);

    // The base's set-up, then the auto-match and unlink buttons shown again
    // and the captions "E-Stat" and "kv-Horix".
    void Einrichten();

protected:
    void SetupGrids() override;
    void FillElementGrid() override;
    void FillEntryGrid() override;
    void showEvent(QShowEvent* ereignis) override;
};
