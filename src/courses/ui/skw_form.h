#pragma once
// CSkwForm: the choice grid of the student course-choice window (upper
// left pane). A student combo, the student's names and hours, and a grid
// with one row per choice line: the assigned course, the text and the
// alternatives (or, after a click on their heading, the reserve courses).
// Courses dropped from the course pane become alternatives or new lines,
// Delete removes the selected entries, a double-click assigns or releases.
// Every change of the choices goes through the window.

#include <cstdint>
#include <vector>

#include <QWidget>

#include "courses/kurswahl_ops.h"
#include "courses/ui/kurswahl_kurse_form.h"
#include "document/hdocansicht.h"

class CElementFilterCombo;
class CFensterSkw;
class CHDoc;
class CReportView;
class QLabel;

// What the choice grid asks of the window beyond the course pane's needs.
class ISkwFenster : public ISkwKursFenster {
public:
    // The current line's alternative becomes its course (34000).
    virtual void AssignKurs() = 0;
    // The selected lines lose their assigned courses (34001).
    virtual void ReleaseKurse() = 0;
    // Each course becomes a new line.
    virtual void AddKurseAsWahlen(const std::vector<CKurs*>& kurse) = 0;
    // The student of the combo becomes the current student.
    virtual void ReadStudent() = 0;
    // The grid's current cell moved.
    virtual void NotifySelection() = 0;
    // The course pane is filled again or only recoloured.
    virtual void KursPaneNeu(bool nurFarben) = 0;
    // A view update the grid does not handle itself.
    virtual void OnViewUpdate(IHDocAnsicht* sender, std::uint32_t hint) = 0;
};

class CSkwForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    static constexpr int kForm = 4105;
    static constexpr int kStudentCombo = 16488;
    static constexpr int kGridId = 16494;
    static constexpr int kPrioritaet = 34005;
    static constexpr int kFixieren = 34117;
    static constexpr int kTasteEntf = 46;

    CSkwForm(CFensterSkw& fenster, ISkwFenster& steuerung, CHDoc* doc, QWidget* parent = nullptr);
    ~CSkwForm() override;
    CSkwForm(const CSkwForm&) = delete;
    CSkwForm& operator=(const CSkwForm&) = delete;

    // The student combo for the window's class (first student chosen), the
    // current student from it, the grid set up and filled.
    void OnInitialUpdate();
    // The document goes: the form lets it go first.
    void DokumentAbmelden();
    // The combo filled with the students of the window's class.
    void StudentenFuellen();
    // Labels and grid; column 2 becomes current.
    void RefreshAll();
    // The rows of the current student's lines; the current cell kept.
    void FillGrid();
    // Current student and class dropped and loaded again, then refreshed.
    void Reset();
    // The row of the line becomes current.
    void SelectZeile(const CWal* zeile);

    // The line of a grid row (null for the heading and the empty last row).
    [[nodiscard]] CWal* ZeileAn(int zeile) const;
    // The selected cells from column 2 on as (index of the line in the
    // student's list, entry index).
    [[nodiscard]] std::vector<CSkwZelle> AuswahlZellen() const;
    // The lines of the selected rows in row order.
    [[nodiscard]] std::vector<CWal*> AuswahlZeilen() const;

    // The element commands: first, last, next, previous student.
    void Navigieren(int befehl);
    // 34005 and 34117.
    void Prioritaet();
    void Fixieren();
    // The student print dialog, then the choice list printed or previewed.
    void Drucken(bool vorschau);

    // The grid's gestures.
    void OnDoppelklick();
    void OnKlick();
    void OnAblage(const QMimeData* daten);
    void OnZellwechsel();

    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] CElementFilterCombo& StudentCombo() const { return *m_pStudenten; }
    [[nodiscard]] QLabel& NamenLabel() const { return *m_pName; }
    [[nodiscard]] QLabel& WahlLabel() const { return *m_pWahlen; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void GridEinrichten();
    void LabelsSetzen();
    [[nodiscard]] bool DarfBearbeiten() const;
    void StartZiehen();
    [[nodiscard]] int LinienIndex(const CWal* wal) const;

    CFensterSkw& m_rFenster;
    ISkwFenster& m_rSteuerung;
    CHDoc* m_pDoc;
    CElementFilterCombo* m_pStudenten = nullptr;
    QLabel* m_pAnzahl = nullptr;   // 16492
    QLabel* m_pName = nullptr;     // 16489
    QLabel* m_pKursStd = nullptr;  // 16497
    QLabel* m_pWochenStd = nullptr;  // 16514
    QLabel* m_pWahlen = nullptr;   // 16495
    CVSFlexGridEx* m_pGrid = nullptr;
    std::vector<CWal*> m_apZeilen;  // the lines in row order
    bool m_bZiehen = false;
    bool m_bFuellt = false;
    CReportView* m_pDruck = nullptr;  // hidden child that runs the prints
};
