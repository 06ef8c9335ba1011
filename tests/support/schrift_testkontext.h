#pragma once
// A drawing context for font tests: every character is 10 units wide, the
// line height is a third of the size in tenths of a point, descent 5 and
// leading 2; the faces it "has" are given; drawings are recorded.

#include <set>
#include <string>
#include <vector>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/utf8.h"

class CTestSchriftKontext : public CSchriftKontext {
public:
    struct Gezeichnet {
        CPoint bezug;
        bool grundlinie = false;
        CRect clip;
        std::uint32_t farbe = 0;
        std::string text;
    };

    std::set<std::string, std::less<>> faces{"Arial"};
    int zeichenBreite = 10;
    mutable int messungen = 0;
    std::vector<Gezeichnet> texte;
    std::vector<CRect> fuellungen;
    std::vector<CRect> rahmen;

    bool HatSchriftart(std::string_view face) const override { return faces.contains(face); }
    SchriftMetrik Messen(const CSchrift& schrift) const override
    {
        ++messungen;
        const int hoehe = schrift.m_nGroesse / 3;
        return {zeichenBreite, hoehe, 5, 2, zeichenBreite * 2, hoehe * 2};
    }
    int TextBreite(const CSchrift&, std::string_view text) const override
    {
        int anzahl = 0;
        for (std::size_t pos = 0; pos < text.size(); ++anzahl) NextUtf8Zeichen(text, pos);
        return anzahl * zeichenBreite;
    }
    void Text(const CSchrift&, CPoint bezug, bool grundlinie, const CRect& clip, std::uint32_t farbe,
              std::string_view text) override
    {
        texte.push_back({bezug, grundlinie, clip, farbe, std::string(text)});
    }
    void Fuellen(const CRect& rechteck, std::uint32_t) override { fuellungen.push_back(rechteck); }
    void Rahmen(const CRect& rechteck, int) override { rahmen.push_back(rechteck); }
};
