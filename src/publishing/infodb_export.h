#pragma once
// The InfoDB text export: the school's data for a range of weeks as a set
// of tab-separated text files in one folder, for a database or web system
// outside the program ("date.txt", "lesson.txt", "supervision.txt" and,
// when asked for, "substitution.txt"). CInfoDbFile is the interface file
// the date, lesson and supervision lines are written through.

#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "interfaces/imexdatei.h"

class CElement;
class CImExSatz;
class IInfoExportAnzeige;

// What one run uses: the page's folder and lesson-0 box, and the settings
// of section "InfoDB" and of "Info"/"Empty".
struct CInfoDbEinstellungen {
    std::string m_strOrdner;  // "ExportFile": a folder despite the key's name
    int m_bStunde0 = 0;       // "period0"
    int m_bVertretungen = 0;  // "expsubst"
    int m_nTage = 7;          // "days" of the substitutions file
    int m_nWochen = 4;        // weeks from the start; 0 to the end of the school year
    std::string m_strLeer;    // "Info"/"Empty": the text of a missing subject, room or class

    // The stored values (the weeks from the Info record).
    [[nodiscard]] static CInfoDbEinstellungen Lesen();
    // Stores folder and lesson-0 box under "InfoDB".
    void OrdnerSpeichern() const;
};

// The range of an export from its start: the start moved to its week's
// first day; the end `wochen` weeks on (the last day of the school year at
// most, or that day for 0 weeks), moved to its week's first day. False,
// with nothing set, when the start lies outside the school year.
[[nodiscard]] bool InfoDbBereich(CDatum start, int wochen, CDatum& von, CDatum& bis);

// The 53-character week pattern of a new lesson entry: "-", and "0" for the
// calendar weeks of the range (across the turn of the year the weeks to the
// end of the first year and from week 1 to the last).
[[nodiscard]] std::string InfoDbWochenMuster(const CDatum& von, const CDatum& bis);

class CInfoDbFile : public CImExFile {
public:
    // `name` ("date.txt", ...) in the folder; a trailing separator of the
    // folder is dropped. The lesson-0 flag is set when `stunde0` is on and
    // the time grid's first lesson has the number 0.
    CInfoDbFile(const std::string& ordner, std::string_view name, int stunde0);

    void SetBereich(const CDatum& von, const CDatum& bis)
    {
        m_Von = von;
        m_Bis = bis;
    }
    void SetListe(std::vector<CElement*> liste) { m_apListe = std::move(liste); }
    [[nodiscard]] int GetStunde0() const { return m_bStunde0; }

    // One line per week of the range: calendar week, "d.m.", yyyymmdd and
    // school week, each followed by a tab.
    void WriteDatum();
    // The lessons of the teachers of the list, week by week; a teacher
    // whose short name begins with "?" ends the file.
    void WriteStunden(std::string_view leer);
    // The weekly supervision plan of the corridors of the list, then the
    // dated changes of the range.
    void WriteAufsichten();
    // The master-data file of an interchange record kind: the record's
    // walk counted for the progress, then one line per record (WriteRecord).
    void WriteStammdaten(int art);
    // The fields of the kind's master-data line; rooms blocked in every
    // slot and teachers whose short name begins with "?" are left out.
    int WriteRecord(CImExSatz& satz) override;

private:
    // The line, when not empty, into the file.
    void Zeile(std::string zeile);
    // The lesson number written for position n.
    [[nodiscard]] int StundenNummer(int n) const { return m_bStunde0 != 0 ? n - 1 : n; }

    CDatum m_Von;
    CDatum m_Bis;
    std::vector<CElement*> m_apListe;  // not owned
    int m_bStunde0 = 0;
};

// The run of the "Datenbank" page from the start date: 0; 2 when the start
// lies outside the school year (message 18, nothing written); -1 without a
// teacher (message 40034). A file that cannot be written is left out.
int InfoDbExport(const CInfoDbEinstellungen& einstellungen, const CDatum& start, IInfoExportAnzeige* fortschritt,
                 const int* abbruch);
