#include "document/speicherfehler.h"

#include "base/dateifehler.h"
#include "base/meldung.h"
#include "base/winstil.h"

void SpeicherFehlerMelden(const std::filesystem::path& datei, std::error_code fehler)
{
    constexpr int kKeinSchreibrecht = 40;  // "Keine Schreibberechtigung - diese Datei wird nicht gespeichert!"
    constexpr int kKeinZugriff = 42;       // "Auf die Datei kann nicht zugegriffen werden"
    const int ursache = DateiFehlerUrsache(fehler);
    if (ursache == dateifehler::kZugriffVerweigert) {
        ShowMeldung(kKeinSchreibrecht, datei.string(), 0, {}, 0, MB_ICONEXCLAMATION);
        return;
    }
    ShowMeldung(kKeinZugriff, datei.string(), 0, FileErrorText(ursache), 0, MB_ICONEXCLAMATION);
}
