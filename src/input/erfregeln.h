#pragma once
// The rules of the element input form and its property sheet that need no
// window: the pages a mask's sheet carries, the form's captions and hidden
// controls by kind, country and mode, the value line, the right item of
// editing, and the choices of the class and teacher pages.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CElement;
class CKla;

// The pages of the sheet in the order of their slots.
enum class ErfSeite {
    PropFa, PropFaStp, PropFaVtr, PropFaMinut, PropEstatFa,
    PropKl, PropKlStp, PropKlMinut, PropEstat, PropBrandenburg, PropKlaStatistik,
    PropLe, PropLeStp, PropLeMinut, PropEstatLe, PropLeJahrArb, PropLWerte, PropLbef, PropLePerioden,
    LeWertKorr, PropLeVtr, PropLePA,
    PropRa, PropRaMinut, PropStudent, PropEstatSt, PropGru,
    PropUnt, PropUntStp, PropUntKz, PropUntStatistik, PropUMinut, PropUWerte, PropUpis,
    PropWerte,
};

// What the page choice depends on.
struct CErfUmfeld {
    char art = ' ';
    bool untMaske = false;    // a lesson mask, whatever its kind letter
    std::string land;         // country code
    std::string bundesland;   // state code
    bool minuten = false;     // the minute timetable is on
    bool jahresarbeit = false;
    int schulart = 0;         // 1: an Austrian school with its own lesson fields
};
// The school's current modes and codes for a mask of the kind.
[[nodiscard]] CErfUmfeld ErfUmfeldAktuell(char art, bool untMaske);

// The pages of the mask's sheet in their order.
[[nodiscard]] std::vector<ErfSeite> ErfSeitenWahl(const CErfUmfeld& umfeld);
// The print list kind of a teacher page that has one of its own (teaching
// qualification, week values, value correction, annual working time); 0
// for every other page.
[[nodiscard]] int ErfSeiteListArt(ErfSeite seite);
// Whether the element form of the kind carries a sheet at all.
[[nodiscard]] bool ErfFormHatSheet(char art, bool light);

// A caption: control id and text number and line; text 0 is empty.
struct CErfText {
    int id;
    int text;
    int zeile;
};
// The form's captions for a mask of the kind with `felder` fields.
[[nodiscard]] std::vector<CErfText> ErfFormTexte(char art, std::string_view land, bool light, int felder);
// The form's controls hidden for the kind and mode.
[[nodiscard]] std::vector<int> ErfFormVerborgen(char art, bool light);
// The value line of the element: weekly periods of classes and rooms, the
// value of subjects and teachers; empty for other kinds.
[[nodiscard]] std::string ErfWertZeile(CElement& element);
// The lesson form's total of the element: weekly hours ("Wochenstunden")
// for a class or in date mode, else the value ("Werteinheiten"); empty
// without element.
[[nodiscard]] std::string UntFormSumme(CElement* element, bool datumModus);
// The window size command 32090 steps through three sizes: 1 fits the grid,
// 2 fits the form, 3 is the size the window was opened with. Keys held
// choose the size instead (Ctrl 2, Alt 1, Esc 3, the last of them wins);
// Light mode has no form to fit and takes 3 for 2.
[[nodiscard]] int ErfGroessenWahl(int naechste, bool strg, bool alt, bool esc, bool light);
// The size that follows the one taken.
[[nodiscard]] inline int ErfGroesseDanach(int modus) { return modus % 3 + 1; }
// The right item whose grant lets the form edit elements of the kind.
[[nodiscard]] int ErfRechtPosten(char art);
// The help topic of a control of the form (F1): its own topic for the
// controls that have one, the form's topic otherwise.
inline constexpr int kErfFormHilfe = 136107;
[[nodiscard]] int ErfHilfeThema(int control);
// The help topic of a control of a page (F1): its own topic (131072 plus
// its id) when the page's table lists it, the page's topic (131072 plus
// the page's template) otherwise.
[[nodiscard]] int ErfSeitenHilfe(int vorlage, std::span<const int> controls, int control);
// The form's pop-up menu of the master-data windows: command and kind of
// subjects, classes, teachers and rooms, in the menu's order.
struct CErfArtBefehl {
    int befehl;
    char art;
    int text;  // the kind's plural, line 1
};
inline constexpr CErfArtBefehl kErfArtBefehle[] = {
    {32032, 'F', 6033}, {32031, 'K', 6030}, {32033, 'L', 6031}, {32018, 'R', 6032}};
// The kind a command of that menu opens; blank for other commands.
[[nodiscard]] char ErfArtVonBefehl(int befehl);

// ---- Subject pages ---------------------------------------------------------
// The Irish master list of subjects, opened from the subject page; true when
// it was closed with OK. The Irish interface registers it.
using IrlMasterListFn = bool (*)();
struct IrlMasterListHaken {
    using Typ = IrlMasterListFn;
};

// ---- Class pages ----------------------------------------------------------
// One grade of the grade list: "short name | long name" and the description.
struct CStufenEintrag {
    std::string text;
    CElement* beschreibung;  // not owned
};
// The descriptions with attribute letter "1".
[[nodiscard]] std::vector<CStufenEintrag> KlStufenListe();
// The entry of the grade text: the first whose text begins with it (a
// one-character grade with a leading "0"); -1 for none.
[[nodiscard]] int KlStufeFinden(std::span<const CStufenEintrag> liste, std::string_view stufe);
// The class's teaching weeks between its start and end, " Wochen" behind.
[[nodiscard]] std::string KlWochenText(const CKla& kla);

// ---- Teacher pages --------------------------------------------------------
// Entry and exit dates belong to Austria and Baden-Wuerttemberg.
[[nodiscard]] bool LeDatenSichtbar(std::string_view land, std::string_view bundesland);
// The rows of the post table in the order of their texts.
[[nodiscard]] std::vector<int> LePostenSortiert();
// The row whose code equals the text exactly; -1 for none.
[[nodiscard]] int LePostExakt(std::string_view code);
