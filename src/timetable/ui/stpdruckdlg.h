#pragma once
// CStpDruckDlg: the print choice of a timetable window. The user chooses
// the elements, opens the format's detail settings, the page set-up and the
// background picture, sets the separator line between morning and
// afternoon, and prints or writes HTML. The dialog edits the format and its
// page layout in place; the timetable view reads the choices afterwards
// (the separator flag, whether HTML was chosen, the selection).

#include <QDialog>

class CSeitenLayout;
class CStp;
class CStpElementAuswahlDlg;
class CStpLayout;
class QCheckBox;
class QGroupBox;
class QPushButton;

class CStpDruckDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdDetails = 10156;
    static constexpr int kIdRaender = 10157;
    static constexpr int kIdAuswahl = 10473;
    static constexpr int kIdTrennlinie = 10475;
    static constexpr int kIdElement = 10559;
    static constexpr int kIdHtml = 10469;
    static constexpr int kIdHintergrund = 10634;
    static constexpr int kIdOk = 1;
    static constexpr int kIdAbbrechen = 2;
    // m_nHtmlAngeboten bit.
    static constexpr int kHtmlKnopf = 0x01;

    explicit CStpDruckDlg(QWidget* parent = nullptr);
    ~CStpDruckDlg() override;

    // Texts, buttons by format and mode, the selection summary; done once
    // when the dialog shows.
    void OnInitDialog();
    // Page set-up of the format's layout with the page-width option.
    void OnRaender();
    // The detail dialog of the format; 1 when it was confirmed, else 0.
    int OnDetails();
    void OnAuswahl();
    void OnHintergrund();
    // Confirms with printing / with HTML output.
    void OnOK();
    void OnHtml();
    void ZeigeAuswahl();

    [[nodiscard]] QPushButton* Knopf(int id) const;
    [[nodiscard]] QCheckBox* Trennlinie() const { return m_pTrennlinie; }
    [[nodiscard]] QGroupBox* ElementGruppe() const { return m_pElement; }

    // Set by the creator before the dialog is shown; none is owned.
    int m_bTrennlinie = 0;
    CSeitenLayout* m_pSeitenLayout = nullptr;
    CStp* m_pStp = nullptr;
    CStpLayout* m_pLayout = nullptr;
    CStpElementAuswahlDlg* m_pAuswahlDlg = nullptr;
    int m_nHtmlAngeboten = 0;
    int m_nHtmlGewaehlt = 0;  // 1 when left through the HTML button

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void Bestaetigen(int html);

    QCheckBox* m_pTrennlinie = nullptr;
    QGroupBox* m_pElement = nullptr;
    bool m_bInitialisiert = false;
};
