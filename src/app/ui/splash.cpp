#include "app/ui/splash.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "app/about.h"
#include "app/ui/weblink.h"
#include "base/happ.h"
#include "base/texttabelle.h"

namespace {

constexpr int kSplashLinkHoehe = 20;

}  // namespace

CSplashDlg::CSplashDlg(QWidget* owner) : QDialog(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);  // the widgets belong to the box
    auto* bild = new QLabel(QString::fromUtf8(CHApp::ProgramTitle()), this);
    QFont gross = bild->font();
    gross.setPointSize(gross.pointSize() * 2);
    gross.setBold(true);
    bild->setFont(gross);
    bild->setAlignment(Qt::AlignCenter);
    m_pText = new QLabel(this);
    m_pFortschritt = new QProgressBar(this);
    m_pFortschritt->setTextVisible(false);
    m_pFortschritt->hide();
    m_pLink = new CWebLink(QString::fromStdString(LinguaText(1670, 1)), QUrl(QString::fromStdString(WebAdresse())),
                           kSplashLinkHoehe, true, this);
    layout->addWidget(bild);
    layout->addWidget(m_pText);
    layout->addWidget(m_pFortschritt);
    layout->addWidget(m_pLink);
    setMinimumSize(420, 220);
}

CSplashDlg::~CSplashDlg()
{
    if (m_nTimer != 0) killTimer(m_nTimer);
}

void CSplashDlg::Zeigen(const QRect& ueber)
{
    m_pText->clear();
    adjustSize();
    const QPoint mitte((ueber.left() + ueber.right()) / 2, (ueber.top() + ueber.bottom()) / 2);
    move(mitte.x() - width() / 2, mitte.y() - height() / 2);
    show();
    QApplication::processEvents();
    SetSchliessenErlaubt(true);
    m_nTimer = startTimer(kTimerMs);
}

void CSplashDlg::SetFortschritt(qint64 position, qint64 bereich, const QString& text)
{
    if (!text.isEmpty()) m_pText->setText(text);
    if (bereich > 0) {
        m_pFortschritt->show();
        m_pFortschritt->setRange(0, 1000);
        m_pFortschritt->setValue(static_cast<int>(std::clamp<qint64>(position, 0, bereich) * 1000 / bereich));
    }
}

void CSplashDlg::TimerTick()
{
    if (IsSchliessenErlaubt()) Schliessen();
}

void CSplashDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nTimer) {
        TimerTick();
        return;
    }
    QDialog::timerEvent(event);
}

void CSplashDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && IsSchliessenErlaubt()) Schliessen();
    QDialog::mousePressEvent(event);
}

void CSplashDlg::Schliessen()
{
    if (m_nTimer != 0) killTimer(m_nTimer);
    m_nTimer = 0;
    hide();
    deleteLater();
}
