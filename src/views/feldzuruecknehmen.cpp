#include "views/feldzuruecknehmen.h"

#include "base/textrand.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/untdatenbank.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeunt.h"
#include "views/maskspalten.h"
#include "views/periodenfelder.h"

void ElementGeaendertMarkieren(CElement& element, std::uint8_t aenderung)
{
    CElListe* liste = TheDaten().GetListe(element.m_cArt);
    element.m_nFlags1 |= CElement::kGeaendert;
    if (liste != nullptr) liste->m_nFlags |= CElListe::kAenderung;
    if ((aenderung & CFeld::kNameRelevant) != 0) {
        element.m_nFlags1 |= CElement::kGeaendertIntern;
        if (liste != nullptr) liste->m_nFlags |= CElListe::kAenderungAnsicht;
    }
    if ((aenderung & CFeld::kPlanRelevant) != 0) {
        element.m_nFlags1 |= CElement::kTemporaer;
        if (liste != nullptr) liste->m_nFlags |= CElListe::kAenderungWerte;
    }
}

void ElementFeldZuruecknehmen(CElement& element, const CFeld& feld)
{
    if (StoreAnrechnungFeldIn(element, feld)) return;
    CFeld wert(feld.m_nId, feld.m_strAlt, feld.m_strNeu);
    if (feld.m_nId == CAenderung::kKurznameFeld) {
        // The element takes its old name back unless another of its kind
        // has taken it meanwhile.
        const std::string name(Getrimmt(feld.m_strNeu));
        const CElement* namensvetter = TheDaten().FindElement(name, std::string(1, element.m_cArt), 0);
        if (name.empty() || (namensvetter != nullptr && namensvetter != &element)) return;
        element.m_strName = name;
    } else if (wert.StoreEdit(&element) == 0) {
        return;
    }
    // The value record does not know whether the field names or plans the
    // element: the lists take both into account.
    ElementGeaendertMarkieren(element, CFeld::kNameRelevant | CFeld::kPlanRelevant);
    TheDaten().UpdateChangedLists();
}

void UntFeldZuruecknehmen(CUnt& unt, const CFeld& feld, int folgeperioden)
{
    CFeld wert(feld.m_nId, feld.m_strAlt, feld.m_strNeu);
    // The following periods follow as they followed the change: the answer
    // given then stands for the store, and the memory is as before after it.
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    const int vorher = verw.m_nAntwortAlle;
    if (folgeperioden != 0 && vorher == 0) verw.m_nAntwortAlle = folgeperioden;
    SetUntFeldWert(wert, &unt);
    verw.m_nAntwortAlle = vorher;
}

std::string FeldAnzeigeName(int feldId)
{
    for (const auto& maske : TheAnsichtenVerw().GetMasken()) {
        const CFeld* feld = maske->FindFeldById(feldId);
        if (feld != nullptr && feld->m_nUeberschrift != 0) return SpaltenKopfText(feld->m_nUeberschrift);
    }
    return {};
}
