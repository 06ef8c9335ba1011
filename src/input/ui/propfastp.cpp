#include "input/ui/propfastp.h"

#include <QGridLayout>

CPropFaStp::CPropFaStp(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, 'F', QStringLiteral("Stundenplan"), parent)
{
    auto* raster = new QGridLayout(this);
    AddEdits(*raster, {{0, 0, 12004, 12049, 1402, 1}});
    if (!umfeld.minuten) AddEdits(*raster, {{1, 0, 12802, 12803, 11102, 3}, {2, 0, 12005, 12050, 11101, 3}});
    AddEdits(*raster, {{3, 0, 12006, 12051, 11055, 3}, {4, 0, 12007, 12052, 11054, 3}});
    raster->setRowStretch(5, 1);
    Laden();
}
