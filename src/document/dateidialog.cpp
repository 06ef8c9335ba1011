#include "document/dateidialog.h"

#include <filesystem>
#include <optional>

#include "document/vorlagen.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"

namespace {

// The name field holds at most this many characters.
constexpr std::size_t kDateiNamenLaenge = 512;
constexpr int kAlleDateien = 8048;

std::string DialogTitel(int titel)
{
    if (titel > 0) return LinguaText(titel, 1);
    return titel < 0 ? MeldungText(titel) : std::string();
}

}  // namespace

CDateiAuswahl DateiDialogAuswahl(bool oeffnen, int titel, std::string_view filter, std::string_view endung,
                                 const std::string& name)
{
    CDateiAuswahl auswahl;
    auswahl.oeffnen = oeffnen;
    auswahl.flags = kOfnNurLesenVerbergen | kOfnUeberschreibenFragen | kOfnPfadMussExistieren;
    auswahl.titel = DialogTitel(titel);
    // "description|pattern|description|pattern|..."; an odd piece at the
    // end has no pattern and is left out.
    std::string_view rest = filter;
    while (!rest.empty()) {
        const std::size_t a = rest.find('|');
        if (a == std::string_view::npos) break;
        const std::size_t b = rest.find('|', a + 1);
        const std::string_view muster = rest.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1);
        if (a > 0 || !muster.empty()) auswahl.filter.push_back({std::string(rest.substr(0, a)), std::string(muster)});
        if (b == std::string_view::npos) break;
        rest.remove_prefix(b + 1);
    }
    auswahl.filter.push_back({LinguaText(kAlleDateien, 2), "*.*"});
    auswahl.standardEndung = std::string(endung);
    std::string start = name.substr(0, std::min(name.size(), kDateiNamenLaenge));
    const std::filesystem::path pfad(start);
    if (pfad.has_filename() && pfad.has_parent_path()) {
        auswahl.startOrdner = pfad.parent_path();
        start = pfad.filename().string();
    } else if (!pfad.has_filename() && !start.empty()) {
        auswahl.startOrdner = pfad;
        start.clear();
    }
    auswahl.dateiName = start;
    return auswahl;
}

int DateiDialog(bool oeffnen, int titel, std::string_view filter, std::string_view endung, std::string& name)
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (manager == nullptr) return IDCANCEL;
    const std::optional<std::filesystem::path> gewaehlt =
        manager->Umgebung().DateiDialog(DateiDialogAuswahl(oeffnen, titel, filter, endung, name));
    if (!gewaehlt) return IDCANCEL;
    name = gewaehlt->string();
    return IDOK;
}
