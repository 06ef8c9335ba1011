#pragma once
// The check digits and text formats of staff numbers, school numbers and
// the other codes the regional rules and the Irish returns check.

#include <string_view>

// The number at the start of the text as atoi reads it (0 when none).
int FuehrendeZahl(std::string_view text);
// Equal texts, ASCII letters compared without regard to case.
bool GleichOhneFall(std::string_view a, std::string_view b);

// Austrian staff numbers.
// 11 digits whose fourth is the weighted sum of digits 1-10 mod 11.
bool CheckPersNrSV11(std::string_view text);
// The check of a 7-character staff number for the region ("N" counts the
// remainder itself): -1 shorter than 7, -2 wrong check digit, 0 valid.
int PruefzifferPersNr7(std::string_view text, std::string_view region);
// PruefzifferPersNr7 valid and, beyond 7 characters, an eighth digit.
bool CheckPersNrNO(std::string_view text, std::string_view region);
// At least 7 characters; the seventh is the last digit of the weighted sum
// of digits 1-6 mod 11.
bool CheckPersNrBS(std::string_view text);

// Brandenburg: 6 characters, 5 digits and their check character.
bool CheckSchulNrBRAN(std::string_view text);

// Irish numbers.
// The check letter of a digit text (weights 2, 3, ... from the end).
char PpsPruefzeichen(std::string_view ziffern);
// 8 characters, or 9 whose ninth is "W" or a blank; the eighth is the check
// letter of the first seven.
bool CheckPpsNr(std::string_view text);
// False only for 6 characters beginning with 6-9 whose sixth is the check
// letter of the first five.
bool IsRollNrUngueltig(std::string_view text);
// Up to four school numbers separated by ";": the position (1-4) of the
// first invalid one, 10 for a second without a first, 11 for a fourth
// without a third, else 0.
int CheckRollNrListe(std::string_view text);
// 10 characters, 4 digits first; the tenth is the check character of
// characters 4-9 ("X" for 10, "Y" for 11).
bool CheckPersNrIE(std::string_view text);
// CheckPersNrIE for a school whose number begins with 6, 8 or 9; valid
// without a check for any other school.
bool CheckPersNrIESchule(std::string_view text, std::string_view schulNr);
// 1 empty, 0 one of P T E PT PF HD V OA (any case), 2 anything else.
int CheckStatusIE(std::string_view text);
// 0 valid; 2 empty, 3 invalid programme, 4 missing year, 5 invalid year,
// 6 year not allowed for the programme. Without the year only the
// programme is checked.
int CheckProgrammCode(std::string_view text, bool mitJahr);
// A day and time "Mo 12:30": 0 valid; 1 too short, -1 unknown day, 2 hours
// or minutes out of range, -2 no time. Day 1-7 (Monday first).
int ParseTagZeit(std::string_view text, int& tag, int& stunden, int& minuten);
