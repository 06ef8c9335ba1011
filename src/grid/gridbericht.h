#pragma once
// The grid reports: a column-grid view (CGridBericht) or a row-grid view
// (CZeilenGridBericht) printed as a list report, block by block. A block
// holds the leading (fixed) columns and up to the layout's column count of
// visible data columns; the next block follows after a page break. The
// report reads the grid while it builds its lines, takes each column's
// format from the view and filters the rows by the view's element list.
// Every line fills only cells the report made.

#include <vector>

#include "grid/griddrucklayout.h"
#include "report/bericht.h"

class CElementPtrListe;
class CGridKern;
class IGridBerichtQuelle;

class CGridBerichtBasis : public CBericht {
public:
    static constexpr int kTitelTeil = 0;
    static constexpr int kTabellenTeil = 1;

    // Copies all fourteen values; the range, caption orientation, repeated
    // caption column and page-width restriction become the working values.
    void SetDruckLayout(const GridDruckLayout& layout);
    void SetElementListe(const CElementPtrListe* liste) { m_pListe = liste; }
    // The average width of a character of the print font in screen pixels,
    // for columns printed as wide as on screen; 0 keeps their width unlimited.
    void SetZeichenBreite(int pixel) { m_nZeichenBreite = pixel; }

    void Aufbauen() override;
    void Abschliessen() override;

    [[nodiscard]] const GridDruckLayout& GetDruckLayout() const { return m_Layout; }

protected:
    CGridBerichtBasis(const IGridBerichtQuelle& quelle, bool zeilen, const CSeitenLayout* layout,
                      const CSchrift* schrift);

    // A new part (the next part number) for each block after the first;
    // the row grid keeps one part and breaks the page instead.
    void NaechsterBlock();

private:
    struct Zellen {
        std::vector<int> kopf;
        std::vector<int> rumpf;
        int nKopfBand = 0;
        int nRumpfBand = 0;
    };
    void TeilAnlegen(int teil, int anzahl);
    [[nodiscard]] bool ZeileGedruckt(int zeile) const;
    [[nodiscard]] const void* ZeilenElement(int zeile) const;
    // Writes one column into cell `index`; false when there is no such cell.
    bool SpalteSchreiben(std::size_t index, int zeile, int spalte, bool kopf);
    [[nodiscard]] int BreiteInZeichen(int spalte) const;
    [[nodiscard]] bool IstHaken(int zeile, int spalte) const;

    const IGridBerichtQuelle& m_Quelle;
    const bool m_bZeilen;
    GridDruckLayout m_Layout;
    int m_nErsteSpalte = 0;
    int m_nLetzteSpalte = 0;
    int m_nErsteZeile = 0;
    int m_nLetzteZeile = 0;
    int m_nBeschriftung = 0;
    int m_nErsteBeschriftung = 0;
    int m_nSeitenbreite = 0;
    const CElementPtrListe* m_pListe = nullptr;
    int m_nBlockSpalten = 0;
    int m_nZeichenBreite = 0;
    int m_nTeil = kTabellenTeil;
    Zellen m_Zellen;
};

class CGridBericht final : public CGridBerichtBasis {
public:
    CGridBericht(const IGridBerichtQuelle& quelle, const CSeitenLayout* layout, const CSchrift* schrift)
        : CGridBerichtBasis(quelle, false, layout, schrift)
    {
    }
};

class CZeilenGridBericht final : public CGridBerichtBasis {
public:
    CZeilenGridBericht(const IGridBerichtQuelle& quelle, const CSeitenLayout* layout, const CSchrift* schrift)
        : CGridBerichtBasis(quelle, true, layout, schrift)
    {
    }
};
