#pragma once
// The command line of horix: an optional data file and the options cmp, ro,
// ini, exp, imp, html, date, xml and check. An option starts with "-" or "--"; its
// text is compared, ignoring case, with those words as prefixes in that
// order, and the first word that matches decides. What follows the word is
// read as ParseOption describes. An option that matches no word, and a date
// that cannot be read, are errors: the program names them and ends.
//
// The data file may carry the Info display suffix: a trailing ",INFO" or
// " INFO" with one letter, or a part beginning with "SESSION=".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/startoptionen.h"

struct CKommandozeile {
    CStartOptionen optionen;
    std::string datei;               // the data file, without the Info suffix
    bool info = false;               // the Info display suffix was found
    char infoModus = 0;              // the letter after "INFO" in upper case, 0 without
    std::string infoSession;         // the name after "SESSION=" (the title's prefix)
    std::optional<std::string> ini;  // the profile path given with "ini"
    bool hilfe = false;              // "-h", "--help", "-?"
    // The file name that starts the program with no file and no autoload.
    static constexpr std::string_view kOhneDatei = "kv--";
    // A data file is to be opened: one was named, and it is not kOhneDatei.
    [[nodiscard]] bool OeffnetDatei() const { return !datei.empty() && datei != kOhneDatei; }

    // One line per option that matches no word or carries a value that
    // cannot be read; main() prints them and ends with exit code 2.
    std::vector<std::string> fehler;
};

CKommandozeile ParseKommandozeile(const std::vector<std::string>& argumente);

// One option's text without its "-" or "--" (for example "exp3=/tmp/out");
// false when it matches no word.
bool ParseOption(std::string_view option, CKommandozeile& kommandozeile);

// The exit code of a command line with errors.
inline constexpr int kKommandozeilenFehler = 2;

// Cuts the "SESSION=" part (its name into `session`) and then a trailing
// ",INFO" or " INFO" suffix off a data file name; true only for the suffix.
// `modus` receives the character after "INFO" in upper case.
bool InfoSuffixAbschneiden(std::string& datei, char& modus, std::string& session);
// The screen set of the Info display: "Info" and the suffix's character.
std::string InfoAbschnitt(char modus);

// The usage text printed by --help.
std::string KommandozeilenHilfe();
