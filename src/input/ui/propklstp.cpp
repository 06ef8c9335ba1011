#include "input/ui/propklstp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QShowEvent>
#include <QVBoxLayout>

#include "model/daten.h"

namespace {

// The page's template and its controls with a help topic of their own.
constexpr int kKlStpVorlage = 2012;
constexpr int kKlStpHilfeControls[] = {12100, 12032, 12031, 12035, 12033, 12034, 12871, 12870, 12865, 12864, 12872};

}  // namespace

CPropKlStp::CPropKlStp(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, 'K', QStringLiteral("Stundenplan"), parent)
{
    SetHilfe(kKlStpVorlage, kKlStpHilfeControls);
    auto* raster = new QGridLayout(this);
    AddEdits(*raster, {{0, 0, 12100, 12049, 1055, 1}, {1, 0, 12035, 12053, 11205, 3}});
    if (!umfeld.minuten) {
        AddEdits(*raster, {{2, 0, 12031, 12054, 11201, 3},
                           {3, 0, 12032, 12055, 11202, 3},
                           {4, 0, 12033, 12056, 11203, 3},
                           {5, 0, 12034, 12057, 11204, 3}});
        int zeile = 0;
        for (const auto& [id, text] : {std::pair{12864, 11214}, std::pair{12865, 11213}, std::pair{12870, 11310},
                                       std::pair{12871, 11311}, std::pair{12872, 11312}}) {
            raster->addWidget(AddCheck(id, text, 3), zeile++, 2);
        }
    }
    AddEdits(*raster, {{6, 0, 12566, 12567, 11216, 3}});
    raster->setRowStretch(7, 1);
    Laden();
}

void CPropKlStp::showEvent(QShowEvent* ereignis)
{
    CErfSeite::showEvent(ereignis);
    TheDaten().m_nHilfeKontext = HilfeThema();
}
