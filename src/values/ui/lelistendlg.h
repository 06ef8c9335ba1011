#pragma once
// CLeListenDlg: the modal grid dialog of one of a teacher's record lists
// (model/leliste.h): one grid row per record under a heading row, a "*" row
// at the end where typing creates a record, "Neu" and "Löschen", and OK
// writes the edited copies back to the teacher; Cancel leaves it alone.
// The rules of the cells and rows (values/lelistenregeln.h) and the column
// set-up (SetupGrid) come from the dialog of each list. The window
// rectangle ("WinSize") and the column layout ("ColWidths", "ColOrder")
// are kept in the views file under the dialog's section.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QDialog>

#include "model/leliste.h"
#include "values/lelistenregeln.h"

class CLe;
class CVSFlexGridEx;

// What tells the dialogs of the lists apart.
struct CLeListenArt {
    std::unique_ptr<CLeListe> CLe::*liste = nullptr;
    int gridId = 0;
    const char* abschnitt = "";        // views-file section
    std::pair<int, int> titel;         // numbered text of the window title
    std::pair<int, int> spalte1;       // heading of column 1
    std::pair<int, int> spalte2;       // heading of column 2; {0, 0} none
};

class CLeListenDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNeu = 16943;
    static constexpr int kLoeschen = 16944;
    // A saved width below this shows as kMindestBreite.
    static constexpr int kSchmal = 16;
    static constexpr int kMindestBreite = 24;

    ~CLeListenDlg() override;

    // Sets the grid up and fills it; the first show does it when nobody did.
    void Einrichten();
    // The column set-up: the plain one, which the lists' dialogs extend.
    virtual void SetupGrid();
    // One row per record, then the "*" row.
    void FillGrid();
    void FillZeile(int zeile, std::size_t index);

    // The grid's events.
    void OnAfterEdit(int zeile, int spalte);
    void OnValidateEdit(int zeile, int spalte, bool& abbrechen);
    // "Neu": the "*" row's first cell opens for typing.
    void OnNeu();
    // "Löschen": the current row's record goes; not the heading or "*" row.
    void OnLoeschen();
    // OK: the row check, then the copies back to the teacher.
    void accept() override;
    // A cell-check result without a message of its own.
    virtual void MeldeZelle(int code, std::string_view text);

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] const std::vector<CLeListenEintrag>& Eintraege() const { return m_aEintraege; }
    [[nodiscard]] const CLeListenRegeln& Regeln() const { return *m_pRegeln; }

protected:
    CLeListenDlg(CLe& le, const CLeListenArt& art, std::unique_ptr<CLeListenRegeln> regeln, QWidget* parent);
    void showEvent(QShowEvent* ereignis) override;
    void SetTitel(std::pair<int, int> text);
    // A combo list of the grid's syntax from the E-Stat entries, each
    // "#" id ";" text; `leerVorne` puts the empty choice "#0; " first.
    [[nodiscard]] static std::string ComboListe(std::uint32_t selektor, bool leerVorne);

private:
    [[nodiscard]] int Index(int zeile) const;

    CLe& m_Le;
    CLeListenArt m_Art;
    std::unique_ptr<CLeListenRegeln> m_pRegeln;
    std::vector<CLeListenEintrag> m_aEintraege;  // the working copies
    CVSFlexGridEx* m_pGrid = nullptr;            // a child of the dialog
    std::array<int, lelisten::kSpalten> m_aReihenfolge{};
    std::array<int, lelisten::kSpalten> m_aBreiten{};
    bool m_bEingerichtet = false;
};
