#pragma once
// The exports of the statistics libraries HorixSuedtirol and HorixBremen,
// which fill a copied workbook template. The program loads a library by name
// for one export, binds the entries with dlsym and unloads it afterwards.
// Texts cross as UTF-8. Every entry returns 0, or a negative value when the
// workbook could not be read, a cell not be written or the workbook not be
// saved; GetExcelErrorText then names the file and what failed. After a
// failed OpenExcelFile the other calls change nothing and return a negative
// value too.

#include <cstddef>
#include <cstdint>

#define HORIX_EXCEL_EXPORT __attribute__((visibility("default")))

extern "C" {

// One row of the South Tyrol staffing plan (WriteRow). The caller owns it;
// the library reads it during the call only.
struct SExcelZeile {
    std::int32_t nArt;        // 0 group heading, 1 person, 2 sub-heading, 3 detail line; others frame only
    const char* pszText;      // the row's text (null counts as empty)
    double dWert;             // the number of kinds 1 and 3
    std::int32_t nSumme;      // non-zero on a person's last detail line: write the group sum
    char cBuchstabe;          // the person's letter (kind 1), one byte in code page 1252
};

// One calendar day of the Bremen statistics (WriteDayData): fifteen 32-bit
// integers in this order.
struct SExcelTag {
    std::int32_t nTag;          // 1 to 31
    std::int32_t nMonat;        // 1 to 12
    std::int32_t nJahr;         // four digits
    std::int32_t nWochentag;    // 1 Monday to 7 Sunday
    std::int32_t nAnzahl[11];   // the day's counts, for the columns C D E F G H J K M O Q
};

// Both libraries
HORIX_EXCEL_EXPORT int OpenExcelFile(const char* text, int zahl, const char* pfad);
HORIX_EXCEL_EXPORT int CloseExcelFile();
HORIX_EXCEL_EXPORT int DllGetVersion();
HORIX_EXCEL_EXPORT const char* GetExcelErrorText();
// HorixSuedtirol
HORIX_EXCEL_EXPORT int WriteRow(const SExcelZeile* zeile);
// HorixBremen
HORIX_EXCEL_EXPORT int WriteDayData(const SExcelTag* tag);

}  // extern "C"

// Both sides must agree on the records' layout byte for byte.
static_assert(offsetof(SExcelZeile, nArt) == 0 && offsetof(SExcelZeile, pszText) == 8 &&
              offsetof(SExcelZeile, dWert) == 16 && offsetof(SExcelZeile, nSumme) == 24 &&
              offsetof(SExcelZeile, cBuchstabe) == 28 && sizeof(SExcelZeile) == 32);
static_assert(sizeof(SExcelTag) == 15 * sizeof(std::int32_t) && offsetof(SExcelTag, nAnzahl) == 16);

// The entries as the program binds them by name.
using OpenExcelFileFn = int (*)(const char*, int, const char*);
using CloseExcelFileFn = int (*)();
using DllGetVersionFn = int (*)();
using GetExcelErrorTextFn = const char* (*)();
using WriteRowFn = int (*)(const SExcelZeile*);
using WriteDayDataFn = int (*)(const SExcelTag*);

// The library's version (DllGetVersion).
inline constexpr int kExcelVersion = 100;

// The negative results.
inline constexpr int kExcelFehlerOeffnen = -1;     // the workbook cannot be read or is no workbook
inline constexpr int kExcelFehlerZelle = -2;       // a cell cannot be written
inline constexpr int kExcelFehlerSpeichern = -3;   // the workbook cannot be saved
inline constexpr int kExcelFehlerKeineMappe = -4;  // no workbook is open
