#include "app/ui/abteilungcombo.h"

#include "app/leistencombos.h"
#include "app/ui/comboinhalt.h"
#include "document/hdoc.h"
#include "model/daten.h"

CAbteilungCombo::CAbteilungCombo(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, &CAbteilungCombo::OnSelChange);
}

void CAbteilungCombo::Fill()
{
    const SComboInhalt inhalt = AbteilungsComboInhalt(TheDaten());
    ComboFuellen(*this, inhalt);
}

void CAbteilungCombo::showPopup()
{
    Fill();
    QComboBox::showPopup();
}

void CAbteilungCombo::OnSelChange(int zeile)
{
    // Without a user database every user may work on every department.
    if (CHDoc::GetAktuell() == nullptr || zeile < 0) return;
    AbteilungWaehlen(TheDaten(), itemData(zeile).toInt());
    emit AbteilungGewechselt();
}
