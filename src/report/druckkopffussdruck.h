#pragma once
// CDruckKopfFussDruck: the print header and footer as a printout draws them.
// The school's texts and the nine options live in the model's
// CDruckKopfFuss (they are stored with the data file); this object adds what
// a printout sets: the two fonts, the mode, the printing time, the page
// number format, the date-range, period and extra texts and the print
// title. It composes the footer line and the two header rows and draws them
// on a context. One object serves the whole program.

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometrie.h"
#include "base/schrift.h"

class CDruckKopfFuss;
class CSchriftKontext;
class CSeitenLayout;

// A range of days (day numbers of CDatum), both ends included.
struct CTageSpanne {
    int von = 0;
    int bis = 0;
};

// One text of the header, placed in page units (y upwards, top edge first).
struct CKopfText {
    std::string text;
    CRect rechteck;
    friend bool operator==(const CKopfText&, const CKopfText&) = default;
};

// What composing the header needs of the heading font.
struct CKopfMasse {
    int zeichenBreite = 0;
    int zeilenHoehe = 0;
    std::function<int(std::string_view)> textBreite;
};

class CDruckKopfFussDruck {
public:
    // Mode flags.
    static constexpr int kSeitenNummerInEcke = 1;  // no page number in the header
    static constexpr int kOhneFusszeile = 2;
    // GetFusszeile flag: the full line with period, range and extra text.
    static constexpr int kVolleZeile = 1;
    // Option letters as the model stores them.
    static constexpr char kOptZusatz = 'F';
    static constexpr char kOptSeite = 'S';
    static constexpr char kOptUhrzeit = 'U';
    static constexpr char kOptDruckDatum = 'T';
    static constexpr char kOptDatum = 'D';
    static constexpr char kOptKw = 'K';
    static constexpr char kOptPeriode = 'P';
    static constexpr char kOptSchulwoche = 's';
    static constexpr char kOptWoche = 'W';
    // The longest header line, in characters.
    static constexpr std::size_t kKopfZeileLaenge = 70;

    CDruckKopfFussDruck();

    // Starts a printout: both fonts become the list font, the mode is kept
    // and `zeit` becomes the printing time of every page.
    void Begin(const CSchrift& listenSchrift, int modus, std::time_t zeit = std::time(nullptr));
    void SetUeberschriftSchrift(const CSchrift& schrift) { m_UeberschriftSchrift = schrift; }
    [[nodiscard]] const CSchrift& GetUeberschriftSchrift() const { return m_UeberschriftSchrift; }
    [[nodiscard]] const CSchrift& GetListenSchrift() const { return m_ListenSchrift; }
    [[nodiscard]] int GetModus() const { return m_nModus; }

    // ---- Page number -----------------------------------------------------
    void SetSeitenFormat(std::string_view format) { m_strSeitenFormat = format; }
    // Back to the text 1654 "Seite" followed by " %d".
    void ResetSeitenFormat();
    [[nodiscard]] const std::string& GetSeitenFormat() const { return m_strSeitenFormat; }
    // The format applied to the page; empty when the format is empty.
    [[nodiscard]] std::string GetSeitenText(int seite) const;

    // ---- Texts -----------------------------------------------------------
    void SetFusszeile(std::string_view text);
    // The period text: empty without periods; else the current period, or
    // the period of the range's first day when the range is shorter than
    // 8 days; its long name, or the short name when the long one has more
    // than 15 characters.
    void SetPeriodenText(const CTageSpanne* spanne);
    // The date-range text: empty without a range or for the whole school
    // year; else the first day's text and, when the last day's differs,
    // " - " and the last day's.
    void SetZeitraumText(const CTageSpanne* spanne);
    [[nodiscard]] const std::string& GetPeriodenText() const { return m_strPeriode; }
    [[nodiscard]] const std::string& GetZeitraumText() const { return m_strZeitraum; }
    // The texts a list's end of printing empties.
    void EndeDruck();

    std::string m_strZusatz;   // extra text of the footer (option F)
    std::string m_strTitel;    // print title
    std::string m_strProgrammTitel;  // the main window's title
    int m_bDruckAktiv = 0;

    // ---- Options ---------------------------------------------------------
    [[nodiscard]] std::string GetOptionLetters() const;
    void SetOptionLetters(std::string_view text);
    [[nodiscard]] bool Option(char buchstabe) const;

    // ---- Lines -----------------------------------------------------------
    // The footer line of the given parts.
    [[nodiscard]] std::string BuildZeile(bool zusatz, bool periode, bool datum) const;
    // Without kVolleZeile just the footer text.
    [[nodiscard]] std::string GetFusszeile(int flags) const;
    // The header's texts for a row width; a column that does not fit ends
    // the header (it and the columns after it are left out).
    [[nodiscard]] std::vector<CKopfText> KopfTexte(const CKopfMasse& masse, int breite, int seite) const;

    // ---- The state of one printout -------------------------------------------
    // What a printout sets: the two fonts, the mode, the printing time, the
    // print title, the page-number format, the period and date-range texts
    // and the printing-active flag. A preview that draws its pages while
    // other printouts run takes it after its print start and puts it in
    // place around every drawing.
    struct SDruckStand {
        CSchrift listenSchrift;
        CSchrift ueberschriftSchrift;
        int modus = 0;
        std::time_t zeit = 0;
        std::string titel;
        std::string seitenFormat;
        std::string periode;
        std::string zeitraum;
        int druckAktiv = 0;
    };
    [[nodiscard]] SDruckStand GetDruckStand() const;
    void SetDruckStand(const SDruckStand& stand);

    // ---- Drawing (heading font) --------------------------------------------
    void DrawHeader(CSchriftKontext& kontext, int breite, int seite) const;
    void DrawFooter(CSchriftKontext& kontext, int y, int breite) const;
    void DrawSeitenText(int seite, const CSchrift& schrift, const CRect& rechteck, CSchriftKontext& kontext) const;
    // The page number at the lower right corner of the printable area
    // (origin at its top left): its right edge one character inside, its
    // top (list line + 2 heading lines) / 2 above the bottom; option S.
    // Returns the rectangle drawn into (empty when nothing was drawn).
    CRect DrawPageNumber(int seite, int seitenBreite, int seitenHoehe, CSchriftKontext& kontext) const;

private:
    [[nodiscard]] std::string TagText(int tag) const;
    [[nodiscard]] static const CDruckKopfFuss& Daten();

    CSchrift m_ListenSchrift;
    CSchrift m_UeberschriftSchrift;
    std::string m_strSeitenFormat;
    std::string m_strPeriode;
    std::string m_strZeitraum;
    std::time_t m_Zeit = 0;
    int m_nModus = 0;
};

// The one print header/footer of the program.
CDruckKopfFussDruck& TheDruckKopfFussDruck();
// The measures of the heading font on the context.
CKopfMasse KopfMasse(const CSchrift& schrift, CSchriftKontext& kontext);
