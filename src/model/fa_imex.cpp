// A subject's fields in the interchange record.

#include "model/elementimex.h"
#include "model/fa.h"
#include "model/imexsatzkern.h"

void CFa::WriteImEx(CImExSatzKern& satz) const
{
    CElement::WriteImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.SetFeld(CFaFeld::Fachgruppe, m_strFachgruppe);
    satz.SetFeldChar(CFaFeld::FolgeKla, m_cFolgeKla);
    satz.SetFeldChar(CFaFeld::FolgeLe, m_cFolgeLe);
    WriteImExAlias(*this, satz);
}

void CFa::ReadImEx(CImExSatzKern& satz)
{
    CElement::ReadImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.ApplyFeld(CFaFeld::Fachgruppe, m_strFachgruppe);
    // The sequence codes come back in 31 and 32, not in the exported 21
    // and 22.
    if (satz.IsGegeben(CFaFeld::FolgeKlaImport)) satz.GetFeldCh(CFaFeld::FolgeKlaImport, m_cFolgeKla);
    if (satz.IsGegeben(CFaFeld::FolgeLeImport)) satz.GetFeldCh(CFaFeld::FolgeLeImport, m_cFolgeLe);
    ReadImExAlias(*this, satz);
}
