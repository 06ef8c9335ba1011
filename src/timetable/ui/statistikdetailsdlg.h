#pragma once
// CStatistikDetailsDlg: the print details of the report formats 91
// (occupancy statistics), 92 (free periods) and 94 (subject-hours list):
// the style of the row headings, the year overview, and the names or times
// per line and the plans per page. OK clamps the numbers into the format.

#include <QDialog>

class CStp;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CStatistikDetailsDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdPlaene = 10640;
    static constexpr int kIdJahr = 10236;
    static constexpr int kIdZahl = 10234;
    static constexpr int kIdStilGruppe = 10783;
    static constexpr int kIdHorizontal = 10785;
    static constexpr int kIdSchraeg = 10786;
    static constexpr int kIdSenkrecht = 10788;

    explicit CStatistikDetailsDlg(QWidget* parent = nullptr);
    ~CStatistikDetailsDlg() override;

    void OnInitDialog();
    void accept() override;

    [[nodiscard]] QLineEdit* Zahl() const { return m_pZahl; }
    [[nodiscard]] QLineEdit* Plaene() const { return m_pPlaene; }
    [[nodiscard]] QCheckBox* Jahr() const { return m_pJahr; }
    [[nodiscard]] QRadioButton* Stil(int stil) const;
    [[nodiscard]] QLabel* Label(int id) const;

    CStp* m_pStp = nullptr;  // set by the caller; not owned

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QLineEdit* m_pZahl = nullptr;
    QLineEdit* m_pPlaene = nullptr;
    QCheckBox* m_pJahr = nullptr;
    QGroupBox* m_pStilGruppe = nullptr;
    QRadioButton* m_apStil[3] = {};
    int m_nStilAnfang = 1;  // the row-heading style at opening
    bool m_bInitialisiert = false;
};
