#include "grid/ui/spinbuttonex.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "grid/ui/datumedit.h"

CSpinButtonEx::CSpinButtonEx(QWidget* parent)
    : QWidget(parent), m_pHoch(new QToolButton(this)), m_pRunter(new QToolButton(this))
{
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    for (QToolButton* knopf : {m_pHoch, m_pRunter}) {
        knopf->setAutoRepeat(true);
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        spalte->addWidget(knopf);
    }
    m_pHoch->setArrowType(Qt::UpArrow);
    m_pRunter->setArrowType(Qt::DownArrow);
    connect(m_pHoch, &QToolButton::clicked, this, [this] { OnDeltaPos(1); });
    connect(m_pRunter, &QToolButton::clicked, this, [this] { OnDeltaPos(-1); });
}

CSpinButtonEx::~CSpinButtonEx() = default;

int CSpinButtonEx::OnDeltaPos(int delta)
{
    if (m_pDatum == nullptr) return 0;
    m_pDatum->Spin(delta > 0 ? 1 : -1);
    m_pDatum->UpdateText();
    return 0;
}
