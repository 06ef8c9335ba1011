#include "document/speicherfehler.h"

#include <utility>

#include "base/dateifehler.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "model/schule.h"

namespace {

struct CSpeicherUrsache {
    std::string text;
};

}  // namespace

void SpeicherUrsacheSetzen(std::string text) { TheSchule().Teil<CSpeicherUrsache>().text = std::move(text); }

std::string SpeicherUrsache()
{
    const CSpeicherUrsache* ursache = TheSchule().FindeTeil<CSpeicherUrsache>();
    return ursache != nullptr ? ursache->text : std::string();
}

void SpeicherFehlerMelden(const std::filesystem::path& datei, std::error_code fehler)
{
    constexpr int kKeinSchreibrecht = 40;  // "Keine Schreibberechtigung - diese Datei wird nicht gespeichert!"
    constexpr int kKeinZugriff = 42;       // "Auf die Datei kann nicht zugegriffen werden"
    // The writer has shown which record does not fit (message 10961).
    if (!SpeicherUrsache().empty()) return;
    const int ursache = DateiFehlerUrsache(fehler);
    if (ursache == dateifehler::kZugriffVerweigert) {
        ShowMeldung(kKeinSchreibrecht, datei.string(), 0, {}, 0, MB_ICONEXCLAMATION);
        return;
    }
    ShowMeldung(kKeinZugriff, datei.string(), 0, FileErrorText(ursache), 0, MB_ICONEXCLAMATION);
}
