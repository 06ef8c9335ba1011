#pragma once
// What the data file asks of the period manager while the school year has
// two or more timetable periods: the "0P" records of the periods, the lines
// of the period blocks on reading, and the grouping of the per-period lines
// on writing. The period manager registers itself here; without one the
// data file has no period data and every list is written as with a single
// period.

#include <string>
#include <string_view>
#include <vector>

class CAsciZeilen;

class IPeriodenDatei {
public:
    virtual ~IPeriodenDatei() = default;

    // Appends the "0P" record of period `periode` (from 0).
    virtual void WritePeriode(int periode, CAsciZeilen& zeilen) = 0;
    // A "0P" record: creates the period and registers it at once.
    virtual void ReadPeriode(std::string_view line) = 0;
    // True when the manager holds at least one period.
    [[nodiscard]] virtual bool HatPerioden() const = 0;
    // Offered every non-header line first while there are two or more
    // periods; 1 when the line was taken (the "0p" and "PE" lines and the
    // records of a period block), else 0.
    virtual int ReadLine(std::string_view line) = 0;
    // Adds the collected lines to the output, grouped by period: `tabelle`
    // holds one list of finished lines per index, `arten` the record tags
    // the lines may carry, comma-separated.
    virtual void WriteGrouped(std::vector<std::vector<std::string>>& tabelle, std::string_view arten,
                              CAsciZeilen& zeilen) = 0;

    // ---- period blocks ----
    // Adds lines that each belong to one period, grouped in runs per tag
    // (course choices, lesson sequences): `tabelle` holds the lines of each
    // period in their order. A manager without such runs groups them as
    // WriteGrouped does.
    virtual void WriteByPeriod(std::vector<std::vector<std::string>>& tabelle, CAsciZeilen& zeilen)
    {
        WriteGrouped(tabelle, {}, zeilen);
    }
    // The last line of the file was read: a block still open is built.
    virtual void LeseEnde() {}
    // After a file was read (post-load): the periods take their indexes,
    // equal names are reported, and the active period's data are loaded.
    virtual void NachLaden() {}
    // ---- end period blocks ----
};

// The registered period manager, or null.
IPeriodenDatei* GetPeriodenDatei();
void SetPeriodenDatei(IPeriodenDatei* verw);
