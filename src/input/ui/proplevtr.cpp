#include "input/ui/proplevtr.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "base/ui/qttext.h"
#include "model/le.h"
#include "substitution/vtrsettings_lehrer.h"
#include "views/maske.h"

namespace {

constexpr int kLeVtrVorlage = 2072;
// The labels of the counters, in the page's order.
constexpr int kLeVtrZeilen[] = {12973, 13106, 13217, 13107, 12560, 12561, 12562, 12974, 13022, 12754,
                                vtrsettings::kLeBezahlt};

}  // namespace

CPropLeVtr::CPropLeVtr(CMaske* maske, QWidget* parent) : CErfSeite(maske, 'L', QStringLiteral("Vertr."), parent)
{
    auto* raster = new QGridLayout(this);
    AddEdits(*raster, {{0, 0, 12557, 12558, 22153, 3}, {1, 0, 12555, 12556, 22143, 3}});
    int zeile = 2;
    for (const int id : kLeVtrZeilen) {
        QLabel* label = AddLabel(id, 0, 0);
        raster->addWidget(label, zeile++, 0, 1, 2);
        m_apZeilen.push_back(label);
    }
    auto* knopf = new QPushButton(Text(22206, 1), this);
    knopf->setObjectName(QStringLiteral("12920"));
    connect(knopf, &QPushButton::clicked, this, [this] { ZaehlerNeu(); });
    raster->addWidget(knopf, zeile++, 0, 1, 2);
    raster->setRowStretch(zeile, 1);
    SetHilfe(kLeVtrVorlage, {});
    Laden();
}

void CPropLeVtr::Laden()
{
    CErfSeite::Laden();
    const CMaske* maske = Maske();
    auto* le = maske != nullptr ? dynamic_cast<CLe*>(maske->m_pAktElement) : nullptr;
    for (QLabel* label : m_apZeilen) {
        label->clear();
        label->setVisible(le != nullptr && label->objectName().toInt() != vtrsettings::kLeBezahlt);
    }
    if (le == nullptr) return;
    for (const vtrsettings::CLeVtrZeile& zeile : vtrsettings::LeVtrZeilen(*le)) {
        if (auto* label = findChild<QLabel*>(QString::number(zeile.nId))) {
            label->setText(QtText(zeile.strText));
            label->setVisible(true);
        }
    }
}

void CPropLeVtr::ZaehlerNeu()
{
    const CMaske* maske = Maske();
    auto* le = maske != nullptr ? dynamic_cast<CLe*>(maske->m_pAktElement) : nullptr;
    if (le == nullptr) return;
    vtrsettings::LeZaehlerNeu(*le);
    NeuLaden();
}
