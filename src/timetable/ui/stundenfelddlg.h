#pragma once
// CStundenfeldDlg: dialog 1030 "Neues Stundenfeld", in which the planner
// chooses what a cell field of a timetable shows: an element (class,
// teacher, room, subject) in short or long form, the lesson number, a
// footnote reference, a text, a time and so on. The caller sets the working
// copy, caption, plan kind, kind, flag byte and alias value and reads kind,
// flag byte and alias back after OK.

#include <array>

#include <QDialog>

class CStp;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

class CStundenfeldDlg final : public QDialog {
    Q_OBJECT
public:
    // Flag bits.
    static constexpr int kLang = 0x01;
    static constexpr int kNurBeginn = 0x02;
    static constexpr int kBeginnDauer = 0x04;
    // Controls.
    static constexpr int kIdKurz = 10003;
    static constexpr int kIdLang = 10004;
    static constexpr int kIdNamensGruppe = 10140;
    static constexpr int kIdAlias = 10467;
    static constexpr int kIdFeldart = 10117;
    static constexpr int kIdMinuten = 10403;
    static constexpr int kIdBeginn = 10178;
    static constexpr int kIdBeginnDauer = 10183;
    static constexpr int kIdEnde = 10191;

    explicit CStundenfeldDlg(QWidget* parent = nullptr);
    ~CStundenfeldDlg() override;

    // Labels, the shown radios, caption and kind (run by exec; tests call it
    // directly).
    void OnInitDialog();
    // Checks the radios of the kind and the name variant.
    void ShowArt();
    // A kind radio of the table, a name radio or a time radio.
    void OnArt(int id);

    [[nodiscard]] QRadioButton* Radio(int id) const;

    CStp* m_pStp = nullptr;  // the sheet's working copy
    char m_cArt = 0;         // 0: none chosen yet
    char m_cStandardArt = 'K';
    int m_nTitel = -903701;  // negative text number of the caption
    int m_nFlags = 0;
    char m_cPlanArt = 'K';
    int m_nAlias = 0;

    // OK: reads the controls back and closes the dialog.
    void accept() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QButtonGroup* m_pArten = nullptr;
    QGroupBox* m_pMinuten = nullptr;
    QGroupBox* m_pNamen = nullptr;
    QCheckBox* m_pAlias = nullptr;
    bool m_bInitialisiert = false;
};
