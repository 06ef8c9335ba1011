#include "report/ui/vorschau.h"

#include <QAction>
#include <QCoreApplication>
#include <QScreen>

CPreviewReport::CPreviewReport(QPrinter* drucker, QWidget* parent) : QPrintPreviewDialog(drucker, parent)
{
    // The toolkit names its print action with its own translated text.
    const QString druckText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* aktion : findChildren<QAction*>()) {
        if (aktion->text() != druckText) continue;
        m_pDruckAktion = aktion;
        break;
    }
    if (m_pDruckAktion == nullptr) return;
    m_pDruckAktion->disconnect(this);
    m_pDruckAktion->setEnabled(true);
    connect(m_pDruckAktion, &QAction::triggered, this, &CPreviewReport::OnPreviewPrint);
}

void CPreviewReport::showEvent(QShowEvent* event)
{
    QPrintPreviewDialog::showEvent(event);
    // The toolkit opens its preview at two thirds of the screen, which
    // clips the toolbar; it opens at what its layout needs, as far as the
    // screen allows.
    QSize groesse = sizeHint().expandedTo(size());
    if (const QScreen* bildschirm = screen()) groesse = groesse.boundedTo(bildschirm->availableGeometry().size());
    if (groesse != size()) resize(groesse);
}

void CPreviewReport::OnPreviewPrint()
{
    m_bDruckGewaehlt = true;
    OnPreviewClose();
}

void CPreviewReport::OnPreviewClose() { done(QDialog::Rejected); }

bool CPreviewReport::BefehlAusfuehren(int id)
{
    switch (id) {
    case kIdPreviewPrint:
        OnPreviewPrint();
        return true;
    case kIdPreviewClose:
    case kIdAlleFensterSchliessen:
        OnPreviewClose();
        return true;
    default:
        return false;
    }
}
