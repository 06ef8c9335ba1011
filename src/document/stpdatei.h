#pragma once
// What the data file asks of the timetable formats: their records on
// reading ("0S" and the lines of its group) and, on writing, the records of
// every format, one format per step. The timetable display registers itself
// here; without it the data file passes these lines over and writes none.

#include <string_view>
#include <vector>

class CAsciZeilen;
class CFenster;

class IStpDatei {
public:
    virtual ~IStpDatei() = default;

    // A "0S" line: a new format is read and becomes the current one.
    virtual void ReadFormatStart(std::string_view line) = 0;
    // A line of the current format's group ("ST", "SU", "St", "DR", "Ft",
    // "Fr"); nothing without a current format.
    virtual void ReadFormatRecord(std::string_view line) = 0;
    // Another group begins: no format is current any more.
    virtual void EndFormatGroup() = 0;
    // The number of formats the writer steps through.
    [[nodiscard]] virtual int GetFormate() const = 0;
    // Appends the records of format `index`.
    virtual void WriteFormat(int index, CAsciZeilen& zeilen) = 0;
    // The formats as window descriptors, in list order; valid until the
    // next call.
    [[nodiscard]] virtual const std::vector<CFenster*>& FensterListe() = 0;
    // Among the formats of the kind, the first with the standard bit keeps
    // it and every later one loses it; when none has it the first gets it.
    virtual void EnsureDefaultFormat(char art) = 0;
};

// The registered timetable formats, or null.
IStpDatei* GetStpDatei();
void SetStpDatei(IStpDatei* formate);
