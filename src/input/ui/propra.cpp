#include "input/ui/propra.h"

#include <QGridLayout>

CPropRa::CPropRa(CMaske* maske, QWidget* parent) : CErfSeite(maske, 'R', QStringLiteral("Raum"), parent)
{
    auto* raster = new QGridLayout(this);
    AddEdits(*raster, {{0, 0, 12029, 12874, 1403, 2},
                       {1, 0, 12834, 12809, 1201, 2},
                       {2, 0, 12821, 12822, 11401, 2},
                       {3, 0, 12823, 12824, 11403, 2},
                       {4, 0, 12818, 12825, 11404, 2},
                       {5, 0, 12819, 12826, 11405, 3}});
    // Both corridors share the label.
    AddEdits(*raster, {{6, 0, 12820, 0, 0, 0}});
    raster->setRowStretch(7, 1);
    Laden();
}
