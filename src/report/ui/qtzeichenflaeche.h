#pragma once
// CQtZeichenflaeche: the painter layer on a QPainter - a printer (a PDF file
// when no printer is set up), the preview or an image - with the 0.01-inch,
// y-up mapping of the page units onto the device.

#include <QPainter>

#include "base/ui/schriftqt.h"
#include "report/zeichenflaeche.h"

class CQtZeichenflaeche final : public CZeichenflaeche {
public:
    // Draws with the painter on its device; the painter is not owned.
    explicit CQtZeichenflaeche(QPainter& maler);

    bool HatSchriftart(std::string_view face) const override { return m_Kontext.HatSchriftart(face); }
    SchriftMetrik Messen(const CSchrift& schrift) const override { return m_Kontext.Messen(schrift); }
    int TextBreite(const CSchrift& schrift, std::string_view text) const override
    {
        return m_Kontext.TextBreite(schrift, text);
    }
    void Text(const CSchrift& schrift, CPoint bezug, bool grundlinie, const CRect& clip, std::uint32_t farbe,
              std::string_view text) override
    {
        m_Kontext.Text(schrift, bezug, grundlinie, clip, farbe, text);
    }
    void Fuellen(const CRect& rechteck, std::uint32_t farbe) override { m_Kontext.Fuellen(rechteck, farbe); }
    void Rahmen(const CRect& rechteck, int stiftBreite) override { m_Kontext.Rahmen(rechteck, stiftBreite); }

    void Linie(CPoint von, CPoint bis, const CStift& stift) override;
    void Rechteck(const CRect& rechteck, const CStift& stift) override;
    void Bild(const CRect& ziel, const std::vector<std::uint8_t>& datei) override;
    void SetUrsprung(CPoint ursprung) override { m_Kontext.SetUrsprung(ursprung); }
    [[nodiscard]] CPoint GetUrsprung() const override { return m_Kontext.GetUrsprung(); }

private:
    [[nodiscard]] QPen Stift(const CStift& stift) const;

    QPainter& m_Maler;
    CQtSchriftKontext m_Kontext;
};
