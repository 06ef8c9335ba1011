// A subject's fields in the interchange record.

#include "interfaces/detail/elementsaetze.h"
#include "model/elementimex.h"
#include "model/fa.h"
#include "model/imexsatzkern.h"

void WriteFaFelder(const CFa& fa, CImExSatzKern& satz)
{
    WriteElFelder(fa, satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.SetFeld(CFaFeld::Fachgruppe, fa.m_strFachgruppe);
    satz.SetFeldChar(CFaFeld::FolgeKla, fa.m_cFolgeKla);
    satz.SetFeldChar(CFaFeld::FolgeLe, fa.m_cFolgeLe);
    WriteImExAlias(fa, satz);
}

void ReadFaFelder(CFa& fa, CImExSatzKern& satz)
{
    ReadElFelder(fa, satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.ApplyFeld(CFaFeld::Fachgruppe, fa.m_strFachgruppe);
    // The sequence codes come back in 31 and 32, not in the exported 21
    // and 22.
    if (satz.IsGegeben(CFaFeld::FolgeKlaImport)) satz.GetFeldCh(CFaFeld::FolgeKlaImport, fa.m_cFolgeKla);
    if (satz.IsGegeben(CFaFeld::FolgeLeImport)) satz.GetFeldCh(CFaFeld::FolgeLeImport, fa.m_cFolgeLe);
    ReadImExAlias(fa, satz);
}
