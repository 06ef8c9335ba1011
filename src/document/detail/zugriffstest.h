#pragma once
// The access test of a data file: whether another program instance holds
// the file. A holder keeps the file open with an exclusive flock lock
// (CGehalteneDatei); the lock belongs to the open file description, so
// closing other descriptors of the same file (an access test, a read, a
// child process) never releases it. A file replaced by a save is a new file:
// its lock must be taken again.

#include <filesystem>

enum class ZugriffsTest { Frei, NichtGefunden, Hardware, Belegt };

// Opens the file for reading and takes a shared lock without waiting, then
// lets both go again. Belegt when another holder keeps the file locked (or
// it cannot be opened for any reason but a missing file and an I/O error).
[[nodiscard]] ZugriffsTest PruefeZugriff(const std::filesystem::path& pfad);

// True when the file carries no write permission for anyone (the read-only
// attribute) or this user may not write it.
[[nodiscard]] bool IstSchreibgeschuetzt(const std::filesystem::path& pfad);
