#pragma once
// CPerFinTabelle: the rules of the planning window's lesson table without
// widgets: which cells the planner may edit, what a typed text does to a
// planning row, what each cell shows in which colours, the row commands
// (fix, block, clear, out of planning, consecutive), the element filters
// and the number of periods. The table works on the rows of one
// CFensterPerFin; in the focus-period planning (kind 1) on its current
// focus period. The element table's sums and colours are in
// calendar/perfinelementtabelle.h.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CElement;
class CFensterPerFin;
class CPerFinSchwerpunkt;
class CPerFinZeile;

// One cell as a planning table shows it. Colours are 0x00BBGGRR values or
// one of the two marks.
struct CPerFinZelle {
    static constexpr std::uint32_t kKeineFarbe = 0xFF000000U;  // the grid's own colour
    static constexpr std::uint32_t kKnopfFarbe = 0xFE000000U;  // the system's button face

    std::string m_strText;
    std::uint32_t m_nHinten = kKeineFarbe;
    std::uint32_t m_nVorne = kKeineFarbe;
};

// One drawn row of the lesson table.
struct CPerFinZeilenBild {
    std::vector<CPerFinZelle> m_aZellen;  // number of periods + 10
    bool m_bVerborgen = false;
    bool m_bAufeinander = false;          // the consecutive picture in column 0
};

class CPerFinTabelle {
public:
    // Columns.
    static constexpr int kSpalteUnt = 0;
    static constexpr int kSpalteFa = 1;
    static constexpr int kSpalteKla = 2;
    static constexpr int kSpalteLe = 3;
    static constexpr int kSpalteRaum = 4;
    static constexpr int kSpalteStudenten = 5;
    static constexpr int kSpalteGesamt = 6;
    static constexpr int kSpalteGrenzen = 7;
    static constexpr int kSpalteKennz = 8;
    static constexpr int kSpalteRest = 9;
    static constexpr int kInfoSpalten = 10;  // the first period column
    // Filter bits of a row by element kind.
    static constexpr std::uint8_t kFilterFa = 0x01;
    static constexpr std::uint8_t kFilterKla = 0x02;
    static constexpr std::uint8_t kFilterLe = 0x04;
    static constexpr std::uint8_t kFilterRaum = 0x08;
    static constexpr std::uint8_t kFilterStudent = 0x10;
    // Message numbers of the commands.
    static constexpr int kKeinUnt = 10117;
    static constexpr int kKeinePeriode = 10118;
    static constexpr int kPeriodenVorhanden = 10087;
    static constexpr int kSchwerpunktFrage = 71186;
    static constexpr int kSchwerpunktEinzig = 71187;
    static constexpr int kSchwerpunktVoll = 71188;

    explicit CPerFinTabelle(CFensterPerFin& fenster) : m_Fenster(fenster) {}

    [[nodiscard]] CFensterPerFin& Fenster() const { return m_Fenster; }
    // The current focus period of kind 1; null in kind 0.
    [[nodiscard]] CPerFinSchwerpunkt* AktSchwerpunkt() const;
    // Kind 0: the not-planned flag is clear; kind 1: the row is in the
    // current focus period or free.
    [[nodiscard]] bool IstGeplant(const CPerFinZeile& zeile) const;
    // True when an edit of the cell would be refused.
    [[nodiscard]] bool BearbeitungAbgelehnt(const CPerFinZeile& zeile, int spalte) const;
    // Applies the typed text to one cell that is not refused; true when the
    // row changed.
    bool ZelleSetzen(CPerFinZeile& zeile, int spalte, std::string_view text);
    // Applies the text to every listed cell of the rows (refused cells
    // skipped); kind 0 with two or more periods writes each row into its
    // lesson's period copies. True when anything changed.
    bool Bearbeiten(std::span<CPerFinZeile* const> zeilen, std::span<const int> spalten, std::string_view text);

    // The row as the table shows it; kind 0 normalises the row first.
    // With `auswahl` the right view's selection marks, shows only or hides
    // the row by the descriptor's display mode.
    [[nodiscard]] CPerFinZeilenBild Zeichnen(CPerFinZeile& zeile, bool auswahl) const;
    // Texts of the columns 0 to 5.
    [[nodiscard]] static std::string UntText(const CPerFinZeile& zeile);
    [[nodiscard]] static std::string StudentenText(const CPerFinZeile& zeile, bool& ausserhalb);
    [[nodiscard]] std::string GrenzenText(const CPerFinZeile& zeile) const;

    // The marked periods from the first and last selected column: period
    // 0 when the first lies left of the period columns; false (message
    // 10118) when the last is no period column.
    [[nodiscard]] bool PeriodenBereich(int ersteSpalte, int letzteSpalte, int& von, int& bis) const;
    // The commands; 0, or the number of the message to show.
    int Fixieren(std::span<CPerFinZeile* const> zeilen, int von, int bis);
    int Sperren(std::span<CPerFinZeile* const> zeilen, int von, int bis);
    void Loeschen();
    int AusPlanung(std::span<CPerFinZeile* const> zeilen);
    int Aufeinander(std::span<CPerFinZeile* const> zeilen);
    // Kind 1: the row's marked focus period becomes `periode` or is cleared.
    void SchwerpunktPeriodeWechseln(CPerFinZeile& zeile, int periode);

    // A new focus period with the smallest number 1 to 8 not in use becomes
    // the current one; 0, or message 71188 when every number is used.
    int NeuerSchwerpunkt();
    // 0, or message 71187 when the current focus period is the only one.
    [[nodiscard]] int SchwerpunktLoeschbar() const;
    // The current focus period's copies go and the period with them; the
    // last other one in the list becomes current.
    void SchwerpunktLoeschen();

    // The filter bit of a kind letter F, K, L, R, T; 0 for any other.
    [[nodiscard]] static std::uint8_t FilterBit(char art);
    // The elements of the kind of all rows without a filter bit, each once;
    // nothing (the command ends) for students when a row's lesson has no
    // student list.
    [[nodiscard]] std::optional<std::vector<CElement*>> FilterElemente(char art) const;
    // Rows none of whose elements of the kind are chosen get the kind's
    // bit, the others lose it; the number of rows hidden by the kind.
    int FilterAnwenden(char art, std::span<CElement* const> gewaehlt);
    void FilterLoeschen();

    // The typed number of periods clamped to 2..52.
    [[nodiscard]] static int PeriodenZahl(std::string_view text);

private:
    CFensterPerFin& m_Fenster;
};

// The hours a kind 1 row counts in period i of n: its total without a
// marked period (m < 0), total + minimum·(n - 1) in the marked one, total
// - minimum in the others.
[[nodiscard]] int PerFinSchwerpunktWert(const CPerFinZeile& zeile, int markiert, int periode, int perioden);
// The integer value at the start of a text as the C library reads it (0
// without digits).
[[nodiscard]] int PerFinTextWert(std::string_view text);
