#pragma once
// CImExTextFile: the text file of the current-lesson export, with the date
// range it covers and how it names the elements. Its two writers put one
// line of 14 comma-separated fields per teacher, day, period and lesson held
// (with substitutions applied), or per class of such a lesson, into the
// open file; in the minute timetable one per timed placement of the day.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "interfaces/imexdatei.h"

class CElement;
struct CStundenEintrag;

class CImExTextFile : public CImExFile {
public:
    using CImExFile::CImExFile;

    // The element's alias when aliases are used and it has one, otherwise
    // its short name; empty for no element.
    [[nodiscard]] std::string GetElementName(const CElement* element) const;

    // Every day from `von` to `bis` and every period of the time grid: the
    // teachers' entries as substitution planning sees them. The progress
    // steps once per teacher and day.
    void ExportStunden(const CDatum& von, const CDatum& bis, std::span<CElement* const> lehrer);
    // The minute timetable: the teachers' timed placements of each day.
    void ExportMinuten(const CDatum& von, const CDatum& bis, std::span<CElement* const> lehrer);

    CDatum m_Von;
    CDatum m_Bis;
    int m_bKlasseJeZeile = 0;
    int m_bAlias = 0;

private:
    // Writes the lines of one entry: head + classes + ',' + tail, once per
    // class with a class per line, else with the names joined by '~'.
    void SchreibeEintrag(const std::string& kopf, const std::string& schwanz, const CStundenEintrag& eintrag);
    // Room, counting flag, an empty field, lesson number, start, length and
    // the subject group (the last field, without a comma).
    [[nodiscard]] std::string Schwanz(const CStundenEintrag& eintrag, std::string_view zaehlt, std::string_view beginn,
                                      std::string_view laenge) const;
    // Teacher, year, month, day, period and subject, each with its comma.
    [[nodiscard]] std::string Kopf(const CElement& lehrer, const CDatum& tag, int periode,
                                   const CStundenEintrag& eintrag) const;
};
