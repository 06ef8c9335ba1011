#pragma once
// CZrAllg: the general values of the time grid as the time-grid window
// edits them on a working copy: days, periods per day, the number of the
// first period, the first school day, the kind of every period of every day
// (empty, morning, afternoon), and the period definitions' labels and
// times. The window's page shows and edits these values; this class keeps
// the rules.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CZeitraster;

class CZrAllg {
public:
    static constexpr int kTage = 14;
    static constexpr int kPerioden = 50;
    // The kinds of a period; kUmschalten toggles one cell.
    static constexpr std::uint8_t kLeer = 0;
    static constexpr std::uint8_t kVormittag = 1;
    static constexpr std::uint8_t kNachmittag = 2;
    static constexpr std::uint8_t kUmschalten = 4;
    // The rows of the period definitions that can be edited in the cell.
    enum class Zeile { Bezeichnung, Beginn, Ende };
    // ApplyGrunddaten: a field outside its range (the field names it).
    static constexpr int kFeldTage = -1;
    static constexpr int kFeldStunden = -2;
    static constexpr int kFeldErsteNummer = -3;

    explicit CZrAllg(CZeitraster& raster) : m_pRaster(&raster) { Laden(); }

    // The fields and the kinds from the grid (after the working copy changed).
    void Laden();
    void SetRaster(CZeitraster& raster)
    {
        m_pRaster = &raster;
        Laden();
    }
    [[nodiscard]] CZeitraster& Raster() const { return *m_pRaster; }

    [[nodiscard]] std::uint8_t Art(int tag, int periode) const;
    // Sets periods von..bis of the day to the kind and keeps the day in the
    // form empty periods, one morning block, one afternoon block, empty
    // periods (messages 37 and 38). True when the day changed.
    bool SetStundenArt(int art, int tag, int von, int bis);
    // The kind for the selected days over the selected periods.
    bool SetAuswahlArt(int art, int tagVon, int tagBis, int periodeVon, int periodeBis);
    // The kind a typed character stands for: 0 for blank or "-", 1 and 2
    // for the first letters of "Vormittag" and "Nachmittag"; -1 otherwise.
    [[nodiscard]] static int ArtZuZeichen(char zeichen);

    // A cell of the label, start or end row was edited: the label text, or
    // the time ("h.mm" or "h:mm") that every day's slot of the period takes.
    bool SetZellText(Zeile zeile, int periode, std::string_view text);

    // Takes the fields over into the working copy (question 40208 when the
    // first school day changes). 1 when something changed or the page was
    // modified already, 0 when nothing changed, kFeld... for a field out of
    // its range (nothing taken).
    int ApplyGrunddaten();

    // Fields of the page.
    int m_nTage = 0;
    int m_nStunden = 0;
    int m_nErsteNummer = 1;
    int m_nErsterTag = 1;  // 1-7
    bool m_bEditierbar = true;
    bool m_bModified = false;

private:
    void TagSetzen(int tag);
    void PeriodenErgaenzen(int alt, int neu);
    void TabelleSetzen(int tag, int periode);

    CZeitraster* m_pRaster;
    std::array<std::array<std::uint8_t, kPerioden + 1>, kTage + 1> m_aArt{};  // [day][period], from 1
};
