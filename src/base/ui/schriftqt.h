#pragma once
// The Qt side of the fonts: a font description as a QFont, and a drawing
// context over a Qt paint device in logical units of 0.01 inch, y growing
// upwards. Without a painter the context only measures (QFontMetrics on the
// device); that works without a display on the offscreen platform, which is
// how batch runs measure texts.

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include "base/schriftkontext.h"

class QPaintDevice;
class QPainter;

// An image at 600 dots per inch, the usual printer resolution, to measure on.
QImage Messbild();

// The QFont of a description: the face (the default face when empty), the
// size in points on the device, weight, style and rotation are the
// description's; the QFont carries no colour.
QFont SchriftZuQFont(const CSchrift& schrift);

class CQtSchriftKontext : public CSchriftKontext {
public:
    // Measures on the device and draws with the painter when one is given
    // (the painter must paint on the device). Neither is owned.
    explicit CQtSchriftKontext(QPaintDevice& geraet, QPainter* maler = nullptr);

    // A measuring context of its own at 600 dots per inch (an image).
    static CQtSchriftKontext& Messkontext();

    // Page units of the origin: page point p lies at device (p + origin)
    // scaled, with y turned downwards.
    void SetUrsprung(CPoint ursprung) { m_Ursprung = ursprung; }
    [[nodiscard]] CPoint GetUrsprung() const { return m_Ursprung; }

    [[nodiscard]] QPointF ZuGeraet(CPoint punkt) const;
    [[nodiscard]] QRectF ZuGeraet(const CRect& rechteck) const;
    // Page units per device pixel in x and in y.
    [[nodiscard]] double PixelX() const;
    [[nodiscard]] double PixelY() const;
    [[nodiscard]] QPainter* Maler() const { return m_pMaler; }

    bool HatSchriftart(std::string_view face) const override;
    SchriftMetrik Messen(const CSchrift& schrift) const override;
    int TextBreite(const CSchrift& schrift, std::string_view text) const override;
    void Text(const CSchrift& schrift, CPoint bezug, bool grundlinie, const CRect& clip, std::uint32_t farbe,
              std::string_view text) override;
    void Fuellen(const CRect& rechteck, std::uint32_t farbe) override;
    void Rahmen(const CRect& rechteck, int stiftBreite) override;

private:
    QPaintDevice* m_pGeraet;
    QPainter* m_pMaler;
    CPoint m_Ursprung;
};

// A colour value 0x00BBGGRR as a QColor.
QColor FarbeZuQColor(std::uint32_t farbe);

// A measuring context that owns its 600-dpi image.
class CQtMessKontext final : private QImage, public CQtSchriftKontext {
public:
    CQtMessKontext();
};
