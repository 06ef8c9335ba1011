#pragma once
// CDiagFenster: the planning diagnosis. It rates the timetable of one
// school week against the check catalogue (planning/diagkatalog.h): for
// every check line of the list it counts the defects, and for the selected
// line it lists each defect with the elements, lessons and periods
// involved. Selecting a defect makes its lesson, element and period the
// program's current ones. All state lives in the school's one object
// (`TheDiagFenster()`, a part of the school); the two views draw the value types it fills
// (`CDiagListenBild`, `CDiagFehlerBild`) and call its operations. The
// window placement stays in the static window descriptor "Di".

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/zeitbereich.h"
#include "base/zeitwunscharray.h"
#include "model/diagnosebereiche.h"
#include "planning/diagkatalog.h"

class CElement;
class CFa;
class CLe;
class CRaum;
class CStpEl;
class CUnt;
class CUntFolg;
class CFachTagZaehler;
struct CZrStunde;

// One line of the check list, made from a catalogue row.
struct CDiagZeile {
    std::string strSpalten;  // column code
    int nPruefung = 0;
    int nGruppe = 0;
    int nText = 0;
    std::uint32_t nFlags = 0;
    int nGewicht = -1;       // weight index (11 already resolved to 11..14)
    std::uint32_t nHilfe = 0;
    int nZeile = 0;          // row in the check-list grid
    char cArt = ' ';
    char cGewicht = '*';     // weight character shown
};

// One defect; every field optional.
struct CDiagFehler {
    static constexpr int kKeinWert = -9999999;

    const CFa* pFa = nullptr;
    const CFachTagZaehler* pFachSatz = nullptr;
    const CElement* pElement = nullptr;
    const CLe* pLe2 = nullptr;
    const CRaum* pRaum = nullptr;
    const CRaum* pRaum2 = nullptr;
    CElement* pBesitzer = nullptr;
    const CZrStunde* pStunde = nullptr;
    CUnt* pUnt = nullptr;
    const CUnt* pUnt2 = nullptr;
    const CUntFolg* pBand = nullptr;
    int nGanze = 0;
    int nHalbe = 0;
    int nDifferenz = kKeinWert;
    int nZahl = kKeinWert;
    int nHalbMarke = 0;
    int nVerfuegbar = kKeinWert;
    int nWochenStd = kKeinWert;
    int nZeile = 0;
    int nMinuten = kKeinWert;
    int nGrund = 0;  // not-placed reason code (column g)
    int nFachStunden = kKeinWert;  // weekly periods of the subject in the class (column W)
    std::int16_t nBeginn = 0;
    std::int16_t nLaenge = 0;
};

// What the check-list view draws: row 0 holds the headings.
struct CDiagListenBild {
    std::vector<std::array<std::string, 4>> aZellen;
    std::vector<std::uint32_t> aAnzahlFarbe;  // colour of column 2 per row
    std::vector<std::uint32_t> aTextFarbe;    // colour of column 3 per row
    int nAktZeile = 0;
};

// What the defect-list view draws.
struct CDiagFehlerBild {
    std::vector<std::vector<std::string>> aZellen;  // [row][column], row 0 the headings
    std::vector<std::uint32_t> aZeilenFarbe;
    std::array<std::string, 4> aLegenden;  // legends of columns 1 to 4
    std::string strText;     // the check's long text
    std::string strGruppe;   // group short text "=" long text
    std::string strGewicht;  // "Gewichtung: 3"
    std::string strAnzahl;   // "Anzahl: 3.5"
    int nMarkZeile = 0;
};

class CDiagFenster : public IDiagnoseBereiche {
public:
    // Display colours (0x00BBGGRR).
    static constexpr std::uint32_t kFarbeMarker = 0x00D2D2FF;
    static constexpr std::uint32_t kFarbeAlarm = 0x00C0C0FF;
    static constexpr std::uint32_t kFarbeNormal = 0x00FFFFFF;
    static constexpr int kListenZeilen = 150;
    static constexpr int kVorbereitenWert = 20;

    // Update hints.
    static constexpr int kHintUnt = 1;
    static constexpr int kHintStunde = 2;
    static constexpr int kHintElement = 4;
    static constexpr int kHintWoche = 512;

    CDiagFenster() { Reset(); }
    CDiagFenster(const CDiagFenster&) = delete;
    CDiagFenster& operator=(const CDiagFenster&) = delete;
    ~CDiagFenster() override = default;

    // The week and the working range take the default dates of a new
    // school year; a calendar recount recounts them.
    void SchuljahrGewechselt() override;
    void KalenderNeuGezaehlt() override;

    // Back to the starting state (program start and closing the document):
    // empty week dates, no lines, no views, settings 0.
    void Reset();

    // ---- Operations of the views ------------------------------------
    // Fills the check list from the catalogue; with recompute every line's
    // count as well.
    void FillCheckList(bool neuRechnen);
    // Adds a catalogue row to the list (computing it when the list is
    // filled with recompute); false when the row was not listed.
    bool AddCheckLine(const CDiagPruefung& pruefung, bool neuRechnen);
    // Computes the defects of the selected line and fills the defect list.
    void ComputeCheck();
    // Makes the diagnosis week current and computes the selected line.
    void ApplyWeek();
    // Selects line `index` of the list (from 0); false outside.
    bool SelectLine(int index);
    // The defect of grid row `zeile` (from 1) becomes the current record and
    // is selected; false when there is no such row.
    bool SelectDefectRow(int zeile);
    // Makes the current record's lesson, owner and period current.
    void SelectDefect();
    // Appends the current record unless it repeats the last; returns 0.
    int AddDefect();

    // ---- Texts and colours --------------------------------------------
    // The count text: whole + half / 2, ".5" for an odd half, " %" for a
    // percentage line, " (sum)" for a line with summed weekly periods.
    [[nodiscard]] std::string CountText() const;
    // The colour of the selected line's count cell.
    [[nodiscard]] std::uint32_t CountColour() const;
    void ColourCount();
    void ShowCheckHeader();
    void FillDefectGrid();
    void FillDefectColumn(char buchstabe, int spalte);
    // The text of one defect cell.
    [[nodiscard]] std::string DefectCell(char buchstabe, const CDiagFehler& fehler) const;

    // ---- The week ---------------------------------------------------------
    // Moves the week a..b by whole weeks into the school year c..d.
    static void ShiftWeekIntoYear(int& a, int& b, int c, int d);
    // The week label "- d.m.yyyy" with the week-type letter.
    [[nodiscard]] std::string WeekLabel() const;
    // The diagnosis's working range is the program's current range.
    [[nodiscard]] bool WeekIsCurrent() const;
    // The week of the day (its first day to six days later, all week
    // types, recounted) becomes the diagnosis week; false when it already
    // was. Neither applies the week: the total diagnosis rates the same week
    // without making it current.
    bool ChooseWeek(int tag);
    // Moves the week by `wochen` weeks while its first day stays within the
    // school year; false when it does not move.
    bool ShiftWeek(int wochen);
    // A week that is empty, longer than a week or does not begin in the
    // school year becomes the school year's first full school week (the
    // diagnosis window and the total diagnosis fit it before they show it).
    void FitWeek();
    // ChooseWeek and ShiftWeek, then the week is applied.
    bool SetWeekOf(const CDatum& datum);
    bool MoveWeek(int wochen);
    // The minimum weight from the edit's text (a second digit keeps the
    // first, clamped to 0..4); true when it changed and the list was filled
    // again.
    bool SetMinWeightText(const std::string& text);

    [[nodiscard]] const CDiagZeile* AktZeile() const;
    [[nodiscard]] int WeightValue(const CDiagZeile& zeile) const;

    // ---- State ------------------------------------------------------------
    std::vector<CDiagZeile> m_aZeilen;
    int m_nAktZeile = -1;  // index of the selected line
    int m_nMarkZeile = 0;  // grid row whose column 3 carries the marker colour
    std::vector<CDiagFehler> m_aFehler;
    CDiagFehler m_Akt;
    CDiagFehler m_Letzter;
    int m_nGanze = 0;
    int m_nHalbe = 0;
    int m_nZaehler = 0;    // percentage numerator
    int m_nNenner = 0;     // percentage denominator
    int m_nSummeW = 0;     // summed weekly periods
    int m_nBelegt = 0;     // occupied periods met
    int m_nNichtSchultage = 0;
    int m_nVerfuegbar = 0;
    int m_nProzent = 0;
    CZeitbereich m_Woche;
    CDatum m_Von;
    CDatum m_Bis;
    CZeitbereich m_Arbeitsbereich;
    CZeitwunschArray m_Zeitwuensche;
    int m_nMinGewicht = 0;
    bool m_bNullAusblenden = false;
    int m_nAktiveAnsicht = 1;
    bool m_bBeschaeftigt = false;
    bool m_bNurTest = false;
    bool m_bGefunden = false;
    bool m_bNeuRechnenLaeuft = false;  // the whole list is being recomputed
    bool m_bFuellen = false;           // the defect list is being filled
    bool m_bLetzteMitPlanung = false;  // the last computation ran while the planning state was not 0
    bool m_bBereichGesetzt = false;    // the working range was made the program's current range
    int m_nVorbereitenWert = kVorbereitenWert;
    void* m_pRahmen = nullptr;  // the diagnosis frame while open; not owned

    CDiagListenBild m_Liste;
    CDiagFehlerBild m_Bild;

    // Progress of the list's recompute (row index and text); none when empty.
    std::function<void(int, const std::string&)> m_Fortschritt;
    // Called after the lists changed (the views redraw); none when empty.
    std::function<void()> m_Geaendert;

private:
    friend class CDiagLauf;
    void NeueZeile(const CDiagZeile& zeile);
    // The week from the first day of the day's week to six days later.
    void WeekFrom(int tag);
    void Benachrichtigen() const;
};

// The program's diagnosis.
CDiagFenster& TheDiagFenster();
