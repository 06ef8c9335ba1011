#include "input/ui/propfa.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

#include "base/programm.h"
#include "model/daten.h"

CPropFa::CPropFa(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, 'F', QStringLiteral("Fach"), parent)
{
    const bool ie = umfeld.land == "IE";
    auto* raster = new QGridLayout(this);
    AddEdits(*raster, {{0, 0, 12017, 12048, 11100, 3}, {1, 0, 12267, 12268, ie ? 40318 : 1501, ie ? 2 : 3}});
    auto* doppel = new QGroupBox(Text(11051, 4), this);
    doppel->setObjectName(QStringLiteral("12862"));
    auto* doppelSpalte = new QVBoxLayout(doppel);
    for (const auto& [id, text] : {std::pair{12859, 11106}, std::pair{12863, 11107}}) {
        QCheckBox* box = AddCheck(id, text, 3);
        box->setParent(doppel);
        doppelSpalte->addWidget(box);
    }
    raster->addWidget(doppel, 2, 0, 1, 2);
    auto* spalte = new QVBoxLayout();
    for (const auto& [id, text, textZeile] : {std::tuple{12858, 11104, 3}, std::tuple{12856, 11108, 3},
                                              std::tuple{13179, 23400, 1}, std::tuple{12860, 11109, 3},
                                              std::tuple{12857, 11105, 3}, std::tuple{12861, 11110, 3}}) {
        spalte->addWidget(AddCheck(id, text, textZeile));
    }
    spalte->addStretch(1);
    raster->addLayout(spalte, 0, 2, 5, 1);
    auto* masterList = new QPushButton(Text(41520, 2), this);
    masterList->setObjectName(QStringLiteral("12913"));
    masterList->setVisible(ie);
    connect(masterList, &QPushButton::clicked, this, &CPropFa::OnMasterList);
    raster->addWidget(masterList, 3, 0);
    raster->setRowStretch(4, 1);
    Laden();
}

void CPropFa::OnAlleKlassen() { OnCheck(12855); }

namespace {
constexpr int kHintMasterList = 32;
}  // namespace

void CPropFa::OnMasterList()
{
    const IrlMasterListFn oeffnen = TheDienste().GetFn<IrlMasterListHaken>();
    if (oeffnen == nullptr || !oeffnen()) return;
    TheDaten().UpdateAllViews(kHintMasterList);
}
