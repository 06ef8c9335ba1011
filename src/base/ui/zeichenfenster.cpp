#include "base/ui/zeichenfenster.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "base/ui/farbdialog.h"
#include "base/ui/helferqt.h"

QFont FontAusLogFont(const SLogFont& lf)
{
    QFont font(QString::fromStdString(lf.face));
    if (lf.hoehe > 0) font.setPointSize(lf.hoehe);
    if (lf.hoehe < 0) font.setPixelSize(-lf.hoehe);
    font.setWeight(lf.gewicht >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(lf.kursiv);
    font.setUnderline(lf.unterstrichen);
    font.setStrikeOut(lf.durchgestrichen);
    return font;
}

// ---- text label ----------------------------------------------------------------------

CTextLabel::CTextLabel(QWidget* parent, bool vomElternteil) : QWidget(parent), m_bVomElternteil(vomElternteil) {}

void CTextLabel::Create(int wert, const QString& text, const SLogFont& lf)
{
    m_nWert = wert;
    m_strText = text;
    m_Font = FontAusLogFont(lf);
    m_rcText = rect();
}

void CTextLabel::SetText(const QString& text, Qt::Alignment ausrichtung)
{
    m_strText = text;
    m_Ausrichtung = ausrichtung;
    update();
}

void CTextLabel::SetBkColour(std::uint32_t farbe)
{
    m_nHinterFarbe = farbe;
    m_bTransparent = false;
}

void CTextLabel::Draw(QPainter& dc, Qt::Alignment ausrichtung) const
{
    ++m_nGemalt;
    dc.save();
    dc.setFont(m_Font);
    if (!m_bTransparent) dc.fillRect(m_rcText, FarbeAusWert(m_nHinterFarbe));
    dc.setPen(FarbeAusWert(m_nTextFarbe));
    const int x = (ausrichtung & Qt::AlignHCenter) != 0 ? m_rcText.center().x() : m_rcText.left();
    const QFontMetrics fm(m_Font);
    const int links = (ausrichtung & Qt::AlignHCenter) != 0 ? x - fm.horizontalAdvance(m_strText) / 2 : x;
    dc.drawText(links, m_rcText.top() + fm.ascent(), m_strText);
    dc.restore();
}

void CTextLabel::paintEvent(QPaintEvent* /*event*/)
{
    if (m_bVomElternteil) return;
    QPainter dc(this);
    Draw(dc, m_Ausrichtung);
}

// ---- bitmap window -------------------------------------------------------------------

CBitmapWnd::CBitmapWnd(QWidget* parent) : QWidget(parent) {}

void CBitmapWnd::Create(int wert, const QPixmap& bild)
{
    m_nWert = wert;
    if (m_Bild.isNull()) m_Bild = bild;
}

void CBitmapWnd::Draw(QPainter& dc) const
{
    const QRect r = rect();
    DrawBitmapAt(dc, m_Bild, r.left(), r.top(), r.width(), r.height());
}

void CBitmapWnd::SetLabel(const QString& text, int x, int y, const SLogFont& lf, Qt::Alignment ausrichtung)
{
    m_pLabel = std::make_unique<CTextLabel>(nullptr, true);
    m_pLabel->Create(m_nWert, text, lf);
    m_pLabel->SetAlign(ausrichtung);
    QRect r = rect();
    r.setLeft(x);
    r.setTop(y);
    m_pLabel->SetTextRect(r);
    update();
}

void CBitmapWnd::paintEvent(QPaintEvent* /*event*/)
{
    QPainter dc(this);
    Draw(dc);
    if (m_pLabel) m_pLabel->Draw(dc, m_pLabel->Ausrichtung());
}

// ---- colour button -------------------------------------------------------------------

CFarbButton::CFarbButton(QWidget* parent)
    : QPushButton(parent),
      m_Hinter(QApplication::palette().color(QPalette::Button)),
      m_TextFarbe(QApplication::palette().color(QPalette::ButtonText))
{
    SLogFont lf;
    InitLogFontSansSerif(lf);
    m_Font = FontAusLogFont(lf);
    setFont(m_Font);
}

void CFarbButton::SetFarbe(std::uint32_t farbe, bool neuZeichnen)
{
    m_Hinter = FarbeAusWert(farbe);
    if (neuZeichnen) Redraw();
}

void CFarbButton::SetTextFarbe(std::uint32_t farbe, bool neuZeichnen)
{
    m_TextFarbe = FarbeAusWert(farbe);
    if (neuZeichnen) Redraw();
}

void CFarbButton::SetFont(const SLogFont& lf, bool neuZeichnen)
{
    m_Font = FontAusLogFont(lf);
    // The button's own font, so that its size hint holds the text.
    setFont(m_Font);
    if (neuZeichnen) Redraw();
}

void CFarbButton::SetText(const QString& text, bool neuZeichnen)
{
    m_strText = text;
    // The button's own text too: its size hint and what it reports take it.
    setText(text);
    if (neuZeichnen) Redraw();
}

bool CFarbButton::EnableButton(bool an)
{
    const bool vorher = m_bGesperrt;
    m_bGesperrt = !an;
    return vorher;
}

QColor CFarbButton::GezeichneteTextFarbe() const
{
    return m_bGesperrt ? QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText) : m_TextFarbe;
}

void CFarbButton::Redraw()
{
    const QSize groesse = size().isValid() && !size().isEmpty() ? size() : QSize(1, 1);
    m_Bild = QPixmap(groesse);
    m_Bild.fill(m_Hinter);
    QPainter dc(&m_Bild);
    dc.setFont(m_Font);
    dc.setPen(GezeichneteTextFarbe());
    dc.drawText(QRect(QPoint(0, 0), groesse), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, m_strText);
    dc.end();
    update();
}

void CFarbButton::paintEvent(QPaintEvent* /*event*/)
{
    // The button's frame as the style draws it, its face in the colour and
    // the text centred over the whole face, whatever size the button has.
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    maler.drawControl(QStyle::CE_PushButtonBevel, option);
    const QRect innen = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    maler.fillRect(innen, m_Hinter);
    maler.setFont(m_Font);
    maler.setPen(GezeichneteTextFarbe());
    maler.drawText(innen, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, m_strText);
}

bool CFarbButton::event(QEvent* event)
{
    if (m_bGesperrt) {
        const bool loslassen = event->type() == QEvent::KeyRelease ||
                               (event->type() == QEvent::MouseButtonRelease &&
                                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton);
        if (loslassen) {
            setDown(false);
            return true;
        }
    }
    return QPushButton::event(event);
}
