// The class check of the E-Stat data and the small E-Stat helpers of
// classes, teachers, dates and curriculum lines.

#include <algorithm>
#include <cstdio>

#include "base/int64text.h"
#include "base/kennbuchstaben.h"
#include "base/linguaformat.h"
#include "interfaces/estat/estatdaten.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/klammerfeld.h"
#include "model/le.h"
#include "model/sttfach.h"

namespace {

// The text of the class check results -1 to -4, lines 1 to 4.
constexpr int kEStatKlassenFehlerTexte = 90250;

}  // namespace

int CEStatDaten::FindJahrgangsstufe(const CKla& kla, const CEStatWert*& eintrag) const
{
    eintrag = nullptr;
    if ((kla.m_nKlaFlagsB & CKla::kJahrgangLeer) != 0 || kla.m_nJahrgang == 0) return -1;
    const int bsst = GetKlammerFeldInt(kla.m_strFremddaten, 2);
    if (bsst == 0) return -2;
    eintrag = EStatFindByParent(Tabelle(TabellenIndex(kEStatJgstufe)), bsst, kla.m_nJahrgang);
    return eintrag != nullptr ? 0 : -3;
}

int CEStatDaten::GetKategorien(const CKla& kla, CEStatIds& ids) const
{
    const CEStatWert* stufe = nullptr;
    if (const int ergebnis = FindJahrgangsstufe(kla, stufe); ergebnis < 0) return ergebnis;
    EStatCollectIds(Tabelle(TabellenIndex(kEStatUkategorie)), stufe->Id, ids);
    return ids.empty() ? -4 : 0;
}

bool CEStatDaten::IsProfilKlasse(const CElement& element) const
{
    const CEStatWert* bsst =
        EStatFindById(Tabelle(TabellenIndex(kEStatBsstBldg)), GetKlammerFeldInt(element.m_strFremddaten, 2));
    return bsst != nullptr && std::find(m_aProfile.begin(), m_aProfile.end(), bsst->Zusatz) != m_aProfile.end();
}

std::string EStatKlassenFehlerText(int code, const CKla& kla)
{
    if (code > -1 || code < -4) return {};
    return FormatLinguaText(kEStatKlassenFehlerTexte, -code, kla.m_strName.c_str());
}

int EStatLehrerArt(const CLe& le)
{
    const std::string_view art = GetKlammerFeld(le.m_strFremddaten, 9);
    if (art.empty() || art == "0") return 0;
    if (art == "1312" || art == "1313") return 2;
    return 1;
}

std::string EStatDatumText(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
    return text;
}

std::int64_t EStatFachId(const CSttFach& zeile, CFa*& fach)
{
    fach = nullptr;
    CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr) return 0;
    const bool muster = zeile.m_strFach.find_first_of("*?") != std::string::npos;
    if (zeile.m_cArt == CSttFach::kFachZeile && !muster) {
        fach = dynamic_cast<CFa*>(faecher->FindByName(zeile.m_strFach, CElListe::kNameMeldung));
    } else {
        for (const auto& element : faecher->Elemente()) {
            auto* fa = dynamic_cast<CFa*>(element.get());
            if (fa == nullptr || fa->IsGeloescht()) continue;
            const bool passt = zeile.m_cArt == CSttFach::kFachZeile ? MatchWildcard(fa->m_strName, zeile.m_strFach)
                                                                     : fa->m_strFachgruppe == zeile.m_strFach;
            if (!passt) continue;
            fach = fa;
            if (!fa->m_strFremdschluessel.empty()) break;
        }
    }
    return fach != nullptr ? StrToInt64(fach->m_strFremdschluessel) : 0;
}
