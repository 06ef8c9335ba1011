#include "values/bereitschaftsbericht.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "base/wochentag.h"
#include "model/aktuelleperiode.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

constexpr std::uint32_t kBereitschaftKopfFormat = 0xF7000003;
constexpr std::uint32_t kBereitschaftPlanFormat = 0xF7000010;
constexpr std::uint32_t kBereitschaftZeile = 0xFE000001;

// The element takes part in the stand-by lesson: as its teacher, class,
// room or subject.
bool BerPlanBeteiligt(const CUnt& unt, const CElement& element)
{
    if (element.m_cArt == 'F') return std::find(unt.m_apFa.begin(), unt.m_apFa.end(), &element) != unt.m_apFa.end();
    return unt.IsBeteiligt(&element, nullptr, CUnt::kBetRaeume);
}

}  // namespace

CBereitschaftsBericht::CBereitschaftsBericht() { SetSeitenText("Seite %3d"); }

std::vector<CBerPlanZeile> CBereitschaftsBericht::PlanZeilen(const CElement& element)
{
    const CZeitraster& raster = TheZeitraster();
    const bool perioden = GetPeriodenZahl() > 1;
    // Per (day, period) the teachers on stand-by, in lesson order.
    std::map<std::pair<int, int>, std::vector<std::string>> dienste;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt == nullptr || unt->IsGeloescht() || (unt->m_nZustand2 & CUnt::kZ2Inaktiv) != 0) continue;
        if ((unt->m_nZustand2 & CUnt::kZ2Bereitschaft) == 0 || (perioden && unt->m_nPeriode != AktuellePeriode())) continue;
        if (!BerPlanBeteiligt(*unt, element)) continue;
        const std::size_t anzahl = std::min<std::size_t>(unt->m_nStunden, unt->m_aStd.size());
        for (std::size_t k = 0; k < anzahl; ++k) {
            const CZrStunde* slot = raster.GetStunde(unt->m_aStd[k].m_nStunde);
            if (slot == nullptr || unt->m_aStd[k].m_nStunde == 0) continue;
            auto& namen = dienste[{slot->m_nTag, slot->m_nPeriode}];
            for (const CLe* le : unt->m_apLe) {
                if (le != nullptr && std::find(namen.begin(), namen.end(), le->m_strName) == namen.end())
                    namen.push_back(le->m_strName);
            }
        }
    }
    std::vector<CBerPlanZeile> zeilen;
    for (const auto& [zelle, namen] : dienste) {
        const auto [tag, periode] = zelle;
        if (zeilen.empty() || zeilen.back().nTag != tag) zeilen.push_back({tag, WochentagName(tag, 1), {}});
        std::string& text = zeilen.back().strStunden;
        if (!text.empty()) text += ", ";
        text += raster.GetStundenLabel(periode);
        if (element.m_cArt == 'L' || namen.empty()) continue;
        text += " (";
        for (std::size_t i = 0; i < namen.size(); ++i) text += (i > 0 ? ", " : "") + namen[i];
        text += ")";
    }
    return zeilen;
}

void CBereitschaftsBericht::Aufbauen()
{
    m_nKopfTeil = Teil(1, 1);
    SetTeilFormat(m_nKopfTeil, 1, 1, kBereitschaftKopfFormat);
    m_nTitelZelle = NeueZelle(m_nKopfTeil);
    SetZellFormat(m_nTitelZelle, 150, 0x2 | 0x4);
    m_nPlanTeil = Teil(2, 1);
    SetTeilFormat(m_nPlanTeil, 0, 0, kBereitschaftPlanFormat);
    m_nTagZelle = NeueZelle(m_nPlanTeil, 0);
    SetZellFormat(m_nTagZelle, 0, 0x40000);
    m_nStundenZelle = NeueZelle(m_nPlanTeil, 0);
    SetZellFormat(m_nStundenZelle, 0, 0x40000);
}

void CBereitschaftsBericht::Abschliessen()
{
    if (m_pElement == nullptr) return;
    std::string titel = LinguaText(8002, 1) + " " + m_pElement->m_strName;
    if (!m_pElement->m_strLangname.empty()) titel += " - " + m_pElement->m_strLangname;
    SetText(m_nTitelZelle, titel);
    NeueZeile(m_nKopfTeil, kBereitschaftZeile);
    for (const CBerPlanZeile& zeile : PlanZeilen(*m_pElement)) {
        SetText(m_nTagZelle, zeile.strTag);
        SetText(m_nStundenZelle, zeile.strStunden);
        NeueZeile(m_nPlanTeil, kBereitschaftZeile);
    }
}
