#include <string>

#include "model/landregeln_codes.h"
#include "model/landregeln_intern.h"
#include "model/landregeln_regionen.h"

namespace {

constexpr int kMevoFeldZeilenText2 = 12690;
constexpr int kFeldUntArt = 18437;

bool IstKennzeichenMEVO(std::string_view klein) { return klein[0] == 'p' || klein[0] == 'e' || klein[0] == 'f'; }

}  // namespace

int CLandRegelnMEVO::CheckFeld(int feldId, std::string_view text, CRegelObjekt /*objekt*/)
{
    switch (feldId) {
    case kMevoFeldZeilenText2:
        return landregeln::ZeilenText2Erlaubt(text, IstKennzeichenMEVO)
                   ? 1
                   : landregeln::AblehnenText("Ungültiger Zeilentext2 (mögliche Einträge: P, E, F) !");
    case kFeldUntArt:
        return FindUntArt(text) == -1 ? landregeln::AblehnenText("Ungültige Unterrichtsart!") : 1;
    default:
        return 1;
    }
}

int CLandRegelnMEVO::GetUntArtAnz() { return static_cast<int>(UntArtenMEVO().size()); }

const CUntCodeZeile* CLandRegelnMEVO::GetUntArt(int zeile) { return &UntArtenMEVO()[static_cast<std::size_t>(zeile)]; }

int CLandRegelnMEVO::FindUntArt(std::string_view text) { return FindCodeZeile(UntArtenMEVO(), text); }

int CLandRegelnMEVO::GetKatalogAnz(int katalog) { return static_cast<int>(KatalogMEVO(katalog).size()); }

const CKatalogZeile* CLandRegelnMEVO::GetKatalogEintrag(int katalog, int zeile)
{
    const auto zeilen = KatalogMEVO(katalog);
    return zeilen.empty() ? nullptr : &zeilen[static_cast<std::size_t>(zeile)];
}

int CLandRegelnMEVO::FindKatalogEintrag(int katalog, std::string_view text)
{
    const auto zeilen = KatalogMEVO(katalog);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (std::to_string(zeilen[i].nr) == text) return static_cast<int>(i);
    }
    return -1;
}
