#pragma once
// CKursDaten: the state of the course data of the open school, which are
// spread over the students' choices, the course lessons' student lists and
// the classes. Every change of a course assignment marks them not current;
// the course data refresh of the course planning brings them back in step,
// counts each class's course students and marks them current. It also
// counts the students taken out of course lessons.

#include <cstdint>
#include <unordered_map>

class CKla;

class CKursDaten {
public:
    [[nodiscard]] bool IsAktuell() const { return m_nAktuell == 1; }
    void SetAktuell(bool aktuell) { m_nAktuell = aktuell ? 1 : 0; }
    // The class's course students counted by the last refresh.
    [[nodiscard]] int GetKursStudenten(const CKla* klasse) const
    {
        const auto stelle = m_aKursStudenten.find(klasse);
        return stelle != m_aKursStudenten.end() ? stelle->second : 0;
    }

    std::int32_t m_nAktuell = 0;             // 1: the course data are current
    std::int32_t m_nEntfernteStudenten = 0;  // students taken out of course lessons
    std::unordered_map<const CKla*, std::int16_t> m_aKursStudenten;  // per class
};

// The course data state of the open school.
CKursDaten& TheKursDaten();
// An assignment changed: the course data are no longer current.
void KursDatenVeraltet();

// The course data refresh lives with the course planning, which registers
// it here; while none is registered KursDatenRefresh does nothing.
using FnKursDatenRefresh = void (*)();
// Registers the refresh (null: none); returns the one registered before.
FnKursDatenRefresh SetKursDatenRefresh(FnKursDatenRefresh refresh);
// Runs the registered refresh (the main window's update message with
// wParam 1 asks for it).
void KursDatenRefresh();
