#pragma once
// The sheet that the extra-duty and the salary window hold inside their
// view: the pages on a tab control and, below it, the buttons "Schließen"
// and "Hilfe". LayoutSheet fits it into the view whenever the view changes
// its size; LayoutButtons places the two buttons.

#include <functional>
#include <string>

#include <QWidget>

class QPushButton;
class QTabWidget;

// The x of the close and the help button moved together so that the help
// button's right edge lies 10 pixels left of `rechterRand`, but the close
// button's left edge never below 10.
struct SATKnopfLage {
    int schliessenX = 0;
    int hilfeX = 0;
};
[[nodiscard]] SATKnopfLage ATKnoepfeLegen(int rechterRand, int schliessenX, int hilfeX, int hilfeBreite);
// The width of the tab control: max(client width, 350) - 15 - its left edge.
[[nodiscard]] int ATReiterBreite(int clientBreite, int reiterLinks);

class CATSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSchliessenId = 12321;
    static constexpr int kHilfeId = 9;
    static constexpr int kReiterRand = 7;

    explicit CATSheet(QWidget* parent);

    void AddPage(QWidget* seite, const std::string& titel);
    [[nodiscard]] QTabWidget& Reiter() const { return *m_pReiter; }
    [[nodiscard]] QPushButton& SchliessenKnopf() const { return *m_pSchliessen; }
    [[nodiscard]] QPushButton& HilfeKnopf() const { return *m_pHilfe; }
    // The size the pages need, with the tab row and the buttons.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    // The close button (and IDOK): the pages save their data, the window
    // closes. The help button: the help context of the active page.
    std::function<void()> m_fnSchliessen;
    std::function<int()> m_fnHilfeKontext;
    // The help context asked last (0: none yet).
    [[nodiscard]] int LetzterHilfeKontext() const { return m_nHilfeKontext; }

private:
    QTabWidget* m_pReiter;
    QPushButton* m_pSchliessen;
    QPushButton* m_pHilfe;
    int m_nHilfeKontext = 0;
};

// Sizes the sheet to its parent's client rectangle and lays out the tab
// control and the buttons in it.
void LayoutSheet(CATSheet& sheet);
void LayoutButtons(CATSheet& sheet, int rechterRand);
