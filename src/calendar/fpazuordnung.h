#pragma once
// CFpaZuordnung: one source time of the old Finnish period system (a day and
// a period of the source timetable, whose days stand for the periods) with
// the target times of the ordinary week its lessons go to in the period
// timetables. The target times stand in ascending order of day, then
// period, without duplicates; the day and period arrays run in parallel.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CAsciZeilen;
class CZeitraster;

class CFpaZuordnung {
public:
    // The record tag.
    static constexpr std::string_view kSatz = "0Df1";
    // Target times read from one record at most.
    static constexpr int kMaxZiele = 94;

    CFpaZuordnung() = default;
    CFpaZuordnung(int tag, int stunde) : m_nTag(tag), m_nStunde(stunde) {}

    // The index of target time (day, period); -1 when absent.
    [[nodiscard]] int FindZiel(int tag, int stunde) const;
    // Inserts the target time at its sorted place: 0 when it is already
    // there, else 1.
    int AddZiel(int tag, int stunde);
    // Removes the target time: 1 when removed, 0 when absent.
    int RemoveZiel(int tag, int stunde);
    [[nodiscard]] int GetZielAnzahl() const { return static_cast<int>(m_aZielTage.size()); }
    [[nodiscard]] bool IstLeer() const { return m_aZielTage.empty(); }

    // One label per target time in stored order: short weekday name, "-",
    // period label of the grid ("Mo-3").
    void GetZielTexte(const CZeitraster& raster, std::vector<std::string>& texte) const;
    // The record: "0Df1", a blank, then the fields ,day,period,,,, and one
    // "day~period" field per target time; nothing without target times.
    void WriteRecord(CAsciZeilen& zeilen) const;
    // Appends the target times of a record in the order read, up to the
    // first empty field and at most kMaxZiele; a pair outside 1..255 or one
    // already held is passed over.
    void ReadZiele(std::string_view line);

    std::vector<std::uint8_t> m_aZielTage;    // weekday of each target time, from 1
    std::vector<std::uint8_t> m_aZielStunden;  // period of the day of each target time, from 1
    int m_nTag = 0;                            // source day
    int m_nStunde = 0;                         // source period
};
