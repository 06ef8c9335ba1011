#pragma once
// CFortschrittDlg: a small modeless window with a text line, a progress bar
// and an optional cancel button. Long operations run on the interface
// thread and call it between their steps; each call lets waiting events
// through so that the window repaints and the cancel button can be
// pressed. Cancelling only raises a flag that the operation looks at.
//
// The window deletes itself when it is ended (Zerstoeren); owners keep a
// QPointer and never delete it.

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

class CFortschrittDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kVorlage = 4165;
    static constexpr int kTextId = 16686;
    static constexpr int kBalkenId = 16687;
    // Flag bit 0: no cancel button.
    static constexpr int kOhneAbbrechen = 0x01;

    CFortschrittDlg(QWidget* owner, int flags, int vorlage = kVorlage);

    // Shows the bar with the range, step and position `low`, then lets every
    // waiting event through.
    void SetRange(int low, int high, int step);
    // With a text: shows it, repaints and lets the window's events through;
    // then advances by one step (past the end the bar starts again at the
    // beginning). Returns the previous position.
    int StepIt(const QString& text);
    // The same text handling; then the position unless it is -1.
    void SetPos(int position, const QString& text);
    // Lets the window's waiting events through; the cancelled flag.
    bool PumpMessages();
    // Ends the window; it deletes itself.
    void Zerstoeren();

    [[nodiscard]] bool IsAbgebrochen() const { return m_bAbgebrochen; }
    [[nodiscard]] int GetPos() const { return m_nPos; }
    [[nodiscard]] QLabel* Text() const { return m_pText; }
    [[nodiscard]] QProgressBar* Balken() const { return m_pBalken; }
    [[nodiscard]] QPushButton* Abbrechen() const { return m_pAbbrechen; }

protected:
    void reject() override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void TextZeigen(const QString& text);
    void FensterEreignisse();

    QLabel* m_pText = nullptr;
    QProgressBar* m_pBalken = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    int m_nFlags = 0;
    int m_nLow = 0;
    int m_nHigh = 100;
    int m_nStep = 10;
    int m_nPos = 0;
    bool m_bAbgebrochen = false;
    bool m_bNurFenster = false;  // input to other windows is held back
};
