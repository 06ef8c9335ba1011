#include "base/dateifehler.h"

#include <cerrno>

#include "base/texttabelle.h"

int DateiFehlerUrsache(std::error_code fehler)
{
    // Both categories carry errno values here.
    const bool errnoWert = fehler.category() == std::generic_category() || fehler.category() == std::system_category();
    if (!fehler || !errnoWert) return dateifehler::kAllgemein;
    switch (fehler.value()) {
    case ENOENT:
    case ENOTDIR: return dateifehler::kFalscherPfad;
    case EACCES:
    case EPERM:
    case EROFS: return dateifehler::kZugriffVerweigert;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return dateifehler::kDatentraegerVoll;
    case EIO: return dateifehler::kHardware;
    default: return dateifehler::kAllgemein;
    }
}

std::string FileErrorText(int ursache)
{
    constexpr int kErsterText = 800;
    const bool bekannt = ursache == 0 || (ursache >= 2 && ursache <= 14);
    return LinguaText(kErsterText + (bekannt ? ursache : dateifehler::kAllgemein), 1);
}
