#pragma once
// The files one run writes that are written again by the next run (the
// pages of a publication): each goes to a temporary file beside its target
// at once, unsynced, and Abschliessen makes them all durable with one sync
// of their file system before each takes its target's place, then syncs
// each folder once. A file is so either the old or the new one, never
// half-written, as with DateiErsetzen (pfade.h), without two syncs per
// file. A target written twice takes the later content. The temporary
// files not put in place go with the object; their targets stay as they
// were.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

class CDateiStapel {
public:
    CDateiStapel() = default;
    ~CDateiStapel();
    CDateiStapel(const CDateiStapel&) = delete;
    CDateiStapel& operator=(const CDateiStapel&) = delete;

    // False when the temporary file could not be written (nothing is left).
    bool Schreiben(const std::filesystem::path& ziel, std::string_view inhalt);
    // Puts every file written in place; false with the error of the first
    // that failed (the files before it are in place, the others not).
    bool Abschliessen(std::error_code& fehler);
    [[nodiscard]] std::size_t Anzahl() const { return m_Dateien.size(); }

private:
    std::map<std::string, std::filesystem::path> m_Dateien;  // target -> temporary file
};
