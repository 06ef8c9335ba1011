#pragma once
// The element commands of the Edit menu and the element buttons: a mask, a
// planning object or a frame steps to the first, last, next or previous
// element. Frames and views of every folder take them; their records stand
// with the masks' commands (views/viewsbefehle.cpp).

namespace befehl {
inline constexpr int kErstesElement = 30000;
inline constexpr int kLetztesElement = 30001;
inline constexpr int kNaechstesElement = 30002;
inline constexpr int kVorherigesElement = 30003;
}  // namespace befehl
