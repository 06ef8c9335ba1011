#include "app/ui/comboinhalt.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "app/leistencombos.h"

void ComboFuellen(QComboBox& combo, const SComboInhalt& inhalt)
{
    const QSignalBlocker sperre(&combo);
    combo.clear();
    for (const SComboEintrag& eintrag : inhalt.eintraege) {
        combo.addItem(QString::fromStdString(eintrag.text), eintrag.daten);
    }
    combo.setCurrentIndex(inhalt.auswahl);
}
