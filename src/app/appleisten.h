#pragma once
// The toolbars of the shell's windows: the window groups' bar of the main
// frame and of their window, the grid views' settings bar and the
// timetable lists' bar, with the texts of their buttons whose commands have
// no record; handed over in the module's Anmelden (document/fensterleisten.h).
// Data only, in the header: the test programs that link no library of this
// folder hand the bars over as the module does.

#include <array>

#include "document/fensterleisten.h"
#include "document/toolbarressourcen.h"

namespace toolbarressource {
inline constexpr int kFenstergruppenFenster = 1110;
inline constexpr int kEinstellungen = 5087;  // the grid views' settings dialog
inline constexpr int kStpListen = 4906;  // the timetable-lists window (print, pages, zoom)
}  // namespace toolbarressource

namespace appleisten_detail {
// clang-format off
// The window groups' bar of the main frame: save, save as, show, delete,
// and the buttons of the screen sets.
inline constexpr std::array kFenstergruppenKnoepfe{31093, 31094, 31095, 31096, 0, 35265, 35266, 35267, 35268, 35269, 35270, 35271, 35272, 35273};
// The window-groups window's own bar.
inline constexpr std::array kFenstergruppenFensterKnoepfe{31095, 31093, 31094, 31096, 0, 31089};
inline constexpr std::array kEinstellungenKnoepfe{32068, 35305, 35307, 35304};
// The timetable-lists window's bar: print, previous and next page, zoom in and out.
inline constexpr std::array kStpListenKnoepfe{34050, 0, 34046, 34047, 0, 34048, 34049};
inline constexpr std::array<SLeistenLayout, 4> kLayouts{{
    {toolbarressource::kFenstergruppen, kFenstergruppenKnoepfe},
    {toolbarressource::kFenstergruppenFenster, kFenstergruppenFensterKnoepfe},
    {toolbarressource::kEinstellungen, kEinstellungenKnoepfe},
    {toolbarressource::kStpListen, kStpListenKnoepfe},
}};
inline constexpr auto kTexte = std::to_array<SKnopfBeschriftung>({
    {31089, 50310, {}},
    {31093, 50312, {}},
    {31094, 50314, {}},
    {31095, 50316, {}},
    {31096, 50318, {}},
    {35307, 61507, {}},
});
// clang-format on
}  // namespace appleisten_detail

inline constexpr SFensterLeisten kAppLeisten{appleisten_detail::kLayouts, appleisten_detail::kTexte};
