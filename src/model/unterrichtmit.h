#pragma once
// Whether a teacher teaches an element: the teacher has a lesson that is not
// deleted and holds the element (a class, a room, a subject). Class
// conference lists and the aversion lists of a class's teachers ask it.
// The substitution planning's own test, with its options, comes with it.

class CElement;

[[nodiscard]] bool HatUnterrichtMit(const CElement& lehrer, const CElement& element);
