#include "base/ui/schriftqt.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "base/schrift.h"
#include "base/zeichenmittel.h"

namespace {

constexpr double kEinheitenProZoll = 100.0;

QString ZuQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int Runden(double wert) { return static_cast<int>(std::lround(wert)); }

}  // namespace

QColor FarbeZuQColor(std::uint32_t farbe)
{
    return QColor(static_cast<int>(farbe & 0xffU), static_cast<int>((farbe >> 8) & 0xffU),
                  static_cast<int>((farbe >> 16) & 0xffU));
}

QImage Messbild()
{
    QImage image(8, 8, QImage::Format_RGB32);
    constexpr int kPunkteProMeter = 23622;  // 600 dots per inch
    image.setDotsPerMeterX(kPunkteProMeter);
    image.setDotsPerMeterY(kPunkteProMeter);
    return image;
}

CQtMessKontext::CQtMessKontext() : QImage(Messbild()), CQtSchriftKontext(static_cast<QImage&>(*this)) {}

QFont SchriftZuQFont(const CSchrift& schrift)
{
    const std::string& face = schrift.m_sFaceName.empty() ? CZeichenMittel::Get().DefaultFace() : schrift.m_sFaceName;
    // Without any face (the display resources were never set up) the
    // application's font stands in: a font without a family is not drawn.
    QFont font(face.empty() ? QGuiApplication::font().family() : ZuQString(face));
    font.setPointSizeF(schrift.m_nGroesse / 10.0);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(schrift.m_nGewicht), 100, 900)));
    font.setItalic(schrift.HasFlag(CSchrift::kKursiv));
    font.setUnderline(schrift.HasFlag(CSchrift::kUnterstrichen));
    font.setStrikeOut(schrift.HasFlag(CSchrift::kDurchgestrichen));
    return font;
}

CQtSchriftKontext::CQtSchriftKontext(QPaintDevice& geraet, QPainter* maler) : m_pGeraet(&geraet), m_pMaler(maler) {}

CQtSchriftKontext& CQtSchriftKontext::Messkontext()
{
    static CQtMessKontext kontext;
    return kontext;
}

double CQtSchriftKontext::PixelX() const { return kEinheitenProZoll / m_pGeraet->logicalDpiX(); }
double CQtSchriftKontext::PixelY() const { return kEinheitenProZoll / m_pGeraet->logicalDpiY(); }

QPointF CQtSchriftKontext::ZuGeraet(CPoint punkt) const
{
    return {(punkt.x + m_Ursprung.x) / PixelX(), -(punkt.y + m_Ursprung.y) / PixelY()};
}

QRectF CQtSchriftKontext::ZuGeraet(const CRect& rechteck) const
{
    return QRectF(ZuGeraet(CPoint{rechteck.left, rechteck.top}), ZuGeraet(CPoint{rechteck.right, rechteck.bottom}))
        .normalized();
}

bool CQtSchriftKontext::HatSchriftart(std::string_view face) const
{
    return QFontDatabase::families().contains(ZuQString(face), Qt::CaseInsensitive);
}

SchriftMetrik CQtSchriftKontext::Messen(const CSchrift& schrift) const
{
    const QFontMetricsF metrik(SchriftZuQFont(schrift), m_pGeraet);
    SchriftMetrik ergebnis;
    ergebnis.geraetBreite = Runden(metrik.averageCharWidth());
    ergebnis.geraetHoehe = Runden(metrik.height() + metrik.leading());
    ergebnis.zeichenBreite = Runden(metrik.averageCharWidth() * PixelX());
    ergebnis.zeilenHoehe = Runden((metrik.height() + metrik.leading()) * PixelY());
    ergebnis.unterlaenge = Runden(metrik.descent() * PixelY());
    ergebnis.abstand = Runden(metrik.leading() * PixelY());
    return ergebnis;
}

int CQtSchriftKontext::TextBreite(const CSchrift& schrift, std::string_view text) const
{
    const QFontMetricsF metrik(SchriftZuQFont(schrift), m_pGeraet);
    return Runden(metrik.horizontalAdvance(ZuQString(text)) * PixelX());
}

void CQtSchriftKontext::Text(const CSchrift& schrift, CPoint bezug, bool grundlinie, const CRect& clip,
                             std::uint32_t farbe, std::string_view text)
{
    if (m_pMaler == nullptr) return;
    QPainter& maler = *m_pMaler;
    maler.save();
    maler.setClipRect(ZuGeraet(clip));
    const QFont font = SchriftZuQFont(schrift);
    maler.setFont(font);
    maler.setPen(FarbeZuQColor(farbe));
    const QPointF punkt = ZuGeraet(bezug);
    maler.translate(punkt);
    const int winkel = schrift.HasFlag(CSchrift::kVertikal) ? 900 : schrift.m_nDrehung;
    if (winkel != 0) maler.rotate(-winkel / 10.0);
    const double ascent = grundlinie ? 0.0 : QFontMetricsF(font, m_pGeraet).ascent();
    maler.drawText(QPointF(0.0, ascent), ZuQString(text));
    maler.restore();
}

void CQtSchriftKontext::Fuellen(const CRect& rechteck, std::uint32_t farbe)
{
    if (m_pMaler != nullptr) m_pMaler->fillRect(ZuGeraet(rechteck), FarbeZuQColor(farbe));
}

void CQtSchriftKontext::Rahmen(const CRect& rechteck, int stiftBreite)
{
    if (m_pMaler == nullptr) return;
    m_pMaler->save();
    m_pMaler->setPen(QPen(Qt::black, stiftBreite / PixelX()));
    m_pMaler->setBrush(Qt::NoBrush);
    m_pMaler->drawRect(ZuGeraet(rechteck));
    m_pMaler->restore();
}
