#pragma once
// CZeichenflaeche: the painter layer every printout, preview and report
// drawing goes through. Coordinates are page units of 0.01 inch with y
// growing upwards, from the origin the page layout sets; the interface maps
// them onto the printer, the preview or a PDF file. Texts go through the
// font code's part of the interface (CSchriftKontext).

#include <cstdint>
#include <vector>

#include "base/geometrie.h"
#include "base/schriftkontext.h"
#include "base/zeichenmittel.h"

class CZeichenflaeche : public CSchriftKontext {
public:
    // A straight line with the pen.
    virtual void Linie(CPoint von, CPoint bis, const CStift& stift) = 0;
    // The outline of a rectangle with the pen (nothing filled).
    virtual void Rechteck(const CRect& rechteck, const CStift& stift) = 0;
    // Moves the origin of page units to (x, y) in page units of the
    // printable area's top left corner.
    virtual void SetUrsprung(CPoint ursprung) = 0;
    [[nodiscard]] virtual CPoint GetUrsprung() const = 0;
    // The bitmap of a picture file (its bytes, file header included)
    // stretched into the rectangle; a painter that shows no pictures (HTML,
    // measuring) leaves it out.
    virtual void Bild(const CRect& /*ziel*/, const std::vector<std::uint8_t>& /*datei*/) {}
};
