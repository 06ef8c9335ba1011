#pragma once
// CZrPausen: the lunch break and the break marks of the time grid as the
// time-grid window edits them: the lunch-break text (from and to as period
// labels), the limit of classes with a simultaneous lunch break and, per day
// and break, the marks "*" (no double period across the break) and "+" (a
// remote building can be reached in the break).

#include <array>
#include <string>
#include <string_view>

class CZeitraster;

class CZrPausen {
public:
    static constexpr int kTage = 14;
    static constexpr int kPausen = 49;  // breaks between 50 periods
    // Shown when a day holds more marks than its 50 places.
    static constexpr int kMeldungZuVieleMarken = 40203;

    // The page's values from the grid.
    void Laden(const CZeitraster& raster);

    // Some day has both morning and afternoon periods: only then the lunch
    // break can be edited.
    [[nodiscard]] static bool HatMittag(const CZeitraster& raster);
    // "from,to" as labels; empty for 0 and 0.
    [[nodiscard]] static std::string MittagText(const CZeitraster& raster, int von, int bis);
    // The text back as periods (swapped when from > to); 0 and 0 when empty.
    static void ParseMittagspause(std::string_view text, int ersteNummer, int& von, int& bis);
    // Whether the lunch break borders every morning/afternoon boundary;
    // `lo` and `hi` give the possible range (periods).
    [[nodiscard]] static bool CheckMittagspause(const CZeitraster& raster, int von, int bis, int& lo, int& hi);
    // Only "*" and "+" stay of a typed cell ("*" alone in Light mode).
    [[nodiscard]] static std::string ZellText(std::string_view text, bool light);

    // The marks of the day's break after period a (a = 1 .. periods - 1).
    [[nodiscard]] const std::string& Marken(int tag, int pause) const;
    void SetMarken(int tag, int pause, std::string_view text, bool light);

    // The data exchange in save direction: the lunch-break check (message
    // 40200, false), then ApplyPausen.
    bool Anwenden(CZeitraster& raster);
    // Takes the lunch break, the classes limit and the marks into the grid;
    // returns the modified flag.
    bool ApplyPausen(CZeitraster& raster);

    std::string m_strMittag;
    int m_nKlassen = 0;
    bool m_bEditierbar = true;
    bool m_bModified = false;
    bool m_bGeoeffnet = false;  // the page was shown

private:
    std::array<std::array<std::string, kPausen + 1>, kTage + 1> m_aMarken{};  // [day][break], from 1
};
