#pragma once
// CElUntIter: the lessons of one element, one by one: a class's or
// teacher's own lesson list, or the lessons of the lesson list that hold
// the element.

#include <vector>

class CElement;
class CUnt;

class CElUntIter {
public:
    // Collects the element's lessons and returns the first; null when none.
    // Classes and teachers: a copy of their own lesson list; any other
    // kind: the lessons of the lesson list that are not deleted and hold
    // the element, in list order.
    CUnt* First(const CElement* element);
    // The next lesson; null at the end.
    CUnt* Next();

    std::vector<CUnt*> m_apUnterrichte;
    int m_nPosition = 0;
};
