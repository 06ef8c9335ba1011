#pragma once
// CZrTage: the times of the periods of one day of the time grid as the
// time-grid window edits them: the chosen day, a day remembered by Copy,
// and the start and end of each slot of the chosen day.

#include <string_view>

class CZeitraster;

class CZrTage {
public:
    // A typed time: at most 5 characters of digits, "." and ":".
    [[nodiscard]] static bool ZeitTextGueltig(std::string_view text);
    // Sets the start (or end) of the chosen day's slot at the period, the
    // other end kept. False for a refused text or a period without slot.
    bool SetZeit(CZeitraster& raster, int periode, bool ende, std::string_view text);
    // Every slot of the chosen day takes its period definition's times.
    void ZeitenAusZeitraster(CZeitraster& raster);
    // Copy remembers the chosen day; Paste gives every slot of the chosen
    // day the times of the remembered day's slot of the same period.
    void Kopieren() { m_nKopie = m_nTag; }
    bool Einfuegen(CZeitraster& raster);
    // Another day is chosen only when the chosen day's times pass the check.
    bool TagWaehlen(const CZeitraster& raster, int tag);
    // The modified flag; reading it clears it.
    bool IsModified()
    {
        const bool war = m_bModified;
        m_bModified = false;
        return war;
    }

    int m_nTag = 1;
    int m_nKopie = 0;
    bool m_bEditierbar = true;
    bool m_bModified = false;
};
