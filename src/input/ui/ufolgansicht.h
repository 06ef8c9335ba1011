#pragma once
// The three panes of the lesson sequences window "Unterrichtsfolge": the
// form CUFolgForm (kind, lesson number with "Dazu", "Wegnehmen", "Löschen",
// the sequence name and the display mode), the sequences grid CUFolgGrid
// (one row per sequence of the kind, one column per lesson position, a
// spare row that makes a new sequence) and the lesson list CUFolgLupe (the
// lessons of the current sequence). The form owns the rules (CUFolgKern)
// that the other two panes share.

#include <string>

#include <QWidget>

#include "input/ufolgkern.h"

class CVSFlexGrid;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class CUFolgGrid;
class CUFolgLupe;

class CUFolgForm final : public QWidget {
    Q_OBJECT
public:
    // The kind shown first: simultaneous lessons when asked, else the
    // fixed subject sequences.
    explicit CUFolgForm(bool gleichzeitig, QWidget* parent = nullptr);
    ~CUFolgForm() override;

    void SetPanes(CUFolgGrid* grid, CUFolgLupe* lupe);
    [[nodiscard]] CUFolgKern& Kern() { return m_Kern; }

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
    explicit CUFolgGrid(CUFolgForm& form, QWidget* parent = nullptr);
    ~CUFolgGrid() override;

    void Rebuild();
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }

private:
    void FillRow(int zeile);

    CUFolgForm& m_rForm;
    CVSFlexGrid* m_pGrid = nullptr;
    std::string m_strVorher;  // the cell's text when its edit began
    bool m_bBeschaeftigt = false;
};

class CUFolgLupe final : public QWidget {
    Q_OBJECT
public:
    explicit CUFolgLupe(CUFolgForm& form, QWidget* parent = nullptr);
    ~CUFolgLupe() override;

    void Fill();
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }

private:
    CUFolgForm& m_rForm;
    CVSFlexGrid* m_pGrid = nullptr;
};
