#include "base/ui/statusbarex.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "base/texttabelle.h"

namespace {

QString StatusQ(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

constexpr int kStatusMaxBereich = 65535;

}  // namespace

CStatusBarEx::CStatusBarEx(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    m_pPane0 = new QLabel(this);  // the children belong to the bar
    m_pPane0->setObjectName("pane0");
    addWidget(m_pPane0, 1);
    m_pDeckel = new QWidget(this);
    m_pDeckel->setAutoFillBackground(true);
    m_pDeckel->hide();
    m_pBalken = new QProgressBar(m_pDeckel);
    m_pBalken->setTextVisible(false);
    m_pTextFeld = new QLabel(m_pDeckel);
    m_pTextFeld->setObjectName(QString::number(kTextFeldId));
    m_pTextFeld->setFont(font());
}

void CStatusBarEx::Anordnen()
{
    m_pDeckel->setGeometry(rect());
    const QRect r = rect();
    const int oben = r.top() + 2;
    const int hoehe = r.height() - 4;
    m_pBalken->setGeometry(r.left() + 5, oben, m_nBalkenBreite, hoehe);
    const int textLinks = r.left() + 10 + m_nBalkenBreite;
    m_pTextFeld->setGeometry(textLinks, oben, std::max(0, r.right() - 5 - textLinks), hoehe);
    m_pDeckel->raise();
}

void CStatusBarEx::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    if (m_bSichtbar) Anordnen();
}

void CStatusBarEx::StartProgress(int maximum, int textNr) { StartProgressText(maximum, LinguaText(textNr, 1)); }

void CStatusBarEx::StartProgressText(int maximum, std::string_view titel)
{
    m_strTitel = titel;
    m_strDetail.clear();
    m_pTextFeld->setText(StatusQ(m_strTitel));
    m_bSichtbar = true;
    Anordnen();
    m_pDeckel->show();
    repaint();
    // The bar's range is a 16-bit one.
    m_nMaximum = std::clamp(maximum, 1, kStatusMaxBereich);
    m_pBalken->setRange(0, m_nMaximum);
    m_pBalken->setValue(0);
    m_nLetzterSchritt = 0;
}

void CStatusBarEx::StepProgress(int position, std::string_view detail)
{
    // Before any start the maximum is 1 and the display hidden: the bar
    // only keeps its value.
    const int schritt = StatusZwanzigstel(position, m_nMaximum);
    if (schritt == m_nLetzterSchritt) return;
    if (!detail.empty() && detail != m_strDetail) {
        m_strDetail = detail;
        m_pTextFeld->setText(StatusQ(m_strTitel + " - " + m_strDetail));
    }
    m_pBalken->setValue(std::clamp(position, 0, m_nMaximum));
    ++m_nBalkenSchritte;
    m_nLetzterSchritt = schritt;
}

void CStatusBarEx::HideProgress()
{
    m_bSichtbar = false;
    m_pDeckel->hide();
    repaint();
}

void CStatusBarEx::SetProgressText(std::string_view text)
{
    m_pTextFeld->setText(StatusQ(text));
    if (m_bSichtbar) {
        Anordnen();
        repaint();
    }
}

void CStatusBarEx::ShowAlert(std::string_view text, int flags)
{
    if (text == m_strZuletzt) return;
    if ((flags & 1) != 0) {
        if (!m_bAlarm) {
            m_pPane0->setFrameStyle(QFrame::Panel | QFrame::Raised);
            ++m_nStilWechsel;
        }
        const std::string alarm = AlarmText(text);
        QApplication::beep();
        ++m_nPieptoene;
        m_bAlarm = true;
        m_pPane0->setText(StatusQ(alarm));
        m_strZuletzt = text;
        return;
    }
    if (m_bAlarm) {
        // The alarm text stays for one more message.
        m_bAlarm = false;
        return;
    }
    m_pPane0->setFrameStyle(QFrame::NoFrame);
    m_pPane0->setText(StatusQ(text));
    m_strZuletzt = text;
}

void CStatusBarEx::SetPaneTextId(int textNr, int zeile, int flags) { ShowAlert(LinguaText(textNr, zeile), flags); }
