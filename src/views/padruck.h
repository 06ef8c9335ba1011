#pragma once
// The printout of the break-supervision plan: one block per selected
// teacher or corridor, each a heading with the element's names and a copy
// of the plan's grid for it (the fixed rows as column headings). CPaDruck
// holds the cells of the list; the free functions are the steps of the
// window's print and preview commands.

#include <functional>
#include <memory>
#include <vector>

#include "substitution/paplan.h"

class CElement;
class CListe;
class CSchrift;

class CPaDruck {
public:
    // Cells of each heading row and of the table made at least (the plan
    // grid's columns; more columns get more cells).
    static constexpr int kSpaltenZellen = 30;
    static constexpr std::uint32_t kTeilFormat = 0xF7000010;
    static constexpr std::uint32_t kKopfFormat = 0xF7000003;
    static constexpr std::uint32_t kZeileTabelle = 0xFE000005;
    static constexpr std::uint32_t kZeileKopf = 0xFE000001;

    CPaDruck(CListe& liste, CPaPlan& plan);

    // The parts and cells of the list (nothing when the plan has no data).
    void SpaltenAnlegen();
    // The heading of the element's block.
    void ElementKopf(const CElement& element);
    // The rows of the plan's grid (nothing when the plan has no data).
    void ZeilenDrucken();

    [[nodiscard]] CListe& GetListe() const { return *m_pListe; }

private:
    [[nodiscard]] bool HatDaten() const;
    [[nodiscard]] int Spalten() const;

    CListe* m_pListe;
    CPaPlan* m_pPlan;
    std::vector<int> m_aKopf1;
    std::vector<int> m_aKopf2;
    std::vector<int> m_aKopf3;
    std::vector<int> m_aTabelle;
    int m_nKopfTeil = 0;
    int m_nTitelZelle = 0;
    int m_nNameZelle = 0;
    int m_nTabellenTeil = 0;
    std::vector<int> m_aKopfZeilen;  // the heading row parts
};

// Before the pre-dialog: the plan's page layout (made on first use) and a
// new print list over it, started, with the plan's font and the title
// "Pausenaufsichten". Returns the list (the plan keeps it).
CListe& PaListeAnlegen(CPaPlan& plan);
// The plan's print list, or null before the first print.
[[nodiscard]] CListe* PaListe(const CPaPlan& plan);

// The print options dialog: gets a copy of the plan's print font, returns
// true on OK (the font taken back).
using PaDruckDialog = std::function<bool(CSchrift& schrift)>;
// Shows the dialog with the plan on its current element and builds the
// list on OK; false on cancel (the plan as it was, nothing built).
bool PaDruVordialog(CPaPlan& plan, const PaDruckDialog& dialog);
// One block per element of the views manager's element selection.
void PaDrucken(CPaPlan& plan);
// The window's print and preview commands up to the printing: the views
// manager's element selection takes the window's kind letter, a new print
// list, the pre-dialog. The list to print or preview, or null when the
// dialog was cancelled.
CListe* PaDruckBefehl(CPaPlan& plan, const PaDruckDialog& dialog);
