#pragma once
// CAbsMaskenDlg: the settings of an absence or event mask ("Einstellungen"):
// the span the mask lists ("Tag", "Woche", "Von-Bis"), the reason it filters
// on, events shown (or, for events, class names combined) and the mask's
// font. The rules are CAbsEinstellungen's; the chosen reason reaches the
// mask's values at once, everything else on OK.

#include <functional>

#include <QDialog>

#include "substitution/absdialoge.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CAbsMaskenDlg final : public QDialog {
    Q_OBJECT
public:
    CAbsMaskenDlg(CAbsMaskenWerte& werte, QWidget* parent = nullptr);

    // "Schrift": chooses the mask's font and applies it to its grid.
    std::function<void()> m_fnSchrift;

    QRadioButton* m_pTag = nullptr;       // 12537
    QRadioButton* m_pWoche = nullptr;     // 12538
    QRadioButton* m_pVonBis = nullptr;    // 12539
    QComboBox* m_pGrund = nullptr;        // 12540
    QCheckBox* m_pCheck = nullptr;        // 12750
    QPushButton* m_pSchrift = nullptr;    // 12535
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;

private:
    void OnOk();

    CAbsEinstellungen m_Regeln;
};
