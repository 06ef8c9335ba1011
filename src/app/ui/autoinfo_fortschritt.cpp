#include "app/ui/autoinfo_fortschritt.h"

#include <algorithm>

#include <QApplication>
#include <QProgressBar>

#include "base/ui/fortschrittdlg.h"
#include "base/ui/qttext.h"

CAutoInfoFortschritt::CAutoInfoFortschritt(QWidget* owner)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pDlg = new CFortschrittDlg(owner, 0);  // ends itself in the destructor
    m_pDlg->show();
    m_pDlg->SetRange(0, 0, 1);
    AbbruchUebernehmen();
}

CAutoInfoFortschritt::~CAutoInfoFortschritt()
{
    if (m_pDlg != nullptr) m_pDlg->Zerstoeren();
    QApplication::restoreOverrideCursor();
}

void CAutoInfoFortschritt::AbbruchUebernehmen()
{
    if (m_pDlg != nullptr && m_pDlg->IsAbgebrochen()) m_nAbbruch = 1;
}

void CAutoInfoFortschritt::SetBereich(int bis)
{
    if (m_pDlg == nullptr) return;
    m_pDlg->SetRange(0, std::max(bis, 0), 1);
    AbbruchUebernehmen();
}

void CAutoInfoFortschritt::SetPosition(int position)
{
    if (m_pDlg == nullptr) return;
    m_pDlg->SetPos(position, {});
    AbbruchUebernehmen();
}

void CAutoInfoFortschritt::Schritt(int n)
{
    if (m_pDlg == nullptr) return;
    m_pDlg->SetPos(std::min(m_pDlg->GetPos() + n, m_pDlg->Balken()->maximum()), {});
    PumpMessages();
}

void CAutoInfoFortschritt::SetFeld(int /*feld*/, const std::string& text)
{
    // The window has one text line: every field's text goes there.
    if (m_pDlg == nullptr) return;
    m_pDlg->SetPos(-1, QtText(text));
    AbbruchUebernehmen();
}

bool CAutoInfoFortschritt::PumpMessages()
{
    if (m_pDlg != nullptr && m_pDlg->PumpMessages()) m_nAbbruch = 1;
    return m_nAbbruch == 1;
}
