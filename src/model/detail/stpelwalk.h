#pragma once
// Every timetable element of the model: the classes, teachers, rooms and
// students of the element lists and the period copies of their groups.

#include <functional>

class CStpEl;

void FuerAlleStpEl(const std::function<void(CStpEl&)>& aktion);
