#include "input/ui/proplestp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// The page's template and its controls with a help topic of their own.
constexpr int kLeStpVorlage = 2015;
constexpr int kLeStpHilfeControls[] = {12092, 12096, 12098, 12091, 12094, 12030, 13220, 12871, 12872, 12870, 12866, 12867, 12869, 12868};

}  // namespace

CPropLeStp::CPropLeStp(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, 'L', QStringLiteral("Stundenplan"), parent)
{
    SetHilfe(kLeStpVorlage, kLeStpHilfeControls);
    auto* raster = new QGridLayout(this);
    AddEdits(*raster, {{0, 0, 12098, 12049, 1055, 1}});
    // In minute mode the limits are on the minute page.
    if (!umfeld.minuten) {
        AddEdits(*raster, {{1, 0, 12091, 12093, 11201, 3},
                           {2, 0, 12092, 12055, 11202, 3},
                           {3, 0, 12094, 12095, 11301, 8},
                           {4, 0, 12096, 12097, 11302, 3},
                           {5, 0, 12030, 12875, 11303, 3},
                           {6, 0, 13220, 13222, 11067, 3}});
        raster->addWidget(AddCheck(12871, 11311, 3), 0, 2);
        raster->addWidget(AddCheck(12872, 11312, 3), 1, 2);
        raster->addWidget(AddCheck(12870, 11310, 3), 2, 2);
        auto* wichtig = new QGroupBox(Text(2900, 1), this);
        wichtig->setObjectName(QStringLiteral("12873"));
        auto* spalte = new QVBoxLayout(wichtig);
        for (const auto& [id, text] : {std::pair{12866, 12831}, std::pair{12867, 12833}, std::pair{12868, 12832},
                                       std::pair{12869, 12835}}) {
            QCheckBox* box = AddCheck(id, text, 3);
            box->setParent(wichtig);
            spalte->addWidget(box);
        }
        raster->addWidget(wichtig, 3, 2, 4, 1);
    }
    raster->setRowStretch(7, 1);
    Laden();
}
