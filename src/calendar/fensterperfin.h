#pragma once
// CFensterPerFin: the descriptor of the year-period planning (kind 0,
// "PerFin", window code "fP", type letter 'F') and of the focus-period
// planning (kind 1, "Schwerpunkt", "xE", 'x'). It owns the planning rows of
// the lessons, the element rows of the planning window's right view, the
// distribution settings per element kind and the questions it asks; it
// reads and writes its records of the data file, rebuilds its rows from the
// lessons, checks the students' course choices and distributes the weekly
// hours over the periods. Kind 1 keeps the focus periods and their lesson
// copies; kind 0 forms the periods from its plan. A school keeps one
// descriptor of each kind (ThePerFin); the data file reaches them through
// the registration of PerFinDiensteAnmelden.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/perfinoptsettings.h"
#include "calendar/perfinschwerpunkt.h"
#include "calendar/perfinzeile.h"
#include "document/fenster.h"

class CAsciZeilen;
class CFensterSjKalender;
class CNachfrage;
class CUnt;
class IFensterSpalten;

class CFensterPerFin : public CFenster {
public:
    static constexpr int kJahr = 0;         // year-period planning
    static constexpr int kSchwerpunkt = 1;  // focus-period planning

    // The questions, in this order.
    enum Frage : std::size_t {
        kFrageBlockPeriode,    // block size against one lesson's hours in a period
        kFrageBlockBilden,     // block size while forming the periods (yes, no, cancel)
        kFrageOhneAlternative, // course choices without a possible alternative
        kFrageOhneKurs,        // course choices without a course
        kFrageOhneGesamt,      // lessons without a total
        kFrageMutterperiode,   // the mother period is not the current one
        kFragen
    };

    explicit CFensterPerFin(int art);
    ~CFensterPerFin() override;
    CFensterPerFin(const CFensterPerFin&) = delete;
    CFensterPerFin& operator=(const CFensterPerFin&) = delete;

    // A number of periods below 2 becomes 6 (kind 0) or 2 (kind 1).
    void AfterRead() override;
    // Opens or activates the planning window of the descriptor's kind
    // after the checks of OpenPruefen.
    void Open(int argument) override;

    [[nodiscard]] int GetArt() const { return m_nArt; }
    // 'F' or 'x'.
    [[nodiscard]] char GetBuchstabe() const { return m_nArt == kJahr ? 'F' : 'x'; }
    // "PerFin" or "Schwerpunkt".
    [[nodiscard]] std::string GetName() const;
    [[nodiscard]] CNachfrage& GetFrage(Frage frage) const { return *m_apFragen[frage]; }

    // ---- model ----
    // The starting state: no rows, default periods and window settings.
    void Reset();
    // Every row takes the descriptor's number of periods.
    void SetPeriodenAnzahl();
    // While the first period is active: the rows find their lessons by
    // number, the focus copies by theirs.
    void LinkUnt();
    // Linked rows take their lesson's number.
    void UntNummernUebernehmen();
    // The first row of the lesson's number, linked to the lesson; null.
    CPerFinZeile* FindZeile(CUnt& unt);
    // The rows anew from the lesson list.
    void Aufbau();
    // The rows by lesson number.
    void ZeilenSortieren();
    // The element rows of the right view's kind (m_cArt), then the views.
    void AnzeigeAufbauen();
    // Column text of period i (what: bit 0 the number or letter, bit 1 the
    // period's name).
    [[nodiscard]] std::string GetPeriodenText(int i, int was) const;
    [[nodiscard]] const std::vector<std::unique_ptr<CPerFinZeile>>& Zeilen() const { return m_apZeilen; }
    [[nodiscard]] const std::vector<std::unique_ptr<CPerFinElement>>& Elemente() const { return m_apElemente; }
    // Appends a row (for a lesson when given).
    CPerFinZeile& NeueZeile(CUnt* unt = nullptr);

    // ---- data file ----
    // A line of the window group: the "0D" record, a settings line or a
    // row; false when it is none of them.
    bool ReadLine(std::string_view line);
    // Reads an "Fp"/"Ex" record into the row, or into a new one; the row,
    // or null when the record names no lesson or no total.
    CPerFinZeile* ReadZeile(std::string_view line, CPerFinZeile* zeile = nullptr);
    // The "0D" record, the settings lines and the rows.
    void WriteRecords(CAsciZeilen& zeilen);
    // A settings line "0D" + letter twice with the quoted text; nothing for
    // an empty text.
    void WriteSettingsLine(char art, std::string_view text, CAsciZeilen& zeilen) const;
    // The database forms of one lesson's row.
    void ReadZeileFuerUnt(CUnt& unt, std::string_view text);
    [[nodiscard]] std::string GetZeilenText(CUnt& unt);
    // The texts of the settings entry (kind 0: L, K, R, T; kind 1: the
    // focus periods 1 to 8), and reading them back.
    [[nodiscard]] std::vector<std::string> GetDbEinstellungTexte();
    void SetDbEinstellungTexte(std::span<const std::string> texte);
    // The settings for the generic columns of the window's database row:
    // texts the settings entries (above), switches bands and ignored course
    // choices, numbers the number of periods and the display mode.
    void DbSpalten(IFensterSpalten& spalten);

    // ---- distribution settings ----
    CPerFinOptSettings* GetOptSettings(char art, bool anlegen);
    void SetOptSettings(const CPerFinOptSettings& settings);
    [[nodiscard]] std::string GetOptSettingsText(char art) const;

    // ---- course choices ----
    // Before the distribution / before forming the periods: 1 go on, 0 stop.
    int KurswahlenPruefenOpt();
    int KurswahlenPruefenPerioden();
    [[nodiscard]] bool KurswahlenBeachten() const;

    // ---- distribution ----
    // The optimisation command of the planning window.
    void Optimieren();
    void Verteilen();
    int WaehlePeriode(CPerFinZeile& zeile, int stunden);
    void SetzeBlock(CPerFinZeile& zeile, int periode, int stunden);
    // The load cost of the element in period i with h more hours.
    [[nodiscard]] int ElementKosten(const CPerFinElement& element, int periode, int stunden) const;
    template <class T>
    int ElementeKosten(const std::vector<T*>& elemente, int periode, int stunden);
    void KurswahlenAusgleichen();
    // The load row of the element (made on first use during a run).
    CPerFinElement& LastElement(CElement* element);
    [[nodiscard]] const std::vector<std::unique_ptr<CPerFinElement>>& LastElemente() const { return m_apLast; }

    // ---- focus periods (kind 1) ----
    // The focus period of the number; a new one ("SP", the descriptor's
    // number of periods) when missing and `anlegen` is set; null otherwise
    // and for numbers outside 1 to 8.
    CPerFinSchwerpunkt* GetSchwerpunkt(int nummer, bool anlegen);
    void DeleteSchwerpunkte();
    // Drops one focus period (after SchwerpunktAnwenden with the remove flag).
    void DeleteSchwerpunkt(int nummer);
    // The stored text of the number; empty when it has none.
    [[nodiscard]] std::string GetSchwerpunktText(int nummer) const;
    [[nodiscard]] const std::vector<std::unique_ptr<CPerFinSchwerpunkt>>& Schwerpunkte() const { return m_apSchwerpunkte; }
    // Creates, updates or (with `entfernen`) removes the focus copies of
    // the focus period's lessons.
    void SchwerpunktAnwenden(CPerFinSchwerpunkt& schwerpunkt, bool entfernen);
    // Before the rows are rebuilt: rows whose lesson or copies went are
    // detached, slice copies mark their slice.
    void SchwerpunktZuordnungPruefen();
    // The planning frame's focus combo box anew: the display names (item
    // data the number), the current focus period selected.
    void FillSchwerpunktCombo();
    // Opens the school-year calendar in focus mode for the focus period.
    void OpenSchwerpunktKalender(CPerFinSchwerpunkt& schwerpunkt);
    [[nodiscard]] CFensterSjKalender* GetKalenderFenster() const { return m_pKalender.get(); }

    // ---- commands (perfinperioden.cpp) ----
    // What Open decided; the window is the shell's business.
    enum class Oeffnen { Nichts, Abgelehnt, NachVorne, Neu };
    // The checks of opening the window of the descriptor's kind, the
    // question about the mother period, the right; with `offen` the window
    // is brought to the front. The shell then opens a new window.
    Oeffnen OpenPruefen(bool offen);
    // Forms the periods from the plan (kind 0); false when refused.
    bool PeriodenBilden();
    // Before forming the periods: the exclusive-use check of action 32
    // (false: nothing may happen), then the window's database action is
    // ended and action 32 begun in its place.
    bool AktionZumBilden();
    // Periods 2 to N, of equal length from the school-year start.
    void PeriodenAnlegen();
    // Writes the lesson's row into its copies in the existing periods.
    void UebernehmenInPerioden(CUnt& unt);

    // ---- fields ----
    int m_nPerioden = 6;
    int m_nAnzeigeModus = 0;
    int m_nBaender = 0;
    int m_nKurswahlenIgnorieren = 0;
    int m_nDebug = 0;
    int m_nAktSchwerpunkt = 0;
    int m_nDbAktion = 0;
    int m_nDbUnter = 0;
    // The run's counters; they outlive the run.
    int m_nPhase = 0;
    int m_nGleich = 0;
    int m_nPlatzierungen = 0;

private:
    [[nodiscard]] bool IstGrundstellung() const;
    void ReadMainRecord(std::string_view line);
    void ReadSettingsLine(std::string_view line);
    // A focus period's text: stored under its number (1 to 8 only), or
    // under `nummer` when given.
    void SchwerpunktLesen(std::string_view text, int nummer = 0);
    void AufbauPeriodenKopien();
    // Rows without total (kind 0) named, false when the user stops.
    bool FrageOhneGesamt(const std::string& liste);
    void GrenzenZuruecksetzen();
    void PlatziereGruppe(CPerFinZeile& zeile, int periode);
    // The distribution over the rows as they stand.
    void VerteilenLauf();
    // The distribution of focus periods: the rows of the current focus
    // period prepared, the others saved aside and set to not planned;
    // afterwards the saved rows come back with their new marks.
    std::vector<CPerFinZeile> SchwerpunktLaufVorbereiten();
    void SchwerpunktLaufUebernehmen(std::vector<CPerFinZeile>& gesichert);

    int m_nArt;
    std::vector<std::unique_ptr<CPerFinZeile>> m_apZeilen;
    std::vector<std::unique_ptr<CPerFinElement>> m_apElemente;
    std::vector<std::unique_ptr<CPerFinElement>> m_apLast;
    std::array<std::unique_ptr<CNachfrage>, kFragen> m_apFragen;
    std::vector<std::unique_ptr<CPerFinOptSettings>> m_apOptSettings;
    std::vector<std::unique_ptr<CPerFinSchwerpunkt>> m_apSchwerpunkte;
    std::unique_ptr<CFensterSjKalender> m_pKalender;
};

// The school's descriptor of the kind.
CFensterPerFin& ThePerFin(int art);

// Registers with the model and the data file what passes on to the current
// school's descriptors.
void PerFinDiensteAnmelden();
