#include "grid/ui/untnredit.h"

#include <optional>

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/ui/qttext.h"
#include "grid/tastencodes.h"

CUntNrEdit::CUntNrEdit(int id, QWidget* parent) : QLineEdit(parent), m_nId(id)
{
    setObjectName(QString::number(id));
}

void CUntNrEdit::Anzeigen()
{
    setText(QtText(Text()));
    emit Geaendert(m_nId);
}

void CUntNrEdit::ParseText()
{
    if (m_bParseLaeuft) return;
    m_bParseLaeuft = true;
    Parse(text().toStdString());
    Anzeigen();
    m_bParseLaeuft = false;
}

void CUntNrEdit::keyPressEvent(QKeyEvent* ereignis)
{
    const int taste = WindowsTaste(ereignis->key());
    if (taste == 9 || taste == 13) {
        ParseText();
        QLineEdit::keyPressEvent(ereignis);
        return;
    }
    const bool umschalt = (ereignis->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    const std::optional<int> schritt = UntNrSchritt(taste, umschalt);
    if (!schritt) {
        QLineEdit::keyPressEvent(ereignis);
        return;
    }
    if (Schritt(*schritt)) Anzeigen();
    ereignis->accept();
}

void CUntNrEdit::focusOutEvent(QFocusEvent* ereignis)
{
    QLineEdit::focusOutEvent(ereignis);
    ParseText();
}

CUntNrSpin::CUntNrSpin(CUntNrEdit* buddy, QWidget* parent) : QWidget(parent), m_pBuddy(buddy)
{
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    m_pAuf = new QToolButton(this);
    m_pAuf->setArrowType(Qt::UpArrow);
    m_pAb = new QToolButton(this);
    m_pAb->setArrowType(Qt::DownArrow);
    spalte->addWidget(m_pAuf);
    spalte->addWidget(m_pAb);
    // The spin's default range runs from 100 down to 0: its up arrow lowers
    // the position, so it acts as the Up key.
    connect(m_pAuf, &QToolButton::clicked, this, [this] { OnDeltaPos(-1); });
    connect(m_pAb, &QToolButton::clicked, this, [this] { OnDeltaPos(1); });
}

void CUntNrSpin::OnDeltaPos(int delta)
{
    if (m_pBuddy == nullptr) return;
    QKeyEvent taste(QEvent::KeyPress, delta <= 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(m_pBuddy, &taste);
}
