#include "grid/ui/datumedit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <QScopedValueRollback>
#include <cstdlib>

#include "base/meldung.h"
#include "base/schuljahrbasis.h"

namespace {

constexpr int kDatumVorBeginn = 16;
constexpr int kDatumNachEnde = 17;

}  // namespace

CDatumEdit::CDatumEdit(QWidget* parent) : QLineEdit(parent) {}

void CDatumEdit::Begrenzen()
{
    if ((m_nOptionen & kOhneGrenzen) != 0 || m_Datum.IsEmpty()) return;
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const CDatum beginn = sj.GetBeginn();
    const CDatum ende = sj.GetEnde();
    if (m_Datum.GetTag() < beginn.GetTag()) m_Datum = beginn;
    if (m_Datum.GetTag() > ende.GetTag()) m_Datum = ende;
}

void CDatumEdit::UpdateText()
{
    Begrenzen();
    m_TagInfo.SetDatum(m_Datum);
    if ((m_nOptionen & kWoche) != 0 && !m_Datum.IsEmpty() && m_TagInfo.m_nWochentag != 1) {
        m_Datum.AddTage(1 - static_cast<int>(m_TagInfo.m_nWochentag));
        m_TagInfo.SetDatum(m_Datum);
    }
    std::string neu;
    if (!m_Datum.IsEmpty()) neu = (m_nOptionen & kKurz) != 0 ? m_TagInfo.m_strKurz : m_TagInfo.m_strLang;
    if (text().toStdString() == neu && neu == m_strGesetzt) return;
    const QScopedValueRollback<bool> setzen(m_bTextSetzen, true);
    setText(QString::fromStdString(neu));
    m_strGesetzt = neu;
}

int CDatumEdit::Parse(int flag)
{
    if (m_bParst) return 1;
    const QScopedValueRollback<bool> parst(m_bParst, true);
    int meldung = 0;
    if ((m_nOptionen & kOhneGrenzen) == 0 && !m_Datum.IsEmpty()) {
        CSchuljahrBasis& sj = AktuellesSchuljahr();
        const CDatum beginn = sj.GetBeginn();
        const CDatum ende = sj.GetEnde();
        if (m_Datum.GetTag() < beginn.GetTag()) {
            m_Datum = beginn;
            meldung = kDatumVorBeginn;
        } else if (m_Datum.GetTag() > ende.GetTag()) {
            m_Datum = ende;
            meldung = kDatumNachEnde;
        }
        if (meldung != 0 && (flag & 1) == 0) ShowMeldung(meldung);
    }
    int ergebnis = 0;
    if (meldung == 0) {
        const std::string eingabe = text().toStdString();
        if (std::atoi(eingabe.c_str()) == 0 && (m_nOptionen & kOhneGrenzen) != 0) {
            m_Datum.Reset();
        } else {
            ergebnis = m_Datum.ParseInput(eingabe, (m_nOptionen & kOhneGrenzen) != 0 ? 2 : 0);
        }
    }
    UpdateText();
    return ergebnis;
}

QSize CDatumEdit::minimumSizeHint() const
{
    const QString muster = (m_nOptionen & kKurz) != 0 ? QStringLiteral("88.88.") : QStringLiteral("88.88.8888");
    const int text = std::max(fontMetrics().horizontalAdvance(muster), fontMetrics().horizontalAdvance(this->text()));
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize inhalt(text + textMargins().left() + textMargins().right() + 6, QLineEdit::minimumSizeHint().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, inhalt, this).expandedTo(QLineEdit::minimumSizeHint());
}

QSize CDatumEdit::sizeHint() const { return minimumSizeHint().expandedTo(QSize(QLineEdit::sizeHint().width() / 2, 0)); }

void CDatumEdit::Spin(int tage)
{
    if ((m_nOptionen & kWoche) != 0) {
        if (tage >= 1 && tage <= 6) tage = 7;
        if (tage >= -6 && tage <= -1) tage = -7;
    }
    if (!m_Datum.IsEmpty()) m_Datum.AddTage(tage);
}

void CDatumEdit::keyPressEvent(QKeyEvent* event)
{
    const bool umschalt = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    const bool woche = (m_nOptionen & kWoche) != 0;
    const CDatum vorher = m_Datum;
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Parse(0); break;
    case Qt::Key_PageUp:
        if (umschalt) {
            m_Datum = sj.GetBeginn();
        } else if (!m_Datum.IsEmpty()) {
            m_Datum.AddTage(-7);
        }
        break;
    case Qt::Key_PageDown:
        if (umschalt) {
            m_Datum = sj.GetEnde();
        } else if (!m_Datum.IsEmpty()) {
            m_Datum.AddTage(7);
        }
        break;
    case Qt::Key_Up:
        if (!m_Datum.IsEmpty()) m_Datum.AddTage(umschalt || woche ? -7 : -1);
        break;
    case Qt::Key_Down:
        if (!m_Datum.IsEmpty()) m_Datum.AddTage(umschalt || woche ? 7 : 1);
        break;
    default: break;
    }
    if (!(m_Datum == vorher)) {
        UpdateText();
        if (Parse(1) == 0) {
            m_Datum = vorher;
            UpdateText();
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CDatumEdit::focusOutEvent(QFocusEvent* event)
{
    m_bTextSetzen = false;
    QLineEdit::focusOutEvent(event);
    // Only what the user typed is read: a field that passes the focus on
    // while its window is being built still shows what it was given, or
    // nothing yet.
    if (!isModified()) return;
    setModified(false);
    Parse(0);
}
