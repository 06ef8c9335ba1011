#pragma once
// CBbsPlanungFile: the lesson file "STD.TXT" of the planning tool for
// vocational schools in Niedersachsen, fixed columns without separators:
// one line per lesson record of the export walk (one class of a coupling
// line), with the school number, the class, the subject, the lesson's value
// on the class's first line for the lesson and the value's share per class.

#include <filesystem>
#include <string>
#include <vector>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"

class CKla;
class CUnt;

class CBbsPlanungFile : public CImExFile {
public:
    explicit CBbsPlanungFile(std::filesystem::path pfad);

    // A lesson record's line; lessons with the attribute letter '-' write
    // nothing. Other kinds write the record's line. 0.
    int WriteRecord(CImExSatz& satz) override;

private:
    // Appends the text cut or padded to the width.
    void Spalte(std::string_view text, int breite) { AppendFeld(m_strZeile, text, breite, 1); }

    const CUnt* m_pLetzteUnt = nullptr;  // not owned
    std::vector<const CKla*> m_apGeschrieben;  // classes written for that lesson; not owned
};

namespace bbsplanung {
// "Exportpath", the folder; empty by default.
[[nodiscard]] std::string ExportOrdner();
// "STD.TXT" in the folder, typed with or without a final separator.
[[nodiscard]] std::filesystem::path Datei(const std::string& ordner);
}  // namespace bbsplanung

// Keeps the folder and writes "STD.TXT"; without a school number message
// 40029 and no file. A file that cannot be written shows its error and its
// name. 0, or a negative result.
int BbsPlanungExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {});
