#pragma once
// CImExAtlantis: the worker of the file exchange with the school
// administration program Atlantis. Atlantis writes "ATLANHO.TXT" (subjects,
// teachers, rooms, classes, teaching qualifications, lessons, students and
// course choices), which is imported; "HOATLAN.TXT" is written for it with
// the same record types except lessons. One record per line, columns
// separated by TAB: the record code, the letter I, then the fields of the
// interchange record of the code's kind.

#include <filesystem>
#include <string>
#include <string_view>

#include "interfaces/germany/importstatus.h"
#include "interfaces/imexdatei.h"

class CImExAtlantis : public CImExFile {
public:
    // `modus` 'I' or 'E'; the separator is TAB.
    CImExAtlantis(char modus, std::filesystem::path pfad);

    // Null: no status texts.
    void SetStatus(IImportStatus* status) { m_pStatus = status; }
    // One line into the record: a known code sets the kind, the key and
    // the fields; any other code leaves the record without a kind. 0; -1
    // (the file fails, the message list names the line) for control
    // characters of another encoding or another separator.
    int ReadRecord(CImExSatz& satz) override;
    // The record as one line; a record kind without a line, a teacher whose
    // short name begins with '?' and a room blocked in every period write
    // nothing. 0.
    int WriteRecord(CImExSatz& satz) override;

    [[nodiscard]] int GetZeilennummer() const { return m_nZeile; }

    // The record kind of a record code; 0 for an unknown code.
    [[nodiscard]] static int SatzArtDesCodes(std::string_view code);
    // The status text (number * 10 + line) of a record code.
    [[nodiscard]] static int StatusTextDesCodes(std::string_view code);

private:
    IImportStatus* m_pStatus = nullptr;
    int m_nZeile = 0;
    std::string m_strLetzterCode;
};
