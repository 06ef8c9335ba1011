#pragma once
// Opening timetable windows: the format a request stands for (a kind's
// standard format, a formats-menu entry, a format by name) opens a new
// window of its own. Per kind one format is the standard one, kept apart
// for the normal, the minute and the substitution display mode.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CStp;

namespace stpoeffnen {
// SetStandardBits options: save the current standard (bit 0) as the
// normal, minute or substitution standard ...
inline constexpr int kSichereNormal = 0x04;
inline constexpr int kSichereMinuten = 0x10;
inline constexpr int kSichereVertretung = 0x40;
// ... take it back from there ...
inline constexpr int kHoleNormal = 0x200;
inline constexpr int kHoleMinuten = 0x80;
inline constexpr int kHoleVertretung = 0x100;
// ... and count the formats that carry a bit.
inline constexpr int kZaehleStandard = 0x01;
inline constexpr int kZaehleNormal = 0x02;
inline constexpr int kZaehleMinuten = 0x08;
inline constexpr int kZaehleVertretung = 0x20;

// SwitchStandardFormats options.
inline constexpr int kNachLesen = 1;
inline constexpr int kNormalModus = 2;
inline constexpr int kMinutenModus = 4;
inline constexpr int kVertretungsModus = 8;
}  // namespace stpoeffnen

// Opens a window of the format for the kind ('K', 'L', 'R', 'F', 'T', or
// ' ' for any), the name (empty: the kind's standard format) and the
// formats-menu number (0: none). Student timetables fall back to the class
// format showing the first student.
void OpenStp(char art, std::string_view name, int nummer);
// The first format in list order that matches; null when none.
CStp* FindStpByKind(char art, std::string_view name, int nummer);
// Copies standard bits of every format of the kind and counts the formats
// carrying the bits asked for (stpoeffnen options).
int SetStandardBits(char art, int optionen);
// Called after reading a data file and when the display mode changes
// (kNormalModus or kVertretungsModus from the working-mode switch,
// kMinutenModus or back when the minute timetable is made or given up).
void SwitchStandardFormats(int optionen);

// The main frame rebuilds its formats menu while this is set; the
// standard-bit walk sets it and the menu's rebuild clears it.
void SetStpMenueNeu(bool neu);
[[nodiscard]] bool IsStpMenueNeu();

// The formats menu: the formats' names are made unique first (a repeated
// name's last letter or digit counts up, or "0" is appended), then every
// format offered in the list of formats (option 'i') and not excluded gets
// the next command number from `von` to `bis` in list order; the others
// lose theirs. Returns (command, name) per entry.
std::vector<std::pair<int, std::string>> AppendStpFormats(int von, int bis);
// A name made different from every name before it in `vorher`.
std::string StpNameEindeutig(std::string name, const std::vector<std::string>& vorher);
