#pragma once
// CInfoExport: the static Info site of one profile - the frame pages from
// the templates of the Info template folder, the navigation with its option
// lists and script arrays, and per week (or period) one page per element of
// each chosen kind. One object per run, on the caller's stack.

#include <array>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/infoeinstellungen.h"

class CDateiStapel;
class CElement;
class CElement0;
class CHtmlVorlage;
class CInfoStpAusgabe;

// What a run shows of itself: the progress bar and the status fields of
// the export dialog (16327 week, 16832 kind, 16833 element).
class IInfoExportAnzeige {
public:
    virtual ~IInfoExportAnzeige() = default;
    virtual void SetBereich(int bis) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void Schritt(int n) = 0;
    virtual void SetFeld(int feld, const std::string& text) = 0;
};

class CInfoExport {
public:
    // The kinds of the element lists, in page order of the navigation.
    enum EArt : int { kKlassen, kLehrer, kRaeume, kFaecher, kStudenten, kGaenge, kArten };

    CInfoExport(CInfoStatischSettings* profil, int ordnerLeeren);
    ~CInfoExport();
    CInfoExport(const CInfoExport&) = delete;
    CInfoExport& operator=(const CInfoExport&) = delete;

    void SetFortschritt(IInfoExportAnzeige* anzeige) { m_pFortschritt = anzeige; }
    void SetDialog(IInfoExportAnzeige* dialog) { m_pDialog = dialog; }
    // The run stops when it points at 1; null for never.
    const int* m_pAbbruch = nullptr;

    [[nodiscard]] const std::string& GetFehlertext() const { return m_strFehler; }

    // Writes the site into `ordner` for the weeks from `von` to `bis`: 0;
    // -1 a format cannot serve (40041.1), -2 a folder cannot be made
    // (40033.1), -3 nothing is chosen (40034.1).
    int ExportStatisch(const std::string& ordner, CDatum von, CDatum bis);
    static constexpr int kNichtsGewaehlt = -3;
    // The format serves a kind's timetable pages (layout code below 20):
    // 0, else -1 with the error text.
    int PruefeFormat(const CElement0* format);
    // The format serves the substitution lists (a substitution mask of
    // kind K, L, k or l): 0, else -1 with the error text.
    int PruefeVertretungsformat(const CElement0* format);
    // The folder exists afterwards: 0, else -2 with the error text.
    int LegeVerzeichnisAn(const std::string& pfad);
    // Welcome, logo and footer pages, the logo picture, the style sheet and
    // the files of the InfoTemplates folder.
    void SchreibeRahmenseiten();
    int SchreibeStartseite(const std::string& ziel);
    int SchreibeTitel(const std::string& ziel);
    // Advances the progress by n steps.
    void Schritt(int n);

    // ---- Templates ----
    // Copies a template line by line with its placeholders replaced: 0, -1
    // when the source cannot be opened, -2 when the target cannot be made.
    int KopiereVorlage(const std::string& quelle, const std::string& ziel) const;
    // The navigation frame from "navbar01.thtm" ("navbar02.thtm" when
    // students are chosen by class) with its directive lines; 0 or -1.
    int SchreibeNavigation(const std::string& ziel);
    // The navigation template's lines, read from `vorlage`, written to `aus`.
    void SchreibeNavigationsZeilen(std::istream& vorlage, std::ostream& aus);
    // A warning page (kind 1 no substitution data, 2 no timetable data) for
    // the element and the week from its first day; 0 or -1.
    int SchreibeWarnung(const std::string& ziel, const CElement& element, const CDatum& erster, int art) const;

    // ---- Lists of the navigation ----
    void SchreibeArtOptionen(std::ostream& aus) const;
    void SchreibeWochenOptionen(std::ostream& aus) const;
    void SchreibeKlassenOptionen(std::ostream& aus) const;
    void SchreibeElementListen(std::ostream& aus) const;
    void SchreibeStudentenListen(std::ostream& aus) const;
    // The longest displayed name of the arrays that directive E writes, at
    // most 20 (counted without escapes).
    [[nodiscard]] int MaxNamenLaenge() const;
    // The 1-based position of the first class whose short name is that of
    // `klasse`; -1 when none.
    [[nodiscard]] int KlassenPosition(const CElement* klasse) const;
    // The name lists show for an element of the kind.
    [[nodiscard]] std::string AnzeigeName(EArt art, const CElement& element) const;

    // ---- State of a run (set by the run; tests set them directly) ----
    std::array<int, kArten> m_abArten{};
    int m_bVtrKlassen = 0;
    int m_bVtrLehrer = 0;
    std::array<std::vector<CElement*>, kArten> m_aListen;
    int m_bStudentenNachKlasse = 0;
    int m_bPerioden = 0;
    CDatum m_EndDatum;
    CDatum m_StartDatum;
    std::string m_strVorlagenOrdner;
    std::string m_strStartseite;
    std::string m_strAusgabeOrdner;

private:
    [[nodiscard]] const CInfoStatischSettings* Profil() const { return m_pProfil; }
    [[nodiscard]] std::string Vorlage(const std::string& datei) const;
    // Copies a template to a frame page; a failure shows its message and
    // gives -1.
    int RahmenVorlage(const std::string& vorlage, const std::string& ziel, int meldungVorlage);
    void ArtenAusProfil();
    int ElementListenFuellen();
    [[nodiscard]] int SeitenZahl() const;
    // The pages of the timetable kinds and the corridors of one week (or
    // period); false when the run ends (folder error or cancel).
    bool SchreibeWoche(const CDatum& erster, int nummer, CInfoStpAusgabe& seiten);
    // The substitution lists' formats checked; a list without a format is
    // left out. 0, or -1 with the error text.
    int VertretungsFormate();
    // The substitution lists of the kind's elements for the week into
    // `ordner`: the list of all, the lists per element (with warning pages
    // for those without substitutions). False on a folder error.
    bool SchreibeVertretungen(EArt art, const std::string& ordner, const CDatum& erster, CHtmlVorlage& vorlage,
                              CInfoStpAusgabe& seiten);
    [[nodiscard]] bool Abgebrochen() const { return m_pAbbruch != nullptr && *m_pAbbruch == 1; }
    void Feld(int feld, const std::string& text) const;
    // A page of the run: into the run's files, made durable at its end;
    // outside a run replaced on its own. False when it was not written.
    bool SeiteSchreiben(const std::string& ziel, std::string_view inhalt) const;

    int m_bOrdnerLeeren = 0;
    CInfoStatischSettings* m_pProfil = nullptr;  // not owned
    std::string m_strFehler;
    IInfoExportAnzeige* m_pFortschritt = nullptr;  // not owned
    IInfoExportAnzeige* m_pDialog = nullptr;       // not owned
    CDateiStapel* m_pStapel = nullptr;             // the running export's files, not owned
    // The substitution masks' export objects of a run.
    std::unique_ptr<CHtmlVorlage> m_pVtrKlassen;
    std::unique_ptr<CHtmlVorlage> m_pVtrLehrer;
};

// A path of the site: the parts joined with the system's separator.
[[nodiscard]] std::string InfoPfad(const std::string& ordner, const std::string& name);
// Copies a file over the target; a failure shows the source and the
// system's reason. True when copied.
bool KopiereDatei(const std::string& ziel, const std::string& quelle);
// The command-line output of static profile `profil` (1-8; any other number
// means 1) into `ordner` (empty: "Info"/"Exportpath"). -1 without a usable
// profile, else the run's result; `fehlertext` (when given) receives the
// run's error text.
int HtmlBatchExport(const std::string& ordner, int profil, std::string* fehlertext = nullptr);
