#include "input/ui/propstudent.h"

#include <QCheckBox>
#include <QGridLayout>

#include "model/daten.h"
#include "model/elliste.h"
#include "views/ui/feldedit.h"

CPropStudent::CPropStudent(CMaske* maske, QWidget* parent)
    : CErfSeite(maske, 'T', QStringLiteral("Student"), parent)
{
    auto* raster = new QGridLayout(this);
    AddEdits(*raster, {{0, 0, 12255, 12256, 21111, 3},
                       {1, 0, 12257, 12258, 21112, 3},
                       {2, 0, 12259, 12260, 21115, 3},
                       {3, 0, 12686, 12687, 21116, 3},
                       {4, 0, 12787, 12788, 11316, 2},
                       {5, 0, 12789, 12790, 61310, 2},
                       {6, 0, 13079, 13080, 61325, 2}});
    raster->addWidget(AddCheck(12261, 21113, 3), 0, 2);
    raster->addWidget(AddCheck(12262, 21114, 3), 1, 2);
    raster->setRowStretch(7, 1);
    Laden();
}

void CPropStudent::KlassenGruppenFreigeben()
{
    auto* gruppen = findChild<CFeldEdit*>(QStringLiteral("12789"));
    const CElListe* klassen = TheDaten().GetListe('K');
    if (gruppen != nullptr) gruppen->setEnabled(gruppen->GetFeld() != nullptr && klassen != nullptr && klassen->HasJahrgang());
}

void CPropStudent::Laden()
{
    CErfSeite::Laden();
    KlassenGruppenFreigeben();
}

void CPropStudent::showEvent(QShowEvent* event)
{
    KlassenGruppenFreigeben();
    CErfSeite::showEvent(event);
}
