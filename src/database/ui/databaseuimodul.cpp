#include "database/ui/databaseuimodul.h"

#include <QWidget>

#include "database/ui/db_logindlg.h"
#include "database/ui/dbzeitgeber.h"

CDatabaseUiModul::CDatabaseUiModul(QWidget& hauptfenster) : m_Hauptfenster(hauptfenster) {}

CDatabaseUiModul::~CDatabaseUiModul() = default;

void CDatabaseUiModul::Anmelden(CDienstRegister& dienste)
{
    m_pZeitgeber = std::make_unique<CDbZeitgeber>(m_Hauptfenster);
    m_pLogin = std::make_unique<CDbLoginDienste>(&m_Hauptfenster);
    m_pLogin->Eintragen(dienste);
}

void CDatabaseUiModul::Abmelden()
{
    m_pLogin.reset();
    m_pZeitgeber.reset();
}
