#pragma once
// CEinzelUebFeldDlg: dialog 1033, in which the planner chooses what a field
// of a single timetable's heading shows: the element's name, a text, the
// description, the department, the class teacher (the class in a student
// plan), the time range, the period or a fixed text.

#include <QDialog>
#include <QString>

class CStp;
class QRadioButton;

class CEinzelUebFeldDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdFeldart = 10117;
    static constexpr int kIdName = 10142;
    static constexpr int kIdText = 10124;
    static constexpr int kIdBeschreibung = 10125;
    static constexpr int kIdAbteilung = 10139;
    static constexpr int kIdKlassenlehrer = 10633;
    static constexpr int kIdZeitbereich = 10704;
    static constexpr int kIdPeriode = 10711;
    static constexpr int kIdFix = 10520;
    static constexpr int kIdFixText = 10519;
    static constexpr int kIdNamensGruppe = 10140;
    static constexpr int kIdKurz = 10003;
    static constexpr int kIdLang = 10004;
    static constexpr int kLang = 0x01;

    explicit CEinzelUebFeldDlg(QWidget* parent = nullptr);
    ~CEinzelUebFeldDlg() override;

    // Labels, the class-teacher radio by the plan, the checked kind (run by
    // exec; tests call it directly).
    void OnInitDialog();
    // The kind of the checked radios; the current kind when none is checked.
    [[nodiscard]] char GetArt() const;
    // The fixed text only for `x`, the name radios only for `=`, `P`, `n`,
    // `t` and `z`.
    void EnableControls(char art);

    [[nodiscard]] QRadioButton* Radio(int id) const;

    QString m_strText;       // the fixed text
    const CStp* m_pStp = nullptr;  // the plan whose heading is edited
    char m_cArt = 't';
    int m_nFlags = 0;

    // OK: reads the controls back and closes the dialog.
    void accept() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    [[nodiscard]] bool IstStudentenPlan() const;

    bool m_bInitialisiert = false;
};
