#pragma once
// CToolbarAnpassenDlg: the customisation of one toolbar. The left list
// offers the separator and every button of the toolbar's layout that is not
// on it; the right list shows the toolbar's buttons in order, with an empty
// last row to add behind the last button. The user adds, removes (never
// the customise button of the grid windows) and moves buttons, or resets
// the toolbar to its whole layout; the toolbar follows every step.
//
// ToolbarAnpassen opens the dialog and afterwards stores the toolbar's
// buttons in the toolbar file under its state key.

#include <array>

#include <QDialog>

class CIniDatei;
class CToolBarEx;
class QListWidget;
class QPushButton;

class CToolbarAnpassenDlg : public QDialog {
    Q_OBJECT
public:
    CToolbarAnpassenDlg(CToolBarEx& leiste, QWidget* parent = nullptr);

    [[nodiscard]] QListWidget& Verfuegbar() const { return *m_pVerfuegbar; }
    [[nodiscard]] QListWidget& Aktuell() const { return *m_pAktuell; }
    [[nodiscard]] QPushButton& Knopf(int nr) const;

    // The steps, on the rows selected in the lists.
    void Hinzufuegen();
    void Entfernen();
    void Hoch();
    void Runter();
    void Zuruecksetzen();

    // The buttons of the dialog, for Knopf().
    static constexpr int kHinzufuegen = 0;
    static constexpr int kEntfernen = 1;
    static constexpr int kHoch = 2;
    static constexpr int kRunter = 3;
    static constexpr int kZuruecksetzen = 4;
    static constexpr int kHilfe = 5;
    static constexpr int kSchliessen = 6;

private:
    // The lists anew from the toolbar, with these rows current.
    void Fuellen(int aktuellZeile, int verfuegbarZeile);
    void KnoepfeFreigeben();
    // After a change: the deleted commands recorded, the toolbar rebuilt.
    void Geaendert(int aktuellZeile, int verfuegbarZeile);

    CToolBarEx& m_Leiste;
    QListWidget* m_pVerfuegbar = nullptr;
    QListWidget* m_pAktuell = nullptr;
    std::array<QPushButton*, 7> m_Knoepfe{};
};

// Opens the customisation of the toolbar and stores its buttons in the
// file afterwards. True when the buttons changed.
bool ToolbarAnpassen(CToolBarEx& leiste, const CIniDatei& datei, QWidget* parent);
