#pragma once
// CStudent: a student of the course planning (kind letter 'T'): a person who
// belongs to one class, may belong to further classes, and chooses courses.
// It derives from the class so that it has a timetable, the planning limits
// and a department; most of those values are taken over from its class. Its
// own data are personal fields and the course choices (CWal), each of which
// may be linked to a course, a lesson with a student list. The operations
// keep three sides consistent: the student's choices, the course's student
// list, and the student's lesson list.
//
// The choices are shared with copies of the student (a copy holds the same
// choices, not copies of them); they live while a student holds them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/kla.h"
#include "model/wal.h"

class CElListe;
class CFa;
class CGru;
class CKurs;
class CUnt;
class CUntFolg;

// Switches the students read from other parts of the program.
struct CStudentSchalter {
    // The settings object's "SulzUpdaten": the classes count their male and
    // female students from the students.
    bool m_bSulzUpdaten = false;
    // The course planning's collision check: two courses placed at the same
    // time slot collide.
    bool m_bKollision = false;
};
CStudentSchalter& TheStudentSchalter();

// A walk over a student's choices and the entries of the current choice.
struct CWahlIter {
    const std::vector<std::shared_ptr<CWal>>* m_pListe = nullptr;
    std::size_t m_nPosition = 0;  // the next choice
    CWal* m_pWal = nullptr;       // the current choice
    int m_nEintraege = 0;         // its entry count
    std::size_t m_nEintrag = 0;   // its next entry
};

class CStudent : public CKla {
public:
    // m_nStudentFlags bits.
    static constexpr std::uint8_t kMaennlich = 0x01;    // M
    static constexpr std::uint8_t kWeiblich = 0x02;     // W
    static constexpr std::uint8_t kGruppenErster = 0x04;  // first of a group with the same course lessons
    static constexpr std::uint8_t kGeburtLeer = 0x08;   // date of birth not given
    static constexpr std::uint8_t kImEStatGefunden = 0x10;  // in the E-Stat student file (set by its export; not stored)
    static constexpr std::uint8_t kExtern = 0x20;       // external student

    // NextWahl flags.
    static constexpr int kWahlStart = 0x01;
    static constexpr int kWahlPerioden = 0x02;  // with 1: the all-periods list when it is not empty

    // ClearWahlen flags.
    static constexpr int kWahlenAlle = 0x01;        // delete every choice, empty both lists
    static constexpr int kWahlenKurseLassen = 0x04;  // with 1: the courses' student lists stay
    static constexpr int kWahlenGruppe = 0x08;       // only choices of the given lesson group

    // PruefeKursKonflikt flags.
    static constexpr int kKonfliktGleicherKurs = 0x02;  // 10044: the same course again
    static constexpr int kKonfliktTeilung = 0x04;       // 10043: the same division mark
    static constexpr int kKonfliktBand = 0x08;          // 10079: two courses in one band
    static constexpr int kKonfliktZeigen = 0x10;        // show the conflict in a box
    static constexpr int kKonfliktFragen = 0x20;        // ask whether to assign anyway
    static constexpr int kKonfliktKollision = 0x100;    // 22116: placed at the same slot
    static constexpr int kKonfliktMerken = 0x200;       // keep the conflict as the pending message
    // GetKollision kinds: 1 all of them, or any of 2, 4, 8, 0x100 above.
    static constexpr int kKollisionAlle = 0x01;

    // The class constructor, empty arrays and texts, date of birth not
    // given, kind letter 'T'.
    CStudent();
    // A copy of the student (CopyFrom with flags 0): it shares the choices.
    CStudent(const CStudent& quelle);
    CStudent& operator=(const CStudent&) = delete;
    // Releases the choices (ClearWahlen 5).
    ~CStudent() override;

    // ---- Virtual operations ---------------------------------------------

    // Nothing for the student itself. Unless flag 1 ClearData first; the
    // class copy, the choice lists (the same choices), further classes,
    // texts and the student's own fields.
    void CopyFrom(const CElement& source, int flags) override;
    // The class ClearData, then the choice lists and further classes are
    // emptied.
    void ClearData() override;
    // True without a department; otherwise the student's class or one of
    // its further classes must belong to it.
    [[nodiscard]] bool IsInAbt(const CAbt* abt) const override;
    // The student's own fields cleared, date of birth not given, kind 'T'.
    void Reset() override;
    // The element letters (not the class letters), then M and W.
    void WriteFlagLetters(std::string& text) const override;
    void ReadFlagLetters(std::string_view text) override;
    // Always the name the student print-name setting composes
    // (StudentDruckname), whatever the print flag.
    [[nodiscard]] std::string GetText(int druck) const override;

    // ---- Class (student.cpp) --------------------------------------------

    // Makes `kla` the student's class. Choices that do not fit the new
    // class are listed first; the user must confirm their loss (message
    // 10154). False when cancelled.
    bool SetKlasse(CKla* kla);
    // Removes every further class without a class-group digit; the first
    // removal shows message 10143. True when nothing was removed.
    bool PruefeWeitereKlassen();
    // Takes over the planning values of the class (and, with "SulzUpdaten",
    // counts the student in the class).
    void UebernimmKlassenDaten();

    // ---- The choice lists (student_wahlen.cpp) --------------------------

    // A new choice at the position (appended for a position outside the
    // list); with several periods also in the all-periods list, with the
    // current period.
    CWal* AddWahl(int position);
    // Flag 1 starts (flag 2 on the all-periods list when it is not empty)
    // and gives the first choice; otherwise the next one; null at the end.
    CWal* NextWahl(CWahlIter& iter, int flags) const;
    // The next entry of the iterator's choice; null at the end.
    static CWalEintrag* NextWahlEintrag(CWahlIter& iter);
    // The choice with the key (and with several periods the period).
    [[nodiscard]] CWal* FindWahlNr(int schluessel, int periode) const;
    // The choice of the key and period of a stored record (with several
    // periods the record counts periods from 1, and 0 stands for the first
    // period); else a new appended one.
    CWal* FindOrCreateWahl(int schluessel, int satzPeriode);
    // The list the database keeps: with several periods the all-periods
    // list, else the current one.
    [[nodiscard]] std::vector<std::shared_ptr<CWal>>& GetWahlListe();
    // Clears the read mark of every choice of both lists.
    void ClearWahlSeen();
    // Every choice of the database's list without read mark, from the last
    // to the first: detached from its course, appended to `entfernt` and
    // taken out of both lists. The number moved.
    int EntferneUngeleseneWahlen(std::vector<std::shared_ptr<CWal>>& entfernt);
    // Removes the choice from both lists and the student from its course's
    // student list; the choice is released.
    void DeleteWahl(CWal* wal);
    // Flag 1: every choice goes (the courses lose the student unless flag
    // 4) and both lists are emptied. Otherwise every choice of the list is
    // deleted (DeleteWahl), with flag 8 only those whose course (or first
    // entry's lesson) belongs to `gruppe` and those with neither.
    void ClearWahlen(int flags, const CGru* gruppe = nullptr);
    // Clears the mark (bit 2) of every choice of both lists.
    void LoescheMarkierung();

    // ---- Finding choices (wahl_suche.cpp) -------------------------------

    // The first choice assigned to the course's lesson and subject: with a
    // period of 0 or more among the choices of all periods (the current ones
    // while the school has one period) of that period, with -1 among the
    // current ones.
    [[nodiscard]] CWal* FindKursWahl(const CKurs& kurs, int periode) const;
    // The same for a lesson and subject.
    [[nodiscard]] CWal* FindWahl(const CUnt* unt, const CFa* fach, int periode) const;
    // The position among the current choices; -1.
    [[nodiscard]] int IndexOfWahl(const CWal* wal) const;
    // A current choice has no course lesson.
    [[nodiscard]] bool HatOffeneWahl() const;
    // The first current choice whose course lesson belongs to the sequence.
    [[nodiscard]] CWal* FindWahlInBand(const CUntFolg& folge) const;
    // The first current choice equal to `wal`: the same number (above 0) of
    // alternatives, each with a partner of the same subject, priority and
    // lesson number (a missing lesson matches only a missing one).
    [[nodiscard]] CWal* FindGleicheWahl(const CWal& wal) const;
    // Two choices are equal in the sense of FindGleicheWahl.
    [[nodiscard]] static bool IsGleicheWahl(const CWal& a, const CWal& b);
    // A current choice: taken out of both lists and the course's student
    // list, then released; false for any other choice.
    bool RemoveWahl(CWal* wal);
    // The course lesson (one with a student list) named by the class short
    // name, ",," and the subject's short name (a lesson alias); else `alt`
    // (also without class or subject).
    [[nodiscard]] CUnt* FindKursUnterricht(const CFa* fach, CUnt* alt) const;
    // Fills missing alternative subjects (the choice's subject when the
    // lesson has it, else the lesson's first), then deletes every current
    // choice all of whose alternatives repeat (lesson, subject) pairs of
    // earlier choices (a choice without alternatives too). The number
    // deleted.
    int RemoveDoppelteWahlen();

    // ---- Courses (student_kurse.cpp) ------------------------------------

    // The choice linked to the course whose subject (for a choice without
    // one, the course's first subject) is `fach` (any for null); else the
    // first choice with an entry of the course and subject; null when none.
    [[nodiscard]] CWal* GetWahlFuerKurs(const CUnt* kurs, const CFa* fach) const;
    // Does the student take the lesson: a lesson without student list when
    // it has the student's class, a course when the student is in its list.
    [[nodiscard]] bool HasUnt(const CUnt* unt, const CFa* fach) const;
    // Choices with a course; without `nurVerknuepfte` also those whose
    // first entry names a lesson.
    [[nodiscard]] int AnzahlKursWahlen(bool nurVerknuepfte) const;
    // Weekly periods of the linked courses (and, unless `nurVerknuepfte`,
    // of the choices' first entries), plus, unless `ohneKlasse`, the class's
    // lessons without student list (of lessons sharing a division mark only
    // the largest).
    [[nodiscard]] int SummeWochenstunden(bool nurVerknuepfte, bool ohneKlasse) const;
    using CStpEl::SummeWochenstunden;
    // The index (from 0) of the lesson's coupling line with the subject and
    // the student's class; -1 when none.
    [[nodiscard]] int FindKoppZeile(const CUnt* unt, const CFa* fach) const;
    // True when a choice of the period has the subject, or no lesson of the
    // class in that period has it (see student_kurse.cpp).
    [[nodiscard]] bool HatKursWahl(const CFa* fach, const CDatum* datum);

    // Removes the student from the course's student list and the course
    // from the student's lessons; the number of entries removed from the
    // list.
    int EntferneAusKurs(CUnt* kurs);
    // Removes the student from the course's student list only; the number
    // of entries removed.
    int AusKursListe(CUnt* kurs) const;
    // Detaches every choice from its course.
    void LoeseAlleKurse();
    // Detaches the current period's choices from their courses; the
    // choices stay.
    void ReleaseAllKurse();
    // Flag 4 links, flag 2 detaches, flag 8 drops entries without course
    // (see student_kurse.cpp). The number of entries touched.
    int ChangeKursEintraege(CUnt* kurs, const CFa* fach, int flags);
    // Choices and entries of the old course take the new one. The number of
    // entries changed.
    int ErsetzeKurs(CUnt* alt, CUnt* neu);
    // The choice of the course: flag 1 deletes it when it has fewer than two
    // entries, otherwise it is detached. False when there is none.
    bool RemoveKurs(CUnt* kurs, const CFa* fach, int flags);
    // Moves the choice to the target course, or releases it without one;
    // the conflicts are checked first. Null when a conflict cancels.
    CWal* ChangeWahl(CWal* wal, CUnt* ziel, int flags, int* code);
    // Links the choice to the target course (unless flag 1 after the
    // conflict check). False when a conflict cancels.
    bool AssignKurs(CWal* wal, CUnt* ziel, int flags);
    // The choice for the course (a new one when there is none), linked;
    // unless flag 0x40 PruefeKurswahl must accept first.
    CWal* AddKursWahl(CUnt* kurs, CFa* fach, int flags);

    // ---- Checks (student_pruefen.cpp) -----------------------------------

    // The choice whose course conflicts with `kurs` (flags above); null
    // when none. The message number goes to `code`.
    CWal* PruefeKursKonflikt(CUnt* kurs, int* code, int flags);
    // Two courses in force at the same time, one placed at a slot where the
    // other is placed (among its first entries, one per weekly period).
    [[nodiscard]] static bool KurseKollidieren(const CUnt& a, const CUnt& b);
    // Every two of the student's chosen courses pass the checks of the
    // flags (kKonfliktGleicherKurs, kKonfliktTeilung); nothing is shown.
    [[nodiscard]] bool WahlenOhneKonflikt(int flags) const;
    // No conflict of the same course, and the course has a coupling line
    // with the subject and the student's class (else message 10042). With
    // kKonfliktZeigen or kKonfliktFragen the refusal is shown; otherwise it
    // becomes the pending message (CNachfrageKontext, the student as item).
    bool PruefeKurswahl(CUnt* kurs, const CFa* fach, int flags);
    // "Student: name, Unterricht: number, Fach: subject  -  " and the text of
    // the message number.
    [[nodiscard]] std::string KonfliktText(const CUnt& kurs, const CFa* fach, int meldung) const;
    // The course of the entry (or, without one, the choice's course) tested
    // against the student's other choices of the current period, the
    // choice's own assignment left out; kinds as above (kKollisionAlle:
    // all). The first colliding choice, its message number in `code`; null
    // when none. Nothing is shown (kurs_kollision.cpp).
    [[nodiscard]] CWal* GetKollision(const CWal* wal, const CWalEintrag* eintrag, int* code, int arten) const;
    // The choices that do not fit another class: flag 1 lists them, flag 2
    // also removes what does not fit. The subjects of the choices that lose
    // everything, one choice per line.
    std::string EntferneUngueltigeWahlen(const CKla* kla, int flags);

    // ---- Texts and order (student_wahlen.cpp) ---------------------------

    // "%s (%d)" of the subject's name and the course's number, or the name
    // alone with flag 1; flag 2 appends "," and the digit `ziffer`.
    static std::string WahlText(const CUnt* kurs, const CFa* fach, int flags, int ziffer = 0);
    // Orders every choice's entries by the short names of their subjects.
    static void SortiereWahlEintraege(const std::vector<std::shared_ptr<CWal>>& wahlen);
    // Numbers the choices 1, 2, 3 ... in their order; returns the count.
    static int NummeriereWahlen(const std::vector<std::shared_ptr<CWal>>& wahlen);
    // Orders the choices by that number.
    static void SortiereNachNummer(std::vector<std::shared_ptr<CWal>>& wahlen);

    // ---- Fields, in their stored order ----------------------------------

    std::vector<std::shared_ptr<CWal>> m_apWahlen;           // the choices (current period)
    std::vector<std::shared_ptr<CWal>> m_apWahlenPerioden;  // with several periods: all periods'
    std::vector<CKla*> m_apKlassen;  // further classes (with a class-group digit)
    std::string m_strVorname;
    std::string m_strIdNummer;  // identification number
    std::string m_strEmail;
    // From here to the end: cleared by Reset and copied as one block.
    std::uint8_t m_nStudentFlags = kGeburtLeer;
    CKla* m_pKlasse = nullptr;  // the student's class; not owned
    CDatum m_Geburtsdatum;
    char m_cOptimierung = 0;  // optimisation mark
    std::int32_t m_nGewicht = 0;  // weight in choice counts, 0 or less counts 1; not stored
    // Kept by the course data refresh; not stored.
    std::int32_t m_nGruppe = 0;          // group of students with the same course lessons
    std::int16_t m_nGruppenAnzahl = 0;   // members of the group (on its first student)
    std::uint32_t m_nKursFolge = 0;      // fixed order in course student lists; 0 = not numbered yet

private:
    void ClearStudentBlock();
    // The choice's position in a list, or the end.
    static std::vector<std::shared_ptr<CWal>>::iterator Finde(std::vector<std::shared_ptr<CWal>>& liste,
                                                              const CWal* wal);
    // Takes the choice out of both lists; the list's reference is returned.
    std::shared_ptr<CWal> Herausnehmen(const CWal* wal);

public:
    // ---- periods and validity ----
    // The second period is introduced: every choice gets period 0 and a
    // copy with period 1 whose courses are their copies for period 1; the
    // all-periods list holds both halves.
    void WahlenVerdoppeln();
    // A period switch: the working list goes back under period `vorher`
    // (-1: nothing loaded before), new choices joining the all-periods list;
    // then it holds the choices of period `c`, each course replaced by the
    // course's copy for `c`. Nothing without choices kept per period.
    void SwitchWahlPeriode(int c, int vorher);
    // Period `index` is deleted (option 1: its choices go, later periods
    // move down) or inserted (option 2: each choice of `mutter` is copied
    // for the new period).
    void WahlenPeriodeNeuLoeschen(int index, int options, int mutter);
    // Periods a and b exchange their choices; the working list is emptied.
    void WahlenPeriodenTauschen(int a, int b);
    // ---- end periods and validity ----
};

// The choice's course operations (they belong to CWal).
// Detaches the choice, then links it to the course and subject: the student
// joins the course's student list and the course the student's lessons
// (each once). False for a course without student list.
bool LinkKurs(CWal& wal, CUnt* kurs, CFa* fach, CStudent& student);
// The student leaves the course's list and the course the student's
// lessons; the choice loses course, subject and lesson number. False when
// the choice had no course.
bool DetachKurs(CWal& wal, CStudent& student);
// The number of entries of the course with the subject (any for null);
// with `treffer` these entries are collected (emptied first).
int KursEintraege(const CWal& wal, const CUnt* kurs, const CFa* fach,
                  std::vector<const CWalEintrag*>* treffer = nullptr);
// Removes `anzahl` entries from `index` on (CWalEintragArray::RemoveAt).
void RemoveEintraege(std::vector<CWalEintrag>& eintraege, int index, int anzahl);

// CStudentListe::SulzUpdaten: reads the switch from the program profile
// ([EditSettings] SulzUpdaten); when on, the students' classes count their
// students anew. Then every student takes over its class's data.
void SulzUpdaten(CElListe& studenten);
