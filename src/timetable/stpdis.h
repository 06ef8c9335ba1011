#pragma once
// CStpDis: the timetable view as its printouts see it. It turns a timetable
// into printed sheets: how many sheets a print takes, which piece of the
// grid goes on which sheet, and where the print header, the heading fields,
// the grid, the legend blocks and the footer stand. Single timetables
// (formats 01 and 10) go several to a sheet; the week overview (11) and the
// overviews (20 to 30) are cut into column and row bands, with legend
// sheets of their own. The blocks are lists of the view's CListe that the
// layout fills.
// A print job of the timetable window (stpdis_job.cpp) chooses the
// elements, fills the print array and hands a CStpBericht to the report
// view, whose device (stpdruckgeraet.h) calls BeginDruck, DruckSeite and
// EndDruck.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/geometrie.h"
#include "report/liste.h"

class CElementPtrListe;
class CStp;
class CBericht;
class CStpEl;
class CStpLayout;
class CZeichenflaeche;
struct CGeraetMasse;
struct SStpKlick;

// What a printed sheet knows of its print job.
struct CStpDruckInfo {
    int nSeite = 1;  // the sheet being printed or counted, from 1
};

class CStpDis {
public:
    // DrawKopfUndPlan flag: the heading only, no grid.
    static constexpr int kNurKopf = 1;
    // FillListe flags: legend, lesson list, abbreviations, own sheet.
    static constexpr int kFuellenLegende = 1;
    static constexpr int kFuellenUnterricht = 2;
    static constexpr int kFuellenKuerzel = 4;
    static constexpr int kFuellenEigeneSeite = 8;
    // DrawListe flag: count the list's pages only.
    static constexpr int kNurZaehlen = 1;

    // The selection movement of the minute timetable on the layout: the
    // row and column steps are corrected to land on a lesson block (with
    // flag 1 and a click position, the block under it), and the minute
    // axis scrolls to show it (see timetable/stpminutenauswahl.h).
    static void MinutenAuswahl(CStpLayout& layout, int* pdx, int* pdy, const SStpKlick* klick, int flags);

    CStpDis(CStp& stp, CStpLayout& layout);
    ~CStpDis();
    CStpDis(const CStpDis&) = delete;
    CStpDis& operator=(const CStpDis&) = delete;

    // ---- The view's print steps ---------------------------------------------
    // Before the first sheet: the page layout for the device, the header
    // and footer, H1, H2 and the margin, the sheet count; the layout's
    // columns and rows per sheet are saved. Returns the number of sheets.
    int BeginDruck(CZeichenflaeche& flaeche, const CGeraetMasse& geraet);
    // One sheet (from 1): the saved counts are restored first.
    void DruckSeite(CZeichenflaeche& flaeche, int seite);
    // After the last sheet.
    void EndDruck();

    // ---- Sheets ------------------------------------------------------------
    void PrepareUebersicht(CZeichenflaeche& flaeche, CStpDruckInfo* info);
    void CountUebersichtSeiten(CZeichenflaeche& flaeche, CStpDruckInfo* info);
    void PrintUebersichtSeite(CZeichenflaeche& flaeche, CStpDruckInfo* info);
    int PrintLegendenSeite(CZeichenflaeche& flaeche, CStpDruckInfo* info);
    int PrintLegendenSeiteN(CZeichenflaeche& flaeche, int legendenSeite, CStpDruckInfo* info);
    void CountLegendenSeiten(CZeichenflaeche& flaeche, CStpDruckInfo* info);
    void CountPlanSeiten();
    void PrintPlanSeite(CZeichenflaeche& flaeche, CStpDruckInfo* info);
    void PrintPlan(CZeichenflaeche& flaeche, CStpEl* element, const CRect& ziel, CStpDruckInfo* info);
    // Print header, heading fields and (unless kNurKopf) the grid over the
    // width; returns the y of the grid's top. Given the height of a single
    // timetable's place on the sheet, a grid smaller than that place is
    // drawn larger to fill it (PlanMassstab), and the layout's grid width
    // and height are those it came out with.
    int DrawKopfUndPlan(CZeichenflaeche& flaeche, int breite, int flags, int planHoehe = 0);
    // The percentage (at least 100) by which the grid grows to fill its place
    // below the grid top `oben`: across the width less the side margins,
    // down to the footer; a third of either is left to the blocks the format
    // puts beside or below the grid.
    [[nodiscard]] int PlanMassstab(int breite, int planHoehe, int oben) const;
    // The height of the title (or of the heading fields of a format without
    // title fields) above a single timetable.
    [[nodiscard]] int TitelHoehe(CZeichenflaeche& flaeche) const;
    // Lets the layout fill the view's list for a block position; null when
    // nothing was asked of it.
    CStpDruckInfo* FillListe(int lage, CStpDruckInfo* info, int flags);
    // Places and draws the view's list for a block position; 1 drawn, 0 an
    // empty list; with kNurZaehlen the number of list pages.
    int DrawListe(int lage, CStpDruckInfo* info, CRect rechteck, CZeichenflaeche& flaeche,
                  std::optional<int> yGegeben, int* unten, int listenSeite, int flags);

    // The lesson view's rows of an element for the lesson-list block; true
    // when rows were written. Set when a print begins (PrepareUntListe).
    std::function<bool(CStpEl& element, CListe& liste)> m_UntListe;
    // Single timetables: the lesson view the format names for its lesson
    // list prints the rows; a missing view, or no position for the list,
    // takes the list off the format.
    void PrepareUntListe();

    // Called when the format goes while the view still lives: the window of
    // the view lets go of the format and closes.
    std::function<void()> m_fnFormatWeg;
    // Called when the format was changed (CStp::ApplyToViews): the window
    // takes its state into the format and lays the format out again.
    std::function<void()> m_fnFormatNeu;

    // ---- Print state --------------------------------------------------------
    std::vector<CStpEl*> m_aDruckElemente;  // in print order (week mode: once per week)
    int m_nDruckElemente = 0;
    int m_nSeiten = 0;
    int m_nLegendenSeiten = 0;
    int m_nSpaltenProSeiteAlt = 0;
    int m_nZeilenProSeiteAlt = 0;
    int m_nSeitenQuer = 0;
    int m_nSeitenHoch = 0;
    int m_nRand = 0;
    int m_nH1 = 0;
    int m_nH2 = 0;
    int m_nKopfHoehe = 0;
    int m_nSeitenProElement = 0;
    int m_nWochen = 1;
    int m_nWoche = 0;
    bool m_bListenSeitenWechsel = false;
    // The first day of the chosen date range (week mode).
    int m_nBereichVon = 0;
    // Plans per sheet, below each other and side by side of this print
    // (the format's values; 1 each when lists take sheets of their own).
    int m_nPlaeneProSeite = 1;
    int m_nPlaeneUntereinander = 1;
    int m_nPlaeneNebeneinander = 1;

    // The view's list: legend, abbreviation and lesson blocks.
    CListe m_Liste;

    // ---- Print jobs of the timetable window (stpdis_job.cpp) ----------------
    // What the print choice returns.
    struct CDruckWahl {
        bool bHtml = false;        // HTML output chosen
        bool bTrennlinie = false;  // separator line between morning and afternoon
    };
    // The print choice over the format's print element list (set by the
    // window; `html` preselects HTML); false when cancelled. Without one
    // every job goes ahead with the list as it is.
    std::function<bool(CElementPtrListe& liste, CDruckWahl& wahl)> m_fnDruckWahl;
    // Repaints the window after an HTML output.
    std::function<void()> m_fnNeuZeichnen;
    // Minute mode refuses format 92 (message 10052); false then.
    bool CheckPrintFormat() const;
    // Message 10052 check, the report, the job number and the element
    // choice; true when the job goes on to print or preview (the report is
    // then ready in m_pBericht). An HTML output is written here and ends the
    // job (false).
    bool PreparePrintJob();
    // The print choice and the print selection (see PreparePrintJob).
    bool ChoosePrintElements();
    // With kAuswahlSetzen: the layout state is saved, the layout takes the
    // format's date range and scrolls to row 1, column 1. Without it: the
    // saved state comes back, the format's range too.
    static constexpr int kAuswahlSetzen = 1;
    void SetPrintSelection(int flags);
    // The end of a job: the page table is emptied and, when the layout was
    // printing, its state is restored and the views are told.
    void EndPrintJob();
    // The report of the job; the report view takes it.
    // The report of the job (a CStpBericht; the list report of formats 91,
    // 92 and 94); the report view takes it.
    [[nodiscard]] std::unique_ptr<CBericht> BerichtAbgeben();
    [[nodiscard]] CBericht* GetBericht() const { return m_pBericht.get(); }
    // Whether the job's pages are drawn by this class (format numbers up to
    // 30) rather than by the list printing.
    [[nodiscard]] bool DrucktSelbst() const;
    // Set by callers that print without asking; cleared after every job.
    bool m_bOhneDruckDialog = false;
    int m_nJobNummer = 0;


private:
    [[nodiscard]] int SeitenBreite() const;
    [[nodiscard]] int SeitenHoehe() const;
    [[nodiscard]] int ZeichenBreite() const;
    // The format's columns and rows per sheet, limited to the grid.
    void ProSeiteAusFormat();
    // The painter takes the page layout's drawing origin.
    void Ursprung(CZeichenflaeche& flaeche) const;
    void MinutenSeite(int seite, int eintrag);

    // The layout as the window showed it before a job.
    struct CLayoutZustand {
        CStpEl* pElement = nullptr;
        int nSpalten = 0, nZeilen = 0, nSpaltenProSeite = 0, nZeilenProSeite = 0;
        int nBreite = 0, nHoehe = 0, nErsteSpalte = 1, nErsteZeile = 1;
        int nVonTag = 0, nBisTag = 0;
        std::vector<CStpEl*> apAuswahl;
        int nStpVonTag = 0, nStpBisTag = 0;  // the format's own range
        bool bGesetzt = false;  // a job's selection is in force
    };
    CLayoutZustand m_Gespeichert;
    std::unique_ptr<CBericht> m_pBericht;

    CStp& m_Stp;
    CStpLayout& m_Layout;
    int m_nAktSeite = 1;
    int m_nBasisZeichenBreite = 0;
};
