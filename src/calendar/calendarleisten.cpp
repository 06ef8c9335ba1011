#include "calendar/calendarleisten.h"

#include <array>

#include "document/fensterleisten.h"

namespace {

// clang-format off
// The Finnish period planning's bar: assign, delete, copy a day, form the periods.
constexpr std::array kFpa{31074, 31075, 31076, 0, 31077};
// The year-period planning's bar: fix, block, clear, optimise, out of the
// planning, consecutive, the filter with its drop-down, clear the filters,
// settings.
constexpr std::array kPerFin{31033, 31035, 31036, 0, 31034, 31078, 31117, 0, 31115, 31114, 0, 31116};
// The focus-period planning's bar: fix, block, clear, optimise, the focus
// calendar, new, delete and the choice of the focus period, the filters and
// settings.
constexpr std::array kSchwerpunkt{31120, 31121, 31123, 0, 31122, 0, 31119, 31125, 31126, 31127, 0, 31115, 31114, 0, 31116};
constexpr std::array<SLeistenLayout, 3> kLayouts{{
    {toolbarressource::kFpa, kFpa},
    {toolbarressource::kPerFin, kPerFin},
    {toolbarressource::kSchwerpunkt, kSchwerpunkt},
}};
// The texts of the buttons, by command.
constexpr auto kTexte = std::to_array<SKnopfBeschriftung>({
    {31033, 11561, {}},
    {31034, 0, "Optimieren"},
    {31035, 11563, {}},
    {31036, 11567, {}},
    {31074, 11603, {}},
    {31075, 11605, {}},
    {31076, 11607, {}},
    {31077, 11609, {}},
    {31078, 11568, {}},
    {31114, 72011, {}},
    {31115, 72010, {}},
    {31116, 72012, {}},
    {31117, 72009, {}},
    {31119, 71177, {}},
    {31120, 71173, {}},
    {31121, 71174, {}},
    {31122, 71175, {}},
    {31123, 71176, {}},
    {31125, 71184, {}},
    {31126, 71185, {}},
    {31127, 71183, {}},
});
// clang-format on

constexpr SFensterLeisten kLeisten{kLayouts, kTexte};

}  // namespace

const SFensterLeisten& CalendarLeisten() { return kLeisten; }
