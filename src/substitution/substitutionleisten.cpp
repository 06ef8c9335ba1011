#include "substitution/substitutionleisten.h"

#include <array>

#include "document/fensterleisten.h"
#include "substitution/substitutionbefehle.h"

namespace {

// clang-format off
// The absences, events and reductions windows' bar: fields, new, delete,
// fixed view, sort, settings.
constexpr std::array kPeriodenMaske{32019, 32021, 32068, 32035, 32038, 32042};
// The substitutions window's bar: fields, cancellation, proposals; the
// planning dialog, room, automatic assignment, diagnosis; split; settings.
constexpr std::array kVertretungsMaske{32052, 32053, befehl::kVorschlagMenue, 0, 32086, 32054, 32122, 32123, 0, 32057, 0, 32065};
// The stand-by and break-supervision windows' bar: teacher proposals,
// teachers to "?", blocking, optimise, show again, settings.
constexpr std::array kBereitschaftPause{32039, 32045, 0, 32124, 0, 32073, 32100, 0, 32042};
constexpr std::array<SLeistenLayout, 3> kLayouts{{
    {toolbarressource::kPeriodenMaske, kPeriodenMaske},
    {toolbarressource::kVertretungsMaske, kVertretungsMaske},
    {toolbarressource::kBereitschaftPause, kBereitschaftPause},
}};
// clang-format on

constexpr SFensterLeisten kLeisten{kLayouts, {}};

}  // namespace

const SFensterLeisten& SubstitutionLeisten() { return kLeisten; }
