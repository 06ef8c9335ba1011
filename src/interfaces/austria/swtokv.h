#pragma once
// The entries of SchueSta's exchange library "swtokv" as the program calls
// them. Texts are 8-bit strings in the Windows code page; the folder is a
// writable buffer the library may fill.

#include <cstdint>

namespace swtokv {

// Buffer sizes the library relies on.
inline constexpr int kOrdnerGroesse = 256;
inline constexpr int kPufferGroesse = 8192;

// The library version; 100 when the entry is missing.
using VersionFn = int (*)();
// Opens the connection: main window, school year "%02d", the folder buffer,
// 0. The connection handle.
using AnlegenFn = std::uint32_t (*)(void* fenster, const char* jahr, char* ordner, int reserve);
// Writes the next record as a zero-ended text into the 8192-byte buffer:
// above 0 for a record, 0 or less at the end.
using LesenFn = int (*)(std::uint32_t verbindung, char* puffer);
// Ends the connection.
using LoeschenFn = int (*)(std::uint32_t verbindung);
// One class record; flags bit 0 delete the entries, bit 1 set above 203.
using LehrFachFn = int (*)(char* ordner, const char* text, int flags);
// All teacher (subject) records in one text; 1 delete the entries.
using LehrerFn = int (*)(char* ordner, const char* text, int loeschen);
using KanonFn = int (*)(char* ordner, const char* text, int loeschen);

}  // namespace swtokv
