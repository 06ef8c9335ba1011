#pragma once
// CStpMinutenAuswahl: the selection movement of a timetable window in the
// minute timetable. A step of the selected cell by rows and columns is
// corrected so that the selection lands on a lesson block: along the time
// axis to the next block holding a lesson, across it to the block of the
// next line that covers the current minute; a click selects the block under
// its position. Afterwards the minute axis scrolls so that the block shows.
//
// Positions are 1-based grid positions of the layout; dx is the step in
// rows, dy the step in columns.

class CStpZelle;

// What the movement reads of the timetable layout.
class IStpMinutenRaster {
public:
    virtual ~IStpMinutenRaster() = default;
    [[nodiscard]] virtual int Zeilen() const = 0;
    [[nodiscard]] virtual int Spalten() const = 0;
    // The first visible row and column and the selected cell relative to
    // them (the absolute row is first row + selected row - 1).
    [[nodiscard]] virtual int ErsteZeile() const = 0;
    [[nodiscard]] virtual int ErsteSpalte() const = 0;
    [[nodiscard]] virtual int SelZeile() const = 0;
    [[nodiscard]] virtual int SelSpalte() const = 0;
    // The cell at the absolute position; null where none lies.
    virtual CStpZelle* Zelle(int zeile, int spalte) = 0;
    // The first and last visible minute of the axis and the current minute.
    [[nodiscard]] virtual int ErsteMinute() const = 0;
    [[nodiscard]] virtual int LetzteMinute() const = 0;
    [[nodiscard]] virtual int AktMinute() const = 0;
    // The range of the day on the axis (days one after another); false when
    // the day has none.
    virtual bool TagBereich(int tag, int& von, int& bis) const = 0;
    // Moves the axis by minutes and lays the layout out again.
    virtual void ScrollMinuten(int betrag) = 0;
};

// The format's values the movement needs.
struct SStpMinutenFormat {
    bool bSpalten = false;  // the time axis runs along the columns (layouts 10, 20)
    bool bZeilen = false;   // it runs along the rows (layouts 1, 11, 30)
    int nLayout = 0;
    int nSkala = 50;        // pixels per 50 minutes
    int nX0 = 0;            // the grid's pixel origin
    int nY0 = 0;
    int nTagBreite = 1;     // pixels of a day column
    bool bNebeneinander = false;  // parallel lessons are drawn side by side
    int nErsterTag = 0;     // the days shown
    int nLetzterTag = 0;
};

struct SStpKlick {
    int x = 0;
    int y = 0;
};

class CStpMinutenAuswahl {
public:
    // MinutenAuswahl flag: select the block at the click position.
    static constexpr int kAnKlick = 0x01;

    CStpMinutenAuswahl(IStpMinutenRaster& raster, const SStpMinutenFormat& format);

    // Corrects the steps *pdx and *pdy of the selection (and may scroll the
    // minute axis).
    void MinutenAuswahl(int* pdx, int* pdy, const SStpKlick* klick, int flags);
    // One position along the time axis and on until a cell lies there: 1,
    // or 0 at the grid's edge.
    int MinutenSchritt(int schritt);
    // Back to the cell of its day's first slot.
    void ZumTagesAnfang();
    // Within its day to the block at the current minute.
    void ZurMinute();
    // In the direction of the step to the next block holding a lesson.
    void ZumNaechstenUnt();
    // To the block under the click position.
    void MinutenAusPunkt();
    // Scrolls the axis so that the target block shows.
    void MinutenSichtbar();

private:
    [[nodiscard]] int SlotFlags(const CStpZelle* zelle) const;

    IStpMinutenRaster& m_Raster;
    SStpMinutenFormat m_Format;
    int* m_pDx = nullptr;
    int* m_pDy = nullptr;
    const SStpKlick* m_pKlick = nullptr;
    int m_nZeile = 0;    // the target R, C
    int m_nSpalte = 0;
    CStpZelle* m_pZiel = nullptr;
    bool m_bSelUnt = false;  // the selected cell holds a lesson
    int m_nSr = 0;       // unit steps
    int m_nSc = 0;
    int m_nAr = 0;       // accumulated steps
    int m_nAc = 0;
};

// The five-minute columns of a span of minutes (truncating toward zero).
[[nodiscard]] constexpr int FuenfMinutenEinheiten(int minuten) { return minuten / 5; }
