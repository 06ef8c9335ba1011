#include "interfaces/estat/ui/estatladeanzeige.h"

#include <QApplication>
#include <QGuiApplication>

#include "base/programm.h"
#include "base/ui/fortschrittdlg.h"
#include "base/ui/qttext.h"

namespace estatladeanzeige {
namespace {

CFortschrittDlg* FensterOeffnen()
{
    auto* fenster = new CFortschrittDlg(QApplication::activeWindow(), CFortschrittDlg::kOhneAbbrechen);
    fenster->show();
    return fenster;
}

void FensterSchliessen(QPointer<CFortschrittDlg>& fenster)
{
    if (fenster != nullptr) fenster->Zerstoeren();
    fenster = nullptr;
}

}  // namespace
}  // namespace estatladeanzeige

void CEStatLadeAnzeigeUi::WartenZeigen(std::string_view text)
{
    estatladeanzeige::FensterSchliessen(m_pWarten);
    m_pWarten = estatladeanzeige::FensterOeffnen();
    m_pWarten->SetPos(-1, QtText(text));
}

void CEStatLadeAnzeigeUi::WartenEnde() { estatladeanzeige::FensterSchliessen(m_pWarten); }

void CEStatLadeAnzeigeUi::SanduhrZeigen() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void CEStatLadeAnzeigeUi::SanduhrEnde() { QApplication::restoreOverrideCursor(); }

void CEStatLadeAnzeigeUi::FortschrittOeffnen()
{
    estatladeanzeige::FensterSchliessen(m_pFortschritt);
    m_pFortschritt = estatladeanzeige::FensterOeffnen();
}

void CEStatLadeAnzeigeUi::FortschrittBereich(int zeilen, std::string_view text)
{
    if (m_pFortschritt == nullptr) return;
    m_pFortschritt->SetRange(0, zeilen, 1);
    m_pFortschritt->SetPos(-1, QtText(text));
}

void CEStatLadeAnzeigeUi::FortschrittSchritt()
{
    if (m_pFortschritt != nullptr) m_pFortschritt->StepIt(QString());
}

void CEStatLadeAnzeigeUi::FortschrittSchliessen() { estatladeanzeige::FensterSchliessen(m_pFortschritt); }

bool CEStatLadeAnzeigeUi::IsStrgGehalten() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void EStatLadeAnzeigeAnmelden() { SetEStatLadeAnzeige(&TheDienste().Objekt<CEStatLadeAnzeigeUi>()); }
