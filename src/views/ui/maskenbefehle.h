#pragma once
// The commands of a mask window's own toolbar that both the mask frames and
// the special frames with a mask pane take.

namespace maskenbefehl {
inline constexpr int kAnsichtFixiert = 32035;  // the view's layout fixed
inline constexpr int kArtFixiert = 32036;      // the kind's layout fixed
inline constexpr int kSortieren = 32038;
}  // namespace maskenbefehl
