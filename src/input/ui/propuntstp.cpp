#include "input/ui/propuntstp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "base/ui/qttext.h"
#include "model/unt.h"

CPropUntStp::CPropUntStp(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, kUnterricht, QStringLiteral("Stundenplan"), parent)
{
    auto* raster = new QGridLayout(this);
    if (!umfeld.minuten) {
        AddEdits(*raster, {{0, 0, 12099, 12066, 11050, 3},
                           {1, 0, 12021, 12068, 11051, 3},
                           {2, 0, 12020, 12067, 11052, 3},
                           {3, 0, 12025, 12070, 11056, 3}});
    }
    AddEdits(*raster, {{4, 0, 12022, 12069, 11053, 3},
                       {5, 0, 12023, 12052, 11054, 3},
                       {6, 0, 12024, 12051, 11055, 3},
                       {7, 0, 13219, 13221, 11067, 3}});
    auto* bereich = new QGroupBox(Text(6058, 5), this);
    bereich->setObjectName(QStringLiteral("12881"));
    auto* bereichRaster = new QGridLayout(bereich);
    AddEdits(*bereichRaster, {{0, 0, 12878, 12879, 11211, 2}, {1, 0, 12880, 12882, 11212, 2}});
    raster->addWidget(bereich, 0, 2, 3, 2);
    m_pBaender = AddLabel(13071, 0, 0);
    m_pOffen = AddLabel(13060, 0, 0);
    raster->addWidget(m_pBaender, 3, 2, 1, 2);
    raster->addWidget(m_pOffen, 4, 2, 1, 2);
    raster->setRowStretch(8, 1);
    Laden();
}

void CPropUntStp::Laden()
{
    CErfSeite::Laden();
    const CUnt* unt = AktUnt();
    if (unt == nullptr) return;
    m_pBaender->setText(Text(11064, 2) + QStringLiteral(": ") + QtText(unt->GetFolgenText()));
    int ganze = 0;
    int halbe = 0;
    const int offen = unt->GetOffeneStd(ganze, halbe);
    m_pOffen->setText(QString::number(offen) + ' ' + Text(11065, 3));
}
