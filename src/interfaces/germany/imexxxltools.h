#pragma once
// CImExXxlTools: the worker of the teaching-load file of xxlTools
// (Baden-Württemberg): a header line ("LI") with the school's heading texts
// and the time of the export, a line per class ("KL"), teacher ("LE") and
// subject ("FA"), and the teaching load ("UL"): per teacher one line for
// each subject and class group, in which the coupling lines of the
// teacher's lessons with the same subject, classes and suspended state are
// summed. Every field is followed by ';', the last one too.

#include <ctime>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "interfaces/imexdatei.h"
#include "interfaces/imexsatz.h"

class CImExXxlTools : public CImExFile {
public:
    // The time the header line names.
    using Uhr = std::function<std::time_t()>;

    CImExXxlTools(char modus, std::filesystem::path pfad);

    // The header, class, teacher and subject lines; other kinds write
    // nothing. 0.
    int WriteRecord(CImExSatz& satz) override;
    // The entries of every lesson's coupling lines with a teacher, in
    // groups by the teacher's short name (built afresh).
    void SammleUnterricht();
    // Collects the entries and writes the "UL" lines, the teachers in the
    // order of their short names. The last line's result (0).
    int WriteUnterricht();

    void SetUhr(Uhr uhr) { m_Uhr = std::move(uhr); }
    [[nodiscard]] const std::map<std::string, CImExGruppe>& Gruppen() const { return m_Gruppen; }

private:
    // Appends the text and its ';'.
    void Spalte(std::string_view text) { AppendFeld(m_strZeile, text, 0, 0); }

    std::map<std::string, CImExGruppe> m_Gruppen;
    Uhr m_Uhr;
};

// The export file "xxltoolsu.txt" in a folder typed with or without a
// final separator.
[[nodiscard]] std::filesystem::path XxlToolsDatei(const std::string& ordner);
