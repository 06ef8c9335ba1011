#pragma once
// CAboutDlg: the About box (command befehl::kInfoUeber). Opened with Ctrl or Shift held
// it shows the support view: the customer line, the profile file (a click
// opens it), the working folder and the data folder.

#include <QDialog>

#include "app/about.h"

class CWebLink;
class QLabel;

class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(const CAboutInhalt& inhalt, QWidget* parent = nullptr);

    // The controls by their numbers: 16743 notice, 16744 title line, 16745
    // build date, 16746 and 16747 reseller lines, 16748 web link, 16828
    // support line (null unless in the support view).
    [[nodiscard]] QLabel* Feld(int nummer) const;
    [[nodiscard]] CWebLink* WebLink() const { return m_pLink; }
    [[nodiscard]] CWebLink* ProfilLink() const { return m_pHaendler1; }

private:
    // Sizes the box to its lines.
    void Auslegen();

    QLabel* m_pHinweis = nullptr;
    QLabel* m_pTitel = nullptr;
    QLabel* m_pDatum = nullptr;
    CWebLink* m_pHaendler1 = nullptr;
    QLabel* m_pHaendler2 = nullptr;
    CWebLink* m_pLink = nullptr;
    QLabel* m_pSupport = nullptr;
};

// Runs the box modally over the parent; the support view when Ctrl or Shift
// is held as the command comes, or "ctrl" was named in HORIX_KEYS.
void ShowAboutBox(QWidget* parent);
