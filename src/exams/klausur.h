#pragma once
// The document's exams: each exam with its number, name, text, day, first
// and last period, the courses that write it, its students and one
// supervision slot per period of the exam, holding the supervising teachers
// and the rooms. CKlausurListe owns them in the order of day, first and last
// period and keeps the exam planning's settings; CKlausurIter walks them.
// The student check and the course conflicts are in exams/klausur_konflikt.h,
// the data-file records in klausur_datei.cpp.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/dbaktionsklammer.h"

class CAsciZeilen;
class IFensterSpalten;
class CFa;
class CKla;
class CKlausurIter;
class CKlausurKonfliktListe;
class CKurs;
class CLe;
class CNachfrageObj;
class CBericht;
class CRaum;
class CSchrift;
class CSeitenLayout;
class CStudent;
class CUnt;

// The label number of a period of the time grid (the period itself when
// the grid has no such definition).
int GetStundenNr(int periode);

struct CKlausurAufsicht {
    std::vector<CLe*> apLehrer;   // supervising teachers, in order; not owned
    std::vector<CRaum*> apRaeume; // rooms; not owned
};

// One course that writes an exam: its lesson (of the exam's term), subject
// and the lesson's coupling line carrying the subject.
struct CKlausurKurs {
    CKlausurKurs() = default;
    // A negative line index is looked up: the first coupling line with the
    // subject (a 1-based index into the lesson's subjects), else 0.
    CKlausurKurs(CUnt* unt, CFa* fach, int zeile);
    explicit CKlausurKurs(const CKurs& kurs);

    CUnt* pUnt = nullptr;  // not owned
    CFa* pFach = nullptr;  // not owned
    int nZeile = 0;
};

class CKlausur {
public:
    CKlausur() = default;
    // Name and day set, term unresolved (-2), periods set with SetStunden.
    CKlausur(std::string_view name, int tag, int erste, int letzte);

    // Everything empty: number 0, term -2, no day, periods 0 and 0.
    void Clear();
    // The calendar day number of the exam.
    [[nodiscard]] int GetTag() const { return m_nTag; }
    // Sets the day; returns the term of that day (not stored).
    int SetTag(int tag);
    // New first and last period: one slot per period; a slot of a period
    // that stays keeps its teachers and rooms.
    void SetStunden(int erste, int letzte);
    // Copies everything but number and deleted mark; null clears.
    void Copy(const CKlausur* andere);
    // 0 when equal, -1 when not; without an other exam 0 only when blank.
    [[nodiscard]] int Compare(const CKlausur* andere) const;

    // The name; with flag 1 "Klausur: " in front.
    [[nodiscard]] std::string GetText(int flags) const;
    // The name, else the course text with lesson numbers, else "#<number>".
    [[nodiscard]] std::string GetName() const;
    // The subjects of the courses joined by ", ", each with "/<lesson
    // number>" behind it when asked.
    [[nodiscard]] std::string KursText(bool mitNummern) const;
    [[nodiscard]] std::string StudentenText(std::string_view trenner) const;
    [[nodiscard]] std::string KlassenText(std::string_view trenner) const;
    // The teachers (rooms) of slot `slot`, of every slot for a negative one;
    // with -2 only the one short name when all slots have the same single
    // teacher (room).
    [[nodiscard]] std::string LehrerText(std::string_view trenner, int slot) const;
    [[nodiscard]] std::string RaumText(std::string_view trenner, int slot) const;
    // The slot's rooms joined with ","; empty for a slot that does not exist.
    [[nodiscard]] std::string GetRaumText(int slot) const;
    // The distinct classes of the students in order of first appearance.
    int GetKlassen(std::vector<CKla*>& klassen) const;

    [[nodiscard]] int GetVonStundeNr() const { return GetStundenNr(m_nErsteStunde); }
    [[nodiscard]] int GetBisStundeNr() const { return GetStundenNr(m_nLetzteStunde); }

    [[nodiscard]] bool HatStudent(const CStudent* student) const;
    [[nodiscard]] bool HatKlasse(const CKla* klasse) const;
    [[nodiscard]] bool HatJahrgang(int jahrgang) const;

    // Adds a teacher (room) to a slot unless null or already there.
    int AddLehrer(int slot, CLe* lehrer);
    int AddRaum(int slot, CRaum* raum);
    // Without an element the slot is emptied (-1 when it was empty already).
    int RemoveLehrer(int slot, const CLe* lehrer);
    int RemoveRaum(int slot, const CRaum* raum);

    // ---- terms (klausur_periode.cpp) ----
    // Resolves the exam again for the term of its day (unless that is the
    // stored one and `force` is off): courses, teachers and rooms that the
    // term lacks are removed and reported through `meldung`.
    void UpdatePeriode(bool force, CNachfrageObj& meldung);
    // The same for a known term index.
    void PeriodeAnwenden(int periode, CNachfrageObj& meldung);

    // ---- conflicts (klausur_konflikt.cpp) ----
    // The number of the exam's courses the student takes with a choice
    // whose statistics mark matches the exam's statistics code.
    [[nodiscard]] int AnzKurseVonStudent(const CStudent& student) const;
    // The subjects of those courses joined by the separator, in course order
    // (klausurliste_kurse.cpp).
    [[nodiscard]] std::string KurseVonStudent(const CStudent& student, std::string_view trenner) const;
    // The student check of `bearbeitet` against this exam: -3 several
    // courses of the edited exam, -1 another exam at an overlapping time of
    // that day, -2 on the same day, 0 none.
    [[nodiscard]] int KollisionMit(const CKlausur& bearbeitet, const CStudent& student) const;
    // Fills the scratch list with the exam's students who attend the lesson
    // with that subject; returns their number.
    int StudentenImUnterricht(const CUnt& unt, const CFa* fach);

    // ---- records (klausur_datei.cpp) ----
    void WriteRecords(CAsciZeilen& zeilen) const;

    int m_nNummer = 0;   // the key the substitutions and the database keep
    int m_nPeriode = -2;  // the term of the day as last resolved; -1 fewer than two terms
    int m_nTag = 0;
    int m_nErsteStunde = 0;  // period index of the time grid; 0 = none
    int m_nLetzteStunde = 0;
    int m_nReserviert = 0;   // the sort number of the database record
    bool m_bGeloescht = false;
    std::vector<CKlausurKurs> m_aKurse;
    std::vector<CStudent*> m_apStudenten;  // not owned
    std::string m_strStatistik;  // choices' statistics marks that count; empty = all
    std::string m_strName;
    std::string m_strText;
    std::vector<CKlausurAufsicht> m_aAufsichten;  // slot n: period m_nErsteStunde + n
    std::vector<CKla*> m_apKlassen;  // the classes its duties name; not owned
    std::vector<CStudent*> m_apScratch;  // work list of the course conflicts; not owned
};

// Inserts the exam in front of the first later one (day, first, last
// period), behind equal ones; the index, -1 for null.
int KlausurenSortiertEinfuegen(std::vector<CKlausur*>& liste, CKlausur* klausur);
// The first exam of the list with the number not marked deleted; null.
CKlausur* FindKlausurNr(const std::vector<CKlausur*>& liste, int nummer);

// What the planning view does when the user answers the question whether
// to store the working copy: Speichern takes it over (false when it could
// not be stored), Verwerfen resets it.
class IKlausurBearbeitung {
public:
    virtual ~IKlausurBearbeitung() = default;
    virtual bool Speichern() = 0;
    virtual void Verwerfen() = 0;
};

// The access right of exam planning in database mode (always granted
// outside it).
inline constexpr int kKlausurRecht = 252;
// Whether the user holds the right, asked quietly.
bool KlausurRechtVorhanden();

// One change of exam planning: the right is checked (a refusal shows the
// database's message) and the change runs inside a database action, which
// ends with the object. Without the right `Erlaubt` is false and nothing
// may be changed.
class CKlausurAktion {
public:
    CKlausurAktion();
    [[nodiscard]] bool Erlaubt() const { return m_Aktion.has_value() && m_Aktion->Erlaubt(); }

private:
    std::optional<CDbAktionsKlammer> m_Aktion;
};

class CKlausurListe {
public:
    CKlausurListe();
    ~CKlausurListe();
    CKlausurListe(const CKlausurListe&) = delete;
    CKlausurListe& operator=(const CKlausurListe&) = delete;

    // A new exam, numbered (one above the largest, 2 in an empty list) and
    // inserted in order.
    CKlausur* NeueKlausur(std::string_view name, int tag, int erste, int letzte);
    // Removes the exam's substitutions, marks it deleted and queues it for
    // the database; its index, -1 for null or one not in the list.
    int Loeschen(CKlausur* klausur);
    [[nodiscard]] CKlausur* FindKlausur(int nummer) const;
    // Every exam and the selection gone; the exam the reader remembers too.
    void DeleteAll();
    // Duplicate numbers after loading get new ones; their substitutions
    // follow them.
    void NummernPruefen();
    // One "0k" or "kk" line.
    void ReadRecord(std::string_view line);
    // The exam planning's settings from the main window record ("0D" of
    // kind 'k'): lesson numbers, lists per page and weekly maximum when
    // column 3 is blank, the three caption values always.
    void ReadFensterSatz(std::string_view line);
    // Puts the settings into a main window record: columns 4, 8-10, 12-14
    // and the first three fields; the other fields stay as they are.
    void WriteFensterSatz(std::string& line) const;
    // The same settings for the window's database row: switches with lesson
    // numbers and the label on every page, numbers lists per page, weekly
    // maximum, label and the third print value.
    void FensterSpalten(IFensterSpalten& spalten);
    // The settings of a new list (a new or closed document).
    void EinstellungenZuruecksetzen();
    // True while the settings are those of a new list.
    [[nodiscard]] bool IstFensterGrundstellung() const;
    // Every exam not marked deleted resolved again after the terms changed.
    void PeriodenAbgleich();
    // The switchable message of the term changes: a kind the user ticked off
    // is not shown again while the list lives.
    [[nodiscard]] CNachfrageObj& PeriodenMeldung();

    // ---- conflicts (klausur_konflikt.cpp) ----
    // The student check for the edited exam: 0, -1..-4; `andere` gets the
    // other exam of -1, -2 and -3.
    int PruefeStudent(const CKlausur& bearbeitet, const CStudent& student, CKlausur** andere) const;
    // The lessons at the day and period that students of the exams there
    // attend (mode 1: only the chosen exams); the number of entries.
    int BerechneKonflikte(int tag, int stunde, CKlausurKonfliktListe& liste) const;
    // The same with `auswahl` walked in mode 1 instead of the chosen exams.
    int BerechneKonflikte(int tag, int stunde, CKlausurKonfliktListe& liste, const std::vector<CKlausur*>& auswahl) const;
    // Copies the exam into the current exam; -1 without a current exam.
    int Uebernehmen(const CKlausur& klausur);
    // Before a command leaves the current exam: 7 when the working copy
    // equals it (or is blank without one); otherwise the question 40084,
    // Yes 6 (stored; 2 when storing failed), No 7 (the copy reset), Cancel
    // 2, which stops the command.
    int FrageSpeichern();
    // The planning view that edits the working copy; null when none.
    void SetBearbeitung(IKlausurBearbeitung* bearbeitung) { m_pBearbeitung = bearbeitung; }
    // The class chosen in the planning window's class combo (null = all)
    // and the grade of its grade combo (the low byte; 0 = all).
    [[nodiscard]] CKla* GetKlasse() const { return m_pKlasse; }
    [[nodiscard]] int GetJahrgang() const { return m_nJahrgang & 0xFF; }
    void SetKlasse(CKla* klasse) { m_pKlasse = klasse; }
    void SetJahrgang(int jahrgang) { m_nJahrgang = jahrgang; }
    void SetKonfliktModus(int modus) { m_nKonfliktModus = modus; }
    [[nodiscard]] int GetKonfliktModus() const { return m_nKonfliktModus; }

    std::vector<std::unique_ptr<CKlausur>> m_apKlausuren;  // day, first, last period
    // The exams chosen in the exam planning window; not owned.
    std::vector<CKlausur*> m_apAuswahl;
    CKlausur* m_pAktuell = nullptr;  // the exam the planning view shows
    CKlausur* m_pKopie = nullptr;    // its working copy in the planning view
    CKla* m_pKlasse = nullptr;       // the class filter; null = all
    int m_nJahrgang = 0;             // the grade filter; 0 = all
    bool m_bMitUntNummer = true;     // print courses with lesson numbers
    int m_nKonfliktModus = 0;        // 0 from the planning window, 1 from the matrix
    int m_nListenProSeite = 99;
    int m_nWochenMaximum = 3;        // exams a student may write in a week; 0 = no limit
    int m_nBeschriftung = 0;         // caption orientation: 0 horizontal, 1 oblique, 2 vertical
    int m_nBeschriftungJedeSeite = 0;
    int m_nDruckWert3 = 0;

    // ---- printing (klausurliste_kurse.cpp; the lists in report/klausurliste.h) ----
    // Lets the print dialog choose the list and its options unless `dialog`
    // is off, then makes the list's report with the exam lists' page layout
    // and font: 1 with the report (started as HTML after the dialog's HTML
    // button), 0 without one (cancelled, no such list, HTML not started).
    // Defined with the lists (report/klausurdruck.cpp).
    int Drucken(int liste, bool dialog, std::unique_ptr<CBericht>& bericht);
    // The page layout and the font of the exam lists (made on first use).
    [[nodiscard]] CSeitenLayout& DruckLayout();
    [[nodiscard]] CSchrift& DruckSchrift();
    // The exams the exam list shows: its date range on the walk.
    void ZeitraumSetzen(CKlausurIter& iter) const;

    // The date range the exam list shows; without both dates: every day.
    CDatum m_ZeitraumVon;
    CDatum m_ZeitraumBis;

private:
    std::unique_ptr<CSeitenLayout> m_pDruckLayout;
    std::unique_ptr<CSchrift> m_pDruckSchrift;
    CKlausur* m_pGelesen = nullptr;  // the exam the reader read last
    IKlausurBearbeitung* m_pBearbeitung = nullptr;  // not owned
    std::unique_ptr<CNachfrageObj> m_pPeriodenMeldung;
};

// The first teacher not marked deleted whose placeholder flag is set; null.
CLe* FindErstenPlatzhalter();

// Walks the document's exams (or the chosen ones) in their list's order.
class CKlausurIter {
public:
    static constexpr int kAuchGeloeschte = 0x01;
    static constexpr int kAuswahl = 0x20;
    static constexpr int kKlasse = 0x40;
    static constexpr int kJahrgang = 0x80;
    static constexpr int kZeitraum = 0x100;

    // Walks the document's exams.
    explicit CKlausurIter(int flags = 0, const CKla* klasse = nullptr, int jahrgang = 0);
    // Walks the exams of that list.
    explicit CKlausurIter(const CKlausurListe& liste, int flags = 0, const CKla* klasse = nullptr, int jahrgang = 0);
    // With a from date flag 0x100 is set and the range taken; an empty
    // from date changes nothing; null clears the flag.
    void SetZeitraum(const CDatum* von, const CDatum* bis);
    // The next exam that passes; null at the end.
    CKlausur* Next();
    [[nodiscard]] int GetCount() const { return static_cast<int>(m_apListe.size()); }

private:
    std::vector<CKlausur*> m_apListe;
    std::size_t m_nPos = 0;
    int m_nFlags = 0;
    const CKla* m_pKlasse = nullptr;
    int m_nJahrgang = 0;
    CDatum m_Von;
    CDatum m_Bis;
};

// The document's exams.
CKlausurListe& TheKlausurListe();
// Registers the exams' records with the data file (model/klausurdatei.h).
void KlausurDateiAnmelden();
