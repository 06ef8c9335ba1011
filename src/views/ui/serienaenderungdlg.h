#pragma once
// CSerienAenderungDlg: the series change of one field over the rows of a
// mask: the old value to look for ("*" any), the new value, whether the
// whole file or only the selected rows change, and whether the value is
// changed or deleted.

#include <string>

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class CSerienAenderungDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CSerienAenderungDlg(QWidget* parent = nullptr);

    // Set before the dialog opens, read after it closed.
    std::string m_strAlt;
    std::string m_strNeu;
    bool m_bGanzeDatei = false;
    bool m_bNurMarkierte = false;
    bool m_bAendern = false;   // closed with "Ändern"
    bool m_bLoeschen = false;  // closed with "Löschen"

    // Takes the fields into the controls (called when the dialog opens).
    void Aktualisieren();
    void OnAendern();
    void OnLoeschen();

    [[nodiscard]] QLineEdit* Alt() const { return m_pAlt; }
    [[nodiscard]] QLineEdit* Neu() const { return m_pNeu; }
    [[nodiscard]] QCheckBox* GanzeDatei() const { return m_pGanzeDatei; }
    [[nodiscard]] QCheckBox* NurMarkierte() const { return m_pNurMarkierte; }
    [[nodiscard]] QPushButton* Aendern() const { return m_pAendern; }
    [[nodiscard]] QPushButton* Loeschen() const { return m_pLoeschen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Uebernehmen();

    QLineEdit* m_pAlt = nullptr;
    QLineEdit* m_pNeu = nullptr;
    QCheckBox* m_pGanzeDatei = nullptr;
    QCheckBox* m_pNurMarkierte = nullptr;
    QPushButton* m_pAendern = nullptr;
    QPushButton* m_pLoeschen = nullptr;
};
