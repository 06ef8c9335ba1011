#pragma once
// The E-Stat files of the data folder that hold what the school file does
// not: "Studenten.dat" (the external students: short name, long name,
// first name, birth date yyyymmdd, E-Stat key, class, "m"/"w"),
// "UntStudenten.dat" (which external students attend which subject with
// which set of classes: "KL" lines, "FA" lines, then one E-Stat key per
// line) and "bsst.dat" (a cache of the base-curriculum subjects "UFA" and
// the lesson categories "UKA"). Lines of tab-separated fields in code page
// 1252, ended by CR LF.
//
// Each takes the E-Stat data folder: 0, or -1 when the file cannot be
// opened or written (nothing changes then).

#include <filesystem>

int ReadStudentenDat(const std::filesystem::path& ordner);
int WriteStudentenDat(const std::filesystem::path& ordner);
int ReadUntStudentenDat(const std::filesystem::path& ordner);
// Written to "UntStudenten.tmp", which replaces "UntStudenten.dat" (the old
// one kept as "UntStudenten.bak") when a student line was written or the
// groups were read from the file; otherwise the file stays.
int WriteUntStudentenDat(const std::filesystem::path& ordner);
int ReadBsstDat(const std::filesystem::path& ordner);
int WriteBsstDat(const std::filesystem::path& ordner);
