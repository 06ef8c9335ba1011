#pragma once
// CUebersichtDetailsDlg: the print details of the overviews (week overview
// 11, overviews 20 and 30): columns and rows per sheet (in minute mode the
// weekdays per sheet take one of them), the legend and its columns, and the
// intermediate headings. OK clamps the numbers into the format; an
// intermediate-heading value that is no number from 0 to 999 keeps the
// dialog open.

#include <QDialog>

class CStp;
class QCheckBox;
class QLabel;
class QLineEdit;

class CUebersichtDetailsDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdSpalten = 10232;
    static constexpr int kIdZeilen = 10230;
    static constexpr int kIdLegende = 10228;
    static constexpr int kIdLegendenSpalten = 10198;
    static constexpr int kIdNachZeilen = 10235;
    static constexpr int kIdNachSpalten = 10237;
    static constexpr int kIdTageswechsel = 10661;

    explicit CUebersichtDetailsDlg(QWidget* parent = nullptr);
    ~CUebersichtDetailsDlg() override;

    void OnInitDialog();
    void accept() override;

    [[nodiscard]] QLineEdit* Edit(int id) const;
    [[nodiscard]] QLabel* Label(int id) const;

    CStp* m_pStp = nullptr;  // set by the caller; not owned

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QCheckBox* m_pLegende = nullptr;
    QCheckBox* m_pTageswechsel = nullptr;
    bool m_bInitialisiert = false;
};
