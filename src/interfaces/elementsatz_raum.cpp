// A room's fields in the interchange record.

#include "interfaces/detail/elementsaetze.h"
#include "model/abt.h"
#include "model/elementimex.h"
#include "model/imexsatzkern.h"
#include "model/raum.h"

void WriteRaumFelder(const CRaum& raum, CImExSatzKern& satz)
{
    WriteElFelder(raum, satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.SetFeldInt(CRaumFeld::Kapazitaet, raum.m_nKapazitaet);
    satz.SetFeldName(CRaumFeld::Abteilung, raum.m_pAbt, kImExArtAbteilung);
}

void ReadRaumFelder(CRaum& raum, CImExSatzKern& satz)
{
    ReadElFelder(raum, satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    if (const int gelesen = satz.FeldZahlNehmen(CRaumFeld::Kapazitaet, raum.m_nKapazitaet); gelesen == 0) {
        raum.m_nRaumFlags &= static_cast<std::uint8_t>(~CRaum::kKapazitaetLeer);
    } else if (gelesen > 0) {
        raum.m_nRaumFlags |= CRaum::kKapazitaetLeer;
    }
    if (CElement* abt = satz.HilfsElementAus(kImExArtAbteilung, CRaumFeld::Abteilung, CImExSatzKern::kFindenOderAnlegen);
        abt != nullptr) {
        raum.SetSPAbteilung(abt->m_strName, dynamic_cast<CAbt*>(abt));
    }
}
