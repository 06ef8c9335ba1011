#pragma once
// The lesson joins a timetable element's lesson list, once.

#include <algorithm>

#include "model/stpel.h"

namespace untinelement {

inline void Aufnehmen(CUnt& unt, CStpEl& element)
{
    auto& liste = element.m_apUnterrichte;
    if (std::find(liste.begin(), liste.end(), &unt) == liste.end()) liste.push_back(&unt);
}

}  // namespace untinelement
