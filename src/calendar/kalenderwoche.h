#pragma once
// CKalenderWoche: the week grid of the calendar window on a grid store: the
// seven days of the current day's week with their absence and substitution
// counts, the current day's row framed in red, and the steps the grid takes
// when its row changes, a key is pressed or a column is resized. The window
// hands it the grid control; the rules here need no widget.

#include <cstdint>
#include <utility>

class CGridKern;
class IHDocAnsicht;

class CKalenderWoche {
public:
    static constexpr int kZeilen = 8;  // one fixed row, seven days
    static constexpr int kSpalten = 11;
    static constexpr int kFesteSpalten = 2;
    static constexpr std::uint32_t kGrau = 0xD2D2D2;  // a free day or one outside the school year
    static constexpr std::uint32_t kHell = 0xFAFAFA;  // the counts of a school day
    static constexpr std::uint32_t kRot = 0x0000FF;   // the open counts and the current day's frame

    explicit CKalenderWoche(CGridKern& grid) : m_Grid(grid) {}

    // The week of the day: headings, one row per day, counts on school days.
    void Fuellen(int tag);
    // Frames the day's row (`markieren`) or takes the frame away; with the
    // frame the day becomes the calendar's current day without a day change.
    // A day outside the week shown brings its week first.
    void MarkiereTag(int tag, bool markieren);
    // The week of the day (0: of the current day) again, nothing marked.
    void NeuFuellen(int tag);
    // The days of the current row and of the selection end, smaller first.
    [[nodiscard]] std::pair<int, int> GetAuswahl() const;
    // The day of a grid row.
    [[nodiscard]] int TagDerZeile(int zeile) const { return m_nErsterTag + zeile - 1; }

    // The current row changed: its day becomes the current day and is framed.
    void ZeileGewechselt(IHDocAnsicht* sender, bool update);
    // The day step of a key (with a form in the window: Up, Down, Page Up,
    // Page Down move by 1 and 7 days; without: Left, Right, Up, Down,
    // Page Up, Page Down by 1, 7 and 28); 0 for other keys.
    [[nodiscard]] static int TastenSchritt(short taste, bool mitForm);
    // A key: false when it is not the grid's; else the current day moves by
    // its step and the week is filled again.
    bool Taste(short taste, bool mitForm, IHDocAnsicht* sender, bool update);
    // The width of a resized column goes to every column but the first and
    // is kept by the calendar for the next windows.
    void SpalteVeraendert(int spalte);
    // The current day changed elsewhere: the frame moves to it.
    void TagGewechselt();

    [[nodiscard]] int ErsterTag() const { return m_nErsterTag; }
    [[nodiscard]] int LetzterTag() const { return m_nLetzterTag; }
    // While set, row changes of the grid are not day changes (the grid is
    // being filled).
    bool m_bSperre = true;

private:
    void ZeileFuellen(int zeile, int tag);
    [[nodiscard]] int ZeileDesTags(int tag) const;
    void ZeileRahmen(int zeile, int tag, bool markieren);

    CGridKern& m_Grid;
    int m_nErsterTag = 0;  // 0 while no week is shown
    int m_nLetzterTag = 0;
};
