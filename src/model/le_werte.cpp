// The teacher's part in the values: teaching qualifications, the Austrian
// employment code, reductions and the annual extras.

#include <algorithm>

#include "base/land.h"
#include "model/anrechnung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"

namespace {

bool PasstJahrgang(const CLbef& lbef, const CKla* kla)
{
    // Without a class, or with neither grade given, every grade passes.
    if (kla == nullptr) return true;
    if ((lbef.m_nFlags & (CLbef::kVonLeer | CLbef::kBisLeer)) == (CLbef::kVonLeer | CLbef::kBisLeer)) return true;
    return kla->m_nJahrgang >= lbef.m_nVon && kla->m_nJahrgang <= lbef.m_nBis;
}

}  // namespace

bool CLe::IstLehrbefaehigt(const CUnt& unt, int zeile) const
{
    if (zeile < 0 || zeile >= static_cast<int>(unt.m_aKoppZeilen.size())) return false;
    const CKoppZeile& linie = unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    const CFa* fa = unt.GetFa(linie.m_nFaIndex);
    if (fa == nullptr) return false;
    const CKla* kla = linie.m_aKlaIndex.empty() ? nullptr : unt.GetKla(linie.m_aKlaIndex.front());
    for (const CLbef& lbef : m_aLbef) {
        const bool fach = lbef.m_strFach == fa->m_strName ||
                          (!fa->m_strFachgruppe.empty() && lbef.m_strFach == fa->m_strFachgruppe);
        if (fach && PasstJahrgang(lbef, kla)) return true;
    }
    return false;
}

bool CLe::IstLehrbefaehigt(const CUnt& unt, int zeile, bool strikt) const
{
    if (IstLehrbefaehigt(unt, zeile)) return true;
    return !strikt || m_aLbef.empty();
}

bool CLe::IstLehrbefaehigtFach(const CFa& fa) const
{
    return std::ranges::any_of(m_aLbef, [&fa](const CLbef& lbef) {
        return lbef.m_strFach == fa.m_strName || (!fa.m_strFachgruppe.empty() && lbef.m_strFach == fa.m_strFachgruppe);
    });
}

bool CLe::SchuleHatLehrbefaehigungen()
{
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return false;
    return std::ranges::any_of(liste->Elemente(), [](const auto& element) {
        const auto* le = dynamic_cast<const CLe*>(element.get());
        return le != nullptr && !le->m_aLbef.empty();
    });
}

bool CLe::TestAtDienstKz(std::string_view code) const
{
    if (GetLandKz() != "AT") return false;
    if (!code.empty()) return code.starts_with("2LL2") || code.starts_with("2LL3");
    if (m_strStatus.empty()) return false;
    const char erstes = m_strStatus.front();
    return erstes == 'K' || erstes == 'k' || erstes == '2';
}

int CLe::SummeAnrechnungen(int flags) const
{
    const CElListe* liste = TheDaten().GetListe('C');
    if (liste == nullptr) return 0;
    int summe = 0;
    for (const auto& element : liste->Elemente()) {
        const auto* anrechnung = dynamic_cast<const CAnrechnung*>(element.get());
        if (anrechnung == nullptr || anrechnung->IsGeloescht() || anrechnung->m_pLe != this) continue;
        if ((flags & kOhneBegrenzte) != 0 && anrechnung->m_nGrenze > 0) continue;
        summe += anrechnung->m_nWert;
    }
    return summe;
}

int CLe::JahresZuschlaege(int basis, int basis2, int auswahl)
{
    int alle = 0;
    int andere = 0;
    int u = 0;
    int s = 0;
    for (CZuschlag& zusatz : m_aZusatz) {
        const std::int32_t wert = zusatz.Berechne(basis, basis2);
        if (zusatz.m_nArt == 'U') {
            u += wert;
        } else if (zusatz.m_nArt == 'S') {
            s += wert;
        } else {
            andere += wert;
        }
        alle += wert;
    }
    switch (auswahl) {
    case kZuschlagAndere:
        return andere;
    case kZuschlagU:
        return u;
    case kZuschlagS:
        return s;
    default:
        return alle;
    }
}
