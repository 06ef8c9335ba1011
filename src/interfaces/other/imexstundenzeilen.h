#pragma once
// The timetable files of Bromcom ("WNETTIME.TXT") and Sims ("KVNOVA.TXT"):
// one comma-separated line per class, subject and placed period with the
// room, the teacher, the day and the period. CImExStundenZeilen collects
// the lines of one lesson, drops repeats and writes them when the next
// lesson begins; the two workers differ only in the layout of a line.
// With several week types a line stands once per week type the lesson runs
// in, its day moved by the week type times the days of the time grid.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"

class CImExStundenZeilen : public CImExFile {
public:
    CImExStundenZeilen(char modus, std::filesystem::path pfad);

    // Export-only workers read nothing.
    int ReadRecord(CImExSatz& /*satz*/) override { return 0; }
    // The lines of one timetable record, collected. 0.
    int WriteRecord(CImExSatz& satz) override;
    // Adds the line unless an equal one is collected: 1 added, 0 not.
    int AddZeile(const std::string& zeile);
    // Writes the collected lines in order and forgets them. 0.
    int WriteZeilen();

protected:
    // The line of the record with the day and period given.
    [[nodiscard]] virtual std::string Zeile(const CImExSatz& satz, int tag, int periode) const = 0;
    // Class (2 characters), "/" and subject, unchanged.
    [[nodiscard]] static std::string KlasseFach(const CImExSatz& satz);
    // The text, a ',' in it written as ';', and the separator unless last.
    void Feld(std::string& zeile, const std::string& text, bool letztes = false) const
    {
        AppendFeld(zeile, text, 0, letztes ? 1 : 0);
    }

private:
    int m_nWochenTypen;
    int m_nLetzterUnt = -1;
    std::vector<std::string> m_aZeilen;
};

class CImExBromcom : public CImExStundenZeilen {
public:
    using CImExStundenZeilen::CImExStundenZeilen;

protected:
    [[nodiscard]] std::string Zeile(const CImExSatz& satz, int tag, int periode) const override;
};

class CImExSims : public CImExStundenZeilen {
public:
    using CImExStundenZeilen::CImExStundenZeilen;

protected:
    [[nodiscard]] std::string Zeile(const CImExSatz& satz, int tag, int periode) const override;
};

// The first n characters (UTF-8 letters) of the text: the class and
// subject parts of the British exports' codes.
[[nodiscard]] std::string ZeichenAnfang(std::string_view text, std::size_t n);

namespace stundenzeilen {
// "Exportpath" of sections "Bromcom" and "Sims".
[[nodiscard]] std::string BromcomDatei();
[[nodiscard]] std::string SimsDatei();
}  // namespace stundenzeilen

// The exports: 0, or the open result after the file error was shown.
int BromcomExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {});
int SimsExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {});
