#pragma once
// What the print pre-dialog of the masks decides without a screen: the
// list kinds a mask offers (by type, kind letter, Light mode and country),
// which controls a list kind shows, and where the dialog's answers go (the
// print range and the substitution print kind, program-wide, the options
// of the mask definition). The dialog itself (views/ui) registers here;
// without one every pre-dialog counts as cancelled.

#include <functional>
#include <string>
#include <vector>

#include "grid/griddrucklayout.h"

class CElementPtrListe;
class CMask0;
class CMaske;

// The list kinds of mask printing (the print type given to CMaske::Drucken).
namespace maskdruckart {
inline constexpr int kDatenfelder = 1;
inline constexpr int kStundenwuensche = 2;
inline constexpr int kTageswuensche = 3;
inline constexpr int kKlassenlehrerWuensche = 4;
inline constexpr int kLehrerteams = 5;
inline constexpr int kZusatzwuensche = 6;
inline constexpr int kWochenSoll = 7;
inline constexpr int kWochenIst = 8;
inline constexpr int kStundenplan = 9;
inline constexpr int kWertKorrektur = 15;
inline constexpr int kMonatsabrechnung = 16;
inline constexpr int kWochenwerte = 17;
inline constexpr int kLehrbefaehigung = 18;
inline constexpr int kKvTov = 19;
inline constexpr int kSchulbilanz = 20;
inline constexpr int kMehrarbeit = 21;
inline constexpr int kLehrerDerKlasse = 22;
inline constexpr int kJahresarbeit = 23;
}  // namespace maskdruckart

// The heading fields the print dialogs offer, in this order.
inline constexpr int kDruckKopfFelder[] = {1, 2, 16, 17, 18, 26, 27, 19};

// The program-wide values of the print dialogs.
struct CMaskDruckWerte {
    int nVon = 0;        // print range: first and last day number
    int nBis = 0;
    char cVtrArt = 'K';  // substitution print kind, 'K' or 'L'
    bool bKatalogSeiteJeElement = false;  // the report catalogue's one page per element
};
CMaskDruckWerte& TheMaskDruckWerte();

// The circumstances the offered list kinds depend on.
struct CMaskDruckUmfeld {
    bool bLight = false;
    std::string strLand;
    bool bJahresarbeit = false;  // the school counts annual working time
};
// Of the running program.
[[nodiscard]] CMaskDruckUmfeld AktuellesMaskDruckUmfeld();

// The text of a list kind in the box; empty for an unknown kind.
[[nodiscard]] std::string MaskDruckListArtText(int art);

struct CListArtEintrag {
    int nArt = 0;
    std::string strText;
};
// The entries of the list kind box for the definition, in their order; the
// Light-mode substitution mask offers "Klassen" (1) and "Lehrer" (2);
// substitutions outside Light mode, absences and events none.
[[nodiscard]] std::vector<CListArtEintrag> MaskDruckListArten(CMask0& maske, const CMaskDruckUmfeld& umfeld);
// The entry selected first: "kv-Tov" for a Luxembourg lesson mask, else
// "Datenfelder"; the Light-mode substitution mask the substitution print
// kind's entry; a teacher shown in the master-data form the list kind of
// the form's active page when offered. An index into the entries; -1 when
// they are empty.
[[nodiscard]] int MaskDruckVorwahl(CMask0& maske, const std::vector<CListArtEintrag>& arten, const CMaskDruckUmfeld& umfeld);
// The list kinds that print for the elements chosen before (selection mode 4).
[[nodiscard]] bool ListArtMitFesterAuswahl(int art);

// Which controls of the dialog a list kind shows or enables.
struct CMaskDruckSicht {
    bool bVon = false;             // from date shown
    bool bBis = false;             // to date shown
    bool bDatumUnveraendert = false;  // 9 and 23 leave the dates as they are
    bool bUeberschrift = false;    // heading button enabled
    bool bAuswahl = true;          // selection button enabled
    bool bListArt = true;          // list kind box enabled
    bool bDetails = true;          // details button enabled
    bool bNurEinElement = false;   // summary "1" (timetable of the current element)
};
[[nodiscard]] CMaskDruckSicht MaskDruckSichtFuer(CMask0& maske, int art, bool gridModus, const CMaskDruckUmfeld& umfeld);

// The kind letter the selection of the dialog has: the definition's ('A'
// counts as 'L', reductions their second letter, a Light-mode substitution
// mask the substitution print kind).
[[nodiscard]] char MaskDruckArt(CMask0& maske, const CMaskDruckUmfeld& umfeld);

// The options the dialog edits, as taken from the definition when it
// opens and written back on OK.
struct CMaskDruckOptionen {
    bool bSeiteJeElement = false;   // 'V'
    bool bKopfJeElement = false;    // 'U' (starts off with 'u')
    bool bNurNeue = false;          // 'm'
    bool bSummeKopplung = false;    // 'd'
};
[[nodiscard]] CMaskDruckOptionen MaskDruckOptionenLesen(const CMask0& maske);
// OK of the dialog: 'V' and 'U' written, 'u' cleared with one page per
// element; a substitution mask's second kind letter from the list kind
// (1 'K', 2 'L'); the range goes into the print range (not checked).
void MaskDruckOk(CMask0& maske, const CMaskDruckOptionen& optionen, int listArt, int von, int bis);

// The details: what the dialog shows and what OK writes back.
struct CMaskDruckDetails {
    bool bSeiteJeElement = false;
    bool bKopfJeElement = false;
    bool bNurNeue = false;
    bool bSummeKopplung = false;
    bool bLangnamen = false;
    int nBreite = 3;
    // Captions and visibility (texts empty: hidden).
    std::string strKopfJeElement;
    std::string strNurNeue;
    std::string strLangnamen;
    bool bBreiteSichtbar = false;
};
// The details of the definition for the list kind (as the details dialog
// opens with an owner).
[[nodiscard]] CMaskDruckDetails MaskDruckDetailsLesen(CMask0& maske, const CMaskDruckOptionen& optionen, int listArt);
// OK of the details: the four switches back into the options, then 'm',
// 'U', 'V', the column width, 'L' (substitution masks), 'd' and 'l' into
// the definition. One page per element brings the heading per element
// with it (not for lesson masks). Only the options the details own are
// written: 'l' stays as it is for masks whose details do not show long
// names.
void MaskDruckDetailsOk(CMask0& maske, const CMaskDruckDetails& details, CMaskDruckOptionen& optionen);

// ---- The dialog ------------------------------------------------------------------
// What a pre-dialog is asked and answers.
struct CMaskDruckAnfrage {
    CMask0* pMaske = nullptr;
    const CElementPtrListe* pVorgabe = nullptr;  // the elements of the last printout
    bool bHintergrund = false;
    // When set, "Details" edits these grid print values (the column width
    // only) instead of the mask's details.
    GridDruckLayout* pGridWerte = nullptr;
    // Answers (on OK): list kind, the range as day numbers; the views
    // manager's element selection holds the chosen elements.
    int nListArt = 1;
    int nVon = 0;
    int nBis = 0;
};
using MaskDruckDialogFn = std::function<bool(CMaskDruckAnfrage&)>;
void SetMaskDruckDialog(MaskDruckDialogFn fn);
// Shows the registered dialog; false (cancelled) without one.
bool MaskDruckDialogZeigen(CMaskDruckAnfrage& anfrage);
