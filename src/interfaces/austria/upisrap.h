#pragma once
// The UPIS-RAP transfers as the pages of the export sheet run them: the
// settings they keep, the numbers the file-transfer dialog proposes and
// stores, and per file the steps around its writer (the school year's end
// adjusted and put back, the file opened, written and closed, a file error
// shown). The pages add the dialog; tests and batch runs call these alone.

#include <string>
#include <string_view>

#include "interfaces/imexbase.h"

namespace upisrap {

inline constexpr const char* kSektionLfv = "AT-LFV";
inline constexpr const char* kSektionSchorg = "AT-SCHORG";
// The school-organisation page reads its section under this spelling; the
// settings find sections without regard to case.
inline constexpr const char* kSektionSchorgLesen = "AT-Schorg";
inline constexpr const char* kSektionAbsenzen = "AT-Absenzen";
inline constexpr const char* kDateiLfv = "KVLFV.BRZ";
inline constexpr const char* kDateiSchorg = "KVSORG.BRZ";
inline constexpr const char* kDateiAbsenzen = "KVABS.BRZ";
// The sheets' keys under "PropSheet".
inline constexpr const char* kSheetUpisRap = "AT-BRZ";
inline constexpr const char* kSheetFremdlehrer = "AT_FMD";
inline constexpr int kMaxNummer = 99;

// The remembered file of a section ("Exportpath"), `vorgabe` at first.
[[nodiscard]] std::string ExportDatei(std::string_view sektion, std::string_view vorgabe);
void ExportDateiMerken(std::string_view sektion, const std::string& datei);

// The number the file-transfer dialog proposes for the section: the
// teaching assignment takes the last school-organisation number; other
// sections their own last number plus one, which stays at 99.
[[nodiscard]] int VorschlagNummer(std::string_view sektion);
// The number of a transfer becomes the section's last number.
void NummerSpeichern(std::string_view sektion, int nummer);

}  // namespace upisrap

// What the file-transfer dialog asked: variant 'P' provisional or 'D'
// definitive, the transfer kind 'E' first entry or 'A' change (the
// teaching assignment only), and the number 1-99.
struct SFiletransfer {
    char m_cVariante = 'P';
    char m_cArt = 'E';
    int m_nNummer = 1;
};

// The teaching-assignment file with its log. A file that cannot be opened
// is reported; the result is 0 all the same (the sheet closes).
int LfvTransfer(const std::string& datei, const SFiletransfer& angaben, const CImExBase::FortschrittFn& fortschritt);
// The school-organisation file: 0 when written, otherwise the file's
// failure after its message.
int SchorgTransfer(const std::string& datei, const SFiletransfer& angaben, const CImExBase::FortschrittFn& fortschritt);
// The absence file of every teacher (those flagged 'I' too): 0 when
// written, otherwise the file's failure after its message. The school
// year's end is taken as it is.
int AbsenzTransfer(const std::string& datei, const CImExBase::FortschrittFn& fortschritt);
