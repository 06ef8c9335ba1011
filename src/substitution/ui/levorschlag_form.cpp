#include "substitution/ui/levorschlag_form.h"

#include <QHBoxLayout>
#include <QLabel>

#include "base/ui/qttext.h"
#include "substitution/ui/levorschlag_grid.h"

CLeVorschlagForm::CLeVorschlagForm(char art, QWidget* parent) : QWidget(parent), m_cArt(art)
{
    setObjectName(art == 'B'   ? QStringLiteral("CLeVorschlagFormBer")
                  : art == 'V' ? QStringLiteral("CVtrVorschlagForm")
                               : QStringLiteral("CLeVorschlagFormPA"));
    auto* layout = new QHBoxLayout(this);
    m_pTitel = new QLabel(this);
    m_pTitel->setObjectName(QStringLiteral("Titel"));
    QFont schrift = m_pTitel->font();
    schrift.setBold(true);
    m_pTitel->setFont(schrift);
    layout->addWidget(m_pTitel);
    layout->addStretch();
}

CLeVorschlagForm::~CLeVorschlagForm()
{
    if (m_pGrid) m_pGrid->m_fnNachAktualisieren = nullptr;
}

void CLeVorschlagForm::SetGrid(CLeVorschlagGrid* grid)
{
    m_pGrid = grid;
    if (grid == nullptr) return;
    grid->m_fnNachAktualisieren = [this](const CLeVorschlagListe& liste) { m_pTitel->setText(QtText(liste.strTitel)); };
    grid->Aktualisieren();
}

QString CLeVorschlagForm::Titel() const { return m_pTitel->text(); }
