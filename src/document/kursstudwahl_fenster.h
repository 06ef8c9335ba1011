#pragma once
// CFensterKursStudWahl: the descriptor of the course-student choice window
// ("Kurs-Studenten-Wahl", type code "Kw", record letter 'w'). It keeps the
// window's grade and class, the undo stack of its assignment changes and
// the print settings of its course lists, and writes them behind its
// window record as one settings line "0Dw1": character 5 the first flag,
// 6-8 the lists per page, 19 the second flag, from character 25 the comma
// fields: an empty one, font, page layout, the layout number, then one
// "kind/size" per heading field.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster_statisch.h"
#include "model/elementptrliste.h"
#include "model/undostapel.h"

class CKla;

// What the open window does for the descriptor; the frame registers itself
// while it exists.
class IKursStudWahlRahmen {
public:
    virtual ~IKursStudWahlRahmen() = default;
    // The course combo is filled again and the selected course shown.
    virtual void KurseNeu() = 0;
};

class CFensterKursStudWahl : public CStatischesFenster {
public:
    static constexpr std::size_t kSatzLaenge = 374;
    static constexpr int kMaxUeberschriften = 6;  // heading fields read back

    CFensterKursStudWahl();

    // The window record, then the settings line.
    void WriteRecords(CAsciZeilen& zeilen) override;
    // "0Dw1" is the settings line; other lines of the group are kept.
    void ReadNebenSatz(std::string_view line) override;
    [[nodiscard]] std::string WriteSettingsRecord() const;
    // Empty fields keep their values; the heading fields are replaced.
    void ReadSettingsRecord(std::string_view line);
    // Texts: font, page layout, heading fields; switch: the first flag;
    // numbers: lists per page, font size, layout number.
    void SpaltenTauschen(IFensterSpalten& spalten) override;
    // A document closes or a file is about to be read.
    void Grundstellung() override;
    // No frame, no class, grade 0, print values to their defaults, print
    // list, heading fields and undo stack emptied.
    void Reset();

    // The frame forgets itself when it closes.
    void SetRahmen(IKursStudWahlRahmen* rahmen) { m_pRahmen = rahmen; }
    [[nodiscard]] IKursStudWahlRahmen* GetRahmen() const { return m_pRahmen; }

    int m_nJahrgang = 0;
    CKla* m_pKlasse = nullptr;             // not owned
    IKursStudWahlRahmen* m_pRahmen = nullptr;  // not owned; null while closed
    CUndoStapel m_Undo;

    // ---- print settings ----
    CSeitenLayout m_Layout;
    CSchrift m_Schrift;
    int m_nSchriftGroesse = 100;            // percent of the list font
    CElementPtrListe m_DruckListe;          // the courses to print
    // Heading fields (kind, size); only those with a kind above 0 are
    // written.
    std::vector<std::pair<int, int>> m_aUeberschrift;
    int m_nListenProSeite = 1;              // three digits in the line
    bool m_bFlag1 = false;
    bool m_bFlag2 = false;
    int m_nDruckWert = 0;                   // not stored
    int m_nLayoutNummer = 10;

protected:
    [[nodiscard]] bool IstGrundstellung() const override;

private:
    [[nodiscard]] bool DruckVorgaben() const;
};

// The descriptor of the window (always in place).
CFensterKursStudWahl& TheFensterKursStudWahl();
