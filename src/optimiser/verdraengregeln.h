#pragma once
// What the repairs of open hours check before they move a lesson: which
// lessons and hours may move, the blocked slots of a lesson and its
// elements, and the evaluation's rating of one hour at every slot.

#include <functional>
#include <unordered_set>
#include <vector>

class CStpEl;
class CUnt;

class CVerdraengRegeln {
public:
    // Collects the lessons of sequences, which never move.
    CVerdraengRegeln();

    // The lesson may be placed and moved: it has classes, is neither fixed
    // nor placed by hand and belongs to no sequence.
    [[nodiscard]] bool Beweglich(const CUnt& unt) const;
    // The lesson belongs to a course band or sequence.
    [[nodiscard]] bool InFolge(const CUnt& unt) const { return m_Fest.contains(&unt); }
    // The lesson's hour at the slot may move: neither fixed nor a half
    // period.
    [[nodiscard]] static bool StundeBeweglich(const CUnt& unt, int stunde);
    // The slot is blocked for the lesson, one of its subjects or rooms, or
    // lies in the break window of one of its classes or teachers on a day
    // the window stays free.
    [[nodiscard]] static bool SlotGesperrt(const CUnt& unt, int stunde);
    // The slot is blocked for the element or holds a collision there.
    [[nodiscard]] static bool ElementGesperrt(const CStpEl& element, int stunde);
    // The lesson at an element's slot, in the state a repair plans on.
    using BelegtFn = std::function<CUnt*(const CStpEl& element, int stunde)>;
    // The lessons holding the lesson's classes and teachers at the slot, as
    // `belegt` gives them; false when the slot is blocked for the lesson or
    // one of its elements, holds a collision there, or holds the lesson.
    static bool Halter(const CUnt& unt, int stunde, std::vector<CUnt*>& halter, const BelegtFn& belegt);
    // Rates one hour of the lesson to place at every slot (index = slot;
    // above CSetzListe::kUnmoeglich: impossible); the evaluation's state is
    // left as it was.
    static void Bewerte(CUnt& unt, std::vector<int>& werte);

private:
    std::unordered_set<const CUnt*> m_Fest;
};
