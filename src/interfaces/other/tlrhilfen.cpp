#include "interfaces/other/tlrhilfen.h"

#include <vector>

#include "model/element.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/stundenzeit.h"
#include "model/unt.h"

namespace tlr {

CKla* ErsteKlasse(const CUnt& unt, const CKoppZeile& zeile)
{
    std::vector<CKla*> klassen;
    zeile.GetKlassen(unt, klassen);
    for (CKla* kla : klassen) {
        if (kla != nullptr) return kla;
    }
    return nullptr;
}

char Aktivitaet(const CElement* fa)
{
    return fa != nullptr && fa->m_aMerkmale.size() >= 2 ? static_cast<char>(fa->m_aMerkmale[1]) : ' ';
}

bool PlatzierteMinuten(const CUnt& unt, std::array<int, kTage>& minuten)
{
    bool platziert = false;
    for (int k = 0; k < unt.m_nStunden; ++k) {
        int tag = 0;
        int periode = 0;
        if (unt.GetTagStunde(k, tag, periode) != 0) continue;
        platziert = true;
        if (tag >= 1 && tag <= kTage) minuten[static_cast<std::size_t>(tag - 1)] += GetStundenWert(tag, periode);
    }
    return platziert;
}

bool IstPlatziert(const CUnt& unt)
{
    std::array<int, kTage> minuten{};
    return PlatzierteMinuten(unt, minuten);
}

}  // namespace tlr
