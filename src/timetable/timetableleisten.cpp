#include "timetable/timetableleisten.h"

#include <array>

#include "document/fensterleisten.h"

namespace {

// clang-format off
constexpr std::array kStundenplan{31000, 31001, 31002, 0, 31003, 31004, 31005, 0, 31068, 32090};
// The planning windows' bar: placing, rooms, lessons and rows, settings, the
// minute steps and the partner program's refresh.
constexpr std::array kPlanung{31006, 31007, 31008, 0, 31011, 31010, 0, 31014, 31017, 31016, 31102, 0, 31009, 31015, 31013, 31105, 31012, 31019, 31021, 31018, 31028, 31056, 31020, 0, 31022, 31023, 31024, 31025, 0, 31027};
constexpr std::array<SLeistenLayout, 2> kLayouts{{
    {toolbarressource::kStundenplan, kStundenplan},
    {toolbarressource::kPlanung, kPlanung},
}};
// The texts of the buttons, by command.
constexpr auto kTexte = std::to_array<SKnopfBeschriftung>({
    {31000, 18001, {}},
    {31001, 18003, {}},
    {31002, 18005, {}},
    {31003, 18007, {}},
    {31004, 18008, {}},
    {31005, 18009, {}},
    {31006, 16103, {}},
    {31007, 16101, {}},
    {31008, 16102, {}},
    {31009, 16105, {}},
    {31010, 50300, {}},
    {31011, 50296, {}},
    {31012, 16109, {}},
    {31013, 50304, {}},
    {31014, 50302, {}},
    {31015, 16112, {}},
    {31016, 16113, {}},
    {31017, 50298, {}},
    {31018, 16115, {}},
    {31019, 16116, {}},
    {31020, 16117, {}},
    {31021, 16125, {}},
    {31022, 16220, {}},
    {31023, 16222, {}},
    {31024, 16224, {}},
    {31025, 16226, {}},
    {31027, 16129, {}},
    {31028, 11573, {}},
    {31056, 50270, {}},
    {31068, 18010, {}},
    {31088, 50308, {}},
});
// clang-format on

constexpr SFensterLeisten kLeisten{kLayouts, kTexte};

}  // namespace

const SFensterLeisten& TimetableLeisten() { return kLeisten; }
