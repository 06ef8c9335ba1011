#include "timetable/ui/stpeinstform.h"

#include "base/programm.h"
#include <QResizeEvent>

namespace {

struct CStpEinstBlattFabrikHaken {
    using Typ = CStpEinstForm::BlattFabrik;
};

CStpEinstForm::BlattFabrik& StpEinstBlattFabrik() { return TheDienste().Wert<CStpEinstBlattFabrikHaken>(); }

}  // namespace

CStpEinstForm::CStpEinstForm(QWidget* parent) : QWidget(parent) { setObjectName("CStpEinstForm"); }

CStpEinstForm::~CStpEinstForm() = default;

void CStpEinstForm::SetBlattFabrik(BlattFabrik fabrik) { StpEinstBlattFabrik() = std::move(fabrik); }

void CStpEinstForm::OnInitialUpdate()
{
    if (m_pBlatt != nullptr || !StpEinstBlattFabrik()) return;
    m_pBlatt = StpEinstBlattFabrik()(*this);
    if (m_pBlatt == nullptr) return;
    if (m_pBlatt->parentWidget() != this) {
        // A sheet that is not this view's child cannot be hosted.
        delete m_pBlatt;
        m_pBlatt = nullptr;
        return;
    }
    m_pBlatt->show();
    BlattEinpassen();
}

void CStpEinstForm::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    BlattEinpassen();
}

void CStpEinstForm::BlattEinpassen()
{
    if (m_pBlatt != nullptr) m_pBlatt->setGeometry(rect());
}
