// The lesson magnifier of substitution planning: a row of teacher,
// subject, classes and room becomes a substitution record for the lesson.

#include <string>
#include <string_view>
#include <vector>

#include "base/textrand.h"
#include "model/daten.h"
#include "model/elementetext.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untelemente.h"
#include "substitution/tavero.h"

namespace {

constexpr int kLupeMaxKlassen = 50;

// The element of the kind and name, created when there is none; nothing
// for an empty name. Creating asks the right of the kind in database mode.
void LupeElementSichern(char art, std::string_view name)
{
    if (name.empty()) return;
    CDaten& daten = TheDaten();
    if (daten.FindElement(name, std::string_view(&art, 1), 0) != nullptr) return;
    if (CElListe* liste = daten.GetListe(art)) liste->GetOrCreate(name, 0, nullptr);
}

}  // namespace

void CTavero::LupenZeileLesen(const CLupenZeile& zeile, const CLupenSicht& sicht, CUntElementeEintrag& aenderung)
{
    const std::string lehrer(Getrimmt(zeile.m_strLehrer));
    const std::string fach(Getrimmt(zeile.m_strFach));
    std::string klassen(Getrimmt(zeile.m_strKlassen));
    const std::string raum(Getrimmt(zeile.m_strRaum));
    if (klassen.empty() && sicht.m_pFensterElement != nullptr && sicht.m_pFensterElement->m_cArt == 'K') {
        klassen = sicht.m_pFensterElement->m_strName;
    }
    switch (sicht.m_cArt) {
        case 'K': {
            std::string_view rest = klassen;
            for (int n = 0; n < kLupeMaxKlassen && !rest.empty(); ++n) {
                const std::size_t komma = rest.find(',');
                const std::string name(Getrimmt(rest.substr(0, komma)));
                if (name.empty()) break;
                LupeElementSichern('K', name);
                rest = komma == std::string_view::npos ? std::string_view() : rest.substr(komma + 1);
            }
            break;
        }
        case 'F': LupeElementSichern('F', fach); break;
        case 'L':
            if (lehrer != "?") LupeElementSichern('L', lehrer);
            break;
        case 'R': LupeElementSichern('R', raum); break;
        default: break;
    }
    std::vector<CElement*> gefunden;
    ParseElementeText('K', gefunden, klassen, -1, 0);
    aenderung.m_apKla.clear();
    for (CElement* element : gefunden) {
        if (auto* kla = dynamic_cast<CKla*>(element)) aenderung.m_apKla.push_back(kla);
    }
    CDaten& daten = TheDaten();
    aenderung.m_pLe = nullptr;
    aenderung.m_pFa = nullptr;
    aenderung.m_pGeplRaum = nullptr;
    if (!lehrer.empty()) {
        const int flags = lehrer.starts_with('?') ? 0 : CDaten::kFindMeldung;
        aenderung.m_pLe = dynamic_cast<CLe*>(daten.FindElement(lehrer, "L", flags));
    }
    if (!fach.empty()) aenderung.m_pFa = dynamic_cast<CFa*>(daten.FindElement(fach, "F", CDaten::kFindMeldung));
    if (!raum.empty()) aenderung.m_pGeplRaum = dynamic_cast<CRaum*>(daten.FindElement(raum, "R", CDaten::kFindMeldung));
}

CVertretung* CTavero::VtrAusLupe(CUnt* unt, int tag, int stunde, const CLupenZeile& zeile, const CLupenSicht& sicht)
{
    CUntElementeEintrag aenderung;
    LupenZeileLesen(zeile, sicht, aenderung);
    if (aenderung.m_pLe == nullptr) return nullptr;
    CUntElemente elemente;
    const CUntElementeEintrag* gewaehlt = nullptr;
    CUntElementeEintrag kopie;
    if (unt != nullptr) {
        elemente.m_pElement = sicht.m_pElement != nullptr ? sicht.m_pElement : sicht.m_pRahmenElement;
        elemente.m_nTag = sicht.m_nTag != 0 ? sicht.m_nTag : m_Zustand.m_nTag;
        elemente.m_nPeriode = static_cast<std::uint16_t>(sicht.m_nTag != 0 ? sicht.m_nStunde : m_Zustand.m_nStunde);
        elemente.Fill(unt, 0);
        for (const CUntElementeEintrag& eintrag : elemente.m_aEintraege) {
            if (gewaehlt == nullptr) gewaehlt = &eintrag;
            bool passt = false;
            if (sicht.m_cArt == 'L') {
                passt = sicht.m_pElement != nullptr ? eintrag.m_pLe == sicht.m_pElement : eintrag.m_pFa == nullptr;
            } else {
                passt = eintrag.m_pLe == nullptr;
            }
            if (passt) gewaehlt = &eintrag;
        }
        if (gewaehlt != nullptr) {
            kopie = *gewaehlt;
            kopie.m_pPlatzRaum = nullptr;
            gewaehlt = &kopie;
        }
    }
    return NeueVtrFuerUnterricht(tag, stunde, unt, gewaehlt, aenderung, sicht.m_cArt);
}
