#pragma once
// The value lists of the Baden-Württemberg statistics exchange (E-Stat) as
// the state statistics pages ask for them: each list is named by its
// selector bit (0x1 class kinds, 0x2 trades, 0x20 marital states, 0x40
// denominations, 0x80 nationalities, 0x100 official titles, 0x400 class
// features, 0x800 teacher categories, 0x8000 subjects, 0x1000000 base
// curricula of a course of education, 0x2000000 courses of education) and
// holds entries of a numeric id and a text.

#include <cstdint>
#include <string>
#include <vector>

// One entry of an E-Stat value list: its key and text.
struct CEStatEintrag {
    std::int64_t id = 0;
    std::string text;
};

// The entries of the list; for 0x1000000 those under the course of
// education `unterId`.
// Gap: the E-Stat exchange loads the state's tables and answers here; until
// it is built every list is empty.
std::vector<CEStatEintrag> EStatListe(std::uint32_t selektor, int unterId = 0);
// The trades a course of education allows; empty for none.
// Gap: as above, from the E-Stat exchange.
std::vector<int> EStatBerufe(int bildungsgang);
