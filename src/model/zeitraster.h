#pragma once
// CZeitraster: the school's time grid. The days of the teaching week, the
// periods of each day split into a morning and an afternoon range, the
// clock times of the periods and the marks planners put on breaks. Every
// timetable addresses a slot of the week through the grid, as (day, period)
// or as the slot number that runs through the week from 1.
//
// A grid is built in this order: SetGrunddaten; CreateTage when the day
// records are to be renewed; for each day 1 .. days in ascending order
// SetTagesbereich, optionally SetPausenText, then BuildTag; Rebuild; the
// clock times of the period definitions, each followed by SetStundenZeit;
// ComputeStundenFlags. Days built out of order give wrong slot numbers; a
// rebuild always starts again with SetGrunddaten.
//
// The program holds three grids: the active grid that all code reads
// (TheZeitraster), the saved grid kept while an edited grid is taken over,
// and the working grid that holds the edited values.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/schule.h"
#include "model/zrstunde.h"
#include "model/zrstundendef.h"
#include "model/zrtagdef.h"

// The values of a grid; CZeitraster adds the operations.
class CSchule;

struct CZeitrasterDaten {
    static constexpr int kMaxTage = 14;      // the lookup table's reach
    static constexpr int kMaxPerioden = 50;  // periods per day

    std::vector<CZrTagDef> m_aTage;              // index = day; 0 and those above the days teach nothing
    std::vector<CZrStunde> m_aStunden;           // slot n at index n - 1
    std::vector<CZrStundenDef> m_aStundenDefs;   // index = period of the day; 0 holds no period
    int m_nHalbtag = 0;          // half-day being built
    int m_nErsteNummer = 0;      // label of period 1: 1 or 0
    int m_nTage = 0;             // teaching days
    int m_nStundenProTag = 0;    // periods per day, 1-50
    int m_nVormittag = 0;        // periods per day minus afternoon periods
    int m_nNachmittag = 0;       // most afternoon periods of a day
    int m_nMittagKlassen = 0;    // most classes with a lunch break at once
    int m_nMittagVon = 0;        // periods in which the lunch break may lie; 0 = none
    int m_nMittagBis = 0;
    int m_nStundenGeladen = 0;   // slot count after the data file was read
    // Slot number of (day 0-14, period 0-50); 0 = none.
    std::array<std::array<std::int16_t, kMaxPerioden + 1>, kMaxTage + 1> m_aTabelle{};
    std::int16_t m_nTagBeginn = 0;  // earliest day start and latest day end over the days' minute ranges
    std::int16_t m_nTagEnde = 0;
    bool m_bKeinVormittag = false;      // no default morning marks (header setting)
    bool m_bVormittagGefunden = false;  // a break-mark text with a morning mark was produced
    bool m_bTagesZeiten = false;        // some slot's own times differ from its period definition

protected:
    // Build state of one grid.
    std::uint8_t m_nErsterWochentag = 1;  // weekday of day 1 (1 = that of text 6001)
    bool m_bVMarke = false;               // a "V" mark was met since CreateTage
    int m_nVorigesEnde = 0;               // end of the period SetStundenZeit completed last
};

class CZeitraster : public CZeitrasterDaten {
public:
    // ComputeStundenFlags, GetPausenText: the letters of break marks.
    static constexpr char kStern = '*';    // no double period across this break
    static constexpr char kPlus = '+';     // a remote building can be reached in this break
    static constexpr char kMarkeV = 'V';   // the period counts as morning

    CZeitraster() = default;
    CZeitraster(const CZeitraster& quelle) : CZeitrasterDaten(quelle)
    {
        m_nErsterWochentag = static_cast<std::uint8_t>(quelle.GetErsterWochentag());
    }
    CZeitraster& operator=(const CZeitraster& quelle)
    {
        Copy(quelle);
        return *this;
    }
    virtual ~CZeitraster() = default;

    // Makes this grid a full copy of `quelle`.
    void Copy(const CZeitraster& quelle);
    // Empties the days, slots and period definitions; counts and the lookup
    // table stay.
    void ClearTables();

    // Weekday of day 1, 1-7. The active grid's is the school's configured
    // first weekday that dates count from.
    [[nodiscard]] virtual int GetErsterWochentag() const { return m_nErsterWochentag; }
    virtual void SetErsterWochentag(int wochentag) { m_nErsterWochentag = static_cast<std::uint8_t>(wochentag); }

    // ---- Building (zeitrasteraufbau.cpp) ---------------------------------
    // Stores the basic values and empties the slots, the period definitions
    // and the lookup table; the day records stay. Days are limited to 0-14
    // and periods per day to 0-50. Returns 0.
    int SetGrunddaten(int tage, int stundenProTag, int nachmittag, int mittagKlassen, int ersteNummer,
                      int mittagVon, int mittagBis);
    // Replaces the day records by the records of days 0 to 8.
    void CreateTage();
    // Sets the ranges and names of day `tag`. Returns the periods per day
    // when neither range has a first period, the number of day records when
    // the day has none, else 0.
    int SetTagesbereich(int tag, int vmErste, int vmLetzte, int nmErste, int nmLetzte, int eingErste,
                        int eingLetzte);
    // Fills the day's break marks from groups of three characters: the
    // letter and the period in two digits ("* 3+ 5").
    void SetPausenText(int tag, std::string_view text);
    // Appends the slots of day `tag`. Throws std::out_of_range for a day
    // without a record.
    void BuildTag(int tag);
    // Appends one slot (used by BuildTag).
    void AddStunde(int periode, int tag, int halbtag);
    // Relabels the slots, builds the period definitions with default times
    // (8:00-8:45 for period 1, then every 55 minutes) and sets the slots'
    // times. Throws std::out_of_range for a grid without slots.
    void Rebuild();
    // Completes period definition `index` after its clock times were set.
    void SetStundenZeit(int index);
    // The neighbour-day bits, the joining flags and the marks of every slot.
    void ComputeStundenFlags();
    // The times of slot `stunde` and the breaks to its neighbours of the day.
    void SetStundeZeiten(int stunde, int vonStunde, int vonMinute, int bisStunde, int bisMinute);
    // The times of period definition `index` and the breaks to its neighbours.
    void SetStundenDefZeiten(int index, int vonStunde, int vonMinute, int bisStunde, int bisMinute);
    // Gives the grid a new number of days (1-14), periods per day (1-50) and
    // afternoon periods (0 .. periods per day); a value out of its range
    // leaves the old one. Added periods continue the rhythm of the last ones.
    void SetDimensions(int tage, int perioden, int nachmittag);

    // ---- Lookups (zeitrastersuche.cpp) -----------------------------------
    [[nodiscard]] int GetTage() const { return m_nTage; }
    // Slots of the week P.
    [[nodiscard]] int GetStunden() const { return static_cast<int>(m_aStunden.size()); }
    // Slot 1 .. P, or null.
    [[nodiscard]] const CZrStunde* GetStunde(int stunde) const
    {
        if (stunde < 1 || stunde > GetStunden()) return nullptr;
        return &m_aStunden[static_cast<std::size_t>(stunde - 1)];
    }
    [[nodiscard]] CZrStunde* GetStunde(int stunde)
    {
        return const_cast<CZrStunde*>(static_cast<const CZeitraster&>(*this).GetStunde(stunde));
    }
    // Period definition 1 .. n, or null.
    [[nodiscard]] const CZrStundenDef* GetStundenDef(int periode) const;
    // The record of day `tag`, or null.
    [[nodiscard]] const CZrTagDef* GetTagDef(int tag) const;
    // The slot number of (day, period); 0 outside the days and periods.
    [[nodiscard]] int GetStundenNr(int tag, int periode) const;
    // The slot of (day, period), or null.
    [[nodiscard]] const CZrStunde* FindStunde(int tag, int periode) const;
    [[nodiscard]] const CZrStunde* FindStundeRecord(int tag, int periode) const { return FindStunde(tag, periode); }
    // The slot of the period on the weekday of day number `tagNr`; 0 when none.
    [[nodiscard]] int GetStundenNrZuDatum(int tagNr, int periode) const;
    // The period of day `tag` whose span holds the clock time hhmm: -1 for
    // a day outside 0 .. days, -2 when no period holds it.
    [[nodiscard]] int GetStundeZuUhrzeit(int tag, int hhmm) const;
    // The last slot of the day before slot n's day; 1 on the first day.
    [[nodiscard]] int GetVortagEnde(int stunde) const;
    // The first slot of the day after slot n's day; P on the last day.
    [[nodiscard]] int GetFolgetagBeginn(int stunde) const;
    // The period definition whose label number is the text's number, or null.
    [[nodiscard]] const CZrStundenDef* FindStundenDef(std::string_view text) const;

    // ---- Texts (zeitrastertexte.cpp) -------------------------------------
    // "%d" of the label of period n.
    [[nodiscard]] std::string GetStundenLabel(int periode) const;
    // The name of weekday `tag` (0-7) counted from the first weekday: with
    // flag 2 the long name ("Montag"), else the first two characters.
    [[nodiscard]] std::string GetWochentagText(int tag, int flags) const;
    // Short day name, "-", period label (Mo-3).
    [[nodiscard]] std::string GetStundenText(int tag, int periode) const;
    // The day's break marks as text: "*" and "+" marks as the letter and
    // the period in two places, then "V" and the period of every slot with
    // the morning mark. Empty beyond the days.
    std::string GetPausenText(int tag);

    // ---- Times and marks (zeitrasterzeiten.cpp, zeitrastermarken.cpp) -----
    // Sets m_bTagesZeiten when a slot's own times differ from its period's.
    void CheckTagesZeiten();
    // Clears the scratch mark of every slot.
    void ClearMarks();
    // Marks periods 1 to 4 of every day as morning.
    void SetDefaultVormittag();

private:
    // The weekday 1-7 of a first weekday: below 1 gives 1, 8 and 9 wrap.
    static int NormierterWochentag(int wochentag);
    // The day's long and short name from a weekday text ("Mo=Montag").
    static void SetzeTagesnamen(CZrTagDef& tagDef, int textNr);

    CZrStunde m_Vorlage;  // the slot being built
};

// The current school's grids (model/schule.h).
inline CZeitraster& TheZeitraster() { return TheSchule().Zeitraster(); }
CZeitraster& GespeichertesZeitraster();
CZeitraster& ArbeitsZeitraster();
// The active grid of the given school.
CZeitraster& AktivesZeitraster(CSchule& schule);

// The local time as hours * 100 + minutes; -101 when it cannot be had.
int CurrentHhmm();
