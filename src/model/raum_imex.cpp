// A room's fields in the interchange record.

#include "model/abt.h"
#include "model/elementimex.h"
#include "model/imexsatzkern.h"
#include "model/raum.h"

void CRaum::WriteImEx(CImExSatzKern& satz) const
{
    CElement::WriteImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.SetFeldInt(CRaumFeld::Kapazitaet, m_nKapazitaet);
    satz.SetFeldName(CRaumFeld::Abteilung, m_pAbt, kImExArtAbteilung);
}

void CRaum::ReadImEx(CImExSatzKern& satz)
{
    CElement::ReadImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    if (const int gelesen = satz.FeldZahlNehmen(CRaumFeld::Kapazitaet, m_nKapazitaet); gelesen == 0) {
        m_nRaumFlags &= static_cast<std::uint8_t>(~kKapazitaetLeer);
    } else if (gelesen > 0) {
        m_nRaumFlags |= kKapazitaetLeer;
    }
    if (CElement* abt = satz.HilfsElement(kImExArtAbteilung, satz.GetFeld(CRaumFeld::Abteilung), CImExSatzKern::kFindenOderAnlegen);
        abt != nullptr) {
        SetSPAbteilung(abt->m_strName, dynamic_cast<CAbt*>(abt));
    }
}
