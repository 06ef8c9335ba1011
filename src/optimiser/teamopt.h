#pragma once
// The teacher-team optimisation: the teachers of a coupled lesson form its
// team; a lesson of a small team (at most three lessons) moves into a team
// with more lessons by exchanging teachers with partner lessons of the same
// weekly periods, so every teacher keeps the number of lessons and periods.
// It changes the lessons only, never the timetable; every replacement is
// logged and can be taken back.

#include <array>
#include <memory>
#include <string>
#include <vector>

class CLe;
class CUnt;

struct CLehrerTeam {
    int m_nNummer = 0;
    std::vector<CLe*> m_apLehrer;    // the team's teacher set
    std::vector<CLe*> m_apAbgaenger;  // per teacher of the set: the lesson's teacher it replaces
    std::vector<CUnt*> m_apUnt;       // the lessons with exactly this teacher set
    std::vector<CUnt*> m_apPartner;   // per teacher of the set: the partner lesson
};

struct CTauschEintrag {
    CUnt* m_pUnt = nullptr;
    CLe* m_pAlt = nullptr;
    CLe* m_pNeu = nullptr;
};
using CTauschProtokoll = std::vector<CTauschEintrag>;

// Where the run writes its rows (the dialog's grid).
class ITeamOptAnzeige {
public:
    virtual ~ITeamOptAnzeige() = default;
    virtual void SetRow(int zeile, const std::string& a, const std::string& b, const std::string& c) = 0;
    virtual void AddTauschRow(int zeile, const CUnt* unt, const CLe* alt, const CLe* neu) = 0;
    virtual void ShowNachher() = 0;
};

class CTeamOpt {
public:
    // The outer loop ends after this many moves at the latest; the lessons
    // keep the state reached and a log line says so.
    static constexpr int kMaxRunden = 10000;

    CTeamOpt();
    ~CTeamOpt();
    CTeamOpt(const CTeamOpt&) = delete;
    CTeamOpt& operator=(const CTeamOpt&) = delete;

    // The optimisation; false when it could not start (no teaching
    // qualification at all: message 20028.2; database action refused).
    bool Run();
    int BuildTeams();
    // The team count, the teams built first when they are not.
    int GetTeamCount();
    // Takes back every logged replacement, newest first.
    void UndoAll();

    bool TryMoveLesson(CUnt& unt);
    bool TryJoinTeam(CUnt& unt, CLehrerTeam& team);
    [[nodiscard]] CUnt* FindPartner(const CUnt& unt, const CLe& raus, const CLe& rein) const;
    [[nodiscard]] bool IsProtected(const CUnt& unt) const;
    [[nodiscard]] static bool CanTakeTeacher(const CUnt& unt, const CLe& rein, const CLe& raus);

    ITeamOptAnzeige* m_pAnzeige = nullptr;
    int m_nTausche = 0;
    int m_nTeams = 0;
    int m_nRunden = 0;  // moves of the last run
    CLehrerTeam* m_pAktuell = nullptr;
    std::vector<std::unique_ptr<CLehrerTeam>> m_apTeams;
    CTauschProtokoll m_Protokoll;

private:
    void Ersetzen(CUnt& unt, CLe* alt, CLe* neu);
};

// The three texts of a replacement row: subject of the lesson's first line
// with the new teacher " / " its classes of that teacher; the new teacher;
// the old teacher ("***" for what is missing).
[[nodiscard]] std::array<std::string, 3> TeamTauschTexte(const CUnt* unt, const CLe* alt, const CLe* neu);
// Teachers with at least one teaching qualification.
[[nodiscard]] int CountLehrbefaehigte();
