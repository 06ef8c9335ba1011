#pragma once
// CSchriftKontext: a drawing context as the font code sees it (a printer,
// the preview, the screen or a measuring context without a display). It
// works in logical units of 0.01 inch with y growing upwards; the interface
// maps that onto its device. The report folder's painter layer derives from
// it and adds rules, frames and pictures.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "base/geometrie.h"

class CSchrift;

// The measured metrics of a font on a context.
struct SchriftMetrik {
    int zeichenBreite = 0;   // average character width, logical units
    int zeilenHoehe = 0;     // height plus external leading
    int unterlaenge = 0;     // descent
    int abstand = 0;         // external leading
    int geraetBreite = 0;    // the width and line height in device units
    int geraetHoehe = 0;
};

class CSchriftKontext {
public:
    // A context that ends while it is the registered drawing context is
    // forgotten there, with the fonts measured on it.
    virtual ~CSchriftKontext();

    // Whether the system delivers the face under its own name.
    [[nodiscard]] virtual bool HatSchriftart(std::string_view face) const = 0;
    // The metrics of the font (size, weight, style and face of the
    // description; the face is never empty here).
    [[nodiscard]] virtual SchriftMetrik Messen(const CSchrift& schrift) const = 0;
    // The width of the text in the font, in logical units.
    [[nodiscard]] virtual int TextBreite(const CSchrift& schrift, std::string_view text) const = 0;

    // Draws the text at the reference point: its top left corner, or with
    // `grundlinie` its left end on the baseline. The text is clipped to the
    // rectangle; rotation and vertical text come from the font.
    virtual void Text(const CSchrift& schrift, CPoint bezug, bool grundlinie, const CRect& clip,
                      std::uint32_t farbe, std::string_view text) = 0;
    // Fills the rectangle with the colour (0x00BBGGRR).
    virtual void Fuellen(const CRect& rechteck, std::uint32_t farbe) = 0;
    // A black frame of the pen width around the rectangle.
    virtual void Rahmen(const CRect& rechteck, int stiftBreite) = 0;
};

// The measuring context of the process (the stand-in of a context on the
// default printer or the display). The interface registers one that
// measures with the system's fonts; without one, or when it gives none, a
// CSchaetzKontext measures, so texts can be measured without any display.
using MessKontextFabrik = std::function<std::unique_ptr<CSchriftKontext>()>;
void SetMessKontextFabrik(MessKontextFabrik fabrik);
[[nodiscard]] std::unique_ptr<CSchriftKontext> NeuerMessKontext();
