// One line of a substitution list.

#include <string>

#include "base/datum.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/zeitraster.h"
#include "report/liste.h"
#include "substitution/vertretung.h"
#include "substitution/vtranzeige_farben.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"

namespace {

constexpr std::uint32_t kVtrZeileMarkiert = 0xFB000004;
constexpr std::uint32_t kVtrZeileErsteSpalte = 0xFB000021;
constexpr std::uint32_t kVtrZeileLeer = 0xFE000140;
constexpr std::uint32_t kVtrZeileText = 0xFE000041;

std::string VtrOhneFuehrende(const std::string& text, char zeichen)
{
    const std::size_t erstes = text.find_first_not_of(zeichen);
    return erstes == std::string::npos ? std::string() : text.substr(erstes);
}

// "Vertr. von" and "(Le.) nach": a text that starts with a date in digits
// gets the date's short weekday name and "-" in front; a leading '_' goes.
std::string VtrDatumsText(const std::string& text)
{
    if (text.empty()) return text;
    if (text.front() == '_') return text.substr(1);
    if (text.front() < '0' || text.front() > '9') return text;
    CDatum datum;
    if (datum.ParseInput(text.substr(0, text.find(' ')), 1 | 2) == 0 || datum.IsEmpty()) return text;
    return TheZeitraster().GetWochentagText(datum.GetWochentag(), 0) + "-" + text;
}

}  // namespace

void CMask0::DruckeVertretungZeile(CVertretung* vtr, const CElement* element, std::uint32_t flags)
{
    CListe& liste = *m_pDruckListe;
    if (vtr == nullptr) {
        for (std::size_t i = 0; i < m_aSpaltenZellen.size(); ++i) {
            if (i == 0) liste.SetText(m_aSpaltenZellen[i], element != nullptr ? KopfText(element) : "-----", kVtrZeileErsteSpalte);
            else liste.SetText(m_aSpaltenZellen[i], " ");
        }
        liste.NeueZeile(m_nZeilenTeil, flags | kVtrZeileLeer, 2, {});
        return;
    }
    if (auto* maske = dynamic_cast<CMaskeVtr*>(m_pMaske.get())) maske->LoadRecord(vtr);
    const VtrFarbe farbe =
        vtranzeige::ZeilenFarbe(TheVtrAnzeige().m_aFarben, vtr->GetArt(), vtr->Hat(CVertretung::kNeu));
    const bool farbig = farbe.HatFarbe();
    const bool markieren = HatOption('q');
    const bool jeElement = HatOption('U');
    const bool andererVertreter = vtr->m_pVertreter != nullptr && vtr->m_pVertreter != vtr->m_pLehrer;
    for (std::size_t i = 0; i < m_apDruckFelder.size() && i < m_aSpaltenZellen.size(); ++i) {
        const CFeld& feld = *m_apDruckFelder[i];
        std::string text = feld.m_strNeu;
        std::uint32_t option = 0;
        switch (feld.m_nId) {
        case 12345:
            if (vtr->IstEntfall() && vtr->m_pGang != nullptr) option = kVtrZeileMarkiert;
            break;
        case 12361: text = VtrOhneFuehrende(text, '*'); break;
        case 12355:
            if (vtr->IstFreisetzung()) {
                if (markieren) option = kVtrZeileMarkiert;
                else text = " ";
            } else if (vtr->m_pVertreter == nullptr && vtr->m_pAnzeigeLehrer != nullptr) {
                if (markieren) option = kVtrZeileMarkiert;
                else if (!vtr->Hat(CVertretung::kPlus)) text = "---";
            }
            break;
        default: break;
        }
        text = VtrOhneFuehrende(text, ' ');
        if (feld.m_nId == 12356 && text == "---" && markieren && vtr->m_pFach != nullptr) {
            text = ElementText(vtr->m_pFach, (feld.m_nAnzeige & CFeld::kLangname) != 0, 0);
            option = kVtrZeileMarkiert;
        }
        // The regular teacher's own page shows a lesson moved to another
        // teacher without its subject.
        if (feld.m_nId == 12356 && jeElement && element != nullptr && element == vtr->m_pLehrer && andererVertreter &&
            vtr->GetArt() == CVertretung::kVerlegt) {
            text = "---";
        }
        if (feld.m_nId == 12497 && GetArt(0) == 'l' && jeElement && element != nullptr && element == vtr->m_pLehrer &&
            andererVertreter && FindFeldById(12355) != nullptr && !FindFeldById(12355)->IsGezeigt())
            text.clear();
        if ((feld.m_nId == 12497 || feld.m_nId == 12565) && !vtr->IstEntfall() && !vtr->IstFreisetzung())
            text = VtrDatumsText(text);
        if (farbig && text.empty()) text = "~";
        liste.SetText(m_aSpaltenZellen[i], text, option);
        if (farbig) {
            liste.SetZellWerte(m_aSpaltenZellen[i], farbe.crText != 0 ? farbe.crText : 1,
                               farbe.crHintergrund != 0 ? farbe.crHintergrund : 0xFFFFFF);
        }
    }
    liste.NeueZeile(m_nZeilenTeil, flags | kVtrZeileText, 3, {});
    if (!m_aSpaltenZellen.empty()) liste.SetZellFormat(m_aSpaltenZellen.front(), 0, 0);
}
