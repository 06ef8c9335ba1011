#pragma once
// A painter for the print tests that records what is drawn: every
// character is 10 units wide, a font's line height is a third of its size
// in tenths of a point (30 for 9 points).

#include <string>
#include <string_view>
#include <vector>

#include "base/geometrie.h"
#include "base/schrift.h"
#include "base/utf8.h"
#include "report/zeichenflaeche.h"

class CTestFlaeche : public CZeichenflaeche {
public:
    struct Schrieb {
        std::string text;
        CPoint bezug;
        CRect clip;
        int seite = 0;
        CPoint ursprung;  // the painter's origin when it was drawn
    };
    struct Strich {
        CPoint von;
        CPoint bis;
        int seite = 0;
    };

    std::vector<Schrieb> texte;
    std::vector<Strich> linien;
    std::vector<CRect> rechtecke;
    std::vector<CRect> fuellungen;
    // The rectangles pictures were drawn into, on the printable area (the
    // origin in force added).
    std::vector<CRect> bilder;
    int seite = 0;

    bool HatSchriftart(std::string_view) const override { return true; }
    SchriftMetrik Messen(const CSchrift& schrift) const override
    {
        const int hoehe = schrift.m_nGroesse / 3;
        return {10, hoehe, 0, 0, 20, hoehe * 2};
    }
    int TextBreite(const CSchrift&, std::string_view text) const override
    {
        return static_cast<int>(Utf8Zeichenzahl(text)) * 10;
    }
    void Text(const CSchrift&, CPoint bezug, bool, const CRect& clip, std::uint32_t, std::string_view text) override
    {
        texte.push_back({std::string(text), bezug, clip, seite, m_Ursprung});
    }
    void Fuellen(const CRect& rechteck, std::uint32_t) override { fuellungen.push_back(rechteck); }
    void Rahmen(const CRect&, int) override {}
    void Linie(CPoint von, CPoint bis, const CStift&) override { linien.push_back({von, bis, seite}); }
    void Rechteck(const CRect& rechteck, const CStift&) override { rechtecke.push_back(rechteck); }
    void Bild(const CRect& ziel, const std::vector<std::uint8_t>&) override
    {
        const CPoint u = m_Ursprung;
        bilder.push_back({ziel.left + u.x, ziel.top + u.y, ziel.right + u.x, ziel.bottom + u.y});
    }
    void SetUrsprung(CPoint ursprung) override { m_Ursprung = ursprung; }
    CPoint GetUrsprung() const override { return m_Ursprung; }

    // The texts starting with `anfang`, in drawing order.
    std::vector<Schrieb> Mit(std::string_view anfang) const
    {
        std::vector<Schrieb> gefunden;
        for (const Schrieb& t : texte) {
            if (t.text.starts_with(anfang)) gefunden.push_back(t);
        }
        return gefunden;
    }

private:
    CPoint m_Ursprung;
};

