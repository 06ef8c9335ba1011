#pragma once
// The print context of the substitution lists by day: one program-wide
// record with the print-only substitution mask and the list being printed,
// used by the substitution planning grid's print, the substitution mask's
// print in Light mode and the day lists. The substitution print kind is the
// print dialogs' (TheMaskDruckWerte().cVtrArt).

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
    CMaskListe* pListe = nullptr;       // the current list; its printer owns it
};
CTagesDruckKontext& TheTagesDruckKontext();

// A print-only runtime mask for the definition (none: the substitution
// mask of the substitution print kind), spanning the calendar's current
// day, kept in the context; the views manager's element selection emptied
// and given the definition's kind letter; a new list over the definition
// with copies of its page layout and print font, which becomes the
// context's current list. The list for the caller, or null without a
// definition (the context left as it was).
[[nodiscard]] std::unique_ptr<CMaskListe> TagesDruckVorbereiten(CTagesDruckKontext& kontext, CMask0* maske);
