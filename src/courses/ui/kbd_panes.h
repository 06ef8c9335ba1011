#pragma once
// The four panes of the band-condition window. CKbdForm names the current
// condition and its number of courses and passes the document's updates to
// the frame; CGridKbdBed is the conditions grid (number, maximum, linked
// condition and the subjects of the courses; the empty last row makes a new
// condition, columns 1 and 2 are edited); CDlgKbdKla offers the courses of
// a grade or class that the current condition does not list, its arrows
// add the selected ones to the condition or remove the courses selected in
// the conditions grid; CGridKbdLupe shows the current condition's courses
// with their bands and what the condition's test finds there. SKbdPanes
// joins them with the window's descriptor.

#include <cstdint>
#include <functional>
#include <vector>

#include <QWidget>

#include "document/hdocansicht.h"
#include "grid/ui/gridbh.h"

class CElementFilterCombo;
class CHDoc;
class CKbdFenster;
class CKurs;
class QLabel;
class QToolButton;
class CDlgKbdKla;
class CGridKbdBed;
class CGridKbdLupe;
class CKbdForm;

struct SKbdPanes {
    CKbdFenster* fenster = nullptr;
    CKbdForm* form = nullptr;
    CGridKbdBed* bedingungen = nullptr;
    CDlgKbdKla* klassen = nullptr;
    CGridKbdLupe* lupe = nullptr;
};

// The offered courses marked by the current condition, the offering grid
// redrawn with those it lacks, the courses pane refilled and the form's
// label set.
void KbdNebenPanesAuffrischen(const SKbdPanes& panes);

class CKbdForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1077;
    static constexpr int kLabelId = 10558;
    static constexpr int kHilfe = 0x20435;
    // The course list rebuilt, the course bands changed.
    static constexpr std::uint32_t kHintKurse = 0x20000;
    static constexpr std::uint32_t kHintBaender = 0x40000;

    explicit CKbdForm(QWidget* parent = nullptr);
    ~CKbdForm() override;
    CKbdForm(const CKbdForm&) = delete;
    CKbdForm& operator=(const CKbdForm&) = delete;

    // The document's updates go to the frame's layout handling; a rebuilt
    // course list or changed bands refresh the panes.
    void SetDokument(CHDoc* doc, std::function<void(std::uint32_t)> layoutHinweis);
    void SetPanes(const SKbdPanes* panes) { m_pPanes = panes; }
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // The label of the current condition.
    void TextAktualisieren();
    [[nodiscard]] QString Text() const;

private:
    QLabel* m_pLabel;
    const SKbdPanes* m_pPanes = nullptr;
    CHDoc* m_pDoc = nullptr;
    std::function<void(std::uint32_t)> m_fnLayoutHinweis;
};

class CGridKbdBed final : public CGridBh {
    Q_OBJECT
public:
    static constexpr int kRecht = 251;  // "Kursoptimierung"
    static constexpr int kSpalten = 10;

    explicit CGridKbdBed(QWidget* parent = nullptr);

    void SetPanes(const SKbdPanes* panes) { m_pPanes = panes; }

    void InitGrid() override;
    void FillGrid() override;
    // The current condition follows the current row; the empty last row
    // makes a new one.
    void OnCellChanged() override;
    // Only columns 1 and 2 of a condition row open an editor.
    void OnBeforeEdit(int zeile, int spalte, bool& abbrechen) override;
    void OnValidateEdit(int zeile, int spalte, bool& abbrechen) override;
    void OnAfterEdit(int zeile, int spalte) override;
    // The right arrow of the offering pane: the courses of the selected
    // columns leave the selected conditions; a condition left empty goes.
    void Entfernen();
    // In database mode a window newly listening to the conditions' table
    // has the lesson values recounted and fills anew.
    void OnActivateView();

private:
    [[nodiscard]] int AnzahlBedingungen() const;
    void ZeileAuswaehlen();

    const SKbdPanes* m_pPanes = nullptr;
    bool m_bEingerichtet = false;
};

class CGridKbdLupe final : public CGridBh {
    Q_OBJECT
public:
    static constexpr int kSpalten = 8;

    explicit CGridKbdLupe(QWidget* parent = nullptr);

    void SetPanes(const SKbdPanes* panes) { m_pPanes = panes; }
    void InitGrid() override;
    // The current condition's courses.
    void FillGrid() override;

private:
    const SKbdPanes* m_pPanes = nullptr;
    bool m_bEingerichtet = false;
};

class CDlgKbdKla final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1081;
    static constexpr int kJahrgangId = 10549;
    static constexpr int kJahrgangLabelId = 10550;
    static constexpr int kKlasseLabelId = 10551;
    static constexpr int kKlasseId = 10552;
    static constexpr int kGridId = 10553;
    static constexpr int kRechtsId = 10650;
    static constexpr int kLinksId = 10651;
    static constexpr int kHilfe = 0x20439;
    static constexpr int kSpalten = 6;

    explicit CDlgKbdKla(QWidget* parent = nullptr);

    void SetPanes(const SKbdPanes* panes) { m_pPanes = panes; }
    // Labels, the grade and class combos filled, the grid set up, the
    // offered courses made.
    void OnInitialUpdate();
    // A rebuilt course list makes the offer anew.
    void OnUpdate(std::uint32_t hint);
    // The offer anew from the grade and class chosen.
    void AuswahlAuffrischen();
    // The offered courses the current condition lacks, anew.
    void GridFuellen();
    // The left arrow: the selected offered courses go into the current
    // condition.
    void Hinzufuegen();
    [[nodiscard]] std::vector<CKurs*> AusgewaehlteKurse() const;

    [[nodiscard]] CElementFilterCombo* Jahrgang() const { return m_pJahrgang; }
    [[nodiscard]] CElementFilterCombo* Klasse() const { return m_pKlasse; }
    [[nodiscard]] CFlexGridBh& Grid() const { return *m_pGrid; }
    [[nodiscard]] QToolButton* Links() const { return m_pLinks; }
    [[nodiscard]] QToolButton* Rechts() const { return m_pRechts; }

private:
    void JahrgangGewaehlt();

    const SKbdPanes* m_pPanes = nullptr;
    CElementFilterCombo* m_pJahrgang = nullptr;
    CElementFilterCombo* m_pKlasse = nullptr;
    CFlexGridBh* m_pGrid = nullptr;
    QToolButton* m_pLinks = nullptr;
    QToolButton* m_pRechts = nullptr;
    QLabel* m_pJahrgangLabel = nullptr;
    QLabel* m_pKlasseLabel = nullptr;
    std::vector<const void*> m_apZeilen;  // the offered courses as the grid's rows
    int m_nJahrgang = 0;                  // the grade the class combo was filled for
    bool m_bInitialisiert = false;
};
