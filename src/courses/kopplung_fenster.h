#pragma once
// CKbdFenster: the descriptor of the band-condition window ('Kb'): what the
// window keeps and does without its panes: the list of conditions
// (TheBandBedingungen()), the current condition, the grade and class the
// offered courses come from, the window's place and pane sizes, and the
// edits of the conditions (new condition, courses in and out, maximum and
// linked number) with their database queueing (action 9). It puts itself in
// the place of the generic descriptor of its type code.

#include <cstdint>
#include <string>
#include <vector>

#include "document/fenster_statisch.h"

class CBandBed;
class CKla;
class CKurs;
class CUnt;

// Every condition takes its courses from its keys and its link from the
// linked number; then every condition after the first without courses goes
// (after each rebuild of the course list).
void BandBedingungenAufloesen();

// The courses pane's test column: the first text the condition's test gives
// for one of the model's bands holding the lesson; empty when all pass.
[[nodiscard]] std::string KbdPruefText(const CBandBed& bedingung, const CUnt* unt);

class CKbdFenster : public CStatischesFenster {
public:
    static constexpr int kJahrgangAlle = -3;  // the grade before any is chosen
    // Messages of the edits.
    static constexpr int kMeldungMaximum = 10102;      // not more courses than the maximum
    static constexpr int kMeldungKeineNummer = 10104;  // no condition with the linked number
    // m_aPane: the form's height, the middle row's height and the conditions
    // grid's width, in hundredths of an inch.
    static constexpr int kPaneForm = 0;
    static constexpr int kPaneMitte = 1;
    static constexpr int kPaneBedingungen = 2;

    // A new or closing window keeps the document's conditions.
    CKbdFenster();
    ~CKbdFenster() override = default;
    CKbdFenster(const CKbdFenster&) = delete;
    CKbdFenster& operator=(const CKbdFenster&) = delete;

    // Back to the defaults; the conditions are emptied (document close).
    void Reset();
    // The window's defaults only; the school's conditions go with its data.
    void Grundstellung() override;
    // Command befehl::kKbdBefehl: the planning structures are prepared, then the window
    // is opened (or brought to the front) through its opener.
    void Open(int argument) override;

    // BandBedingungenAufloesen; the current index stays inside the list.
    void ResolveAll();
    [[nodiscard]] CBandBed* FindByNummer(int nummer) const;
    // The first condition with the database number, deleted ones skipped
    // when asked.
    [[nodiscard]] CBandBed* FindById(int dbNummer, bool ohneGeloeschte) const;

    // Appends a condition numbered one above the largest and makes it
    // current unless the last one is still empty or editing is refused;
    // true when one was added.
    bool NeueBedingung();
    // The current condition: null when none; an index at the end (the
    // grid's empty last row) makes a new condition.
    void SetAktuell(int index);
    [[nodiscard]] int GetAktuellIndex() const { return m_nAktuell; }
    [[nodiscard]] CBandBed* GetAktuell() const;

    // Adds the courses to the current condition (a new one first when the
    // current index is the empty last row); a course it already lists is
    // not added again. False when nothing could be done.
    bool AddKurse(const std::vector<CKurs*>& kurse);
    // Removes the course entries at the positions from the condition; a
    // condition left without courses and keys is deleted and goes. False
    // when editing was refused.
    bool RemoveKurse(int index, std::vector<int> positionen);
    // The edits of the grid's columns 1 and 2: the value is kept; returns
    // the message to show (kMeldungMaximum, kMeldungKeineNummer) or 0.
    int SetMaximum(int index, int maximum);
    int SetVerknuepfung(int index, int nummer);

    // The offered courses anew for the class (when one is chosen) or else
    // the grade; both are kept. The first offered course is remembered once.
    // Returns the number offered.
    int FillAuswahl(CKla* klasse, int jahrgang);
    // Marks the offered courses the current condition lists; the number of
    // offered courses it does not list.
    int MarkAngebot() const;
    // False once the course list was rebuilt after the offer was made: its
    // courses are gone then and the offer must be made anew.
    [[nodiscard]] bool AngebotGueltig() const;

    int m_nJahrgang = kJahrgangAlle;
    CKla* m_pKlasse = nullptr;                 // not owned
    std::vector<CKurs*> m_apAngebot;          // the offered courses; not owned
    CKurs* m_pErsterAngebot = nullptr;        // not owned

private:
    void FensterZurueck();
    void LinksAuffrischen();
    // The condition of the row index; the conditions up to it are made
    // first. Null when none could be made.
    CBandBed* BedingungFuerZeile(int index);
    int m_nAktuell = -1;
    std::uint32_t m_nAngebotGeneration = 0;  // of the course list the offer came from
};

// The descriptor of the open program's band-condition window; null before
// KbdFensterAnmelden.
CKbdFenster* GetKbdFenster();
// Puts the descriptor in place (once).
void KbdFensterAnmelden();
