#pragma once
// The three grid panes of the course-year change window: the lessons
// (CGridLjwUnt) and the students (CGridLjwStudenten) of the chosen class
// and its previous-year class side by side, and below them the courses of
// the current lesson (CGridLjwLupe). A row's data is its record; the marks
// act on the selected rows of the grid that had the current row last.

#include <cstddef>
#include <vector>

#include "grid/ui/gridbh.h"

class CJahrWFenster;
class CJahrWStudent;
class CJahrWUnt;

class CGridLjwLupe final : public CGridBh {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 132076;

    explicit CGridLjwLupe(CJahrWFenster& fenster, QWidget* parent = nullptr);
    void InitGrid() override;
    // Every course of the current lesson record's lesson, the current one
    // in the highlight colour.
    void FillGrid() override;

private:
    CJahrWFenster& m_Fenster;
};

// What the lessons and the students grid share: the two heading rows, the
// records as row data in the order shown (a heading click sorts, and the
// sort holds through every refill), the selected range and the highlight
// that follows the other grid's current record.
class CGridLjwListe : public CGridBh {
    Q_OBJECT
public:
    CGridLjwListe(CJahrWFenster& fenster, int spalten, QWidget* parent = nullptr);
    void InitGrid() override;
    void FillGrid() override;
    void OnBeforeClick() override;
    void OnCellChanged() override { ZeileGewaehlt(); }
    void OnCellMoved(int /*a*/, int /*b*/, int /*c*/, int /*d*/) override { ZeileGewaehlt(); }

    // The selected rows as positions in the row list: from the current row
    // to the other end of the selection.
    [[nodiscard]] std::size_t Von() const;
    [[nodiscard]] std::size_t Bis() const;
    [[nodiscard]] std::size_t AnzahlGewaehlt() const;
    // Draws the highlight for the other grid's current record, unless it
    // was drawn for that record last.
    virtual void Hervorheben() = 0;
    // The highlight is drawn again (after a refill).
    void HervorhebenErneuern();

protected:
    static constexpr int kKopfZeilen = 2;
    // The rows of the record list written into the grid.
    virtual void Zeichnen() = 0;
    // The records shown; a sort puts them in a new order (the positions
    // of the old order, in the new one).
    [[nodiscard]] virtual std::size_t ZeilenZahl() const = 0;
    virtual void Umordnen(const std::vector<std::size_t>& reihenfolge) = 0;
    [[nodiscard]] virtual const void* Satz(std::size_t zeile) const = 0;
    // The current row moved to the record (null: none).
    virtual void Gewaehlt(const void* satz) = 0;
    CJahrWFenster& m_Fenster;
    const void* m_pHervorgehoben = nullptr;  // the record highlighted for last
    bool m_bHervorgehoben = false;

private:
    void ZeileGewaehlt();
    // The row list in the order of the sort column's texts.
    void Sortieren();
    int m_nSpalten;
};

class CGridLjwUnt final : public CGridLjwListe {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 132075;

    explicit CGridLjwUnt(CJahrWFenster& fenster, QWidget* parent = nullptr);
    void SetNachbarn(CGridLjwListe* studenten, CGridLjwLupe* lupe)
    {
        m_pStudenten = studenten;
        m_pLupe = lupe;
    }
    // The lesson-number cells of the lessons the student has chosen and is
    // linked to, highlighted.
    void Hervorheben() override;

protected:
    void Zeichnen() override;
    [[nodiscard]] std::size_t ZeilenZahl() const override;
    void Umordnen(const std::vector<std::size_t>& reihenfolge) override;
    [[nodiscard]] const void* Satz(std::size_t zeile) const override;
    void Gewaehlt(const void* satz) override;

private:
    CGridLjwListe* m_pStudenten = nullptr;
    CGridLjwLupe* m_pLupe = nullptr;
};

class CGridLjwStudenten final : public CGridLjwListe {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 132074;

    explicit CGridLjwStudenten(CJahrWFenster& fenster, QWidget* parent = nullptr);
    void SetNachbar(CGridLjwListe* unterricht) { m_pUnterricht = unterricht; }
    // The name cells of the students whose choice of the current lesson
    // record's lesson and subject is linked to it, highlighted.
    void Hervorheben() override;

protected:
    void Zeichnen() override;
    [[nodiscard]] std::size_t ZeilenZahl() const override;
    void Umordnen(const std::vector<std::size_t>& reihenfolge) override;
    [[nodiscard]] const void* Satz(std::size_t zeile) const override;
    void Gewaehlt(const void* satz) override;

private:
    CGridLjwListe* m_pUnterricht = nullptr;
};
