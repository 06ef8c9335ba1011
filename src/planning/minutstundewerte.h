#pragma once
// CMinutStundeWerte: what the dialog that stores a minute placement works
// on, without its window: the day, the start and length being confirmed,
// the day's minute range, the two free spans of the day that suit the
// lesson best, the three collision switches, and the rules of stepping and
// typing start and length. The dialog of the interface shows it; the
// minute grid opens it through RunMinutStundeDlg.

#include <functional>
#include <string>
#include <vector>

class CPDlgMinut;

// A free span of a day: start minute and length.
struct CMinutFrei {
    int nBeginn = 0;
    int nLaenge = 0;
    friend bool operator==(const CMinutFrei&, const CMinutFrei&) = default;
};

class CMinutStundeWerte {
public:
    // Collision bits of the result.
    static constexpr int kKlassenKollision = 0x01;
    static constexpr int kLehrerKollision = 0x02;
    static constexpr int kRaumKollision = 0x04;

    // Of the day's free spans, the nearest before the reference, the nearest
    // at or after it and the longest other, empty places last: a span takes
    // its side when it lies nearer to the reference and is long enough, or
    // when the span kept there is too short and this one is longer.
    [[nodiscard]] static std::vector<CMinutFrei> WaehleFreieSpannen(const std::vector<CMinutFrei>& frei, int referenz,
                                                                    int benoetigt);

    // Opening: the day's range and name, the two spans shown and, when no
    // start was passed, the proposal from them. False when the length is
    // still 0 afterwards (message 10038 is shown; the dialog stays open).
    bool Oeffnen(const std::vector<CMinutFrei>& frei, int referenz, int benoetigt);
    // Opening from the grid: the day of its current slot, its lesson row's
    // free spans of that day, the reference (its current record's start)
    // and the lesson's last stored length (or the minute object's lesson
    // length).
    bool Oeffnen(const CPDlgMinut& grid);

    // The up-down controls (delta in steps of five minutes).
    void StartSchritt(int delta);
    void LaengeSchritt(int delta);
    // Leaving the edits: the typed time is taken when it fits the day.
    void StartEingabe(const std::string& text);
    void LaengeEingabe(const std::string& text);

    // "h.mm" of start, length and end.
    [[nodiscard]] std::string StartText() const;
    [[nodiscard]] std::string LaengeText() const;
    [[nodiscard]] std::string EndeText() const;
    // The shown span n (0 or 1) as start, length and end texts; empty texts
    // for an empty place.
    [[nodiscard]] std::string FreiText(int n, int feld) const;
    // The collision bits of the three switches.
    [[nodiscard]] int Flags() const;

    int m_nTag = 0;
    int m_nBeginn = 0;
    int m_nLaenge = 0;
    int m_nTagVon = 0;   // the day's minute range
    int m_nTagBis = 0;
    std::string m_strTag;  // the day's name
    std::vector<CMinutFrei> m_aFrei;  // the two spans shown
    bool m_bKlassenKollision = false;
    bool m_bLehrerKollision = false;
    bool m_bRaumKollision = false;
};

// The dialog of the interface: true on OK. None registered: Cancel.
using MinutStundeDialogFn = std::function<bool(CMinutStundeWerte&)>;
void SetMinutStundeDialog(MinutStundeDialogFn dialog);
// Runs the dialog on the values; after OK `flags` takes the collision bits,
// which the program also keeps (LetzteMinutStundeFlags).
bool RunMinutStundeDlg(CMinutStundeWerte& werte, int& flags);
[[nodiscard]] int LetzteMinutStundeFlags();
