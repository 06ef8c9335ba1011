#pragma once
// The timetable comparison with a second running instance of the program
// as the timetable windows use it: the partner is told to start and stop,
// the element shown, the selected position and the grid size; it reports
// the cells that differ through the layout (CStpLayout::MarkDifferences).
// The link between the instances registers its implementation; without
// one there is no partner: nothing starts, and the calls that need the
// shared block answer -1.

#include <functional>
#include <memory>
#include <string>

class CStpLayout;

class IStpVergleich {
public:
    virtual ~IStpVergleich() = default;
    // Mode 1 starts, 2 stops the comparison for the layout.
    virtual int Starten(int modus, CStpLayout& layout) = 0;
    // Compares the named element's timetable (option 1: always; otherwise
    // only for layout codes up to 11 and another name than last time).
    virtual int VergleicheElement(const std::string& name, int option) = 0;
    // Mode 1, 2 or 4 to the partner.
    virtual int SendModus(int modus) = 0;
    virtual int SetGridSize(int zeilen, int spalten) = 0;
    // The selected cell's absolute position.
    virtual void SetPosition(int zeile, int spalte) = 0;
    // The layout goes: the link lets go of it without touching it.
    virtual void LayoutWeg(const CStpLayout& /*layout*/) {}
};

class CStpVergleich {
public:
    static constexpr int kStarten = 1;
    static constexpr int kBeenden = 2;
    static constexpr int kModusAn = 1;
    static constexpr int kModusAus = 2;
    static constexpr int kModusNeu = 4;

    static int Starten(int modus, CStpLayout& layout);
    static int VergleicheElement(const std::string& name, int option);
    static int SendModus(int modus);
    static int SetGridSize(int zeilen, int spalten);
    static void SetPosition(int zeile, int spalte);
    static void LayoutWeg(const CStpLayout& layout);
};

// The partner link registers while it lives; null takes it off.
void SetStpVergleich(std::unique_ptr<IStpVergleich> vergleich);

// What the comparison reads and sets of a timetable window's frame form:
// its comparison check, whether comparison data exist, its check "only
// changed timetables" (10512), and what it asks of the window.
struct CStpVergleichsRahmen {
    bool bVergleich = false;
    bool bDaten = false;
    bool bNurGeaenderte = false;
    // The frame form shows its state anew.
    std::function<void()> fnAktualisieren;
    // The view repaints (with erasing).
    std::function<void(bool loeschen)> fnNeuZeichnen;
    // The frame goes to the first element of the kind.
    std::function<void()> fnErstesElement;
    // The program's main window is the foreground window.
    std::function<bool()> fnHauptfensterVorn;
};

// The format's option "D" while a comparison runs (one for the program).
bool& StpVergleichOptionD();

// Shows the named element in the layout for the partner (0 without a
// layout or for a name that is no element of the shown kind).
int ShowStpElementByName(CStpLayout* layout, const std::string& name);
