#pragma once
// CPeriodenGruppen: writes the per-period (or per-copy) lines of one object
// so that lines equal in several periods are written once. Each run of
// lines follows a group line "PE ," + number list that names the periods
// (copies) it belongs to; a group line equal to the one written last is not
// written again.
//
// The line arrays hold finished lines (the file's code page, trimmed); the
// output goes to the batch of the writer.

#include <string>
#include <string_view>
#include <vector>

class CAsciZeilen;

class CPeriodenGruppen {
public:
    using Tabelle = std::vector<std::vector<std::string>>;

    // By tag order: the tags of the comma-separated order one after the
    // other (a tag listed twice finds nothing the second time), then the
    // remaining lines of each array by their own tags. The arrays are
    // emptied.
    void WriteByTags(Tabelle& tabelle, std::string_view ordnung, CAsciZeilen& zeilen);
    // By period: passes that take from each period's array, in order, at
    // most four lines of the pass's tag (the tag of the first line taken),
    // and write them as groups; the arrays are emptied.
    void WriteByPeriod(Tabelle& tabelle, CAsciZeilen& zeilen);
    // The lines of one tag of all arrays, as groups: the first array holding
    // lines of the tag gives the reference list, every later array with
    // exactly the same lines of the tag joins and loses them, until no array
    // holds a line of the tag.
    void WriteGroups(Tabelle& tabelle, std::string_view tag, CAsciZeilen& zeilen);

private:
    std::string m_strLetzteGruppe;  // the group line written last
};
