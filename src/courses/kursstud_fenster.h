#pragma once
// CFensterKursStud: the descriptor of the course/student window ('Ks',
// "Kurs-Studenten-Übersicht"). It keeps what the window's three panes and
// its frame share (active list, fixed view, pin, grade and class filter,
// the undo stack of assignment changes), the print settings of the course
// lists and their heading fields, and writes them after its window record
// as the settings records K1, K2, K5, K6, K4 and K7.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "courses/kursliste_auswahl.h"
#include "courses/kurslisten.h"
#include "document/fenster_statisch.h"
#include "model/elementptrliste.h"
#include "model/undostapel.h"
#include "report/ueberschriftfelder.h"

class CKla;

// What the open window does for the descriptor; the frame registers it
// while it is open.
class IKursStudRahmen {
public:
    virtual ~IKursStudRahmen() = default;
    // Both lists are loaded again and the choices restored.
    virtual void Reload() = 0;
    // The frame is the main window's active child and the program's current
    // course window.
    [[nodiscard]] virtual bool IstAktiv() const = 0;
    // The program's current course window becomes this frame.
    virtual void AlsKursFensterSetzen() = 0;
};

class CFensterKursStud : public CStatischesFenster {
public:
    // Settings records: length and the record numbers in writing order.
    static constexpr std::size_t kSatzLaenge = 374;
    static constexpr std::array<char, 6> kSatzFolge{'1', '2', '5', '6', '4', '7'};

    CFensterKursStud();

    // ---- records ----
    void WriteRecords(CAsciZeilen& zeilen) override;
    // A "0DK" line whose column 3 holds a record number.
    void ReadNebenSatz(std::string_view line) override;
    // One settings record (numbers right-aligned with zeros, the heading
    // fields of K1 and K2 from column 24).
    [[nodiscard]] std::string WriteSettingsRecord(char nummer) const;
    // Reads one settings record; a value 0 or unreadable digits keep the
    // default, unknown record numbers are ignored.
    void ReadSettingsRecord(std::string_view line);
    // Texts: the course and the student heading fields; switches: the list
    // options and the passed-through flag; numbers: lists per page, names
    // per list, list 6's number, caption orientation and course column.
    void SpaltenTauschen(IFensterSpalten& spalten) override;
    // A document closes or a file is about to be read: the window record
    // goes back to its start, and Reset runs.
    void Grundstellung() override;
    // Heading fields, selection lists, class, grade, pin and undo entries
    // go; the print numbers and flags keep their values.
    void Reset();
    void ClearUndo();

    // ---- window state the panes share ----
    // Switches the active list (1 courses, 2 students); while the frame is
    // not the active child or current course window, the course data are
    // refreshed and both lists reloaded. Ignored while busy.
    void SetActiveList(int liste);
    // Both lists reload (nothing while the window is closed).
    void Reload();
    void SetRahmen(IKursStudRahmen* rahmen) { m_pRahmen = rahmen; }
    [[nodiscard]] IKursStudRahmen* GetRahmen() const { return m_pRahmen; }

    CUndoStapel m_Undo;
    IKursStudRahmen* m_pRahmen = nullptr;  // not owned; null while closed
    int m_nAktiveListe = 1;     // 1 course list, 2 student list
    int m_nFixiert = 0;         // 1: the lists do not follow other windows
    int m_nPin = 0;             // 0 none, 1 course list pinned, 2 student list
    int m_nJahrgang = 0;        // selected grade (0: all)
    CKla* m_pKlasse = nullptr;  // selected class; not owned
    int m_nKursTeilnehmer = 0;  // student rows taking the current course
    int m_nBeschaeftigt = 0;    // guards SetActiveList

    // ---- print settings ----
    CElementPtrListe m_StudentenDruck;  // students chosen to print
    CElementPtrListe m_KurseDruck;      // courses chosen to print
    std::vector<CKursSchluessel> m_aKurseDruck;  // the chosen courses by lesson and subject
    CSeitenLayout m_Layout;             // page layout of the course lists
    CSchrift m_Schrift = ListenSchrift();  // their font (the settings font at 100 %)
    CObjListe m_KursFelder;             // course heading fields (ids 1 to 9), record K1
    CObjListe m_StudentFelder;          // student heading fields (ids 10 to 15), record K2
    std::string m_strStatistik;         // statistics code of the print dialog
    std::array<int, 3> m_aDruckLayout{};  // repeat first label column, caption orientation, passed-through number
    int m_nLetzteListe = 0;
    int m_nKurslistenProSeite = 1;
    int m_nStudentlistenProSeite = 1;
    int m_nNamenListe4 = 6;
    int m_nNamenListe5 = 6;
    int m_nNamenListe7 = 6;
    bool m_bNachKlassen = true;
    bool m_bMitUntNummer = true;
    bool m_bStudentStatistik = false;
    bool m_bNurKurswahlen = false;
    bool m_bWahlStatistik0 = false;
    bool m_bWahlStatistik1 = false;
    bool m_bNachLangname = false;
    int m_nListe6Nummer = 10;
    // List 6: label width (nErsteSpalte), cell width (nKursSpalte) and the
    // repeated label column (nFixSpalten 1 or 0); the course columns per
    // page are not stored.
    CKursListenDruck m_Liste6{8, 8, 12, 0};

protected:
    [[nodiscard]] bool IstGrundstellung() const override;

private:
    [[nodiscard]] bool DruckVorgaben() const;
    static CSchrift ListenSchrift()
    {
        CSchrift schrift;
        schrift.m_nGroesse = 100;
        return schrift;
    }
};

// The descriptor of the course/student window; null before it is in place.
CFensterKursStud* GetFensterKursStud();
// The descriptor the courses module put in place.
CFensterKursStud& TheFensterKursStud();
// Puts the descriptor in place (once).
void KursStudFensterAnmelden();
