#include "base/ui/fortschrittdlg.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>

#include "base/texttabelle.h"

namespace {

bool FortschrittIstEingabe(QEvent::Type typ)
{
    switch (typ) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}

}  // namespace

CFortschrittDlg::CFortschrittDlg(QWidget* owner, int flags, int vorlage) : QDialog(owner), m_nFlags(flags)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(390, 150);
    m_pText = new QLabel(this);  // the children belong to the dialog
    m_pText->setObjectName(QString::number(kTextId));
    m_pText->setGeometry(15, 15, 360, 40);
    m_pBalken = new QProgressBar(this);
    m_pBalken->setObjectName(QString::number(kBalkenId));
    m_pBalken->setGeometry(15, 65, 360, 22);
    m_pBalken->setTextVisible(false);
    m_pBalken->hide();
    m_pAbbrechen = new QPushButton(this);
    m_pAbbrechen->setObjectName("2");
    m_pAbbrechen->setGeometry(150, 105, 90, 26);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CFortschrittDlg::reject);
    if ((flags & kOhneAbbrechen) != 0) {
        m_pAbbrechen->hide();
    } else {
        m_pAbbrechen->setText(QString::fromStdString(LinguaText(9001, 1)));
    }
    if (vorlage == kVorlage && owner != nullptr) {
        move(owner->geometry().center() - rect().center());
    }
}

void CFortschrittDlg::reject()
{
    // The window stays open; the operation sees the flag.
    m_bAbgebrochen = true;
}

bool CFortschrittDlg::eventFilter(QObject* objekt, QEvent* event)
{
    if (m_bNurFenster && FortschrittIstEingabe(event->type())) {
        const auto* widget = qobject_cast<QWidget*>(objekt);
        if (widget != nullptr && widget != this && !isAncestorOf(widget)) return true;
    }
    return QDialog::eventFilter(objekt, event);
}

void CFortschrittDlg::FensterEreignisse()
{
    // Only this window's events: input to other windows waits.
    const QScopedValueRollback<bool> nur(m_bNurFenster, true);
    qApp->installEventFilter(this);
    QApplication::processEvents();
    qApp->removeEventFilter(this);
}

void CFortschrittDlg::SetRange(int low, int high, int step)
{
    m_pBalken->show();
    m_nLow = low;
    m_nHigh = high;
    m_nStep = step;
    m_nPos = low;
    m_pBalken->setRange(low, high);
    m_pBalken->setValue(low);
    QApplication::processEvents();
}

void CFortschrittDlg::TextZeigen(const QString& text)
{
    if (text.isEmpty()) return;
    m_pText->setText(text);
    repaint();
    FensterEreignisse();
}

int CFortschrittDlg::StepIt(const QString& text)
{
    TextZeigen(text);
    const int vorher = m_nPos;
    m_nPos += m_nStep;
    if (m_nPos > m_nHigh) m_nPos = m_nLow + (m_nPos - m_nHigh) - 1;
    m_pBalken->setValue(m_nPos);
    return vorher;
}

void CFortschrittDlg::SetPos(int position, const QString& text)
{
    TextZeigen(text);
    if (position == -1) return;
    m_nPos = position;
    m_pBalken->setValue(position);
}

bool CFortschrittDlg::PumpMessages()
{
    FensterEreignisse();
    return m_bAbgebrochen;
}

void CFortschrittDlg::Zerstoeren()
{
    // Not close(): a close request counts as the cancel button.
    hide();
    deleteLater();
}
