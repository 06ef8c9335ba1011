#include "grid/ui/datumfeld.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "base/datum.h"
#include "base/ui/datumqt.h"

CDatumFeld::CDatumFeld(QWidget* parent) : QDateEdit(parent) { setDisplayFormat(QStringLiteral("dd.MM.yyyy")); }

CDatumFeld::CDatumFeld(const QDate& datum, const QString& id, QWidget* parent) : CDatumFeld(parent)
{
    if (datum.isValid()) setDate(datum);
    setObjectName(id);
    setCalendarPopup(true);
}

void CDatumFeld::Uebernehmen()
{
    if (!m_bTippt) return;
    m_bTippt = false;
    CDatum datum = DatumVonQDate(date());
    // No messages and no school-year limit here: the box keeps its range.
    if (datum.ParseInput(m_strGetippt.toStdString(), 1 | 2) != 0 && !datum.IsEmpty()) setDate(QDateVonDatum(datum));
    lineEdit()->setText(textFromDateTime(dateTime()));
}

void CDatumFeld::Verwerfen()
{
    m_bTippt = false;
    lineEdit()->setText(textFromDateTime(dateTime()));
}

void CDatumFeld::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool zeichen = text.size() == 1 && (text.front().isDigit() || text.front() == u'.') &&
                         (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == 0;
    if (zeichen) {
        // The first character typed starts a new date.
        if (!m_bTippt) m_strGetippt.clear();
        m_bTippt = true;
        m_strGetippt += text;
        lineEdit()->setText(m_strGetippt);
        event->accept();
        return;
    }
    if (m_bTippt && event->key() == Qt::Key_Backspace) {
        m_strGetippt.chop(1);
        lineEdit()->setText(m_strGetippt);
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: Uebernehmen(); break;
    case Qt::Key_Escape:
        if (m_bTippt) {
            Verwerfen();
            event->accept();
            return;
        }
        break;
    default: break;
    }
    QDateEdit::keyPressEvent(event);
}

void CDatumFeld::focusOutEvent(QFocusEvent* event)
{
    Uebernehmen();
    QDateEdit::focusOutEvent(event);
}
