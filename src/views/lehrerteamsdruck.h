#pragma once
// CLehrerteamsDruck: the teacher teams list of mask printing ("Lehrerteams",
// list kind 5 of teacher masks). A teacher team is a set of two or more
// teachers that teach a lesson together; the list numbers the teams in
// the order of their first lesson, prints for each its teachers' day
// requests and the lessons it teaches, and ends with a table that names
// for every teacher the teams he or she belongs to. It runs over all
// lessons and teachers, not over the element selection.

#include <cstdint>
#include <vector>

#include "views/wunschdruck.h"

class CLe;
class CUnt;

class CLehrerteamsDruck : public CWunschDruck {
public:
    static constexpr std::uint32_t kZeileErste = 0xFE000010;
    static constexpr std::uint32_t kZeileLeeren = 0xFE000001;

    using CWunschDruck::CWunschDruck;

    // The whole list.
    void LehrerteamsDrucken();
    // True when a lesson with the lesson's teacher set is in the list.
    [[nodiscard]] static bool HatTeam(const CUnt& unt, const std::vector<const CUnt*>& teams);
    // The heading of the section of teams.
    void TeamTitel();
    // One team (`index` from 0): its teachers' day-request lines, then its lessons.
    void TeamDrucken(const CUnt& team, int index);
    // One lesson line of a team: "number: periods / subject, ...".
    void TeamUnterrichtZeile(const CUnt& unt);
    // The heading of the table of teachers and teams.
    void TeamTabelleKopf();
    // The table line of a teacher: the numbers of his or her teams.
    void LehrerTeamsZeile(const CLe& lehrer, const std::vector<const CUnt*>& teams, std::uint32_t flags);

private:
    int m_nUntTeil = 0;   // the lesson part of a team
    int m_nUntZelle = 0;  // its one cell
};

// Two lessons have the same number of teachers and each teacher of the
// one teaches the other; the order does not matter.
[[nodiscard]] bool HatGleicheLehrer(const CUnt& a, const CUnt& b);
