#include "interfaces/imexordner.h"

#include <filesystem>
#include <system_error>

#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/texttabelle.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMeldungSystemfehler = 40033;

fs::path OrdnerPfad(const std::string& ordner)
{
    std::string pfad = ordner;
    while (pfad.size() > 1 && (pfad.back() == '\\' || pfad.back() == '/')) pfad.pop_back();
    return GespeicherterPfad(pfad, KonfigOrdner());
}

}  // namespace

bool ExportOrdnerExistiert(const std::string& ordner)
{
    std::error_code fehler;
    return !ordner.empty() && fs::exists(OrdnerPfad(ordner), fehler);
}

bool OrdnerHatEintrag(const std::string& ordner)
{
    if (ordner.empty()) return false;
    std::error_code fehler;
    const fs::directory_iterator it(OrdnerPfad(ordner), fehler);
    return !fehler && it != fs::directory_iterator();
}

int CreateExportFolder(const std::string& ordner)
{
    std::error_code fehler;
    const fs::path pfad = OrdnerPfad(ordner);
    if (fs::create_directories(pfad, fehler) || (!fehler && fs::is_directory(pfad, fehler))) return 1;
    ShowMeldungText(FormatLinguaText(kMeldungSystemfehler, 1, fehler ? fehler.value() : 0) + "\n" +
                    LinguaText(kMeldungSystemfehler, 2));
    return 0;
}
