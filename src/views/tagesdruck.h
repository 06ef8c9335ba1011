#pragma once
// The print context of the substitution lists by day: one program-wide
// record with the print-only substitution mask and the list the planning
// grid and the day lists print. The substitution print kind is the print
// dialogs' (TheMaskDruckWerte().cVtrArt).

#include <memory>

class CMask0;
class CMaskeVtr;
class CMaskListe;

struct CTagesDruckKontext {
    CTagesDruckKontext();
    ~CTagesDruckKontext();
    CTagesDruckKontext(const CTagesDruckKontext&) = delete;
    CTagesDruckKontext& operator=(const CTagesDruckKontext&) = delete;

    std::unique_ptr<CMaskeVtr> pMaske;  // print-only runtime mask
    std::unique_ptr<CMaskListe> pListe;  // the current list
};
CTagesDruckKontext& TheTagesDruckKontext();

// A print-only runtime mask for the definition (none: the substitution
// mask of the substitution print kind) and a new list over it with copies
// of its page layout and print font; the views manager's element selection
// is emptied and takes the definition's kind letter. The list, or null
// without a definition.
CMaskListe* TagesDruckVorbereiten(CTagesDruckKontext& kontext, CMask0* maske);
