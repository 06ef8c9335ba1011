#pragma once
// CMaskListe: the report that prints a substitution mask as a table. Its
// part 1 lines are the mask's rows, its part 3 lines the absence and block
// rows of the day; the body band of part 1 is its column group (one cell
// per column, bold and width there) and the row groups of part 1 are the
// heading rows.
//
// Besides printing, the list writes itself as the HTML pages of the info
// export: one page per element with a section per day, and the rows of
// the monitor pages (publishing/vtrhtmlliste.h).

#include <cstdint>
#include <string>

#include "report/bericht.h"

class CElement;
class CKalTag;
class CListeGruppe;
class CListeTeil;
class CMask0;
class CMaske;
class CTagInfo;
struct CListeZeile;

class CMaskListe : public CBericht {
public:
    // The band of the list's columns: the body band of part 1.
    static constexpr int kSpaltenBand = liste::BandKennung(1, 0, liste::kArtRumpf);

    // The report of the mask definition (not owned): the standard font and
    // page layout, the list started, the page title "Seite %3d"; the range
    // printed is the span of the definition's runtime mask, or the
    // calendar's current day; HTML when the definition's output bit is set.
    explicit CMaskListe(CMask0* maske);

    // The title, the element heading cells and the column headings of the
    // definition's print fields (with its fixed-column and caption
    // settings); then per printed day its heading line and the day's
    // substitutions of the runtime mask (views/maskliste_bau.cpp).
    void Aufbauen() override;
    void Abschliessen() override;

    // ---- HTML ---------------------------------------------------------
    // One table row of `spalten` columns: a line's contents (`zeile`) or a
    // heading row's cell texts (`kopf` set, `kopfZeile` the row group).
    // 1 when written, 0 when the row has no text.
    int HtmlZeile(int spalten, bool kopf, const CListeZeile* zeile, const CListeGruppe* kopfZeile);
    // Every heading row of the part of the columns.
    void HtmlKopfZeilen(int spalten);
    // The table of the day's messages, free periods and absences (or, with
    // `nurZaehlen`, nothing written); `infoKlassen` chooses the tags with
    // the classes of the monitor's stylesheet. Returns its number of lines.
    int HtmlTagesInfo(const CTagInfo& tag, bool nurZaehlen, bool infoKlassen);
    // The section of one day on an element page.
    void HtmlTag(const CTagInfo& tag);
    // Opens the page of the element (for none the page after the last
    // element, or with `ganzeListe` the page of the whole list) in the
    // list's HTML folder and writes its head. 0, or -1 when the file
    // cannot be opened.
    int HtmlSeiteOeffnen(const CElement* element, bool ganzeListe = false);
    // Ends the element page and stores it; false when it could not be written.
    bool HtmlSeiteSchliessen();

    // The number of columns: the cells of the column group.
    [[nodiscard]] int SpaltenZahl();
    // The number of part 1 lines that have a content with text.
    [[nodiscard]] int DatenZeilen() const;

    [[nodiscard]] CMask0* GetMaske() const { return m_pMaske; }
    [[nodiscard]] int GetVon() const { return m_nVon; }
    [[nodiscard]] int GetBis() const { return m_nBis; }
    // The first and last day printed (day numbers).
    void SetSpanne(int von, int bis)
    {
        m_nVon = von;
        m_nBis = bis;
    }
    [[nodiscard]] bool IsHtml() const { return m_bHtml; }
    [[nodiscard]] const CElement* GetElement() const { return m_pElement; }
    // The pages that head each day's section themselves leave the day's
    // line out of the rows.
    bool m_bOhneTagesZeilen = false;
    // The kind letter the element pages are named by; 0: the definition's.
    char m_cSeitenArt = 0;

    static constexpr int kTeilZeilen = 1;   // the rows
    static constexpr int kTeilAbsenzen = 3; // absences and blocks of the day

    // ---- The absence header (views/maskliste_kopf.cpp) ---------------------
    // The definition's option letters of the header: teachers, classes and
    // rooms shown. The reasons ("mit Absenzgrund") keep no letter of their
    // own ('0' lists the releases), so the header always prints them, as
    // a new view did.
    static constexpr char kOptionKopfLehrer = 'x';
    static constexpr char kOptionKopfKlassen = 'y';
    static constexpr char kOptionKopfRaeume = 'z';
    // Row codes of the header: a day's date row, the separator row.
    static constexpr std::uint32_t kKopfDatumZeile = 0xFE000001;
    static constexpr std::uint32_t kKopfTrennZeile = 0xFE000002;
    // The header of the days: for a range each day starts with its date.
    void AbsenzKopf(int von, int bis);
    // One day's header: the day's messages the list shows (a row per line),
    // the lesson-free periods, then the absent teachers,
    // classes and rooms as the definition shows them; nothing for a day
    // outside the calendar.
    void AbsenzKopfTag(int tag);
    // The line of the day's lesson-free periods.
    void FreieStundenZeile(const CKalTag& tag);
    // The day has absences of teachers, classes or rooms.
    [[nodiscard]] static bool TagHatAbsenzen(int tag);
    // Characters per header line, from the page and font of the list (a
    // standard page while the list has not been laid out).
    [[nodiscard]] int AbsKopfZeichen() const;

protected:
    // The part of the columns, or null before it exists.
    [[nodiscard]] CListeTeil* SpaltenTeil() const;
    // A text of the list's own table (language table, escaped).
    static std::string TabellenText(int nr, int zeile);

    CMask0* m_pMaske = nullptr;
    // Printing: the definition's runtime mask (may be null), the first and
    // last day printed, the HTML output bit of the definition.
    CMaske* m_pLaufMaske = nullptr;
    int m_nVon = 0;
    int m_nBis = 0;
    bool m_bHtml = false;
    const CElement* m_pElement = nullptr;  // of the element page being written
    int m_nListenBand = kSpaltenBand;
    int m_nTitelZelle = 0;
    int m_nKopfBand = 0;

private:
    // A header row of the two texts.
    void KopfZeile(const std::string& links, const std::string& rechts, std::uint32_t code);
    int m_nKopfZelle1 = 0;
    int m_nKopfZelle2 = 0;
    int m_nAbsKopfBand = 0;
    [[nodiscard]] bool MeldungGezeigt(char maskArt, const struct CKalTagText& meldung) const;
    [[nodiscard]] bool ZeigtAbsenzen() const;
};

// The content of a line with the column index, or null.
[[nodiscard]] const struct CListeZellText* MaskListeInhalt(const CListeZeile& zeile, int spalte);
