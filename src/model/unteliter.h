#pragma once
// CUntElIter: the walk over the elements of one lesson, kind by kind. Each
// user derives its own visitor, keeps its totals or lists in its own fields
// and overrides Visit; Start calls it for every element of the kinds asked
// for.

#include <string_view>

class CElement;
class CUnt;
struct CUntRaumZeile;

class CUntElIter {
public:
    CUntElIter() = default;
    virtual ~CUntElIter() = default;
    CUntElIter(const CUntElIter&) = delete;
    CUntElIter& operator=(const CUntElIter&) = delete;

    // Remembers the lesson, then walks the kind letters in order: F, K, L
    // the subjects, classes and teachers; R the planned rooms of the room
    // rows (rows without one are repaired first); T the students of the
    // student list (a lesson without one ends the walk there). Other
    // letters are passed over.
    void Start(CUnt& unt, std::string_view arten);
    // Called once per element; the results are not looked at.
    virtual int Visit(CElement* element);

    CUnt* m_pUnt = nullptr;
    CUntRaumZeile* m_pRaumZeile = nullptr;  // the room row being visited
};
