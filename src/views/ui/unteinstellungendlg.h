#pragma once
// CUntEinstellungenDlg: the settings of a lesson mask: lessons of one
// calendar week only, inherited marks shown, the sum row, and the button
// that chooses the grid's font.

#include <functional>

#include <QDialog>

class QCheckBox;
class QPushButton;

class CUntEinstellungenDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CUntEinstellungenDlg(QWidget* parent = nullptr);

    // Set before the dialog opens, read after it was closed with OK.
    bool m_bWoche = false;
    bool m_bVererbte = true;
    bool m_bSummenzeile = false;
    // "Schrift": chooses the definition's font and applies it at once.
    std::function<void()> m_fnSchrift;

    // Takes the fields into the boxes (called when the dialog opens).
    void Aktualisieren();
    void OnOk();

    [[nodiscard]] QCheckBox* Woche() const { return m_pWoche; }
    [[nodiscard]] QCheckBox* Vererbte() const { return m_pVererbte; }
    [[nodiscard]] QCheckBox* Summenzeile() const { return m_pSummenzeile; }
    [[nodiscard]] QPushButton* Schrift() const { return m_pSchrift; }
    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* m_pWoche = nullptr;
    QCheckBox* m_pVererbte = nullptr;
    QCheckBox* m_pSummenzeile = nullptr;
    QPushButton* m_pSchrift = nullptr;
    QPushButton* m_pOk = nullptr;
};
