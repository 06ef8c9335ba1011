#pragma once
// The progress window of an automatic Info output (dialog 4165 with
// Cancel), shown with the wait pointer for as long as the object lives.
// The exporters' bar and text go to the window; each of them lets the
// window's events through, so Cancel can be pressed while pages are
// written.

#include <QPointer>

#include "publishing/autoinfo_ausgabe.h"

class CFortschrittDlg;
class QWidget;

class CAutoInfoFortschritt final : public IAutoInfoFortschritt {
public:
    explicit CAutoInfoFortschritt(QWidget* owner);
    ~CAutoInfoFortschritt() override;
    CAutoInfoFortschritt(const CAutoInfoFortschritt&) = delete;
    CAutoInfoFortschritt& operator=(const CAutoInfoFortschritt&) = delete;

    void SetBereich(int bis) override;
    void SetPosition(int position) override;
    void Schritt(int n) override;
    void SetFeld(int feld, const std::string& text) override;
    bool PumpMessages() override;
    [[nodiscard]] const int* Abbruch() const override { return &m_nAbbruch; }

    [[nodiscard]] CFortschrittDlg* Fenster() const { return m_pDlg.data(); }

private:
    void AbbruchUebernehmen();

    QPointer<CFortschrittDlg> m_pDlg;  // deletes itself when ended
    int m_nAbbruch = 0;
};
