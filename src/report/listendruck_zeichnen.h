#pragma once
// CListenZeichnen: draws the pages of a paginated CListe on a painter -
// the page start with the print header, the part headings, the blocks of
// lines (in newspaper columns where the part has them), rules across the
// part, frames with their vertical rules, the overflow texts, cell boxes and
// lines, and the footer. All values are page units of 0.01 inch with y
// growing upwards; the drawing position is the list's m_masse.nY.

#include <string>
#include <vector>

#include "base/geometrie.h"
#include "base/schrift.h"
#include "report/listendruck.h"

class CListe;
class CListeGruppe;
class CListeZelle;
class CListeTeil;
struct CListeZeile;
struct CListeZellText;
class CZeichenflaeche;

// The cell's font (the list font without one) with the text's own style on
// top: face, bold, italic, underlined, struck out, colours and alignment.
[[nodiscard]] CSchrift ListenTextSchrift(const CListeZelle& zelle, const CListeZellText& text,
                                         const CSchrift* listenSchrift);

class CListenZeichnen {
public:
    // DrawPage options.
    static constexpr int kUrsprungBehalten = 1;
    static constexpr int kOhneKopf = 2;
    static constexpr int kOhneFuss = 4;
    static constexpr int kOhneBild = 0x10;
    // Line drawing flags.
    static constexpr int kErsteZeile = 1;
    static constexpr int kImBlock = 2;

    // A text that may overflow into the following cells: drawn again over
    // the block's rules and frame.
    struct CUeberlaufText {
        CSchrift schrift;
        CRect rechteck;
        std::string text;
        int optionen = 0;
    };

    CListenZeichnen(CListe& liste, CZeichenflaeche& flaeche);

    // Draws page `seite` (1-based page of the job).
    void DrawPage(int seite, int optionen = 0);

    // The steps of the walk (public for the print steps and the tests).
    // Sets the page layout's origin and the painter's to the top left
    // corner of the printable rectangle.
    void UrsprungSetzen();
    void SeiteBeginnen(CListeTeil& teil, int optionen);
    void TeilKoepfe(CListeTeil& teil);
    void BlockZeichnen(int a, int b);
    void SpalteZeichnen(int a, int b, int spalte);
    void RegelQuer(const CListeTeil& teil, bool doppelt);
    void ZeileZeichnen(CListeZeile& zeile, int flags, CListeGruppe& zeichenBand);

    [[nodiscard]] const std::vector<CUeberlaufText>& Ueberlauf() const { return m_Ueberlauf; }

private:
    void ZellTextZeichnen(const CListeZeile& zeile, const CListeZellText& text, int flags, CListeGruppe& band);
    void SenkrechteRegeln(CListeTeil& teil, int oben);
    void BandRegeln(const CListeTeil& teil, const CListeGruppe& band, int oben, bool ersteGruppe,
                    std::vector<bool>& gezogen);
    [[nodiscard]] bool AufSeitenbreite() const;
    void BreitenZuruecksetzen(CListeGruppe& gruppe) const;
    [[nodiscard]] bool ZelleAufSeite(int index, int hSeite) const;

    CListe& m_Liste;
    CZeichenflaeche& m_Flaeche;
    CListenDruck m_Druck;
    std::vector<CUeberlaufText> m_Ueberlauf;
    int m_nStift = 1;
};
