#pragma once
// The command line of horix: an optional data file (with a suffix ",INFO"
// and a letter for the Info display mode) and the options cmp, ro, ini,
// exp, imp, html, date and xml. Options start with "-" or "--" and are
// recognised by a case-insensitive prefix; values follow "=".

#include <optional>
#include <string>
#include <vector>

#include "base/startoptionen.h"

struct CKommandozeile {
    CStartOptionen optionen;
    std::string datei;              // the data file, without the ",INFO" suffix
    char infoModus = 0;             // the letter after ",INFO", 0 without
    std::optional<std::string> ini; // the profile path given with "ini"
    bool hilfe = false;             // "-h", "--help"
    std::vector<std::string> fehler;  // arguments that could not be read
};

CKommandozeile ParseKommandozeile(const std::vector<std::string>& argumente);

// The usage text printed by --help.
std::string KommandozeilenHilfe();
