#pragma once
// The causes of a failed file operation as the program names them: the
// file-error texts 800 to 814 hold one text for each cause.

#include <string>
#include <system_error>

// Causes of a file error (text 800 + cause).
namespace dateifehler {
inline constexpr int kKein = 0;
inline constexpr int kAllgemein = 1;
inline constexpr int kNichtGefunden = 2;
inline constexpr int kFalscherPfad = 3;
inline constexpr int kZugriffVerweigert = 5;
inline constexpr int kHardware = 10;
inline constexpr int kImZugriff = 11;  // another program holds the file
inline constexpr int kDatentraegerVoll = 13;
}  // namespace dateifehler

// The cause of a system error: a missing folder, no right (a read-only file
// system included), a full disk or quota, an I/O error; any other error
// (and none given) is the general cause.
[[nodiscard]] int DateiFehlerUrsache(std::error_code fehler);

// Line 1 of text 800 + cause for the causes 0 and 2 to 14, text 801
// "Nicht spezifizierter Fehler" for every other cause.
[[nodiscard]] std::string FileErrorText(int ursache);
