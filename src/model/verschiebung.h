#pragma once
// A proposed move of a lesson's period from one slot to another, for the
// elements whose timetables show it as an arrow.

#include <vector>

class CElement;

struct CStpVerschiebung {
    int nVon = 0;   // source slot
    int nNach = 0;  // target slot
    std::vector<const CElement*> apElemente;
};
