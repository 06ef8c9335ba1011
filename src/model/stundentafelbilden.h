#pragma once
// Lessons from curricula and curricula from lessons: "Unterricht bilden"
// makes one lesson per class and subject line of a curriculum, "Stundentafel
// bilden" enters the subjects of a curriculum's classes into it. The
// curriculum view starts both after its database right check; the two
// dialogs they ask come from the interface.

#include <optional>
#include <vector>

class CFa;
class CFachAuswahl;
class CFachAuswahlListe;
class CKla;
class CStTafel;
class CSttFach;
class CUnt;

// The choices of the generation dialog.
struct CUnterrichtBildenWahl {
    bool bLoeschen = false;     // "Vorhandenen Unterricht löschen" (lessons only)
    bool bNurAktuelle = false;  // only the current curriculum
    bool bBasis = false;        // "Basisstundentafel erzeugen" (subjects only)
};

// The dialogs of the generation, as the interface shows them.
class IUnterrichtBildenDialoge {
public:
    virtual ~IUnterrichtBildenDialoge() = default;
    // The generation dialog; `unterricht` for "Unterricht bilden", otherwise
    // "Stundentafel bilden". Nothing on Cancel.
    virtual std::optional<CUnterrichtBildenWahl> Wahl(bool unterricht, const CStTafel* aktuell) = 0;
    // The subject-choice dialog for a line that stands for several
    // subjects: one weekly-period count per subject of the entry (0: none).
    // Nothing on Cancel.
    virtual std::optional<std::vector<int>> Wochenstunden(const CStTafel& tafel, const CFachAuswahl& eintrag) = 0;
};

// "Unterricht bilden": lessons for the classes of every curriculum (or of
// the current one).
void UnterrichtBilden(CStTafel* aktuell, IUnterrichtBildenDialoge& dialoge);
// "Stundentafel bilden": the subjects of the classes into every curriculum
// (or into the current one).
void StundentafelBilden(CStTafel* aktuell, IUnterrichtBildenDialoge& dialoge);

// Marks deleted every lesson that has a class of the curriculum.
void DeleteStundentafelUnt(const CStTafel& tafel);
// The lessons of the curriculum's classes for each of its lines; `nr` is
// the next lesson number and grows with every lesson made.
void CreateUntAusStundentafel(const CStTafel& tafel, CFachAuswahlListe& liste, int& nr,
                              IUnterrichtBildenDialoge& dialoge);
// The lesson of the class and subject: an existing one unchanged, else a new
// one with the weekly periods, teacher "?" and the rooms of subject and class.
CUnt* CreateUnt(CKla& kla, CFa& fach, int stunden, int& nr);
// Double periods, their unset markers and block sizes from the line.
void CopyZeilenWerte(CUnt& unt, const CSttFach& zeile);
// The subjects of the curriculum's classes' lessons with their smallest and
// largest weekly periods; `basis` asks for the base curriculum of the state
// statistics data instead (model/basisstundentafel.h: nothing without the
// E-Stat exchange).
void FillStundentafel(CStTafel& tafel, bool basis);
