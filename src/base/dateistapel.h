#pragma once
// The files of one run that the next run writes again (the pages of a
// publication). Each is replaced at once as DateiErsetzen (pfade.h) does it,
// through a temporary file beside the target that takes the target's place,
// so a reader sees the old file or the new one, never half of one; and the
// run can read a file back right after writing it. Unlike DateiErsetzen no
// file is synced on its own: Abschliessen makes every file of the run
// durable with one sync of each file system they lie on. A crash
// before that may lose files of the run, which the next run writes again.

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

class CDateiStapel {
public:
    // False when the file could not be written or put in place (a missing
    // folder, a folder in the target's place); the target then stays as it
    // was and no temporary file is left.
    bool Schreiben(const std::filesystem::path& ziel, std::string_view inhalt);
    // Makes the files written since the last call durable; false with the
    // first error.
    bool Abschliessen(std::error_code& fehler);
    // The files written since the last Abschliessen.
    [[nodiscard]] std::size_t Anzahl() const { return m_nDateien; }

private:
    std::set<std::string> m_Ordner;  // the folders of the files written
    std::size_t m_nDateien = 0;
};
