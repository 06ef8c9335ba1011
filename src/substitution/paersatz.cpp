#include "substitution/paersatz.h"

#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "substitution/pausenaufsicht.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

namespace {

// The first live record of the manager that passes the test.
template <class Pred>
CVertretung* PaErsatzSuchen(Pred&& pred)
{
    for (const auto& vertretung : TheTavero().GetVertretungen())
        if (vertretung != nullptr && !vertretung->IsGeloescht() && pred(*vertretung)) return vertretung.get();
    return nullptr;
}

}  // namespace

CVertretung* FindPaVertretung(const CElement* lehrer, int datum, int stunde)
{
    if (lehrer == nullptr) return nullptr;
    return PaErsatzSuchen([&](const CVertretung& v) {
        return v.m_pGang != nullptr && v.m_pVertreter == lehrer && v.m_Tag.GetTag() == datum && v.m_nStunde == stunde;
    });
}

CVertretung* FindBereitschaftVertretung(const CElement* lehrer, int datum, int stunde)
{
    if (lehrer == nullptr) return nullptr;
    return PaErsatzSuchen([&](const CVertretung& v) {
        return v.Hat(CVertretung::kBereitschaft) && v.m_pVertreter == lehrer && v.m_Tag.GetTag() == datum &&
               v.m_nStunde == stunde;
    });
}

CVertretung* FindGangVertretung(const CElement* gang, int datum, int pause)
{
    if (gang == nullptr) return nullptr;
    return PaErsatzSuchen([&](const CVertretung& v) {
        return v.m_pGang == gang && v.m_Tag.GetTag() == datum && v.m_nStunde == pause;
    });
}

namespace {

// The teacher's supervision substitutions from day `von` to day `bis`.
int PaErsatzZaehlen(const CElement* lehrer, int von, int bis)
{
    if (lehrer == nullptr) return 0;
    int anzahl = 0;
    for (const auto& v : TheTavero().GetVertretungen())
        if (v != nullptr && !v->IsGeloescht() && v->m_pGang != nullptr && v->m_pVertreter == lehrer &&
            v->m_Tag.GetTag() >= von && v->m_Tag.GetTag() <= bis && !v->IstEntfall())
            ++anzahl;
    return anzahl;
}

}  // namespace

int ZaehlePaVertretungen(const CElement* lehrer, int datum) { return PaErsatzZaehlen(lehrer, datum, datum); }

int GetPaJahresZaehler(const CElement* lehrer)
{
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    return PaErsatzZaehlen(lehrer, schuljahr.GetBeginn().GetTag(), schuljahr.GetEnde().GetTag());
}

CVertretung* PaVerlegungVertreten(CElement* lehrer, int datum, int stunde, bool fragen)
{
    if (lehrer == nullptr || datum <= 0 || stunde < 1) return nullptr;
    const std::optional<CPausenEintrag> eintrag = GetPausenEintrag(lehrer, datum, stunde);
    if (!eintrag || eintrag->nArt != CPausenEintrag::kRegulaer || eintrag->pElement == nullptr) return nullptr;
    auto* gang = const_cast<CElement*>(eintrag->pElement);
    if (FindGangVertretung(gang, datum, stunde) != nullptr) return nullptr;
    constexpr int kFrageVertreten = 22231;
    if (fragen && ShowMeldung(kFrageVertreten, {}, 0, {}, 0, MB_YESNO) != IDYES) return nullptr;
    return &PaVertretungAnlegen(gang, lehrer, datum, stunde);
}

CVertretung& PaVertretungAnlegen(CElement* gang, CElement* lehrer, int datum, int pause)
{
    CTavero& tavero = TheTavero();
    CVertretung& neu = tavero.NeueVertretung(CDatum::FromTag(datum), pause);
    neu.m_pGang = gang;
    neu.m_pLehrer = lehrer;
    tavero.Geaendert();
    return neu;
}
