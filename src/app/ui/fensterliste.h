#pragma once
// The window menu's share of the class library: the list of the open child
// windows after the menu's own items (the first nine, numbered, the active
// one checked; choosing one activates it), the keys that step through the
// child windows (Ctrl+Tab and Ctrl+F6 forward, with Shift backward) and
// the cascade, in which each window shows its title bar below the one
// before.

#include <vector>

#include <QObject>

class QAction;
class QMdiArea;
class QMenu;
class QWidget;

class CFensterListe final : public QObject {
    Q_OBJECT
public:
    // The most windows the list names.
    static constexpr int kMaxFenster = 9;

    // Follows the popup while it lives (it owns the list).
    CFensterListe(QMenu& popup, QMdiArea& bereich);

private:
    void Fuellen();

    QMenu& m_Popup;
    QMdiArea& m_Bereich;
    std::vector<QAction*> m_Eintraege;  // owned by the popup
};

// The keys that step through the child windows of the area, on the window.
void FensterWechselTastenAnlegen(QWidget& fenster, QMdiArea& bereich);

// Cascades the open child windows from the top left of the area: each a
// title bar's height below and right of the one before, the active one in
// front; a window that would leave the area starts again at the top.
void FensterUeberlappend(QMdiArea& bereich);
