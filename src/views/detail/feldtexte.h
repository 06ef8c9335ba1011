#pragma once
// The plain attributes of the kinds' own fields (texts, check boxes,
// one-character codes, numbers and pairs of numbers): one table that both
// the field values and the stores read, so that a field shows what it
// stores.

#include <string>

class CElement;

namespace feldtexte {

// The attribute of the field id for the element's kind; null when the field
// is not a plain text of that kind.
std::string* Text(CElement& element, int feldId);

}  // namespace feldtexte

#include <cstdint>

namespace feldtexte {

// The flag byte and bit of a check-box field of the element's kind; null
// byte when the field is none of its kind's flags.
struct CFlagFeld {
    std::uint8_t* byte = nullptr;
    std::uint8_t bit = 0;
};
CFlagFeld Flag(CElement& element, int feldId);
// The one-character attribute of the field; null when none.
char* Zeichen(CElement& element, int feldId);

// A number of one byte with its "not given" bit, its range and default.
struct CZahlFeld {
    std::uint8_t* wert = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t leerBit = 0;
    int minimum = 0;
    int maximum = 99;
    int standard = 0;
};
CZahlFeld Zahl(CElement& element, int feldId);

// A pair of byte numbers (minimum, maximum) with their "not given" bits.
struct CPaarFeld {
    std::uint8_t* a = nullptr;
    std::uint8_t* b = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t leerA = 0;
    std::uint8_t leerB = 0;
};
CPaarFeld Paar(CElement& element, int feldId);

}  // namespace feldtexte

class CDatum;

namespace feldtexte {

// A date with its "not given" bit: `modus` is the preset of the typed date
// (1 school-year start, 2 its end, 0 none); `person` shows the long form.
struct CDatumFeld {
    CDatum* datum = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t leerBit = 0;
    int modus = 0;
    bool person = false;
};
CDatumFeld Datum(CElement& element, int feldId);

// A short number with its "not given" bit, range and default.
struct CKurzFeld {
    std::int16_t* wert = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t leerBit = 0;
    int minimum = 0;
    int maximum = 999;
    int standard = 0;
};
CKurzFeld Kurz(CElement& element, int feldId);

// A decimal kept as a whole number with `stellen` implied decimals;
// `begrenzt` limits the shown decimals by the setting.
struct CDezimalFeld {
    std::int32_t* wert = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t leerBit = 0;
    int stellen = 3;
    bool begrenzt = true;
};
CDezimalFeld Dezimal(CElement& element, int feldId);

// A pair of gender check boxes: the field's own bit and the other's; exactly
// one of both is set.
struct CGeschlechtFeld {
    std::uint8_t* byte = nullptr;
    std::uint8_t bit = 0;
    std::uint8_t andererBit = 0;
    bool maennlich = false;
    int andererFeld = 0;
};
CGeschlechtFeld Geschlecht(CElement& element, int feldId);

// The alias fields of subjects, classes and teachers.
bool IsAliasFeld(int feldId);
// The value-factor fields.
bool IsFaktorFeld(int feldId);

// A minute value with its "not given" bit (minute timetable only).
// Subjects keep their limits unsigned (`wert`), classes and teachers signed
// (`kurz`); one of both is set.
struct CMinutenFeld {
    std::uint16_t* wert = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t leerBit = 0;
    std::uint16_t standard = 0;
    std::int16_t* kurz = nullptr;

    [[nodiscard]] bool Gueltig() const { return wert != nullptr || kurz != nullptr; }
    [[nodiscard]] int Lesen() const { return wert != nullptr ? *wert : kurz != nullptr ? *kurz : 0; }
    void Schreiben(int minuten) const
    {
        if (wert != nullptr) *wert = static_cast<std::uint16_t>(minuten);
        if (kurz != nullptr) *kurz = static_cast<std::int16_t>(minuten);
    }
};
CMinutenFeld Minuten(CElement& element, int feldId);

}  // namespace feldtexte

#include <functional>
#include <string_view>

class CAbt;
class CLe;

namespace feldtexte {

// The teacher's departments by their comma-separated names, in the order
// typed; `finde` gives the department of a name (null: only the name is
// kept).
void LeAbteilungenSetzen(CLe& le, std::string_view text, const std::function<CAbt*(const std::string&)>& finde);

}  // namespace feldtexte
