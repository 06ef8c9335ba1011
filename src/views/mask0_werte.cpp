// Field values from master-data elements: the common fields of every kind.

#include <string>

#include "base/bytemenge.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/feld.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

std::string WerteCheck(bool gesetzt) { return gesetzt ? "x" : " "; }

// The element's name in the field (the long name when the field asks for
// it and there is one) and the element's own colours.
void WerteElement(CFeld& feld, const CElement* element)
{
    feld.m_nTextFarbe = CFeld::kSchwarz;
    feld.m_nHintergrund = CFeld::kWeiss;
    if (element == nullptr) {
        feld.m_strNeu.clear();
        return;
    }
    const bool lang = (feld.m_nAnzeige & CFeld::kLangname) != 0 && !element->m_strLangname.empty();
    feld.m_strNeu = lang ? element->m_strLangname : element->m_strName;
    if ((element->m_nFlags1 & CElement::kEigeneFarben) != 0) {
        feld.m_nTextFarbe = element->m_nVordergrund;
        feld.m_nHintergrund = element->m_nHintergrund;
    }
}

}  // namespace

const std::vector<std::unique_ptr<CFeld>>& CMask0::GetWertFelder() const
{
    return m_pMaske != nullptr && !m_pMaske->m_aFelder.empty() ? m_pMaske->m_aFelder : m_apFelder;
}

CFeld* CMask0::WertFeld(int feldId) const
{
    const int position = PositionVon(feldId);
    const auto& felder = GetWertFelder();
    if (position < 0 || position >= static_cast<int>(felder.size())) return nullptr;
    return felder[static_cast<std::size_t>(position)].get();
}

void CMask0::SetFeldWerte(CElement* element, int /*force*/)
{
    if (element == nullptr) return;
    if (m_pElement == nullptr) m_pElement = element;
    const auto setze = [this](int id, std::string text) {
        if (CFeld* feld = WertFeld(id)) feld->m_strNeu = std::move(text);
    };
    const std::size_t anzahl = GetWertFelder().size();
    setze(12001, element->m_strName);
    setze(12018, element->m_strLangname);
    if (CFeld* lang = WertFeld(12018); lang != nullptr && anzahl > 1) {
        const bool eigene = (element->m_nFlags1 & CElement::kEigeneFarben) != 0;
        lang->SetAnzeige(CFeld::kElementFarben, eigene);
        lang->m_nTextFarbe = eigene ? element->m_nVordergrund : CFeld::kSchwarz;
        lang->m_nHintergrund = eigene ? element->m_nHintergrund : CFeld::kWeiss;
    }
    if (anzahl > 2) {
        setze(12816, CharListToText(element->m_aMerkmale));
        if (element->m_cArt != '=') {
            if (CFeld* raum = GetSlot(kRolleRaum) >= 0 ? WertFeld(GetFeld(GetSlot(kRolleRaum))->m_nId) : nullptr;
                raum != nullptr && raum->m_nId != 0) {
                WerteElement(*raum, element->m_pRaum);
            }
            setze(12009, element->m_strText);
            setze(12016, element->m_pBeschreibung != nullptr ? element->m_pBeschreibung->m_strName : std::string());
            setze(12164, WerteCheck((element->m_nFlags1 & CElement::kMarkiert) != 0));
            setze(12011, WerteCheck((element->m_nFlags1 & CElement::kFixiert) != 0));
            const char art = element->m_cArt;
            if (art == 'F' || art == 'G' || art == 'K' || art == 'L') {
                setze(12010, WerteCheck((element->m_nFlags1 & CElement::kIgnoriert) != 0));
            }
            setze(12012, WerteCheck((element->m_nFlags1 & CElement::kNichtDrucken) != 0));
            SetArtFeldWerte(*element);
        }
    }
    m_pLetztesElement = element;
    BuildSortSchluessel();
}

void CMask0::BuildSortSchluessel()
{
    // The open mask's fields: its own routine fills the row's sort record too.
    if (m_pMaske != nullptr && !m_pMaske->m_aFelder.empty()) {
        m_pMaske->BuildSortSchluessel();
        return;
    }
    // The sort keys: the stored text follows the edited text.
    for (const auto& feld : GetWertFelder()) feld->m_strAlt = feld->m_strNeu;
}

void CMask0::ClearFeldWerte()
{
    for (const auto& feld : GetWertFelder()) {
        feld->m_strNeu.clear();
        feld->m_strAlt.clear();
    }
}
