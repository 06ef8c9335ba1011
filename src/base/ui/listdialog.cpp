#include "base/ui/listdialog.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QThread>

#include "base/texttabelle.h"

namespace {

constexpr int kListDialogKopf = 20;
bool g_bListDialogEnde = false;

}  // namespace

CListDialog::CListDialog(QWidget* parent) : QWidget(parent)
{
    m_pTitel = new QLabel(this);  // the children belong to the window
    m_pTitel->setObjectName(QString::number(kTitelId));
    m_pTitel->setGeometry(4, 2, 400, kListDialogKopf - 4);
    m_pListe = new QListWidget(this);
    m_pListe->setObjectName(QString::number(kListeId));
    SetTitle(0, 0);
}

void CListDialog::SetTitle(int textNr, int zeile)
{
    if (textNr != 0) m_pTitel->setText(QString::fromStdString(LinguaText(textNr, zeile)));
}

void CListDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int hoehe = height() - kListDialogKopf;
    if (width() > 0 && hoehe > 0) m_pListe->setGeometry(0, kListDialogKopf, width(), hoehe);
}

int CListDialog::GetCount() const { return m_pListe->count(); }

void CListDialog::DeleteString(int index) { delete m_pListe->takeItem(index); }

void CListDialog::AddString(std::string_view text)
{
    m_pListe->addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int CListDialog::GetTopIndex() const
{
    const QListWidgetItem* oben = m_pListe->itemAt(2, 2);
    return oben != nullptr ? m_pListe->row(oben) : 0;
}

void CListDialog::SetTopIndex(int index)
{
    if (QListWidgetItem* item = m_pListe->item(index)) m_pListe->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void ListDialogPumpeAnmelden()
{
    g_bListDialogEnde = false;
    static const QMetaObject::Connection ende =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { g_bListDialogEnde = true; });
    TheListDialogTakt().SetPumpe([](bool warten) {
        QApplication::processEvents(QEventLoop::AllEvents);
        // In a pause the calculation waits here; a short sleep keeps the
        // waiting from taking the whole processor.
        if (warten) QThread::msleep(10);
        return !g_bListDialogEnde && !QCoreApplication::closingDown();
    });
}

void ListDialogPumpeAbmelden() { TheListDialogTakt().SetPumpe({}); }
