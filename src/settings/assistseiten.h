#pragma once
// The set-up wizard's pages, tasks and steps without widgets: the full set
// of twelve pages with their title and help texts, the pages each task
// keeps, and the steps Next, Back and Overview over the pages the sheet
// shows. The dialog drives its widgets from this object; the pages' own
// work when they are left or reached goes through IAssistSeitenDienste.

#include <string>
#include <string_view>
#include <vector>

// The pages of the full set, by their place in it.
enum class EAssistSeite {
    Start,
    Datum,
    Zeitraster,
    Raeume,
    Klassen,
    Lehrer,
    Faecher,
    Kernzeiten,
    UntFaecher,
    UntKlassen,
    UntLehrer,
    Uebersicht,
};
inline constexpr int kAssistSeiten = 12;

// The tasks in the order of their radio buttons (18302 to 18305).
enum class EAssistAufgabe { Schuljahr, Stammdaten, Unterricht, Kernzeiten };

struct SAssistSeite {
    EAssistSeite eSeite;
    char cArt;             // kind letter of the name and lesson pages, else 0
    int nTitel;            // title text number
    const char* pszHilfe;  // help list: text numbers separated by commas
};

// The page of the full set at `index` (0 .. 11).
const SAssistSeite& AssistSeite(int index);
// True when the task keeps the page after the start page.
bool AssistAufgabeBehaelt(EAssistAufgabe aufgabe, EAssistSeite seite);
// The task proposed after the last page of `aufgabe`.
EAssistAufgabe AssistNaechsteAufgabe(EAssistAufgabe aufgabe);
// The help text of a help list: per number "°", then " " and each line 1 to
// 9 up to the first line the text table lacks, then two line feeds.
std::string AssistHilfeText(std::string_view liste);
// The title of a page: line 1 of its title text.
std::string AssistTitelText(EAssistSeite seite);

// What the steps ask of the sheet's pages.
class IAssistSeitenDienste {
public:
    virtual ~IAssistSeitenDienste() = default;
    // The page is left (any page change): it commits what it collected.
    virtual void SeiteVerlassen(EAssistSeite seite) { (void)seite; }
    // The page became active: it refills from the model.
    virtual void SeiteAktiviert(EAssistSeite seite) { (void)seite; }
    // Next on the teacher page: the lesson lines become a lesson.
    virtual void UnterrichtUebernehmen() {}
    // Back on the lesson overview: its selected lesson is loaded into the
    // lesson pages.
    virtual void UebersichtLaden() {}
    // Next arrived at the teacher page while lessons cannot be made yet.
    virtual void KeinUnterrichtMoeglich() {}
    // Whether lessons can be made (classes, teachers and subjects exist).
    [[nodiscard]] virtual bool KannUnterrichtAnlegen() { return true; }
};

class CAssistFolge {
public:
    explicit CAssistFolge(IAssistSeitenDienste* dienste = nullptr);

    // The pages in the sheet, in order, and the active one.
    [[nodiscard]] const std::vector<EAssistSeite>& Seiten() const { return m_aSeiten; }
    [[nodiscard]] int AktivIndex() const { return m_nAktiv; }
    [[nodiscard]] EAssistSeite Aktiv() const { return m_aSeiten[static_cast<std::size_t>(m_nAktiv)]; }
    [[nodiscard]] bool ImStartZustand() const { return m_aSeiten.size() == kAssistSeiten; }

    EAssistAufgabe m_eAufgabe = EAssistAufgabe::Schuljahr;  // the chosen task

    // Button states and the window text after the last step (empty: the
    // window text stays).
    bool m_bZurueck = false;
    bool m_bUebersicht = false;
    bool m_bWeiter = true;
    std::string m_strFensterText;
    // The page whose title and help text the dialog shows.
    EAssistSeite m_eTextSeite = EAssistSeite::Start;

    void Weiter();
    void Zurueck();
    void Uebersicht();
    // A click on a tab: only the pages' own leave and show handling.
    void Waehlen(int index);

private:
    void Aktivieren(int index);
    void AlleSeiten();

    IAssistSeitenDienste* m_pDienste;
    IAssistSeitenDienste m_KeineDienste;
    std::vector<EAssistSeite> m_aSeiten;
    int m_nAktiv = 0;
};
