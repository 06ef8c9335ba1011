#pragma once
// CVerlegung: a lesson moved by a teacher from a day and period to another
// day and period. The substitution manager keeps the moves in its move
// list; the substitutions at the new day and period belong to the move.

#include <cstdint>
#include <vector>

class CElement;
class CVertretung;

class CVerlegung {
public:
    // m_nFlags bit: the move was deleted.
    static constexpr std::uint8_t kGeloescht = 0x01;

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags & kGeloescht) != 0; }
    // A move with a lesson, a teacher and both days and periods, not
    // deleted, that moves the lesson somewhere else.
    [[nodiscard]] bool IsValid() const;
    // The substitutions of the moved lesson at the new day and period.
    void LinkVertretungen();

    std::int32_t m_nNummer = 0;
    std::int32_t m_nUntNr = 0;
    CElement* m_pLehrer = nullptr;  // not owned
    int m_nVonTag = 0;              // day numbers
    int m_nNachTag = 0;
    int m_nVonStunde = 0;
    int m_nNachStunde = 0;
    std::uint8_t m_nFlags = 0;
    std::vector<CVertretung*> m_apVertretungen;  // not owned
};
