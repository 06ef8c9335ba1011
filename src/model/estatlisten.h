#pragma once
// The value lists of the Baden-Württemberg statistics exchange (E-Stat) as
// the state statistics pages ask for them: each list is named by its
// selector bit (0x1 class kinds, 0x2 trades, 0x20 marital states, 0x40
// denominations, 0x80 nationalities, 0x100 official titles, 0x400 class
// features, 0x800 teacher categories, 0x8000 subjects, 0x1000000 base
// curricula of a course of education, 0x2000000 courses of education) and
// holds entries of a numeric id and a text.
//
// The E-Stat exchange (interfaces/estat) keeps the lists and the external
// students; it registers itself here (`SetEStatDienste`). While none is
// registered every list is empty and the student files are not reached.

#include <cstdint>
#include <string>
#include <vector>

// One entry of an E-Stat value list: its key and text.
struct CEStatEintrag {
    std::int64_t id = 0;
    std::string text;
};

// What the statistics pages ask of the E-Stat exchange.
class IEStatDienste {
public:
    virtual ~IEStatDienste() = default;
    // The entries of the list, in its order, with their whole ids; with a
    // parent id other than 0 only those under it.
    [[nodiscard]] virtual std::vector<CEStatEintrag> Liste(std::uint32_t selektor, int unterId) = 0;
    // The trade ids the course of education allows.
    [[nodiscard]] virtual std::vector<std::int64_t> Berufe(std::int64_t bildungsgang) = 0;
    // Reads or writes the external students' file of the E-Stat data
    // folder: 0, or -1 when it cannot be opened or written.
    virtual int StudentenLaden() = 0;
    virtual int StudentenSpeichern() = 0;
    // The school's office number ([Schule] DIENSTSTELLE of "estat.ini");
    // empty while the exchange has not read it.
    [[nodiscard]] virtual std::string Dienststelle() { return {}; }
};

// Registers the services (null: none); returns the ones registered before.
IEStatDienste* SetEStatDienste(IEStatDienste* dienste);
// The registered services, or null.
[[nodiscard]] IEStatDienste* GetEStatDienste();

// The entries of the list as the list walk hands them out: the ids cut to
// their low 32 bits; for 0x1000000 those under the course of education
// `unterId`.
std::vector<CEStatEintrag> EStatListe(std::uint32_t selektor, int unterId = 0);
// The entries with their whole 64-bit ids.
std::vector<CEStatEintrag> EStatListe64(std::uint32_t selektor);
// The trades a course of education allows; empty for none.
std::vector<int> EStatBerufe(int bildungsgang);
