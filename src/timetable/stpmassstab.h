#pragma once
// CStpMassstabFlaeche: a timetable drawn larger on another surface. What is
// drawn grows by a percentage around the point where the surface's origin
// stood when it was made: positions, rectangles, pen widths and fonts.
// Measuring answers in the drawing's own units, so the layout computes as it
// would at its natural size.

#include <optional>

#include "report/zeichenflaeche.h"

class CStpMassstabFlaeche final : public CZeichenflaeche {
public:
    CStpMassstabFlaeche(CZeichenflaeche& ziel, int prozent);
    ~CStpMassstabFlaeche() override;
    CStpMassstabFlaeche(const CStpMassstabFlaeche&) = delete;
    CStpMassstabFlaeche& operator=(const CStpMassstabFlaeche&) = delete;

    bool HatSchriftart(std::string_view face) const override { return m_Ziel.HatSchriftart(face); }
    SchriftMetrik Messen(const CSchrift& schrift) const override { return m_Ziel.Messen(schrift); }
    int TextBreite(const CSchrift& schrift, std::string_view text) const override
    {
        return m_Ziel.TextBreite(schrift, text);
    }
    void Text(const CSchrift& schrift, CPoint bezug, bool grundlinie, const CRect& clip, std::uint32_t farbe,
              std::string_view text) override;
    void Fuellen(const CRect& rechteck, std::uint32_t farbe) override;
    void Rahmen(const CRect& rechteck, int stiftBreite) override;
    void Linie(CPoint von, CPoint bis, const CStift& stift) override;
    void Rechteck(const CRect& rechteck, const CStift& stift) override;
    void SetUrsprung(CPoint ursprung) override { m_Ursprung = ursprung; }
    [[nodiscard]] CPoint GetUrsprung() const override { return m_Ursprung; }

    // A length of the drawing as it comes out.
    [[nodiscard]] int Gross(int laenge) const;
    // Fills reach no further than the rectangle (in the drawing's units from
    // the starting origin): what a drawing fills beyond its own extent
    // would grow beyond its place.
    void SetFuellGrenze(const CRect& grenze) { m_Grenze = grenze; }

private:
    [[nodiscard]] CPoint Punkt(CPoint punkt) const;
    [[nodiscard]] CRect Feld(const CRect& rechteck) const;
    [[nodiscard]] CStift Stift(const CStift& stift) const;

    CZeichenflaeche& m_Ziel;
    int m_nProzent;
    CPoint m_Anker;     // the target's origin, the fixed point of the growth
    CPoint m_Ursprung;  // the origin the drawing set, in its own units
    std::optional<CRect> m_Grenze;
};
