#pragma once
// CAbteilungCombo: the combo box of the departments toolbar. It lists
// "- Alle -" and the school's departments, is filled anew every time it
// drops down, and makes the chosen department the current one ("- Alle -":
// none).

#include <QComboBox>

class CAbteilungCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CAbteilungCombo(QWidget* parent = nullptr);

    void Fill();
    void showPopup() override;

signals:
    // The current department changed through the box.
    void AbteilungGewechselt();

private:
    void OnSelChange(int zeile);
};
