#pragma once
// CAuswahlDlg: a small modal dialog that lists rows with a check box and
// their texts and lets the user tick them: double click, mouse buttons on
// the check column, and Space, Delete and Insert over the selected rows.
// The caller reads the rows' checked flags after OK.

#include <string>
#include <vector>

#include <QDialog>

#include "calendar/auswahlzeile.h"

class CVSFlexGrid;
class QPushButton;

class CAuswahlDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGridId = 18487;

    CAuswahlDlg(std::vector<CAuswahlZeile> zeilen, const std::string& caption, std::vector<std::string> koepfe,
                QWidget* parent = nullptr);

    [[nodiscard]] const std::vector<CAuswahlZeile>& Zeilen() const { return m_aZeilen; }
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }
    [[nodiscard]] QPushButton* Abbrechen() const { return m_pAbbrechen; }

    // A key (Windows code) with its shift state over the selected rows.
    void Taste(short taste, short shift);
    // A mouse button pressed on a cell; true when it ticked (the grid's own
    // handling is then cancelled).
    bool MausDruck(short taste, short shift, int zeile, int spalte);
    // A double click on a row.
    void Doppelklick(int zeile, int spalte);

private:
    void ZeileZeichnen(int index);
    [[nodiscard]] std::vector<int> Ausgewaehlt() const;
    void Anwenden(AuswahlAktion aktion, int aktuell);

    std::vector<CAuswahlZeile> m_aZeilen;
    std::vector<std::string> m_aKoepfe;
    CVSFlexGrid* m_pGrid = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
};
