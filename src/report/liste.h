#pragma once
// CListe is the table builder behind every printed list and report. A caller
// fills it through calls that address parts, bands and cells by numeric
// identifiers; the printing code paginates and draws it, the HTML writer
// writes it as pages. The builder works on process-wide current objects
// (ListeAktuell()): one list is filled or printed at a time.
//
// A list is a sequence of parts; each part has a title band, a body band and
// any number of column groups and row groups; each band has a row of cells.
// Adding a line snapshots the texts of one band's cells into a line record.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CSchrift;
class CSeitenLayout;
class CListeGruppe;
class CListeTeil;
class CListeHtml;
class IDruckBild;

namespace liste {

// Identifiers: band = part * 1000 + index * 10 + kind, cell = band * 1000 + cell index.
constexpr int kArtSpaltenGruppe = 0;
constexpr int kArtTitel = 1;
constexpr int kArtRumpf = 2;
constexpr int kArtZeilenGruppe = 3;

[[nodiscard]] constexpr int BandKennung(int teil, int index, int art) { return teil * 1000 + index * 10 + art; }
[[nodiscard]] constexpr int ZellKennung(int band, int zelle) { return band * 1000 + zelle; }
[[nodiscard]] constexpr int TeilVonBand(int band) { return band / 1000; }
[[nodiscard]] constexpr int IndexVonBand(int band) { return band % 1000 / 10; }
[[nodiscard]] constexpr int ArtVonBand(int band) { return band % 10; }
[[nodiscard]] constexpr int BandVonZelle(int zelle) { return zelle / 1000; }
[[nodiscard]] constexpr int IndexVonZelle(int zelle) { return zelle % 1000; }

// The family tags callers put into the top byte of flag words; masked off.
constexpr std::uint32_t kTagMaske = 0x00FFFFFF;
constexpr std::uint32_t kTagZeile = 0xFE000000;
constexpr std::uint32_t kTagFormat = 0xF7000000;
constexpr std::uint32_t kTagText = 0xFB000000;
constexpr std::uint32_t kTagRegel = 0xFD000000;

// List state flags (CListe::m_nStatus).
constexpr std::uint8_t kListeKopfGeaendert = 1;
constexpr std::uint8_t kListeDruckLaeuft = 2;
// List flags of CListe::Beginn (CListe::m_nFlags).
constexpr std::uint32_t kSeitenNrUntenRechts = 1;
constexpr std::uint32_t kOhneFusszeile = 2;
constexpr std::uint32_t kIndexMitTiteln = 4;  // the HTML index shows titles, not names

// Part flags (CListeTeil::nFlags).
constexpr std::uint8_t kTeilGerahmt = 1;
constexpr std::uint8_t kTeilGeaendert = 2;
constexpr std::uint8_t kTeilSpaltenOhneAusgleich = 4;
constexpr std::uint8_t kTeilNurKopfVonTeil0 = 8;
constexpr std::uint8_t kTeilSchraeg = 0x10;

// Band flags (CListeGruppe::nFlags).
constexpr std::uint8_t kGruppeGeaendert = 1;
constexpr std::uint8_t kGruppeSchraeg = 2;

// Cell format flags (CListeZelle::nFormat).
constexpr std::uint8_t kFormatDatum = 1;
constexpr std::uint8_t kFormatMinuten = 2;
constexpr std::uint8_t kFormatHoch = 4;
constexpr std::uint8_t kFormatUebertrag = 8;
constexpr std::uint8_t kFormatUeberlauf = 0x10;
constexpr std::uint8_t kFormatNurGespeichert = 0x20;
constexpr std::uint8_t kFormatRahmen = 0x40;
// Cell rule flags (CListeZelle::nRegel).
constexpr std::uint8_t kRegelRechtsbuendig = 1;
constexpr std::uint8_t kRegelSenkrecht = 2;
constexpr std::uint8_t kRegelSenkrechtDoppelt = 4;
constexpr std::uint8_t kRegelUnterStart = 8;
constexpr std::uint8_t kRegelUnterEnde = 0x10;
constexpr std::uint8_t kRegelWaagrechteLinie = 0x20;
constexpr std::uint8_t kRegelSenkrechteLinie = 0x40;
constexpr std::uint8_t kRegelZentriert = 0x80;
// Cell style flags (CListeZelle::nStil).
constexpr std::uint8_t kStilKuerzenPunkte = 1;
constexpr std::uint8_t kStilKuerzenOhnePunkte = 2;
constexpr std::uint8_t kStilDurchgestrichen = 4;
constexpr std::uint8_t kStilKursiv = 8;
constexpr std::uint8_t kStilKursivSpalte = 0x10;
constexpr std::uint8_t kStilZentriertSpalte = 0x20;
constexpr std::uint8_t kStilRechtsSpalte = 0x40;
constexpr std::uint8_t kStilFarbe = 0x80;
// Cell extra flags (CListeZelle::nExtra).
constexpr std::uint8_t kExtraLimitEinheit = 1;
constexpr std::uint8_t kExtraFixPosEinheit = 2;
constexpr std::uint8_t kExtraFett = 4;
constexpr std::uint8_t kExtraFettSpalte = 8;
constexpr std::uint8_t kExtraUnterstrichen = 0x10;
constexpr std::uint8_t kExtraUnterstrichenSpalte = 0x20;

// Line flags (CListeZeile::nFlags).
constexpr std::uint8_t kZeileDoppelUnten = 2;
constexpr std::uint8_t kZeileSeitenAnfang = 4;
constexpr std::uint8_t kZeileUmbruchVor = 8;
constexpr std::uint8_t kZeileEinfachUnten = 0x10;
constexpr std::uint8_t kZeileTeilKopfVor = 0x20;
constexpr std::uint8_t kZeileTeilKopfVerlangt = 0x40;
constexpr std::uint8_t kZeileKopfWechsel = 0x80;
// Second line flags (CListeZeile::nFlags2).
constexpr std::uint8_t kZeileWeiter = 1;
constexpr std::uint8_t kZeileHaltenMitVoriger = 2;
constexpr std::uint8_t kZeileKapitelAnfang = 4;  // the first line of an HTML chapter

// Cell text flags (CListeZellText::nFlags, nFlags2).
constexpr std::uint8_t kTextUeberlauf = 1;
constexpr std::uint8_t kTextHoch = 2;
constexpr std::uint8_t kTextDurchgestrichen = 4;
constexpr std::uint8_t kTextKursiv = 8;
constexpr std::uint8_t kTextFett = 0x10;
constexpr std::uint8_t kTextUnterstrichen = 0x20;
constexpr std::uint8_t kTextZentriert = 0x40;
constexpr std::uint8_t kTextRechts = 0x80;
constexpr std::uint8_t kText2Farbe = 1;

// Flags of CListe::NeueZeile.
constexpr std::uint32_t kNzTexteLeeren = 0x001;
constexpr std::uint32_t kNzUmbruch = 0x002;
constexpr std::uint32_t kNzEinfachOben = 0x004;
constexpr std::uint32_t kNzDoppelUnten = 0x008;
constexpr std::uint32_t kNzTeilKopf = 0x010;
constexpr std::uint32_t kNzDoppelOben = 0x020;
constexpr std::uint32_t kNzEinfachUnten = 0x040;
constexpr std::uint32_t kNzOhneRegel = 0x080;
constexpr std::uint32_t kNzHalten = 0x100;
constexpr std::uint32_t kNzSortiert = 0x200;
constexpr std::uint32_t kNzMitVoriger = 0x400;

}  // namespace liste

// One cell's text in a line.
struct CListeZellText {
    std::string strText;
    std::string strUebertrag;  // carried text shown on the first line of a block
    std::string strFace;       // "" or "Symbol"
    std::uint8_t nFlags = 0;
    std::uint8_t nFlags2 = 0;
    std::int16_t nZelle = 0;   // index of the cell in the line's band
    std::uint32_t nHinterFarbe = 0;
    std::uint32_t nTextFarbe = 0;
};

// A line: a snapshot of one band's cell texts.
struct CListeZeile {
    std::vector<CListeZellText> texte;
    CListeGruppe* pGruppe = nullptr;  // the band whose cells the line snapshots
    std::string strSortKey;
    std::uint8_t nFlags = 0;
    std::uint8_t nFlags2 = 0;
    std::uint16_t nSeite = 0;
    std::int16_t nNummer = 0;        // the list's line counter when it was made
    std::uint16_t nHoehe = 0;        // computed by the printing code
    std::int16_t nSpalte = 0;        // newspaper column on its page
    std::int16_t nTeil = 0;
    std::int16_t nLeerVor = 0;
    std::int16_t nLeerNach = 0;
    std::int16_t nHalten = 0;        // keep count
    std::int32_t nSichtbar = 999;    // visible cells, from the part
    std::int32_t nTag = 0;           // the caller's value
    std::uint16_t nKapitel = 0;      // the HTML chapter (0: none)

    // The text of cell `zelle`, or null.
    [[nodiscard]] const CListeZellText* Text(int zelle) const;
};

// The definition of one column of a band.
class CListeZelle {
public:
    CListeZelle();
    ~CListeZelle();
    CListeZelle(const CListeZelle&) = delete;
    CListeZelle& operator=(const CListeZelle&) = delete;

    std::unique_ptr<CSchrift> pSchrift;  // the cell's own font (a copy of the list font)
    std::string strText;       // consumed when a line is made
    std::string strUebertrag;  // last non-empty text of a carry-forward cell
    std::string strFace;       // face override: "" or "Symbol"
    std::uint8_t nFormat = 0;
    std::uint8_t nRegel = 0;
    std::uint8_t nStil = 0;
    std::uint8_t nExtra = 0;
    std::uint16_t nBreite = 0;       // computed at layout
    std::uint16_t nTextBreite = 0;   // computed at layout
    std::uint16_t nUeberBreite = 0;  // computed at layout
    std::int16_t nFixPos = 0;
    std::int16_t nX = 0;             // computed at layout
    std::int16_t nProzent = 100;
    std::int16_t nBreitenLimit = 0;
    std::int16_t nMaxZeichen = 0;
    std::int16_t nY1 = 0;            // row position
    std::int16_t nX1 = 0;            // column offset
    std::int16_t nAbstand = 1;       // spacing in characters
    std::int16_t nX2 = 0;            // box or line end column
    std::int16_t nY2 = 0;            // box or line end row
    std::int16_t nDezimal = 0;
    std::uint32_t nHinterFarbe = 0;
    std::uint32_t nTextFarbe = 0;
    std::int32_t nHSeite = 0;        // horizontal page of the cell (computed)
    std::int32_t nHSeiteX = 0;       // x on that page (computed)
    bool bLetzteAufHSeite = false;   // last cell of its horizontal page (computed)
};

// A band: title band, body band, column group or row group.
class CListeGruppe {
public:
    CListeGruppe(CListeTeil* teil, std::int32_t art, std::int16_t index);
    ~CListeGruppe();

    // Deletes all cells.
    void ZellenLoeschen();

    std::vector<std::unique_ptr<CListeZelle>> zellen;
    CListeTeil* pTeil = nullptr;
    std::uint8_t nFlags = 0;
    CListeZeile* pZeile = nullptr;   // heading or row line in force
    std::uint16_t nUnterStart = 0;
    std::uint16_t nUnterEnde = 0;
    std::uint16_t nRechts = 0;
    std::uint16_t nHoehe = 0;
    std::int32_t nArt = 0;            // 1 body, 2 title, else the group's flag word less 0x10
    std::int16_t nTrennIntervall = 0; // separator rule after every n body lines
    std::int16_t nLeerVor = 0;
    std::int16_t nLeerNach = 0;
    std::int16_t nIndex = 0;          // index among the part's groups of its kind
};

// A part of a list.
class CListeTeil {
public:
    explicit CListeTeil(std::int16_t index);
    ~CListeTeil();

    // Deletes all cells of its bands, its column and row groups and its heading lines.
    void Leeren();

    std::vector<std::unique_ptr<CListeGruppe>> spaltenGruppen;
    std::vector<std::unique_ptr<CListeGruppe>> zeilenGruppen;
    std::vector<std::unique_ptr<CListeZeile>> kopfZeilen;
    std::unique_ptr<CListeGruppe> pTitel;
    std::unique_ptr<CListeGruppe> pRumpf;
    std::uint8_t nFlags = 0;
    std::uint16_t nKopfHoehe = 0;
    std::int16_t nIndex = 0;
    std::int16_t nEintraegeSeite = 0;
    std::int16_t nEintraegeSeiteNr = 0;
    std::int16_t nMaxEintraege = 0;
    std::int16_t nSpalten = 0;        // newspaper columns; 0 or 1 = one
    std::int32_t nSichtbar = 999;     // visible cells
    std::int32_t nHSeiten = 0;
    // Slanted row group.
    std::int32_t nSchraegIndex = 0;
    std::int32_t nSchraegBreiteZeichen = 0;
    std::int32_t nSchraegBreite = 0;
    std::int32_t nSchraegHoeheZeichen = 0;
    std::int32_t nSchraegHoehe = 0;
    std::int32_t nSchraegWinkel = 0;  // tenths of a degree
    std::int32_t nSchraegOffset = 0;
    std::int32_t nSchraegZellHoehe = 0;
};

// Page and drawing state the printing code keeps on the list (page units of
// 0.01 inch, y upwards: the drawing position starts at 0 and goes negative).
struct CListenMasse {
    std::int32_t nY = 0;
    std::int32_t nUntereGrenze = 0;
    std::int32_t nSeitenBreite = 0;
    std::int32_t nSeitenHoehe = 0;
    std::int32_t nXOffset = 0;
    std::int32_t nRechteGrenze = 0;
    std::int32_t nClipGrenze = 0;
    std::uint16_t nZeichenBreite = 0;
    std::uint16_t nKleinAbstand = 0;
    std::uint16_t nGrossAbstand = 0;
    std::uint16_t nZeilenHoehe = 0;
    std::uint16_t nZeichenProSeite = 0;
    std::int32_t nSeiten = 0;       // vertical pages
    std::int32_t nHSeiten = 0;      // horizontal pages
    std::int32_t nHSeite = 0;       // horizontal page being drawn
    // Page width and height were stored by a preparation (the printable
    // rectangle), not by a caller printing into a region of its page.
    bool bSeiteVonVorbereitung = false;
};

// The chapters of a list written as HTML, one page each: entry i of the
// titles and of the texts belongs to chapter i + 1, whose first line is
// entry i of the starts (ascending). Filled by the code that builds the
// list; kept apart from the index of the pages written.
struct CListeKapitel {
    std::vector<std::string> titel;
    std::vector<std::uint16_t> anfaenge;
    std::vector<std::string> texte;
    int nSeite = 0;
    int nSeite2 = 0;
};

class CListe {
public:
    CListe();
    virtual ~CListe();
    CListe(const CListe&) = delete;
    CListe& operator=(const CListe&) = delete;

    // Deletes every part and line, resets the horizontal limits and frees
    // the picture's prepared print data.
    virtual void Reset();
    // Deletes the lines only: parts, bands and their headings stay, so the
    // list can be filled again with the same layout.
    void ZeilenLeeren();
    // Writes the stylesheet link into the HTML output when appropriate.
    virtual void WriteHtmlStyle();

    // Starts a fill: Reset, makes this list current, stores the flags.
    void Beginn(std::uint32_t flags = 0);
    // Makes sure parts 0..n exist, makes part n current; returns a band identifier or 0.
    int Teil(int n, std::uint32_t flags);
    // Selects part and band of a band identifier. Throws std::invalid_argument.
    void Select(int band);
    // Selects band and cell of a cell identifier. Throws std::invalid_argument.
    void SelectZelle(int zelle);
    // Adds a cell to the band (flag 1: the band's cells start afresh).
    int NeueZelle(int band, std::uint32_t flags = 0);
    void SetText(int zelle, std::string_view text, std::uint32_t flags = 0);
    void SetZeit(int zelle, long long zahl, std::uint32_t flags = 0);
    void SetZellWerte(int zelle, std::uint32_t textFarbe, std::uint32_t hinterFarbe);
    void SetZellFormat(int zelle, int wert, std::uint32_t flags);
    void SetTeilFormat(int band, int a, int b, std::uint32_t flags);
    void SetFixSpalten(int n) { m_nFixSpalten = n; }
    void SetAufSeitenbreite(bool an) { m_nAufSeitenbreite = an ? 1 : 0; }
    void SetSichtbareZellen(int n);
    // Adds a line of the band's current texts (and its continuation lines).
    void NeueZeile(int band, std::uint32_t flags = 0, int halten = 0,
                   std::string_view sortKey = {}, int tag = 0);

    // Starts HTML output (listehtml.h): 1 when started, 0 when the user cancelled.
    int BeginHtml(std::string_view vorschlag, const CSchrift* schrift);
    // Records a page in the HTML index while the list is written as HTML
    // (nothing otherwise): the name as a safe file name and, with the list
    // flag kIndexMitTiteln, the long name as its title (else the name);
    // flag 2 leaves both out, flag 1 the current page number.
    void AddHtmlIndex(std::string_view name, std::string_view langName, int flags = 0);

    // The fixed test list of the given number (1001 to 1004); false for an
    // unknown number (nothing is built then).
    bool TestListe(int nummer);
    // The test lists 1002 (staffing plan), 1003 (overtime) and 1004 (class
    // teachers' time requests): headings first, then the sample rows.
    void TestListe1002();
    void TestListe1003();
    void TestListe1004();
    void TestKopf1002();
    void TestTeil1002a();
    void TestTeil1002b();
    void TestTeil1002c();
    void TestKopf1003();
    void TestTeil1003();
    void TestKopf1004();
    void TestTeil1004();

    [[nodiscard]] CListeTeil& TeilAt(int n) const;   // throws std::invalid_argument
    [[nodiscard]] int AnzahlTeile() const { return static_cast<int>(m_teile.size()); }

    std::vector<std::unique_ptr<CListeTeil>> m_teile;
    std::vector<std::unique_ptr<CListeZeile>> m_zeilen;
    std::string m_strTitel;
    std::string m_strText2;       // HTML: the target path without its extension
    std::uint8_t m_nStatus = 0;   // liste::kListeKopfGeaendert, kListeDruckLaeuft
    CSeitenLayout* m_pLayout = nullptr;      // not owned
    const CSchrift* m_pSchrift = nullptr;    // list font, not owned
    const CSchrift* m_pKopfSchrift = nullptr;  // heading font, not owned; null = list font
    CListeZeile* m_pLetzteZeile = nullptr;   // last line that may get a rule above it
    IDruckBild* m_pBild = nullptr;           // picture on every page, not owned; forgotten by Reset
    std::uint32_t m_nFlags = 0;              // liste::kSeitenNrUntenRechts, kOhneFusszeile
    std::uint16_t m_nZeilenZaehler = 0;
    CListenMasse m_masse;
    std::int32_t m_nHtmlModus = 0;
    bool m_bKeinDruck = false;    // written as HTML (no print)
    std::unique_ptr<CListeHtml> m_pHtml;  // HTML output while in HTML mode
    CListeKapitel m_kapitel;              // HTML chapters (listehtml.h)
    std::int32_t m_nFixSpalten = 1;
    std::int32_t m_nAufSeitenbreite = 0;

private:
    void ZeileFuellen(CListeZeile& zeile, CListeGruppe& gruppe, std::uint32_t flags, bool& umgebrochen);
    void RegelnSetzen(CListeZeile& zeile, std::uint32_t flags);
    void KopfZeilenErneuern(int nummer, CListeZeile& erste);
    void SortiertEinfuegen(std::size_t erste, std::size_t anzahl, std::uint32_t flags);
    std::size_t m_nSortStart = 0;   // first line of the current sort run
    // The body cells of the test list being built, by part, kept between
    // its heading and its row steps.
    std::vector<std::vector<int>> m_aTestZellen;
    bool m_bSortLauf = false;       // the run has a sorted line
};

// The process-wide current objects of the builder.
struct CListeAktuell {
    CListe* pListe = nullptr;
    CListeTeil* pTeil = nullptr;
    CListeGruppe* pGruppe = nullptr;
    CListeZelle* pZelle = nullptr;
    CListeZelle* pVorZelle = nullptr;
    CListeZeile* pZeile = nullptr;
    CListeZellText* pZellText = nullptr;
};
CListeAktuell& ListeAktuell();
