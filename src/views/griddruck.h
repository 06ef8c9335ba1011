#pragma once
// The print steps of the grid views of masks and of the break-supervision
// plan: they print a list of the list builder instead of the screen. The
// view gives the steps what only it can do (the pre-dialog of its mask,
// the list view's print and preview, the framework's print dialog); the
// steps keep the printing flags of the mask and set the print header.
// The grid view of masks (views/ui/grid.h) runs them for print and preview.

#include <functional>
#include <optional>
#include <string>

class CDruckKopfFussDruck;
class CListe;
class CMask0;
class CMaske;
class CPaPlan;
struct CTageSpanne;

// The export a higher folder hangs behind the print of a grid view: called
// with the short name of the printed view.
using GridDruckExportFn = int (*)(const std::string& ansicht);
struct GridDruckExportHaken {
    using Typ = GridDruckExportFn;
};

// The printing state of a mask while its grid view prints.
struct CGridDruckZustand {
    bool bDruckLaeuft = false;   // set by the pre-dialog and the preparation, cleared at the end
    bool bDirektDruck = false;   // printed from the preview: the pre-dialog is skipped
    bool bHtml = false;          // the list is written as HTML (no print loop)
};

// What the view does for the steps.
struct CGridDruckDienste {
    std::function<void()> listeAnlegen;         // the mask's new print list for the view
    std::function<bool()> vordialog;            // the mask's print pre-dialog; false: cancelled
    std::function<void()> listeDrucken;         // the list view's print (HTML: export)
    std::function<void()> listeVorschau;        // the list view's preview (HTML: export)
    std::function<void()> berichtVorschau;      // the report view's print preview
    std::function<void(const std::string&)> schoolTalk;  // export for the school-communication program
    std::function<bool()> istAktiverRahmen;     // the main frame's active child is the view's frame
    std::function<void()> ansichtenAktualisieren;  // the document updates all its views
};

class CGridDruck {
public:
    CGridDruck(CMaske& maske, CGridDruckZustand& zustand, CGridDruckDienste dienste);

    // The print command: list, pre-dialog (skipped from the preview), the
    // list printed, the export; both print-from-preview flags cleared.
    // False when the pre-dialog was cancelled.
    bool FilePrint(bool& ausVorschau);
    // The preview command: list, pre-dialog, the preview (HTML: exported).
    bool FilePrintPreview();
    // The preparation: the flag set, then the result of the print dialog
    // step (0: cancelled) becomes the flag and the result.
    int OnPreparePrinting(const std::function<int()>& druckInfo);
    // The header: the date range of a lesson mask and the period text.
    void OnBeginPrinting(CDruckKopfFussDruck& kopf) const;
    // The end: the flag cleared and, when the mask's frame is active, the
    // views updated.
    void OnEndPrinting();

private:
    CMaske* m_pMaske;
    CGridDruckZustand* m_pZustand;
    CGridDruckDienste m_Dienste;
};

// The header range of a lesson mask's print: with the week option its
// first day and the six days after it; else with several periods the
// current period's range; else none. Null for other masks.
[[nodiscard]] std::optional<CTageSpanne> GridDruckSpanne(const CMaske& maske);

// The same steps of the break-supervision grid, on the plan's flag.
int PaOnPreparePrinting(CPaPlan& plan, const std::function<int()>& druckInfo);
void PaOnBeginPrinting(CDruckKopfFussDruck& kopf);
void PaOnEndPrinting(CPaPlan& plan, bool istAktiverRahmen, const std::function<void()>& ansichtenAktualisieren);
