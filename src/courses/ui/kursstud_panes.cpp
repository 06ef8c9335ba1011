#include "courses/ui/kursstud_panes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgridex.h"

CKursSulerPane::CKursSulerPane(int liste, QWidget* parent) : QWidget(parent), m_nListe(liste)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* kopf = new QHBoxLayout;
    auto* labels = new QVBoxLayout;
    m_pLabel1 = new QLabel(this);
    m_pLabel2 = new QLabel(this);
    labels->addWidget(m_pLabel1);
    labels->addWidget(m_pLabel2);
    kopf->addLayout(labels, 1);
    if (liste != 1) {
        m_pBild = new QToolButton(this);
        m_pBild->setCheckable(true);
        m_pBild->setText(QtText(LinguaText(16382, 1)));
        m_pBild->setObjectName(QStringLiteral("Bild"));
        kopf->addWidget(m_pBild);
    }
    layout->addLayout(kopf);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->InitStandardStyle();
    layout->addWidget(m_pGrid, 1);
    m_pGrid->installEventFilter(this);
    for (QObject* kind : m_pGrid->findChildren<QWidget*>()) kind->installEventFilter(this);
}

CKursSulerPane::~CKursSulerPane() = default;

bool CKursSulerPane::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn) emit aktiviert(m_nListe);
    return QWidget::eventFilter(objekt, ereignis);
}
