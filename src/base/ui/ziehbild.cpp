#include "base/ui/ziehbild.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <memory>

#include "base/land.h"
#include "base/logfont.h"
#include "base/ziehinfo.h"

namespace {

class CZiehBild final : public IZiehBild {
public:
    QPixmap bild;
    std::unique_ptr<QPainter> maler;
    std::unique_ptr<QLabel> fenster;
};

CZiehBild& ZiehBildNeu(CDragInfo& zug)
{
    auto bild = std::make_unique<CZiehBild>();
    CZiehBild& ref = *bild;
    zug.SetBild(std::move(bild));
    zug.SetImageOffset(10, 5);
    return ref;
}

CZiehBild* ZiehBildVon(const CDragInfo& zug) { return dynamic_cast<CZiehBild*>(zug.GetBild()); }

}  // namespace

void CreateTextImage(CDragInfo& zug, const QString& text)
{
    CZiehBild& bild = ZiehBildNeu(zug);
    QFont font(QString::fromStdString(FaceMitLand("MS Sans Serif", GetLandKz())));
    font.setPixelSize(8);
    const QFontMetrics fm(font);
    const QSize groesse(std::max(50, fm.horizontalAdvance(text)), fm.height());
    QImage zeichnung(groesse, QImage::Format_ARGB32);
    zeichnung.fill(Qt::white);
    QPainter dc(&zeichnung);
    dc.setFont(font);
    dc.setPen(Qt::black);
    dc.drawText(QRect(QPoint(0, 0), groesse), Qt::AlignLeft | Qt::AlignVCenter, text);
    dc.end();
    // White is transparent.
    QPixmap pixmap = QPixmap::fromImage(zeichnung);
    pixmap.setMask(pixmap.createMaskFromColor(Qt::white));
    bild.bild = pixmap;
}

QPainter* CreateRectImage(CDragInfo& zug, const QRect& rechteck)
{
    CZiehBild& bild = ZiehBildNeu(zug);
    bild.bild = QPixmap(rechteck.size());
    bild.bild.fill(Qt::white);
    bild.maler = std::make_unique<QPainter>(&bild.bild);
    return bild.maler.get();
}

void FinishRectImage(CDragInfo& zug)
{
    CZiehBild* bild = ZiehBildVon(zug);
    if (bild == nullptr || !bild->maler) return;
    bild->maler.reset();
    bild->bild.setMask(bild->bild.createMaskFromColor(Qt::white));
}

QPixmap ZiehBildPixmap(const CDragInfo& zug)
{
    const CZiehBild* bild = ZiehBildVon(zug);
    return bild != nullptr ? bild->bild : QPixmap();
}

void BeginImage(CDragInfo& zug, int x, int y)
{
    CZiehBild* bild = ZiehBildVon(zug);
    if (bild == nullptr) return;
    bild->fenster = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    bild->fenster->setAttribute(Qt::WA_TransparentForMouseEvents);
    bild->fenster->setPixmap(bild->bild);
    bild->fenster->resize(bild->bild.size());
    MoveImage(zug, x, y);
    bild->fenster->show();
}

void BeginImageAtPointer(CDragInfo& zug)
{
    const QPoint pos = QCursor::pos();
    BeginImage(zug, pos.x(), pos.y());
}

void MoveImage(CDragInfo& zug, int x, int y)
{
    CZiehBild* bild = ZiehBildVon(zug);
    if (bild != nullptr && bild->fenster) bild->fenster->move(x + zug.GetOffsetX(), y + zug.GetOffsetY());
}

void EndDragImage(CDragInfo& zug)
{
    if (CZiehBild* bild = ZiehBildVon(zug)) bild->fenster.reset();
}

QWidget* ZiehBildFenster(const CDragInfo& zug)
{
    const CZiehBild* bild = ZiehBildVon(zug);
    return bild != nullptr ? bild->fenster.get() : nullptr;
}

namespace {

std::function<void()>& ZiehBeginnRueckruf()
{
    static std::function<void()> rueckruf;
    return rueckruf;
}

}  // namespace

CDropSource::CDropSource(int wert, int verzoegerungMs) : m_nWert(wert)
{
    if (verzoegerungMs != 0) QApplication::setStartDragTime(verzoegerungMs);
}

void CDropSource::SetBeginCallback(std::function<void()> rueckruf) { ZiehBeginnRueckruf() = std::move(rueckruf); }

void CDropSource::Beginnt()
{
    if (ZiehBeginnRueckruf()) ZiehBeginnRueckruf()();
}
