#include "input/ui/propminut.h"

#include <QGridLayout>
#include <QLabel>

#include "base/ui/qttext.h"
#include "model/feld.h"
#include "views/ui/feldedit.h"

CPropMinut::CPropMinut(CMaske* maske, char art, QWidget* parent)
    : CErfSeite(maske, art, QStringLiteral("Minut"), parent), m_pRaster(new QGridLayout(this))
{
}

void CPropMinut::AddZeilen(int minLabel, int maxLabel, std::initializer_list<CZeile> zeilen)
{
    m_pRaster->addWidget(AddLabel(minLabel, 6055, 1), 0, 1);
    if (maxLabel != 0) m_pRaster->addWidget(AddLabel(maxLabel, 6055, 2), 0, 2);
    int zeile = 1;
    for (const CZeile& z : zeilen) {
        AddEdits(*m_pRaster, {{zeile, 0, z.min, z.labelId, z.text, z.textZeile}});
        if (z.max != 0) {
            auto* edit = new CFeldEdit(this);
            edit->setObjectName(QString::number(z.max));
            edit->Attach(Maske(), Feld(z.max));
            edit->m_fnGespeichert = [this] { NeuLaden(); };
            m_pRaster->addWidget(edit, zeile, 2);
            m_aEdits.push_back(edit);
        }
        ++zeile;
    }
    m_pRaster->setRowStretch(zeile, 1);
}

CPropFaMinut::CPropFaMinut(CMaske* maske, QWidget* parent) : CPropMinut(maske, 'F', parent)
{
    AddZeilen(12234, 12235, {{12238, 21086, 4, 12236, 12237}, {12241, 21095, 4, 12239, 12240},
                             {12243, 21088, 3, 12242, 0}, {12245, 21089, 3, 12244, 0}, {12247, 21090, 3, 12246, 0}});
    Laden();
}

CPropKlMinut::CPropKlMinut(CMaske* maske, QWidget* parent) : CPropMinut(maske, 'K', parent)
{
    AddZeilen(12218, 12219, {{12208, 21093, 4, 12207, 12215}, {12210, 21091, 4, 12209, 12216},
                             {12212, 21081, 4, 12211, 12217}, {12214, 21083, 3, 12213, 0}});
    Laden();
}

CPropLeMinut::CPropLeMinut(CMaske* maske, QWidget* parent) : CPropMinut(maske, 'L', parent)
{
    AddZeilen(12221, 12222, {{12225, 21093, 5, 12223, 12224}, {12228, 21091, 4, 12226, 12227},
                             {12230, 21081, 4, 12229, 12233}, {12232, 21085, 3, 12231, 0},
                             {12254, 21099, 3, 12253, 0}});
    Laden();
}

CPropRaMinut::CPropRaMinut(CMaske* maske, QWidget* parent) : CPropMinut(maske, 'R', parent)
{
    m_pRaster->addWidget(AddLabel(12277, 21099, 3), 0, 0);
    AddEdits(*m_pRaster, {{1, 0, 12276, 0, 0, 0}});
    m_pRaster->setRowStretch(2, 1);
    Laden();
}

namespace {

struct CUZeile {
    int id, text;
};
constexpr CUZeile kUZeilen[] = {{13149, 21100}, {13150, 21101}, {13151, 21102}, {13152, 21103}, {13153, 21104}};

}  // namespace

CPropUMinut::CPropUMinut(CMaske* maske, QWidget* parent) : CPropMinut(maske, kUnterricht, parent)
{
    AddEdits(*m_pRaster, {{0, 0, 12249, 12251, 21097, 3}, {1, 0, 12250, 12252, 21098, 3}});
    int zeile = 2;
    for (const CUZeile& z : kUZeilen) {
        QLabel* label = AddLabel(z.id, 0, 0);
        m_pRaster->addWidget(label, zeile++, 0, 1, 2);
        m_aZeilen.push_back(label);
    }
    m_pRaster->setRowStretch(zeile, 1);
    Laden();
}

void CPropUMinut::Laden()
{
    CErfSeite::Laden();
    for (std::size_t i = 0; i < m_aZeilen.size(); ++i) {
        const CFeld* feld = Feld(kUZeilen[i].id);
        const QString wert = feld != nullptr ? QtText(feld->m_strNeu) : QString();
        m_aZeilen[i]->setText(wert + QStringLiteral("    ") + Text(kUZeilen[i].text, 3));
    }
}
