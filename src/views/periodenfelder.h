#pragma once
// Storing one field of a mask over absences, events or reductions into its
// record, and loading a record into the fields. The masks store their
// edits through these, and so does taking back a recorded change (the
// change list's services), where no mask need be open.

class CAbsenz;
class CAnrechnung;
class CFeld;
class CMaske;
class CVeranstaltung;

// Field ids of the absence, event and reduction masks.
namespace periodenfeld {
inline constexpr int kAbNummer = 12306;
inline constexpr int kAbElement = 12304;
inline constexpr int kAbVon = 12310;
inline constexpr int kAbStundeVon = 12432;
inline constexpr int kAbBis = 12312;
inline constexpr int kAbStundeBis = 12433;
inline constexpr int kAbGrund = 12315;
inline constexpr int kAbText = 12314;

inline constexpr int kVaNummer = 12720;
inline constexpr int kVaKlassen = 12718;
inline constexpr int kVaKlTeile = 12751;
inline constexpr int kVaLehrer = 12717;
inline constexpr int kVaRaeume = 12735;
inline constexpr int kVaVon = 12721;
inline constexpr int kVaStundeVon = 12727;
inline constexpr int kVaBis = 12724;
inline constexpr int kVaStundeBis = 12729;
inline constexpr int kVaGrund = 12749;
inline constexpr int kVaText = 12748;
inline constexpr int kVaZaehlen = 13129;

inline constexpr int kAnNummer = 13167;
inline constexpr int kAnLehrer = 13168;
inline constexpr int kAnGrund = 13169;
inline constexpr int kAnWert = 13176;
inline constexpr int kAnVon = 13170;
inline constexpr int kAnBis = 13171;
inline constexpr int kAnText = 13172;
inline constexpr int kAnStatistik = 13173;
inline constexpr int kAnUntNr = 13174;
}  // namespace periodenfeld


// Stores the field's edited text (trimmed) into the absence of an element
// of kind `art`. An absence of an event is refused (20010); the element of
// an absence that has one is not changed (10070, the field's text goes
// back). With a mask the element, date and period changes run its
// field-changed operation; text and reason changes are recorded. 1 when
// the absence changed.
int StoreAbsenzFeld(CAbsenz& absenz, CFeld& feld, char art, CMaske* maske);
// The same for an event (the class lists pass the class-list check first);
// every change runs the mask's field-changed operation and queues the event
// (change kind 21, sub-kinds 0 and 60).
int StoreVeranstaltungFeld(CVeranstaltung& va, CFeld& feld, CMaske* maske);
// The same for a reduction: none in a school of type 1 (10005.8), none of
// one derived from a lesson (20033, the text goes back); a change is
// recorded.
int StoreAnrechnungFeld(CAnrechnung& anrechnung, CFeld& feld);

// The field's texts (prior and edited) from the record.
void SetAbsenzFeldText(const CAbsenz& absenz, CFeld& feld);
// `gruppiert`: classes written grouped ("5abc6ab").
void SetVeranstaltungFeldText(CVeranstaltung& va, CFeld& feld, bool gruppiert = false);
void SetAnrechnungFeldText(const CAnrechnung& anrechnung, CFeld& feld);

class CElement;

// Taking back a recorded change: the record of the number (or the
// element) takes the field; false when there is none (or the element is
// no reduction).
bool StoreAbsenzFeldNr(int nummer, char art, const CFeld& feld);
bool StoreVeranstaltungFeldNr(int nummer, const CFeld& feld);
bool StoreAnrechnungFeldIn(CElement& element, const CFeld& feld);
