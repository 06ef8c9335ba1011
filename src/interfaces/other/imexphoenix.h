#pragma once
// CImExPhoenix: the worker of the exchange files with Phoenix, the British
// school administration. Both files hold one record per line, fields
// separated by ';' without quoting, the two-letter tag first. The import
// ("PXHO.TXT") brings school data (SD), the days of the time grid (TT),
// descriptions, rooms, subjects, teachers, teaching qualifications,
// classes, students (DE RM SU TE TS CL ST), lesson lines keyed by their
// lesson code (LE) and the students' course choices (LL); the export
// ("HOPX.TXT") writes the ticked groups of twelve in that order and the
// timetable (TI).
//
// The import builds a new time grid from the first valid SD line and the
// TT lines after it; the school takes it over once the whole file is read
// (RasterUebernehmen, at the latest when the worker ends); a file that
// fails at a refused line drops it (RasterVerwerfen).

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "base/nachfrage.h"
#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"

class CZeitraster;

class CImExPhoenix : public CImExFile {
public:
    using TextFn = std::function<void(const std::string& text)>;

    CImExPhoenix(char modus, std::filesystem::path pfad);
    ~CImExPhoenix() override;

    // The info text (the kind of the lines being read) and the number of
    // the line being read.
    void SetInfo(TextFn fn) { m_Info = std::move(fn); }
    void SetZeilenNummer(TextFn fn) { m_ZeilenNummer = std::move(fn); }

    // One line into the record by its tag; lines the worker handles itself
    // (TT, LL) and unknown tags leave the record without a kind. 0.
    int ReadRecord(CImExSatz& satz) override;
    // The line of the record's kind; 0 when it writes nothing.
    int WriteRecord(CImExSatz& satz) override;
    // The TT lines of the school's time grid (twice in two-week mode); the
    // first failing write's result, else 0.
    int WriteZeitraster();
    // The new grid of the import becomes the school's; nothing without one.
    void RasterUebernehmen();
    // The new grid of a file that failed is dropped: the school keeps its own.
    void RasterVerwerfen();

    // Two week types and a grid of exactly five days.
    [[nodiscard]] bool IsZweiWochen() const { return m_bZweiWochen; }
    [[nodiscard]] bool HatNeuesRaster() const { return m_pNeuesRaster != nullptr; }
    [[nodiscard]] int GetZeilenZaehler() const { return m_nZeilen; }

    // Field n (from 1) of the current line, exactly as it stands.
    [[nodiscard]] std::string Spalte(int n) const;
    // The lesson code of LE and TI: the line's second text, the lesson's
    // alias, or 2 characters of the classes and 4 of the subject.
    [[nodiscard]] static std::string UntCode(const CImExSatz& satz);

private:
    int ZeileSchreiben(std::string_view tag, std::initializer_list<std::string> felder);
    void InfoZeigen(const std::string& tag, const std::string& text);
    void SchuldatenLesen(CImExSatz& satz);
    void TagLesen();
    void UnterrichtLesen(CImExSatz& satz);
    void KurswahlenLesen(CImExSatz& satz);
    int KurswahlenSchreiben(const CImExSatz& satz);
    int StundenSchreiben(const CImExSatz& satz);

    TextFn m_Info;
    TextFn m_ZeilenNummer;
    int m_nZeilen = 0;
    std::unique_ptr<CZeitraster> m_pNeuesRaster;
    bool m_bZweiWochen = false;
    std::string m_strLetzterTag;
    bool m_bBlockNummer = false;
    CNachfrageObj m_WahlFrage;
};

namespace phoenix {

inline constexpr int kPosten = 12;
// The row of the time grid among the items.
inline constexpr int kPostenZeitraster = 1;
// The kind word of the course choices: students with bit 0x1000.
inline constexpr int kArtKurswahlen = 10 | 0x1000;

// An export item: its text (number and line), its record kind (0 for the
// time grid) and the walk's options.
struct SPosten {
    int text;
    int zeile;
    int art;
    int optionen;
};
extern const std::array<SPosten, kPosten> kExportPosten;

[[nodiscard]] std::string PostenText(int posten);
// "Importpath", "Exportpath" and "ExportData" of section "Phoenix";
// ExportData filled up with '1' to twelve characters.
[[nodiscard]] std::string ImportDatei();
[[nodiscard]] std::string ExportDatei();
[[nodiscard]] std::string ExportAuswahl();

}  // namespace phoenix

// The import of the file: 0, or -1 after the file error was shown.
int PhoenixImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {},
                  const CImExPhoenix::TextFn& info = {}, const CImExPhoenix::TextFn& zeilenNummer = {});
// The export of the items ticked in `auswahl` ('1' ticked, one character
// per item): 0, or the open result after the file error was shown.
int PhoenixExport(const std::string& datei, const std::string& auswahl, const CImExBase::FortschrittFn& fortschritt = {},
                  const CImExPhoenix::TextFn& info = {});
