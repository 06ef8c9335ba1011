#include "report/ui/qtzeichenflaeche.h"

#include <QImage>
#include <QPen>

CQtZeichenflaeche::CQtZeichenflaeche(QPainter& maler) : m_Maler(maler), m_Kontext(*maler.device(), &maler) {}

QPen CQtZeichenflaeche::Stift(const CStift& stift) const
{
    QPen pen(FarbeZuQColor(stift.farbe));
    pen.setWidthF(stift.breite / m_Kontext.PixelX());
    pen.setStyle(stift.art == CStift::Art::Punktiert ? Qt::DotLine : Qt::SolidLine);
    return pen;
}

void CQtZeichenflaeche::Linie(CPoint von, CPoint bis, const CStift& stift)
{
    m_Maler.save();
    m_Maler.setPen(Stift(stift));
    m_Maler.drawLine(m_Kontext.ZuGeraet(von), m_Kontext.ZuGeraet(bis));
    m_Maler.restore();
}

void CQtZeichenflaeche::Rechteck(const CRect& rechteck, const CStift& stift)
{
    m_Maler.save();
    m_Maler.setPen(Stift(stift));
    m_Maler.setBrush(Qt::NoBrush);
    m_Maler.drawRect(m_Kontext.ZuGeraet(rechteck));
    m_Maler.restore();
}

void CQtZeichenflaeche::Bild(const CRect& ziel, const std::vector<std::uint8_t>& datei)
{
    QImage bild;
    if (datei.empty() || !bild.loadFromData(datei.data(), static_cast<int>(datei.size()), "BMP")) return;
    m_Maler.drawImage(m_Kontext.ZuGeraet(ziel).normalized(), bild);
}
