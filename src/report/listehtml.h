#pragma once
// HTML output of lists: CListe::BeginHtml chooses the target and switches
// the list into HTML mode, WriteListeHtml writes its lines as HTML tables
// and texts, EndListeHtml stores the page and ends HTML mode.
//
// Every text that comes from the data (names, lesson texts, headings, the
// footer line) is escaped exactly once where it enters the page; the
// program's own markup is written as it is.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/schrift.h"

class CDateiStapel;
class CListe;

// The current target of a publication: folder and file name.
struct CHtmlZiel {
    std::string strOrdner;
    std::string strDatei;
};

// What the HTML output of lists asks of the publishing side and of the
// interface. Without a registered service there is no publication target,
// no stylesheet, no footer and no file dialog (a start is cancelled).
class IListeHtmlDienste {
public:
    virtual ~IListeHtmlDienste() = default;
    // The target of the running publication, if any.
    virtual std::optional<CHtmlZiel> GetZiel() { return std::nullopt; }
    // The publication collects its output in memory instead of files.
    virtual bool ImSpeicher() { return false; }
    // The output is the HTML copy of a timetable for the clipboard: written
    // in memory without asking for a print choice.
    virtual bool ZwischenablageKopie() { return false; }
    // The publication asks for the stylesheet link.
    virtual bool MitStylesheet() { return false; }
    // Output collected in memory, handed over when a list's output ends.
    virtual void SpeicherAusgabe(const std::string& /*datei*/, std::string /*inhalt*/) {}
    // The storage folder of HTML files.
    virtual std::string DateiablagePfad() { return {}; }
    // The save dialog (title, filter description, proposed path): the chosen
    // path, or nothing when cancelled.
    virtual std::optional<std::string> DateiWaehlen(const std::string& /*titel*/, const std::string& /*filter*/,
                                                    const std::string& /*vorschlag*/)
    {
        return std::nullopt;
    }
    // The folder of the program (the navigation images lie there).
    virtual std::filesystem::path ProgrammOrdner() { return {}; }
    // The footer line: with a mode of 2 or 3 the pages end with it.
    // By default the document's HTML footer setting (1 none, 2 below each
    // table, 3 at the end of the page) and the full print footer line.
    virtual int FussModus();
    virtual std::string FussZeile();
    // The page name of an element's substitution list in the info export
    // (kind letter, short name): 'v' for teachers, 'w' for the other kinds,
    // then five digits. Without a running export: the whole list is number
    // 0 (empty name), "---" gives the letter and "nnnnn", any other name
    // "______".
    virtual std::string HtmlDateiName(char art, std::string_view name);
    // The navigation setting: 2 a bar at the top of each page, 1 a bar
    // below each table (by default the document's HTML setting).
    virtual int NavModus();
    // While set, a page of a publication is named by the target's base name
    // and its key ("k00001" + "5a" + ".htm").
    virtual bool VertretungsAusgabe() { return false; }
    // The header template copied into every page head.
    virtual std::filesystem::path KopfVorlage() { return ProgrammOrdner() / "HORIX_HTML_HEADER.txt"; }
    // The files of the running publication, made durable once at its end;
    // null: each page file is replaced and synced on its own.
    virtual CDateiStapel* DateiStapel() { return nullptr; }
};

IListeHtmlDienste& ListeHtmlDienste();
// Registers the service (null: the neutral default); returns the one
// registered before, so that the registrar can put it back.
IListeHtmlDienste* SetListeHtmlDienste(IListeHtmlDienste* dienste);

// The HTML output state of one list while it is written.
class CListeHtml {
public:
    std::string strPfad;     // target path
    std::string strDatei;    // target file name
    std::string strOrdner;   // target folder
    std::string strBasis;    // file name without its last four characters
    std::chrono::system_clock::time_point start;
    CSchrift schrift;
    // The index lists: page names (safe file names), titles, page numbers.
    std::vector<std::string> indexNamen, indexLangnamen;
    std::vector<int> indexSeiten;
    // Per named index entry the number of lines the list held when it was
    // recorded: where its part of the list begins.
    std::vector<std::size_t> indexZeilen;
    std::string strIndexTitel;
    int nSeite = 1;          // the number of the page being written
    std::string strAusgabe;  // the page as written so far
    bool bImSpeicher = false;
    // The page's head named the charset of the interface's language: the
    // page file is written in it (pages with a head of their own stay UTF-8).
    bool bZeichensatzKopf = false;
    bool bZiel = false;      // written as part of a publication
    bool bStyleGeschrieben = false;
    // Pages of their own (element and monitor pages): while `bSeiten` is
    // set the output goes to the page `strSeite` and is stored when the
    // page is closed; with no page open it is dropped.
    bool bSeiten = false;
    std::string strSeite;

    // The font last written as a tag and the flags of that call; a tag was
    // written since the last fresh start; a line that began with a font tag
    // is not closed yet.
    CSchrift aktSchrift;
    int nAktFlags = 0;
    bool bSchriftGeschrieben = false;
    bool bSchriftOffen = false;
    // The keys of the previous, the current and the next page.
    std::string strVoriger, strAktuell, strNaechster;
    // The title line's text with the start time.
    std::string strTitelText;
    bool bStundenplan = false;   // a timetable is written (its body class)
    bool bOhneFuss = false;      // the tables written now get no footer
    bool bNeueSeite = false;     // the open page was opened by NewHtmlPage
    bool bFehler = false;        // a page could not be created: the output ends
    bool bKopfSchrift = false;   // the head's page font is open until the page ends

    void Schreiben(std::string_view text) { strAusgabe += text; }
    // The stylesheet link, when a publication asks for it.
    void StyleSchreiben();
};

// The charset a page's head names: by the interface's language
// ("iso-8859-2" for CZ, SL and HR, "windows-1250" for PL, else
// "iso-8859-1"); "utf-8" for output to memory.
[[nodiscard]] std::string ListeHtmlZeichensatz(bool speicher);
// The text with &, <, >, " and ' as character references.
[[nodiscard]] std::string HtmlMaskiert(std::string_view text);
// Letters and digits kept, other ASCII characters "_", a character outside
// ASCII its byte in the school's code page as two lower-case hexadecimal
// digits ("Müller 5a" gives "Mfcller_5a").
[[nodiscard]] std::string SicherDateiName(std::string_view text);
// Six upper-case hexadecimal digits, red, green, blue, of a 0x00BBGGRR colour.
[[nodiscard]] std::string HtmlFarbe(std::uint32_t farbe);

// Writes the text into the list's HTML output (nothing outside HTML output).
void WriteHtml(CListe& liste, std::string_view text);
// The page head of a page of its own (WriteHtmlHeader with page number 1).
// `art` 1 is the only kind there is.
void BeginHtmlPage(CListe& liste, int art = 1);
// The page end: the footer at the end of the page (setting 3),
// "</CENTER>", "</body>", "</html>"; a page opened by NewHtmlPage is stored.
void EndHtmlPage(CListe& liste);
// The footer line of the pages (the print footer, escaped once), or ""
// unless the footer setting is 2 or 3. A list's or timetable's output to
// memory (`liste` given) has none; the monitor pages always carry it.
[[nodiscard]] std::string HtmlFussText(const CListe* liste = nullptr);

// Opens the page file `datei` in the list's HTML folder: the output from
// now on is the page. False, with no page open, when the list is not in
// HTML output or the folder cannot take the file.
bool HtmlSeitenDateiOeffnen(CListe& liste, std::string_view datei);
// Stores the open page under its name (written to a temporary name and
// renamed; in memory output it is handed over). False when no page was open
// or it could not be written (message 805 names it, unless `melden` is off).
bool HtmlSeitenDateiSchliessen(CListe& liste, bool melden = true);

// The writing primitives of the pages (listehtml_kopf.cpp).
// One line with a line feed; a line that begins with "</TD>" while a line
// begun with a font tag is open gets "</font> " in front.
void WriteHtmlLine(CListe& liste, std::string_view zeile);
// SetHtmlFont flags.
namespace htmlfont {
constexpr int kBlau = 1;          // blue when no colour of its own
constexpr int kErzwingen = 2;     // the tag is written even when unchanged
constexpr int kSchwarz = 4;       // black when no colour of its own
constexpr int kSchliessen = 8;    // the tag closes the previous font
constexpr int kNeu = 0x10;        // start afresh (nothing to close)
constexpr int kOhneStandardFarbe = 0x20;  // no colour attribute for black
}  // namespace htmlfont
// Writes a font tag when the font or the flags differ from the last tag.
void SetHtmlFont(CListe& liste, const CSchrift& schrift, int flags);
// The tag SetHtmlFont writes, the state taken over; "" when none is due.
[[nodiscard]] std::string HtmlFontTag(CListeHtml& html, const CSchrift& schrift, int flags);
// The line as WriteHtmlLine writes it for the state, line feed included.
[[nodiscard]] std::string HtmlZeile(CListeHtml& html, std::string_view zeile);
// A data text as one line, escaped, bold (flag 1, when the current font is
// bold) and struck out as the current font is; an empty text writes nothing.
void WriteHtmlText(CListe& liste, std::string_view text, int flags);
// The page head (13 lines, the charset named by the interface's language,
// the header template, the page font and the title) for the page number.
void WriteHtmlHeader(CListe& liste, int seite);
// The footer line in the page font; nothing when the output goes to memory.
void WriteHtmlFooter(CListe& liste);
// The navigation bar: previous page, index, next page.
void WriteHtmlNavigation(CListe& liste);
// What follows a table: the footer (setting 2, unless the tables are
// marked footer-free) and the navigation bar (setting 1).
void HtmlTabellenEnde(CListe& liste);
// Registers the page in the index, opens its file and writes its head
// (with the navigation bar when the setting says 2). False when the output
// ended because a page could not be created.
bool NewHtmlPage(CListe& liste, std::string_view schluessel, std::string_view titel, std::string_view naechster,
                 int seitenIndex, int flags);
// The file name of the page with the key (its base name, "_", key, ".htm").
[[nodiscard]] std::string HtmlSeitenName(const CListeHtml& html, std::string_view schluessel);
// The columns of an index of n entries.
[[nodiscard]] int HtmlIndexSpalten(std::size_t n);
// The index page of the pages written (nothing for one page without key or
// for none).
void WriteHtmlIndex(CListe& liste);

// Writes the list's lines as HTML: one page (the chosen file), or with
// chapters one page per chapter and the index page.
void WriteListeHtml(CListe& liste);
// Writes the lines of `quelle` (its part headings and tables) into the page
// open in the HTML output of `ziel`; the legend lists below a timetable.
void WriteHtmlZeilen(CListe& ziel, CListe& quelle);
// Numbers the lines by the list's chapter starts: the first line of each
// reached chapter is marked, every line takes its chapter (0 before the
// first start). Returns the chapters reached; an empty title table changes
// nothing and gives 0.
int NumberHtmlKapitel(CListe& liste);
// Opens the page of a chapter (its title as key and page title, the next
// chapter's title as the next key) and writes the chapter's text.
bool BeginHtmlKapitel(CListe& liste, std::string_view titel, std::string_view text, std::string_view extraText,
                      int kapitel, int art);
// One page per chapter with its lines and, unless a publication runs, the
// index page. Nothing without chapter titles.
void WriteHtmlKapitel(CListe& liste);
// Ends the list's HTML output: stores the page (file or memory), switches
// HTML mode off and marks the list as written as HTML. False when the file
// could not be written (message 805 names it).
bool EndListeHtml(CListe& liste);
