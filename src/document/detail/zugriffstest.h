#pragma once
// The access test of a data file: whether it can be read, whether another
// program instance writes it (holds its writer lock, CSchreibSperre), and
// whether this user could write it at all.

#include <filesystem>

enum class ZugriffsTest { Frei, NichtGefunden, Hardware, Belegt };

// Opens the file for reading and lets it go again, then looks for another
// holder of its writer lock. NichtGefunden for a missing file (or a folder,
// a device), Hardware for an I/O error; Belegt when another holder keeps the
// lock or the file cannot be opened for any other reason.
[[nodiscard]] ZugriffsTest PruefeZugriff(const std::filesystem::path& pfad);

// True when the file carries no write permission for anyone (the read-only
// attribute) or this user may not write it.
[[nodiscard]] bool IstSchreibgeschuetzt(const std::filesystem::path& pfad);

// True when this user may create files in the file's folder (a save writes a
// new file there and renames it over the old one); false on a read-only
// file system too.
[[nodiscard]] bool OrdnerErlaubtAnlegen(const std::filesystem::path& pfad);
