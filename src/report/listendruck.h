#pragma once
// CListenDruck: turns a filled CListe into pages - it measures every text,
// lays the cells of each band out in columns, distributes the lines over
// vertical pages (with newspaper columns, entry limits and kept lines) and
// splits wide lists over horizontal pages. Measuring goes through a
// CSchriftKontext, so pagination runs headless against any measurer.
//
// All values are page units of 0.01 inch with y growing upwards: the
// drawing position starts at 0 at the top of the printable area and goes
// negative down the page.

#include <utility>

class CListe;
class CListeGruppe;
class CListeTeil;
struct CListeZeile;
class CSchriftKontext;
class IDruckFortschritt;

// The geometry of a part's slanted row group from the heading font's
// character width and line height: slanted width and height, text angle
// (tenths of a degree), slanted cell height and offset.
void SchraegGeometrie(CListeTeil& teil, int zeichenBreite, int zeilenHoehe);

class CListenDruck {
public:
    // Seitenumbruch option: pages without the header block.
    static constexpr int kOhneKopfBlock = 4;

    CListenDruck(CListe& liste, CSchriftKontext& kontext) : m_Liste(liste), m_Kontext(kontext) {}

    // Pagination: every line gets its page, newspaper column and the
    // page-start and part-heading flags; returns the vertical page count.
    // The progress display, when given, shows the text 6063.1 and is
    // stepped for each line.
    int Seitenumbruch(int optionen = 0, IDruckFortschritt* fortschritt = nullptr);
    // The horizontal pages after pagination: each cell gets its page and its
    // x on that page, and each overflowing row-group cell the width of the
    // body columns its text spans; returns the list's horizontal page count.
    int HorizontaleSeiten();

    // Page n (from 1) of a job of vertical pages V as vertical and
    // horizontal page (both from 1): all vertical pages of the left part first.
    [[nodiscard]] static std::pair<int, int> SeiteAufteilen(int seite, int vertikaleSeiten);

    // The metrics of the heading font (the list font without one), the gaps
    // and the lower limit; the body widths are reset and heading heights
    // computed. The first step of every pagination.
    void LayoutVorbereiten();
    // Measures the line's texts against the band (widths only grow).
    void ZeileMessen(CListeZeile& zeile, CListeGruppe& gruppe);
    // The line's height as pagination and drawing use it, with the room of
    // its rule below as the drawing takes it.
    [[nodiscard]] int ZeilenHoehe(const CListeZeile& zeile) const;
    // The room a rule below the line takes in the drawing: a single rule the
    // small gap; a double rule the large gap, and in an unframed part, which
    // draws it as two lines of its own, two pen widths more.
    [[nodiscard]] int RegelRaum(const CListeZeile& zeile) const;
    // Lays the band's cells out from the list's horizontal offset.
    void BandAnordnen(CListeGruppe& gruppe, bool ohneSeiten);

    // Balances the newspaper columns of the part's lines a..b; returns the
    // largest row count of a column. Needs no measuring: the HTML output
    // balances its newspaper tables with it as well.
    static int SpaltenAusgleichen(CListe& liste, int a, int b);

    // Makes the heading lines of the number the current ones of their bands
    // (a heading change while the lines are walked).
    static void KopfZeilenWaehlen(CListe& liste, int nummer);
    // Forgets the measured widths of the band's cells.
    static void BreitenZuruecksetzen(CListeGruppe& gruppe);

    [[nodiscard]] int StiftBreite() const { return m_nStift; }
    [[nodiscard]] int KopfBlock() const { return m_nKopfBlock; }

private:
    void KopfHoeheBerechnen(CListeTeil& teil);
    // The width of the body columns an overflowing row-group text spans
    // from column `index`.
    [[nodiscard]] int ZeilenGruppenSpanne(const CListeGruppe& gruppe, int index) const;

    CListe& m_Liste;
    CSchriftKontext& m_Kontext;
    int m_nStift = 1;
    int m_nKopfBlock = 0;
    int m_nBerechneteGrenze = 0;
};
