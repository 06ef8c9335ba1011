#pragma once
// CWunschDruck: the time-request lists of mask printing. Each prints the
// time requests of the selected elements as a grid over the school's week:
// the period requests (list kind 2, two lines per element: sign and
// strength), in the minute timetable one line per element over quarter-hour
// columns; the day requests (kinds 3 and 6) through the day-request lines;
// the aversions of the teachers of each class (kind 4); and the period
// requests of the lessons of a lesson mask.
//
// The column cells grow with the grid: a minute grid of any number of
// quarter-hour columns is built whole.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CElement;
class CListe;
class CMaskDruck;
class CMaske;
class CTagesWerte;
class CZeitwunschArray;

// One minute request of an element: a day of the week and a span of
// minutes of the day.
struct CMinutenWunsch {
    std::int16_t nTag = 0;
    std::int16_t nVon = 0;
    std::int16_t nBis = 0;
};

class CWunschDruck {
public:
    // List kinds.
    static constexpr int kStundenwuensche = 2;
    static constexpr int kTageswuensche = 3;
    static constexpr int kKlassenlehrer = 4;
    static constexpr int kLehrerteams = 5;
    static constexpr int kZusatzwuensche = 6;
    static constexpr int kMinutenProSpalte = 15;
    // Line flags of the grid lines.
    static constexpr std::uint32_t kZeileVorzeichen = 0xFE000005;
    static constexpr std::uint32_t kZeileStaerke = 0xFE000001;
    static constexpr std::uint32_t kZeileErsterLehrer = 0xFE000011;

    // The lists go into `liste` for the runtime mask `maske` (both the
    // caller's).
    CWunschDruck(CListe& liste, CMaske& maske);
    virtual ~CWunschDruck();
    CWunschDruck(const CWunschDruck&) = delete;
    CWunschDruck& operator=(const CWunschDruck&) = delete;

    // The title cell of the list kind.
    void ListenTitel(int art);
    // Heading rows and time columns of the grid (periods, or quarter hours
    // in the minute timetable).
    void ZeitrasterKopf(int art);
    // One line of an element: half 0 the signs (and the name), half 1 the
    // strengths. Day values, when given, override the period codes.
    void StundenwunschZeile(int haelfte, const std::string& name, const CZeitwunschArray& wuensche,
                            const CTagesWerte* tageswerte);
    // One line of an element in the minute timetable ("X" / "3" where a
    // request overlaps the quarter hour).
    void MinutenwunschZeile(int haelfte, const std::string& name, std::span<const CMinutenWunsch> wuensche);
    // The list of kind 2, 3 or 6 over the views manager's element selection.
    void WunschListeDrucken(int art);
    // Kind 4: for each class the teachers who teach it, "x" at their aversions.
    void KlassenlehrerKopf();
    void KlassenlehrerZeilen();
    void KlassenlehrerDrucken();
    // The period requests of the lesson mask's lessons.
    void UnterrichtWunschListe();

    // "7.45" gives 745, "12" gives 12, "" gives 0.
    [[nodiscard]] static int ZeitZahl(std::string_view text);
    // 745 gives "7.45".
    [[nodiscard]] static std::string ZeitText(int wert);

    // ---- The day-request lines (list kinds 3, 5, 6) ---------------------------
    // They are the mask print list builder's (CMaskDruck): the mask's
    // builder, or one of this list's own when the mask has none yet.
    void TageswunschKopf();
    // The line of the mask's current element (line flags of the caller).
    void TageswunschZeile(std::uint32_t flags);
    void ZusatzwunschKopf();
    void ZusatzwunschZeile(const std::string& name, const CTagesWerte* tageswerte);
    // The minute requests of an element: its blocked spans.
    [[nodiscard]] virtual std::vector<CMinutenWunsch> MinutenWuensche(const CElement& element) const;

    // Geometry of the minute grid (set by ZeitrasterKopf).
    int m_nStundenProTag = 0;
    int m_nViertelProTag = 0;
    int m_nViertel = 0;
    int m_nErsteStunde = 0;  // hour x 100
    int m_nEndStunde = 0;    // hour x 100
    int m_nMinutenProSpalte = kMinutenProSpalte;

protected:
    // Column cell n (0 the name column); 0 when not made.
    [[nodiscard]] int Spalte(int n) const;
    void SetSpalte(int n, int zelle);
    // Two heading rows and the table part with the name column.
    void KopfUndTabelle(const std::string& name);

    // The builder of the day-request lines, writing into this list.
    [[nodiscard]] CMaskDruck& TagesDruck();

    CListe& m_Liste;
    CMaske& m_Maske;
    std::unique_ptr<CMaskDruck> m_pEigenerDruck;
    std::vector<int> m_aSpalten;
    int m_nKopfTeil = 0;
    int m_nTitelZelle = 0;
    int m_nTitelZelle2 = 0;
    int m_nKopfZeile1 = 0;
    int m_nKopfZeile2 = 0;
    int m_nTabelle = 0;
};

