#pragma once
// The three panes of the lesson sequences window "Unterrichtsfolge": the
// form CUFolgForm (kind, lesson number with "Dazu", "Wegnehmen", "Löschen",
// the sequence name and the display mode), the sequences grid CUFolgGrid
// (one row per sequence of the kind, one column per lesson position, a
// spare row that makes a new sequence) and the lesson list CUFolgLupe (the
// lessons of the current sequence). The form owns the rules (CUFolgKern)
// that the other two panes share.
//
// The form follows the program's current lesson (document hint 1) and
// takes a lesson picked for this window in another view (hint 0x400000)
// into the current sequence; the grid keeps its three column widths (name,
// hours or block, every lesson column) under "UNTFOLGE" of the views
// settings; the Delete key in the grid takes the current lesson out of its
// sequence. A click on the name heading sorts the sequences, on the lesson
// list's number heading the lessons; dragged rows move them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

#include "document/hdocansicht.h"
#include "input/ufolgkern.h"

class CHDoc;
class CVSFlexGrid;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class CUFolgGrid;
class CUFolgLupe;

class CUFolgForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    static constexpr std::uint32_t kHintAktUnt = 0x1;
    static constexpr std::uint32_t kHintUntUebernehmen = 0x400000;
    // The help topic of every pane of the window.
    static constexpr int kHilfe = 133103;

    // The kind shown first: simultaneous lessons when asked, else the
    // fixed subject sequences.
    explicit CUFolgForm(bool gleichzeitig, QWidget* parent = nullptr);
    ~CUFolgForm() override;
    CUFolgForm(const CUFolgForm&) = delete;
    CUFolgForm& operator=(const CUFolgForm&) = delete;

    // The document whose updates the form follows; every update it does not
    // end early goes on to `layoutHinweis` (the frame's layout handling).
    void SetDokument(CHDoc* doc, std::function<void(std::uint32_t)> layoutHinweis);
    // Hint 1: a program current lesson outside the current sequence becomes
    // the form's current lesson; without one the update ends.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // The grid made a lesson the program's current one: the other views
    // hear of it.
    void AktUntMelden();

    void SetPanes(CUFolgGrid* grid, CUFolgLupe* lupe);
    [[nodiscard]] CUFolgKern& Kern() { return m_Kern; }
    [[nodiscard]] CUFolgGrid* Grid() const { return m_pGrid; }

    // The fields from the current sequence and lesson; every pane anew.
    void Aktualisieren();
    void AllesNeu();

    void OnDazu();
    void OnWegnehmen();
    void OnLoeschen();
    void OnNameFertig();
    void OnArt(int index);
    void SetAnzeige(int id);

    [[nodiscard]] QComboBox* ArtListe() const { return m_pArt; }
    [[nodiscard]] QLineEdit* Nummer() const { return m_pNummer; }
    [[nodiscard]] QLineEdit* Name() const { return m_pName; }

private:
    CUFolgKern m_Kern;
    CHDoc* m_pDoc = nullptr;
    std::function<void(std::uint32_t)> m_fnLayoutHinweis;
    CUFolgGrid* m_pGrid = nullptr;
    CUFolgLupe* m_pLupe = nullptr;
    QComboBox* m_pArt = nullptr;
    QLineEdit* m_pNummer = nullptr;
    QLineEdit* m_pName = nullptr;
    QPushButton* m_pDazu = nullptr;
    QPushButton* m_pWeg = nullptr;
    QPushButton* m_pLoeschen = nullptr;
    QButtonGroup* m_pAnzeige = nullptr;
};

class CUFolgGrid final : public QWidget {
    Q_OBJECT
public:
    // The column widths of the views settings; a first opening gets these.
    static constexpr int kNameBreite = 1200;  // twips
    static constexpr int kStundenBreite = 700;
    static constexpr int kUntBreite = 500;

    explicit CUFolgGrid(CUFolgForm& form, QWidget* parent = nullptr);
    ~CUFolgGrid() override;
    CUFolgGrid(const CUFolgGrid&) = delete;
    CUFolgGrid& operator=(const CUFolgGrid&) = delete;

    void Rebuild();
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    // The program's current lesson joins the current sequence under the
    // kind rules; the current cell goes on to the row's first empty cell.
    void UntUebernehmen();
    // The pane became active: in database mode the window registers with
    // the lesson-sequence table once; a new registration rebuilds.
    void OnActivateView();
    // Selects the cell without the cell-change handling and makes the
    // lesson there the current one.
    void ZelleSetzen(int zeile, int spalte);

private:
    enum Breite { kBreiteName, kBreiteStunden, kBreiteUnt, kBreiten };
    void FillRow(int zeile);
    [[nodiscard]] int SpaltenBreite(int spalte) const;
    void OnGroesse(int spalte);

    CUFolgForm& m_rForm;
    CVSFlexGrid* m_pGrid = nullptr;
    std::string m_strVorher;  // the cell's text when its edit began
    std::array<int, kBreiten> m_aBreite{kNameBreite, kStundenBreite, kUntBreite};
    std::array<int, kBreiten> m_aReihenfolge{0, 1, 2};
    bool m_bBeschaeftigt = false;
    int m_nSort = 8;  // the name column's next sort: 7 ascending, 8 descending
};

class CUFolgLupe final : public QWidget {
    Q_OBJECT
public:
    explicit CUFolgLupe(CUFolgForm& form, QWidget* parent = nullptr);
    ~CUFolgLupe() override;

    void Fill();
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }

private:
    // After the lessons moved: the grid's row anew, the lesson at the
    // grid's current column current.
    void SyncGrid();
    void FillZeilen();

    CUFolgForm& m_rForm;
    CVSFlexGrid* m_pGrid = nullptr;
    bool m_bFuellen = false;  // the rows are being written: no cell-change handling
    int m_nSort = 2;  // the number column's next sort: 1 ascending, 2 descending
};
