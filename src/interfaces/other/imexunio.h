#pragma once
// CImExUnio: the worker of the exchange file with Clus/Unio, the Dutch
// school administration: one tab-separated text file of periods (PE, PS),
// master data (FA, KL, LE, RA, ST, LG), lessons (UN, one line per coupling
// line), bands (BD) and course choices (KW), framed by a header line
// "kv-Horix" with the time of writing and closed by the exchange text
// (AA61) and a check line (EOF). Every written field, the last one too, is
// followed by a tab; a tab inside a text is written as "^".
//
// The check line carries the running sum of the file's bytes (signed, in
// the file's code page, tabs and line ends not counted) over every line
// before it, "%06X", mixed with a key made from the header's time text. A
// reader proves the file in a first pass (UnioPruefen) before it imports.
// With several periods the master data and lessons stand once per period,
// each block under the PS line that names it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "interfaces/imexdatei.h"

class CPeriode;

class CImExUnio : public CImExFile {
public:
    // The part of the file being worked on, for the page's info line.
    using InfoFn = std::function<void(const std::string& text)>;

    CImExUnio(char modus, std::filesystem::path pfad);

    void SetInfo(InfoFn fn) { m_Info = std::move(fn); }
    // The period whose block is written or read; null without periods.
    void SetAktuellePeriode(const CPeriode* periode) { m_pPeriode = periode; }
    [[nodiscard]] const CPeriode* GetAktuellePeriode() const { return m_pPeriode; }
    // The check pass only sums the lines and proves the EOF line.
    void SetPruefLauf(bool an) { m_bPruefLauf = an; }
    [[nodiscard]] bool IsEofGesehen() const { return m_bEofGesehen; }
    [[nodiscard]] std::int32_t GetSumme() const { return m_nSumme; }

    // The header line with the local time of now ("%d/%m/%Y %H:%M:%S").
    int WriteKopf();
    // The header line with the given time text.
    int WriteKopf(std::string zeit);
    // One line from the record by its kind; 1 (nothing written) for a
    // record the file does not take.
    int WriteRecord(CImExSatz& satz) override;
    // The AA61 line with the school's exchange text, then the EOF line.
    int WriteSchluss();
    // One line into the record: 0 to import it, 1 to pass it over, -1 for
    // a line before the header or a period the school does not have, -999
    // for a check line that does not prove the file.
    int ReadRecord(CImExSatz& satz) override;

    // What a line (UTF-8, without its line end) adds to the running sum.
    [[nodiscard]] static std::int32_t ZeichenSumme(std::string_view zeile);
    // The text of the EOF line for the header's time text and the sum.
    [[nodiscard]] static std::string PruefText(std::string_view zeit, std::int32_t summe);
    // "%06X" of the sum.
    [[nodiscard]] static std::string SummenText(std::int32_t summe);

private:
    // Adds the line to the sum and writes it.
    int ZeileSchreiben();
    void Feld(std::string_view text) { AppendFeld(m_strZeile, text, 0, 0); }
    [[nodiscard]] std::string PeriodenName() const;
    // The tag's info text, when it differs from the one shown last.
    void InfoZeigen(const std::string& tag);
    int LeseElement(CImExSatz& satz, const std::string& tag);
    int LesePeriode(const std::string& tag);
    int LesePruefung();

    InfoFn m_Info;
    const CPeriode* m_pPeriode = nullptr;
    std::int32_t m_nSumme = 0;
    std::string m_strZeit;
    bool m_bPruefLauf = false;
    bool m_bEofGesehen = false;
    std::string m_strLetzterTag;
};

namespace unio {
// "Importpath" and "Exportpath" of section "Unio".
[[nodiscard]] std::string ImportDatei();
[[nodiscard]] std::string ExportDatei();
// The info text of a tag ("Fächer" for "FA"); empty for an unknown tag.
[[nodiscard]] std::string InfoText(std::string_view tag);
}  // namespace unio

// The export: periods, then per period (once without periods) the ten
// kinds, then AA61 and EOF. The active period is the same afterwards.
// 0, or -1 after the message.
int UnioExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {},
               const CImExUnio::InfoFn& info = {});
// The import: a check pass proves the file ("BNX031" when it does not),
// then the import pass reads it; the course data are recomputed after a
// successful import. 0, or -1 after the message.
int UnioImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {},
               const CImExUnio::InfoFn& info = {});
