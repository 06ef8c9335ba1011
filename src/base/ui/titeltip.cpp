#include "base/ui/titeltip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "base/texttabelle.h"

CTitleTip::CTitleTip(QWidget* parent)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_pParent(parent)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setMouseTracking(true);
    hide();
}

void CTitleTip::Show(const QRect& zelle, const QString& text, QPoint textOffset, int maxZeichen,
                     const std::optional<QRect>& schwebe, const QFont* schrift)
{
    if (zelle.isEmpty() || isVisible() || QApplication::focusWidget() == nullptr) return;
    m_TextOffset = textOffset;
    m_strText = " " + text + " ";
    const QFontMetrics fm(schrift != nullptr ? *schrift : m_pParent->font());
    setFont(schrift != nullptr ? *schrift : m_pParent->font());

    const QPoint obenLinks = m_pParent->mapToGlobal(zelle.topLeft());
    int breite = fm.horizontalAdvance(m_strText) + textOffset.x();
    const int zeile = fm.height();
    if (maxZeichen > 0) breite = std::min(breite, maxZeichen * fm.averageCharWidth());
    QRect tip(obenLinks.x() + textOffset.x() - 1, obenLinks.y() + 22, breite, zeile);

    const QScreen* bildschirm = m_pParent->screen();
    const QRect schirm = bildschirm != nullptr ? bildschirm->geometry() : QRect(0, 0, 1024, 768);
    const QRect eltern(m_pParent->mapToGlobal(QPoint(0, 0)), m_pParent->size());
    const int rechts = schirm.right() - 8;
    if (tip.right() > rechts) {
        tip.moveLeft(std::max(eltern.left(), rechts - tip.width()));
        if (tip.right() > rechts) tip.setRight(rechts);
    }
    if (tip.left() < eltern.left()) tip.moveLeft(eltern.left());
    if (maxZeichen > 0) tip.setWidth(std::min(tip.width(), maxZeichen * fm.averageCharWidth()));
    const int zeilen = fm.horizontalAdvance(m_strText) / std::max(1, tip.width()) + 1;
    tip.setHeight(std::min(std::max(zeilen * zeile, zeile) + 2, schirm.bottom() - 8 - tip.top()));

    const QRect schwebeGlobal = schwebe ? QRect(m_pParent->mapToGlobal(schwebe->topLeft()), schwebe->size())
                                        : QRect(obenLinks, zelle.size()).adjusted(0, 0, 1, 1);
    m_rcSchwebe = schwebeGlobal.translated(-tip.topLeft() + QPoint(3, 1));
    setGeometry(tip.adjusted(-3, -1, 0, 0));
    show();
    raise();
    grabMouse();
}

void CTitleTip::Hide()
{
    if (QWidget::mouseGrabber() == this) releaseMouse();
    hide();
}

void CTitleTip::paintEvent(QPaintEvent* /*event*/)
{
    QPainter dc(this);
    dc.setFont(m_pParent->font());
    dc.drawText(rect().adjusted(3 + m_TextOffset.x(), 1, 0, 0), Qt::TextWordWrap, m_strText);
}

QWidget* CTitleTip::FensterUnter(QPoint global) const
{
    QWidget* unter = QApplication::widgetAt(global);
    return unter == nullptr || unter == this ? m_pParent : unter;
}

void CTitleTip::mouseMoveEvent(QMouseEvent* event)
{
    if (m_rcSchwebe.contains(event->position().toPoint())) return;
    Hide();
    const QPoint global = event->globalPosition().toPoint();
    QWidget* ziel = FensterUnter(global);
    const QPointF lokal = ziel->mapFromGlobal(QPointF(global));
    QMouseEvent weiter(QEvent::MouseMove, lokal, QPointF(global), event->button(), event->buttons(), event->modifiers());
    QApplication::sendEvent(ziel, &weiter);
}

void CTitleTip::mousePressEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    Hide();
    QWidget* ziel = FensterUnter(global);
    const QPointF lokal = ziel->mapFromGlobal(QPointF(global));
    QApplication::postEvent(ziel, new QMouseEvent(QEvent::MouseButtonPress, lokal, QPointF(global), event->button(),
                                                  event->buttons(), event->modifiers()));
}

void CTitleTip::keyPressEvent(QKeyEvent* event)
{
    Hide();
    QApplication::postEvent(m_pParent, new QKeyEvent(event->type(), event->key(), event->modifiers(), event->text()));
}

// ---- picture menu ----------------------------------------------------------------------

CFarbMenu::CFarbMenu() : m_pMenu(std::make_unique<QMenu>()) {}

CFarbMenu::~CFarbMenu() = default;

void CFarbMenu::Create(const std::vector<int>& ids, const std::vector<int>& textNr, const std::vector<const QPixmap*>& bilder)
{
    m_pMenu->clear();
    m_aIds = ids;
    m_aTexte = textNr;
    m_apBilder = bilder;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const QString text = i < textNr.size() ? QString::fromStdString(LinguaText(textNr[i], 1)) : QString();
        QAction* aktion = m_pMenu->addAction(text);
        aktion->setData(ids[i]);
        if (i < bilder.size() && bilder[i] != nullptr) aktion->setIcon(QIcon(*bilder[i]));
    }
    if (!bilder.empty() && bilder.front() != nullptr) {
        const QSize groesse = bilder.front()->size();
        m_pMenu->setStyleSheet(QString("QMenu::icon { width: %1px; height: %2px; }").arg(groesse.width()).arg(groesse.height()));
    }
}

int CFarbMenu::FindIndex(int id) const
{
    for (int i = static_cast<int>(m_aIds.size()) - 1; i >= 0; --i) {
        if (m_aIds[static_cast<std::size_t>(i)] == id) return i;
    }
    return -1;
}
