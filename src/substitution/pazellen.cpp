#include "substitution/pazellen.h"

#include <algorithm>

#include "model/gang.h"
#include "model/le.h"
#include "model/zeitraster.h"
#include "substitution/padaten.h"
#include "substitution/paersatz.h"
#include "substitution/pausenaufsicht.h"
#include "substitution/vertretung.h"

namespace {

std::string PaZellName(const CElement& element, bool lang)
{
    return lang && !element.m_strLangname.empty() ? element.m_strLangname : element.m_strName;
}

}  // namespace

CPaZellBild PaGangZelle(CPaDaten& daten, CGang& gang, int index)
{
    CPaZellBild bild;
    bild.farbe = daten.m_Farben.weiss;
    if (index < 0 || static_cast<std::size_t>(index) >= gang.m_aAufsichten.size()) return bild;
    const CAufsichtEintrag& e = gang.m_aAufsichten[static_cast<std::size_t>(index)];
    if (daten.m_bMinuten) {
        bild.text = std::to_string(e.m_nArt);
        return bild;
    }
    if (e.m_pElement == nullptr) {
        bild.text = e.m_strName.empty() ? "???" : e.m_strName;
        return bild;
    }
    bild.text = PaZellName(*e.m_pElement, daten.m_bLangname);
    auto* le = dynamic_cast<CLe*>(e.m_pElement);
    if (le == nullptr) return bild;
    // A teacher without a candidate row (an ignored one) is rated on a row
    // of its own, which finds him impossible.
    daten.m_Aufsicht.Laden(&gang, index);
    CPaLehrer eigene;
    eigene.m_pLehrer = le;
    CPaLehrer* zeile = daten.FindZeile(le);
    if (zeile == nullptr) zeile = &eigene;
    if (daten.Bewerte(*zeile, CPaDaten::kZugeordnet) >= CPaDaten::kUnmoeglich) bild.farbe = daten.m_Farben.unmoeglich;
    else if ((zeile->m_nFlags & (CPaLehrer::kUnterrichtVor | CPaLehrer::kUnterrichtNach)) == 0)
        bild.farbe = daten.m_Farben.ohneUnterricht;
    return bild;
}

std::optional<std::string> PaGangVertretungText(const CGang& gang, int tag, int pause, bool lang)
{
    const int datum = CPaDaten::DatumVon(tag);
    if (datum == 0) return std::nullopt;
    const CVertretung* v = FindGangVertretung(&gang, datum, pause);
    if (v == nullptr) return std::nullopt;
    if (v->m_pVertreter != nullptr) return PaZellName(*v->m_pVertreter, lang);
    return v->Hat(CVertretung::kFest) ? "!--" : "???";
}

CPaZellBild PaLehrerZelle(const CPaDaten& daten, const CLe& lehrer, int tag, int pause)
{
    CPaZellBild bild;
    bild.text = LehrerAufsichtText(&lehrer, tag, pause, daten.m_bDatum ? CPaDaten::DatumVon(tag) : 0);
    if (!bild.text.empty()) bild.farbe = daten.m_Farben.weiss;
    const int stunde = TheZeitraster().GetStundenNr(tag, pause);
    if (stunde != 0 && lehrer.m_aSlots.GetUnt(stunde) != nullptr) bild.farbe = daten.m_Farben.unterricht;
    const auto& sperren = lehrer.m_aAufsichtSperren;
    const int slot = CPaDaten::AufsichtSlot(tag, pause);
    if (slot != 0 && std::find(sperren.begin(), sperren.end(), static_cast<std::uint16_t>(slot)) != sperren.end())
        bild.farbe = daten.m_Farben.gesperrt;
    return bild;
}
