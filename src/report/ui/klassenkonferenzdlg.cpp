#include "report/ui/klassenkonferenzdlg.h"

#include "report/klassenkonferenz.h"

CKlassenkonferenzDlg::CKlassenkonferenzDlg(QWidget* parent)
    : CAnzahlDetailsDlg(parent, {{19015, 4}, &m_nEintraege, 1, CKlassenkonferenzListe::kMaxEintraege},
                        {{{40321, 1}, &m_nMitFaechern}, {{41141, 1}, &m_nDrucknamen}})
{
}
