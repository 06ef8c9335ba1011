#pragma once
// CFensterSkw: the descriptor of the student course-choice window
// ("Studenten-Kurs-Wahl", type code "Sk", record letter 'W'). It holds the
// window's working state (class, course list, current student, line and
// alternative, reserve mode, options, pending hints), its undo stack and
// the print settings of its choice list, and writes them behind its window
// record as one settings line "0DW3": characters 6-8 the lists per page,
// 12 'U', 13 'P', from character 25 the comma fields: an empty one, one
// "first/second" per heading pair, then the print numbers p2, p1, p3.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "courses/kurswahl_ops.h"
#include "document/fenster_statisch.h"
#include "model/elementptrliste.h"
#include "model/undostapel.h"

class CKla;
class CKurs;
class CUnt;

// What the open window does for the descriptor; the frame registers itself
// while it exists.
class ISkwRahmen {
public:
    virtual ~ISkwRahmen() = default;
    // The course pane and the choice grid are filled anew; the line's row
    // becomes current when given.
    virtual void Refresh(CWal* zeile) = 0;
};

class CFensterSkw : public CStatischesFenster {
public:
    static constexpr std::size_t kSatzLaenge = 374;
    static constexpr int kMaxPaare = 6;
    // The grid shows at least this many alternative columns.
    static constexpr int kMinAltSpalten = 3;
    // Pane sizes in hundredths of an inch: top row, choice grid, course pane.
    static constexpr int kPaneOben = 0;
    static constexpr int kPaneGrid = 1;
    static constexpr int kPaneKurse = 2;

    CFensterSkw();

    // The window record, then the settings line.
    void WriteRecords(CAsciZeilen& zeilen) override;
    // "0DW" lines with a letter in column 4 are the settings line.
    void ReadNebenSatz(std::string_view line) override;
    [[nodiscard]] std::string WriteSettingsRecord() const;
    // The print numbers come from the line's last three fields, the pairs
    // from the fields before them (at most six), so lines with fewer pairs
    // read back whole.
    void ReadSettingsRecord(std::string_view line);
    // Text: the heading pairs; switches: lesson numbers and priorities;
    // numbers: lists per page and the three print numbers.
    void SpaltenTauschen(IFensterSpalten& spalten) override;
    // A document closes or a file is about to be read.
    void Grundstellung() override;
    // The working state, the options and print flags zeroed, the undo stack,
    // the copied name and the course list emptied.
    void Reset();

    // The class becomes the selected one and the course list is filled for
    // it (every course without class) in the window's sort order; nothing
    // when it is already selected.
    void SetKlasse(CKla* klasse);
    // Fills the course list again for the selected class.
    void KurseFuellen();
    // The course of the list with the alternative's (without one, the
    // line's assigned) lesson and subject; null.
    [[nodiscard]] CKurs* FindEintragKurs(const CWal* zeile, int alternative) const;

    // The lesson becomes the program's current lesson and its placements
    // are marked in the time grid (the marks of another lesson cleared);
    // its first placement's slot becomes the current slot. The hints for
    // what changed (1 current lesson, 2 current slot); 0 when the lesson is
    // current already.
    static std::uint32_t MarkKursStunden(CUnt* unt);

    void SetRahmen(ISkwRahmen* rahmen) { m_pRahmen = rahmen; }
    [[nodiscard]] ISkwRahmen* GetRahmen() const { return m_pRahmen; }

    // ---- working state ----
    CSkwZustand m_Zustand;             // student, line, alternative, reserve mode, courses, hints
    CKla* m_pKlasse = nullptr;         // the selected class; not owned
    bool m_bStudentFixiert = false;    // 34004
    int m_nAltSpalten = kMinAltSpalten;
    bool m_bNaechsteZeile = false;     // next line after entering
    int m_nSortFlags = 256;            // 256 course order, 1024 subject order
    CUndoStapel m_Undo;
    std::string m_strKopie;            // the student copied with befehl::kKopieren
    ISkwRahmen* m_pRahmen = nullptr;   // not owned; null while closed

    // ---- print settings ----
    CSeitenLayout m_Layout;
    CSchrift m_Schrift;
    CElementPtrListe m_DruckListe;     // the students to print
    std::vector<std::pair<int, int>> m_aPaare;  // heading fields (kind, size)
    int m_nDruckNr = 1;                // lists per page
    bool m_bUntNr = false;             // 'U': with lesson numbers
    bool m_bPrio = false;              // 'P': with priorities
    bool m_bReserve = false;           // with reserve courses; kept for the run only
    int m_nP1 = 0;                     // caption orientation
    int m_nP2 = 0;                     // first label column repeated
    int m_nP3 = 0;                     // page-width restriction

protected:
    [[nodiscard]] bool IstGrundstellung() const override;

private:
    [[nodiscard]] bool DruckVorgaben() const;
};

// The descriptor in the list of static windows (the courses module puts it
// in place).
CFensterSkw& TheFensterSkw();
// Null until the descriptor is put in place.
CFensterSkw* GetFensterSkw();
void SkwFensterAnmelden();
