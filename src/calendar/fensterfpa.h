#pragma once
// CFensterFpa: the descriptor of the window of the old Finnish period system
// (type code "Fp", record letter 'f') and the owner of its model. Every
// source time of the source timetable - whose days stand for the periods to
// be formed - has an assignment of target times of the ordinary week
// (CFpaZuordnung); forming the periods switches the time grid to the period
// grid of d days and p periods, creates one period per source day and places
// every lesson at the target times of its source times of that day.
//
// The descriptor takes the place of the generic "Fp" descriptor among the
// static descriptors (FpaFensterAnmelden). Its window reaches the views
// through IFpaAnsichten; the model itself needs no window.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/fpazuordnung.h"
#include "document/fenster_statisch.h"
#include "model/zeitraster.h"

class CFa;
class CUnt;
class CZrStunde;

// What the open window does for the descriptor.
class IFpaAnsichten {
public:
    virtual ~IFpaAnsichten() = default;
    // The left list of source times and the right week grid filled again.
    virtual void LinksFuellen() = 0;
    virtual void RechtsFuellen() = 0;
    // The frame's busy mark while the periods are formed.
    virtual void SetBeschaeftigt(bool beschaeftigt) = 0;
};

class CFensterFpa : public CStatischesFenster {
public:
    // The record letter and the starting window values.
    static constexpr char kBuchstabe = 'f';
    static constexpr int kStandardTage = 5;
    static constexpr int kStandardStunden = 8;
    static constexpr int kStandardZielSpalten = 6;
    static constexpr int kStandardQuellTage = 6;
    // The ranges of d and p when edited.
    static constexpr int kMinTage = 2;
    static constexpr int kMaxTage = 7;
    static constexpr int kMinStunden = 2;
    static constexpr int kMaxStunden = 50;
    // Messages and the question of forming the periods.
    static constexpr int kMeldungPeriodenDa = 10087;
    static constexpr int kMeldungNurPeriode1 = 10088;
    static constexpr int kFrageBilden = 50282;
    // The database action of forming and the right of editing.
    static constexpr int kDbAktionBilden = 7;
    static constexpr int kRechtBearbeiten = 245;

    CFensterFpa();

    // The default state: no assignments, d 5, p 8, six target columns, six
    // source days, the starting window values.
    void Reset();
    void Grundstellung() override { Reset(); }
    // Nothing unless the first period is active; else the registered
    // opener opens the window or brings it to the front.
    void Open(int argument) override;

    // ---- Records -------------------------------------------------------
    // The main record: the window values, d and p in number fields 1 and 2.
    void ReadMainRecord(std::string_view line) override;
    // A "0Df1" record (ReadZuordnung); other lines are kept.
    void ReadNebenSatz(std::string_view line) override;
    // Makes the assignment of every time of the grid (empty ones included),
    // then writes the main record and one "0Df1" per assignment with target
    // times; nothing while the descriptor holds only its starting values.
    void WriteRecords(CAsciZeilen& zeilen) override;
    // One "0Df1" record into the assignment of its source time; a time the
    // school's grid lacks is passed over.
    void ReadZuordnung(std::string_view line);

    // ---- Assignments ---------------------------------------------------
    // The assignment of (day, period), made empty at its sorted place when
    // missing.
    CFpaZuordnung& FindOrInsertZuordnung(int tag, int stunde);
    CFpaZuordnung& FindOrInsertZuordnung(const CZrStunde& stunde);
    // The first assignment of source day s whose target times hold (a, b);
    // null when none.
    CFpaZuordnung* FindZuordnungMitZiel(int s, int a, int b);
    // The label of that assignment's source time in the school's grid;
    // empty when none.
    [[nodiscard]] std::string GetZuordnungsText(int s, int a, int b) const;
    // Replaces the assignments of source day t by copies of those of day f
    // at the place of the removed ones; the left view is filled again.
    void TagKopieren(int f, int t);
    // Target time (a, b) leaves the assignment of the current source day
    // that holds it and joins the current source time's assignment (assign)
    // or only leaves (delete). Nothing without a current source time.
    void ZielZuordnen(int a, int b);
    void ZielLoeschen(int a, int b);
    // Takes days and periods of the period grid over when either differs:
    // d clamped to 2..7, p to 2..50. True when they changed.
    bool SetRaster(int tage, int stunden);

    // ---- Forming the periods -------------------------------------------
    // Refuses with 10087 while periods exist, asks 50282, then forms the
    // periods inside database action 7. True when they were formed.
    bool OnPeriodenBilden();
    void PeriodenBilden();
    // The source placements saved, the source grid copied, the time grid
    // switched to d days of p periods.
    void AusgangsplanSichern();
    // Periods 2 to D after the first one, which keeps name and dates.
    void PeriodenAnlegen(int quellTage);
    // The lesson's placements in the active period, which stands for source
    // day `tag`, from its saved source slots.
    void UntInPeriode(CUnt& unt, const std::vector<std::uint16_t>& gesichert, int tag);

    // The editing right of the window: outside database mode always, else
    // when the user's group has right 245.
    static bool BearbeitenErlaubt();

    CZeitraster m_AusgangsRaster;                           // the grid as it was when the periods were formed
    std::vector<CFpaZuordnung> m_aZuordnungen;              // sorted by source day, then period
    std::vector<std::vector<std::uint16_t>> m_aGesichert;   // source slots per lesson (0: not placed)
    std::map<const CFa*, std::vector<std::uint16_t>> m_Kurszaehler;  // weekly periods per subject and grade
    IFpaAnsichten* m_pAnsichten = nullptr;                  // the open window's views; not owned
    int m_nAktTag = 0;        // current source time (0: none)
    int m_nAktStunde = 0;
    int m_nZielSpalten = kStandardZielSpalten;  // target columns of the left grid
    int m_nQuellTage = kStandardQuellTage;      // D
    int m_nTage = kStandardTage;                // d
    int m_nStunden = kStandardStunden;          // p
    int m_nEditErlaubt = 0;
    int m_nLinksZeile = -1;   // the row last chosen in the left grid

protected:
    [[nodiscard]] bool IstGrundstellung() const override;
    void FillFields(Worte& worte, Texte& texte) const override;

private:
    void KursfaecherZaehlen();
    void KursfachSetzen(CUnt& unt);
};

// Puts the descriptor in the place of the generic "Fp" descriptor (once).
void FpaFensterAnmelden();
// The descriptor; null before FpaFensterAnmelden.
CFensterFpa* GetFensterFpa();
