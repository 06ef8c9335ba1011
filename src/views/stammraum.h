#pragma once
// The lessons of a class, teacher, subject or room after its room changed.

#include <string>

class CElement;

// The element's lessons take its new room. A home room (fields 12100,
// 12098) that replaces a former one (`alt`, a room's short name) replaces
// that room in the lessons; one that fills an empty reference is assigned
// in the lessons' room rows; any other change sets the room for the element
// in every lesson that holds it.
void SpeicherRaumInUnterrichte(CElement& element, int feldId, bool warLeer, const std::string& alt,
                               const std::string& neu);
