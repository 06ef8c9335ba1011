#pragma once
// FindNaechstesElement: steps from an element through its own list, the
// way the data windows page through classes, teachers, rooms ...

class CElement;

// Filter flags.
inline constexpr int kSchrittOhneIgnorierte = 0x01;  // skip elements ignored in the timetable
inline constexpr int kSchrittOhneGeloeschte = 0x02;  // skip deleted elements
inline constexpr int kSchrittNurMarkierte = 0x04;    // only elements marked for the timetable print

// The step that goes to the first and to the last element.
inline constexpr int kSchrittErstes = 0;
inline constexpr int kSchrittLetztes = 999;

// The element reached from `element` by `schritt` elements that pass the
// filter (0: the first of the list, 999 or more: the last; negative steps go
// back). The list does not wrap: the last passing element found is the
// result, the start element when none passes. Null in, null out.
CElement* FindNaechstesElement(CElement* element, int schritt, int filter);
