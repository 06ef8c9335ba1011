#pragma once
// What the year-period planning asks of its windows: the diagnosis list of
// the course-choice checks, the settings sheet before a distribution and
// the refresh of the planning window's views. The interface registers them;
// without one no list opens, the sheet counts as confirmed and no view is
// refreshed.

#include <functional>
#include <memory>

class CDiagItemList;
class CFensterPerFin;

// Opens the list window (key 4870224) with the entries; the window takes
// the list when it opens.
using PerFinDiagOeffner = std::function<void(std::unique_ptr<CDiagItemList>& liste)>;
void SetPerFinDiagOeffner(PerFinDiagOeffner oeffner);
void PerFinDiagOeffnen(std::unique_ptr<CDiagItemList>& liste);

// Shows the distribution settings sheet of the descriptor; true for OK.
using PerFinEinstellungenDlg = std::function<bool(CFensterPerFin& fenster)>;
void SetPerFinEinstellungenDlg(PerFinEinstellungenDlg dialog);
bool PerFinEinstellungenZeigen(CFensterPerFin& fenster);

// Refreshes the planning window's views of the descriptor.
using PerFinAnsichtFn = std::function<void(CFensterPerFin& fenster)>;
void SetPerFinAnsicht(PerFinAnsichtFn ansicht);
void PerFinAnsichtAktualisieren(CFensterPerFin& fenster);

// What opening the window and forming the periods ask of the shell: the
// planning window of the descriptor open or not, brought to the front,
// made, the planning frame busy (its close-ignoring state bit set, the
// wait pointer shown) or not, the planning window closed, the main toolbar
// rebuilt, the start windows reopened, the frame's focus combo box
// refilled. Without registration nothing happens and no window is open.
struct CPerFinRahmenDienste {
    std::function<bool(CFensterPerFin& fenster)> m_fnIstOffen;
    std::function<void(CFensterPerFin& fenster)> m_fnNachVorne;
    std::function<void(CFensterPerFin& fenster)> m_fnOeffnen;
    std::function<void(CFensterPerFin& fenster, bool beschaeftigt)> m_fnBeschaeftigt;
    std::function<void(CFensterPerFin& fenster)> m_fnSchliessen;
    std::function<void()> m_fnLeisteNeu;
    std::function<void()> m_fnStartfenster;
    std::function<void(CFensterPerFin& fenster)> m_fnSchwerpunktCombo;
};
void SetPerFinRahmenDienste(CPerFinRahmenDienste dienste);
[[nodiscard]] const CPerFinRahmenDienste& PerFinRahmen();
