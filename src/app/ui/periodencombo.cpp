#include "app/ui/periodencombo.h"

#include "app/leistencombos.h"
#include "app/ui/comboinhalt.h"
#include "base/happ.h"
#include "document/hdoc.h"
#include "model/periodenverw.h"

CPeriodenCombo::CPeriodenCombo(bool umschalten, QWidget* parent) : QComboBox(parent), m_bUmschalten(umschalten)
{
    connect(this, &QComboBox::activated, this, &CPeriodenCombo::OnSelChange);
}

void CPeriodenCombo::Fill()
{
    const CHApp* app = CHApp::Get();
    const bool echteTage = app != nullptr && app->GetSettingInt("Settings", "PeriodTrueDate", 0, 1) != 0;
    const SComboInhalt inhalt = PeriodenComboInhalt(ThePeriodenVerw(), echteTage);
    ComboFuellen(*this, inhalt);
    m_nAuswahl = inhalt.auswahl;
}

void CPeriodenCombo::OnSelChange(int zeile)
{
    if (CHDoc::GetAktuell() == nullptr || zeile < 0) return;
    m_nAuswahl = itemData(zeile).toInt();
    if (m_bUmschalten && PeriodeWaehlen(m_nAuswahl, 0) != 0) emit PeriodeGewechselt();
}
