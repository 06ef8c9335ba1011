#pragma once
// The exchange with SICE, the Spanish school administration, through
// fixed-column text files in one folder. SICE hands over nine files (the
// sessions, subjects, activities, courses, groups, teachers, rooms and the
// curriculum per course and per group): a data line begins with "1", its
// columns counted from 1 in code-page bytes. The import builds the time
// grid from the sessions, makes one lesson per line of the group curriculum
// and sets its weekly periods from the course curriculum. The export writes
// "SICE_HORARIO.TXT": a header, one line per placed period, coupling line
// and class, and a trailer with the count of data lines.

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"
#include "model/zrstundendef.h"

class CFa;

// The integer after the text's leading non-digits; 0 without a digit.
[[nodiscard]] int SICEZahl(std::string_view text);
// The letter of the weekday number the text holds (1 "L" .. 6 "S"); any
// other text unchanged.
[[nodiscard]] std::string SICEWochentag(std::string_view text);

class CImExSICE : public CImExFile {
public:
    // Option of the lesson kind: the lines of the course curriculum are only
    // collected.
    static constexpr int kNurSammeln = 0x1000;

    CImExSICE(char modus, std::filesystem::path pfad);

    // The base's open; in export mode for the timetable kind the header
    // follows. 0, or -1.
    int Open(int art) override;
    // The trailer first when the header was written.
    int Close() override;
    // One line of an import file into the record by the record's kind;
    // 1 for a line that dispatches nothing.
    int ReadRecord(CImExSatz& satz) override;
    // A data line of a timetable record; other kinds the base's line.
    int WriteRecord(CImExSatz& satz) override;

    // A text cut to `breite` code-page bytes or padded with blanks behind
    // it (`links`) or in front of it.
    [[nodiscard]] static std::string PadText(std::string_view text, int breite, bool links);
    // The header with the date text of now (or of the time set), the
    // counter back to 0; the trailer with the count and the same date text.
    [[nodiscard]] std::string KopfZeile();
    [[nodiscard]] std::string SchlussZeile() const;
    // The export's time instead of now.
    void SetZeit(std::time_t zeit) { m_Zeit = zeit; }
    [[nodiscard]] int GetDatenZeilen() const { return m_nDatenZeilen; }

    // After the sessions: the new time grid taken over as the school's,
    // when the sessions name days and 1 to 50 periods. True when taken over.
    bool BuildZeitraster();
    // After all files: each lesson's weekly periods from the first entry of
    // the course curriculum with its first subject and its first class's
    // course key.
    void SetzeWochenstunden();

    [[nodiscard]] int GetGeleseneZeilen() const { return m_nZeilen; }

    // One line of "SICE_ASIGNATCURSO.TXT".
    struct SKursFach {
        std::string kurs;
        CFa* fach = nullptr;  // not owned
        int stunden = 0;
    };
    [[nodiscard]] const std::vector<SKursFach>& KursFaecher() const { return m_aKursFaecher; }

private:
    // Columns von to bis (from 1) of the current line as they stand; the
    // part there is for a short line.
    [[nodiscard]] std::string Spalten(int von, int bis) const;
    [[nodiscard]] int SpaltenZahl(int von, int bis) const;
    // The course key of four column ranges joined with ":".
    [[nodiscard]] std::string KursSchluessel(int a, int b, int c, int d) const;
    void ElementLesen(CImExSatz& satz, int art);
    int KursFachLesen();
    // False (the line refused and reported, the file fails) without class
    // group or subject.
    bool UnterrichtLesen(CImExSatz& satz);
    // False (the line refused and reported, the file fails) for a session
    // without weekday or clock times.
    bool SitzungLesen();

    std::string m_strBytes;  // the current line in code-page bytes
    int m_nZeilen = 0;
    int m_nUntSchluessel = -1;
    // The sessions: the highest day and period, per day the highest period
    // and the highest morning period.
    int m_nMaxTag = 0;
    int m_nMaxPeriode = 0;
    std::vector<int> m_aTagMax = std::vector<int>(8, 0);
    std::vector<int> m_aTagVormittag = std::vector<int>(8, 0);
    std::vector<CZrStundenDef> m_aSitzungen;
    std::vector<SKursFach> m_aKursFaecher;
    // The export.
    int m_nDatenZeilen = 0;
    bool m_bKopf = false;
    std::string m_strDatum;
    std::optional<std::time_t> m_Zeit;
};

namespace sice {
inline constexpr const char* kSektion = "SICE";
inline constexpr const char* kExportDatei = "SICE_HORARIO.TXT";
// "SICE"/"Importpath" and "Exportpath".
[[nodiscard]] std::string ImportOrdner();
[[nodiscard]] std::string ExportOrdner();
// The folder without one closing separator, a backslash, the file name.
[[nodiscard]] std::string DateiImOrdner(const std::string& ordner, std::string_view name);
}  // namespace sice

// Remembers the folder and imports its nine files in order; a file that
// cannot be read shows its error and path, and the next follows. The last
// file's result.
int SiceImport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {},
               const std::function<void(const std::string&)>& info = {});
// Remembers the folder and writes "SICE_HORARIO.TXT" into it (at the time
// given, else now). 0, or the open result after the error was shown.
int SiceExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {},
               std::optional<std::time_t> zeit = std::nullopt);
