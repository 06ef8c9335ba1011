#pragma once
// The FMD exchange files between Austrian schools: a school that employs a
// teacher of another school sends that school one file per month with the
// teacher's weekly substitutions, day letters and counts. The file is named
// "%1d%1c%06s.FMD" (year less 2000 or, before 2000, less 1990; the month
// as one digit character 1-9, A-C; the school number) and holds fixed
// columns (counted from 0):
//   "00 %06s %04d %2d"                  sending school, year, month
//   "L0 %-11s %02d %02d %05d %7s %02d"  insurance number, calendar week,
//                                       AnzVertr, AnzOrd, day letters, VBFLZ
// A school number that is not six digits names no file: on Windows such
// a name (an unresolved "??????") could not be created, and here it would
// read back as a pattern matching any school's file.

#include <filesystem>
#include <string>
#include <string_view>

// The school number of a co-used teacher whose other school is unknown.
inline constexpr std::string_view kFmdSchuleUnbekannt = "??????";

// Six decimal digits.
[[nodiscard]] bool IstFmdSchulNummer(std::string_view schulNummer);
// The first two characters of the file names of a month: "71" for January
// 2007, "6A" for October 2006, "101" for January 2010.
[[nodiscard]] std::string FmdJahrMonat(int jahr, int monat);
// The file name of the school's file of the month; empty when the number
// is not six digits.
[[nodiscard]] std::string FmdDateiName(int jahr, int monat, std::string_view schulNummer);
// The name pattern of every school's file of the month ("71??????.FMD").
[[nodiscard]] std::string FmdMuster(int jahr, int monat);
// The stored FMD folder as a folder of this system (empty: the working
// folder).
[[nodiscard]] std::filesystem::path FmdOrdner(std::string_view gespeichert);

// The header line and a teacher line.
[[nodiscard]] std::string FmdKopf(std::string_view schulNummer, int jahr, int monat);
[[nodiscard]] std::string FmdLehrerZeile(std::string_view vnr, int woche, int anzVertr, int anzOrd,
                                         std::string_view tage, int vbflz);
// The leading integer of the columns von .. bis (from 0) of the line: blanks
// skipped, an optional sign, the digits that follow; 0 without digits or
// when the line is shorter.
[[nodiscard]] int FmdZahl(std::string_view zeile, std::size_t von, std::size_t bis);
