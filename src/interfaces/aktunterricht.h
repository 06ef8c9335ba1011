#pragma once
// The current-lesson export (command befehl::kAktUntExport): the lessons actually held, with
// substitutions applied, of a set of teachers over a date range of the
// school year, into one comma-separated text file. Its settings live in
// section "AKTUNT" of the program profile; the page of the interface gives
// file, range, teachers and the two switches to AktUntTransfer.

#include <filesystem>
#include <span>
#include <string>

#include "interfaces/imexbase.h"

class CDatum;
class CElement;

struct CAktUntEinstellungen {
    std::string strPfad = "kvp002.txt";  // "Exportpath"
    bool bKlasseJeZeile = true;          // "ClassPerLine"
    bool bAlias = false;                 // "UseAlias"

    [[nodiscard]] static CAktUntEinstellungen Lesen();
    void Schreiben() const;
};

namespace aktunt {
inline constexpr int kExportiert = 0;  // written; the sheet closes
inline constexpr int kBleibt = 2;      // refused or failed; the sheet stays open
}  // namespace aktunt

// The transfer: the range must lie in the school year with its from day not
// after its to day (else message 18); a file that cannot be opened or
// written is named with its error. kExportiert or kBleibt.
int AktUntTransfer(const CAktUntEinstellungen& einstellungen, const CDatum& von, const CDatum& bis,
                   std::span<CElement* const> lehrer, const CImExBase::FortschrittFn& fortschritt = {});
