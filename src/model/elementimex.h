#pragma once
// Helpers the element kinds share for their interchange-record fields.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/satzfelder.h"

class CAlias;
class CDatum;
class CElement;
class CImExSatzKern;

// Auxiliary record kinds the element fields name.
inline constexpr int kImExArtRaum = 1;
inline constexpr int kImExArtFach = 2;
inline constexpr int kImExArtLehrer = 3;
inline constexpr int kImExArtKlasse = 4;
inline constexpr int kImExArtAbteilung = 6;
inline constexpr int kImExArtBeschreibung = 7;
inline constexpr int kImExArtGruppe = 9;
inline constexpr int kImExArtLehrbefaehigung = 15;
inline constexpr int kImExArtStTafel = 18;

// A record of kinds 25 to 28: a time request of a teacher, class, room or
// subject; fields 20 to 23 hold its slot and value, not the kind's own.
[[nodiscard]] bool IstImExZeitwunsch(const CImExSatzKern& satz);

// Fields 3 and 4: the name of the element's own alias and its flags.
void WriteImExAlias(const CElement& element, CImExSatzKern& satz);
// An alias's flags as the record's field 4 gives them: 1 for the
// authorities, 2 for the timetable.
[[nodiscard]] int ImExAliasFlags(const CAlias& alias);
// Field 3 not empty: the element's own alias is found or created and named.
void ReadImExAlias(CElement& element, const CImExSatzKern& satz);

// A date field: "%04d%02d%02d" unless the date is unset.
void WriteImExDatum(CImExSatzKern& satz, CImExFeld n, const CDatum& datum, bool unset);
// The date of the text when it names a real day: day and month of the text
// are those of the date read (31.02. is read as another day, so it is none).
// Texts "yyyymmdd", "yyyy-mm-dd" and "dd.mm.yyyy" (any of . / - between).
std::optional<CDatum> GenauesDatum(std::string_view text);
// A date field that holds a date sets it and returns true; otherwise the
// date stays and the result is false (unset). A text that is no date
// refuses the record (text 90747.3).
bool ReadImExDatum(CImExSatzKern& satz, CImExFeld n, CDatum& datum);

// A gender field: 'w' female, 'm' male, 0 for another letter (unchanged).
char ReadImExGeschlecht(const CImExSatzKern& satz, CImExFeld n);

// A number field given: the value set and the unset bit cleared.
void ReadImExZahl(CImExSatzKern& satz, CImExFeld n, std::uint8_t& wert, std::uint8_t& flags, std::uint8_t leer);

// The k-th entry (from 1) of a ~-list; empty beyond its end.
std::string ImExListenEintrag(std::string_view liste, int k);
// Equal texts without regard to the case of ASCII letters.
bool ImExGleichOhneGross(std::string_view a, std::string_view b);
