#pragma once
// The address of a teacher as its E-Stat page edits it: made ready before
// the dialog opens, the state list offered, and the dialog's values taken
// back after OK (queued for the database when they changed).

#include <cstdint>
#include <string>

class CKlaLe;
struct CAdresse;

// The five values the address dialog edits.
struct CAdressWerte {
    std::string strasse;
    std::string hausnummer;
    std::string plz;
    std::string ort;
    std::string land;  // the state's E-Stat id in decimal
};

namespace leadresse {
// The state an address gets when it has none.
inline constexpr const char* kLandVorgabe = "118";
// The database's sub-table code of the teachers' addresses.
inline constexpr int kAdressUnterCode = 164;
}  // namespace leadresse

// The element gets an empty address when it has none; an empty state
// becomes "118". Returns the address.
CAdresse& AdresseVorbereiten(CKlaLe& element);
[[nodiscard]] CAdressWerte AdressWerte(const CAdresse& adresse);
// States can be chosen only for a school in Baden-Württemberg.
[[nodiscard]] bool LandWaehlbar();
// The state id of the text as the state list knows it (an empty text or
// one that is not a number is 0).
[[nodiscard]] std::int64_t LandId(const std::string& text);
// Takes the values into the element's address after OK; `idsNullen` (Ctrl
// held at OK) sets its key to 0. A change of any of them is queued for the
// database and marks the document modified. True when something changed.
bool AdresseUebernehmen(CKlaLe& element, const CAdressWerte& werte, bool idsNullen);
