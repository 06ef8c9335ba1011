#pragma once
// The fields of the substitution mask: a substitution's values as the
// fields show them, and storing an edited field into the substitution (or
// into every marked one). The mask stores its cell edits through these, and
// so does taking back a recorded change, where no mask need be open.

class CElement;
class CFeld;
class CMaske;
class CUnt;
class CVertretung;

// Field ids of the substitution mask.
namespace vtrfeld {
inline constexpr int kNummer = 12380;
inline constexpr int kArt = 12345;
inline constexpr int kDatum = 12346;
inline constexpr int kStunde = 12348;
inline constexpr int kUFach = 12362;
inline constexpr int kFach = 12356;
inline constexpr int kULehrer = 12361;
inline constexpr int kLehrer = 12355;
inline constexpr int kUKlassen = 12435;
inline constexpr int kKlassen = 12358;
inline constexpr int kURaum = 12363;
inline constexpr int kRaum = 12357;
inline constexpr int kStatistik = 12583;
inline constexpr int kVon = 12497;
inline constexpr int kNach = 12565;
inline constexpr int kUText = 12364;
inline constexpr int kText = 12359;
inline constexpr int kEntfall = 12434;
inline constexpr int kBetreuung = 12463;
inline constexpr int kKopplung = 12502;
inline constexpr int kNeu = 12553;
inline constexpr int kGrund = 12688;
inline constexpr int kNichtDrucken = 12715;
inline constexpr int kText2 = 13143;
inline constexpr int kNachricht = 13141;
inline constexpr int kZaehlen = 13180;
inline constexpr int kParaphe = 12784;
}  // namespace vtrfeld

// The lesson the substitution was made for; null without one.
const CUnt* VtrUnterricht(const CVertretung& vertretung);

// Makes the element the field names the program's current element: 12435
// the first of the lesson's classes, 12358 the first substitution class,
// 12361 the absent teacher, 12355 the substitute, 12363 and 12357 the rooms
// these fields show; any other field (or none) the substitute, else the
// absent teacher. A teacher takes the first class as the second current
// element, other kinds the substitute or absent teacher. The element, or
// null when the field names none.
CElement* SetAktElementAusVertretung(const CFeld* feld, const CVertretung& vertretung);

// The field's texts (prior and edited) from the substitution, as a mask of
// element kind `art` shows them; `farben` gives the element fields their
// colours ("???" red).
void SetVtrFeldText(const CVertretung& vertretung, CFeld& feld, char art);

// Stores the field's edited text into the substitution: nothing without a
// change or when the database refuses the record (change kind 17). While
// more than one substitution is marked and no series change runs, the
// value goes into every marked one (only from a mask), after each one's right was checked
// (one refusal stores none). A change is recorded for undo, queued for the
// database and runs the mask's field-changed operation. 1 when something
// changed.
int StoreVtrFeld(CVertretung* vertretung, CFeld& feld, CMaske* maske);

// Taking back a recorded change: the substitution of the number takes the
// field; false when there is none.
bool StoreVtrFeldNr(int nummer, const CFeld& feld);
