// A subject's fields in the interchange record.

#include "model/elementimex.h"
#include "model/fa.h"
#include "model/imexsatzkern.h"

void CFa::WriteImEx(CImExSatzKern& satz) const
{
    CElement::WriteImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.SetFeld(20, m_strFachgruppe);
    satz.SetFeldChar(21, m_cFolgeKla);
    satz.SetFeldChar(22, m_cFolgeLe);
    WriteImExAlias(*this, satz);
}

void CFa::ReadImEx(CImExSatzKern& satz)
{
    CElement::ReadImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.ApplyFeld(20, m_strFachgruppe);
    // The sequence codes come back in 31 and 32, not in the exported 21
    // and 22.
    if (satz.IsGegeben(31)) satz.GetFeldCh(31, m_cFolgeKla);
    if (satz.IsGegeben(32)) satz.GetFeldCh(32, m_cFolgeLe);
    ReadImExAlias(*this, satz);
}
