#pragma once
// The demo school that the program's run command opens (data/demo/demo.kvn):
// a generated school of 12 classes (5a to 10b), 25 teachers, 20 subjects,
// 15 rooms and 250 lessons, a few of them placed. The tool
// horix_demoschule writes it; a test keeps the stored file equal to what
// the generator writes now.

#include <cstdint>
#include <ctime>
#include <filesystem>

#include "schulgenerator/schulgenerator.h"

namespace demoschule {

inline constexpr std::uint32_t kSeed = 20240902;
// The store time the demo file carries (2024-09-02 08:00 UTC), so that
// every run writes the same bytes.
inline constexpr std::time_t kSpeicherZeit = 1'725'264'000;
// The school's name and place in the print header.
inline constexpr const char* kSchulname = "Demo-Gymnasium";
inline constexpr const char* kSchulort = "Musterstadt";

SchulGroesse Groesse();

// Builds the demo school into the empty model.
void Erzeuge();

// Saves the school of the model through the document to the path with the
// demo store time; false when the file was not written.
bool Speichere(const std::filesystem::path& pfad);

}  // namespace demoschule
