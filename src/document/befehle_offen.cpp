// The commands that have nothing to run: the help content (no help file
// comes with the program) and two items nothing
// describes (the teacher assignment 30189 and the substitution messages by
// mail). Their items stay disabled and choosing them does nothing.
#include "document/befehle.h"

#include <algorithm>
#include <array>

namespace {

struct SBereich {
    int von;
    int bis;
};

// clang-format off
constexpr std::array kOffen{
    SBereich{30189, 30189},
    SBereich{befehl::kVertretungenMailen, befehl::kVertretungenMailen},
    SBereich{befehl::kHilfethemen, befehl::kHilfethemen},
    SBereich{befehl::kHilfeErster, befehl::kHilfeLetzter},
};
// clang-format on

}  // namespace

bool IstBefehlOffen(int id) {
    return std::any_of(kOffen.begin(), kOffen.end(),
                       [id](const SBereich& b) { return id >= b.von && id <= b.bis; });
}
