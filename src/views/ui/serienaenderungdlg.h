#pragma once
// CSerienAenderungDlg: the serial change of one field over the rows of a
// mask: the old value to look for ("*" any), the new value, whether the
// whole file or only the marked rows change. OK changes the field; the
// buttons of the group "Zeitwünsche" instead copy the current element's
// time requests to the rows ("Ändern") or delete theirs ("Löschen").

#include <string>

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class CSerienAenderungDlg final : public QDialog {
    Q_OBJECT
public:
    // The help topic of the command "Serien-Änderung".
    static constexpr int kHilfeThema = 65536 + 32037;

    explicit CSerienAenderungDlg(QWidget* parent = nullptr);

    // Set before the dialog opens, read after it closed with OK.
    std::string m_strAlt;
    std::string m_strNeu;
    bool m_bGanzeDatei = false;
    bool m_bNurMarkierte = false;
    bool m_bZwUebernehmen = false;  // closed with "Ändern" of the time requests
    bool m_bZwLoeschen = false;     // closed with "Löschen" of the time requests

    // Takes the fields into the controls (called when the dialog opens).
    void Aktualisieren();
    // 13104, 12220: the time requests are copied or deleted; the dialog
    // closes as OK.
    void OnZwUebernehmen();
    void OnZwLoeschen();
    // 12154: the help topic of the command.
    void OnHilfe();

    [[nodiscard]] QLineEdit* Alt() const { return m_pAlt; }
    [[nodiscard]] QLineEdit* Neu() const { return m_pNeu; }
    [[nodiscard]] QCheckBox* GanzeDatei() const { return m_pGanzeDatei; }
    [[nodiscard]] QCheckBox* NurMarkierte() const { return m_pNurMarkierte; }
    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }
    [[nodiscard]] QPushButton* ZwUebernehmen() const { return m_pZwUebernehmen; }
    [[nodiscard]] QPushButton* ZwLoeschen() const { return m_pZwLoeschen; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Uebernehmen();

    QLineEdit* m_pAlt = nullptr;
    QLineEdit* m_pNeu = nullptr;
    QCheckBox* m_pGanzeDatei = nullptr;
    QCheckBox* m_pNurMarkierte = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pZwUebernehmen = nullptr;
    QPushButton* m_pZwLoeschen = nullptr;
};
