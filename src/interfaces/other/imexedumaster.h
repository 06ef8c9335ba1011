#pragma once
// The teacher file for EduMaster, the South African school administration:
// one line "TE;1;" per teacher with long name, first name, personnel number
// and text, separated by ';' (a ';' inside a text becomes ','), no
// separator after the text.

#include <filesystem>
#include <string>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"

class CEduMasterExport : public CImExFile {
public:
    explicit CEduMasterExport(std::filesystem::path pfad) : CImExFile(kExport, std::move(pfad)) {}
    // The teacher line for kind 3; other kinds only the base's line.
    int WriteRecord(CImExSatz& satz) override;
};

namespace edumaster {
// "EduMaster"/"Exportpath", "ho_em.txt" at first.
[[nodiscard]] std::string ExportDatei();
}  // namespace edumaster

// Remembers the path and writes the file; the loop's result, or 0 after the
// file error was shown.
int EduMasterExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {});
