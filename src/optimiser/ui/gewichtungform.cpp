#include "optimiser/ui/gewichtungform.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "optimiser/ui/gewichtungsheet.h"

namespace {

constexpr int kGewFormRand = 5;  // the sheet's least distance from the window's edges

}  // namespace

CGewichtungForm::CGewichtungForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CGewichtungForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kGewFormRand, kGewFormRand, kGewFormRand, kGewFormRand);
}

QMdiSubWindow* CGewichtungForm::Rahmen() const
{
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(w)) return rahmen;
    }
    return nullptr;
}

void CGewichtungForm::FensterSchliessen()
{
    if (QMdiSubWindow* rahmen = Rahmen()) {
        rahmen->close();
    } else {
        close();
    }
}

void CGewichtungForm::OnInitialUpdate()
{
    if (m_pSheet == nullptr) {
        m_pSheet = new CGewichtungPropSheet(this);
        layout()->addWidget(m_pSheet);
        m_pSheet->show();
        connect(m_pSheet, &CGewichtungPropSheet::schliessen, this, &CGewichtungForm::FensterSchliessen);
    }
    // The window grows, where it lacks room for the sheet with its margin,
    // to the size that holds it.
    QMdiSubWindow* rahmen = Rahmen();
    if (rahmen == nullptr) return;
    const QSize noetig = rahmen->size().expandedTo(rahmen->sizeHint());
    if (noetig != rahmen->size()) rahmen->resize(noetig);
}

void CGewichtungForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && m_pSheet != nullptr) {
        m_pSheet->OnHelp();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
