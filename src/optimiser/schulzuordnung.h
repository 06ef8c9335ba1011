#pragma once
// Which lesson and room of a school each lesson and room of its copy stands
// for: the lessons by their place in the lesson list, the rooms by theirs in
// the room list. A copy read from the school's data file holds both in the
// school's order; a copy that does not (another count, another lesson
// number or room name at a place) has no assignment.

#include <optional>
#include <unordered_map>

class CRaum;
class CSchule;
class CUnt;

class CSchulZuordnung {
public:
    // The assignment from `kopie` to `schule`; none when they differ.
    [[nodiscard]] static std::optional<CSchulZuordnung> Erstellen(CSchule& kopie, CSchule& schule);

    // The school's lesson and room for the copy's; null for null or one
    // the copy does not hold.
    [[nodiscard]] CUnt* Unt(const CUnt* kopie) const;
    [[nodiscard]] CRaum* Raum(const CRaum* kopie) const;

private:
    std::unordered_map<const CUnt*, CUnt*> m_Unterrichte;
    std::unordered_map<const CRaum*, CRaum*> m_Raeume;
};
