#pragma once
// The popup menu "Pdlg-PopUp" of the planning windows and the states of its
// commands and of the planning toolbar's commands: which items a window
// removes, which are enabled or checked and the text each one shows.

#include <vector>

// What the command states depend on, read from the planning grid.
struct CPDlgBefehlsLage {
    bool bMinuten = false;        // minute mode
    bool bAendern = false;        // the document may change
    bool bDialog = true;          // planning dialog (false: planning timetable)
    bool bLight = false;          // Light mode
    bool bBandDa = false;         // a band of at least two lessons exists
    bool bZelle = false;          // a current cell exists
    bool bZelleUnt = false;       // the current cell holds a lesson
    bool bZelleUntKlassen = false;  // the lesson at the cell (else the current lesson) has classes
    bool bZelleUntRaeume = false;   // the lesson at the cell has rooms
    bool bRaumZeileMinute = false;  // room row, the current lesson placed at the cell's minute slot
    bool bMehrfach = false;       // the grid control's selection has more than one cell
    bool bNichtsOffen = false;    // nothing is left to place (band or current lesson)
    char cZeilenArt = 0;          // kind letter of the current row's element
    bool bAusweichraum = false;   // the row's room has an alternative room
    bool bUntLehrer = false;      // the current lesson exists and has teachers
    bool bBehalten = false;       // keep-lesson flag
    int nFensterBits = 0;         // descriptor switch bits
};

struct CPDlgBefehlStatus {
    bool bEntfernt = false;
    bool bAktiv = false;
    bool bHaken = false;
    int nText = 0;  // language text, line 1
};

// The popup's commands in menu order; 0 marks a separator.
const std::vector<int>& PDlgPopupBefehle();
// The state of a popup or toolbar command; an unknown command is removed.
CPDlgBefehlStatus PDlgBefehlStatus(int befehl, const CPDlgBefehlsLage& lage);

// What the planning toolbar's buttons depend on when the window opens.
struct CPDlgLeistenArt {
    bool bMinuten = false;  // minute mode
    bool bDialog = true;    // planning dialog (false: planning timetable)
    bool bLight = false;    // Light mode
    bool bPartner = false;  // the partner program's link stands
};
// The buttons the window deletes from its toolbar, in the order of the rules.
[[nodiscard]] std::vector<int> PDlgLeisteEntfernt(const CPDlgLeistenArt& art);
// The commands of the planning popup and toolbar, which the planning
// window's views take.
[[nodiscard]] constexpr bool IstPDlgBefehl(int befehl)
{
    return (befehl >= 31006 && befehl <= 31025) || befehl == 31027 || befehl == 31028 || befehl == 31056 ||
           befehl == 31088 || befehl == 31102 || befehl == 31105;
}
// The minute steps of the toolbar (31022 to 31025).
[[nodiscard]] constexpr bool IstPDlgMinutenSchritt(int befehl) { return befehl >= 31022 && befehl <= 31025; }
