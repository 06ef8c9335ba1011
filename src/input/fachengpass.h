#pragma once
// CFachEngpass: the subject shortage. Per subject it sums the weekly hours
// of the coupling lines, the hours still without a teacher (placeholder
// teachers), the teachers qualified for it and their free hours, and shares
// every teacher's free hours out to its subjects by their open hours. The
// results stand in the subjects' work values (CFa::m_nEngp...), in tenths
// of an hour. With the subject-group option, subjects of one group count
// as their group's first subject.

#include <array>
#include <string>
#include <vector>

class CFa;
class CLe;
class CStatusLeiste;
class CUnt;

class CFachEngpass {
public:
    // Rechnen flag: progress in the status bar.
    static constexpr int kFortschritt = 0x01;

    explicit CFachEngpass(int fachgruppen = 0) : m_nFachgruppen(fachgruppen) {}

    // Computes the work values of every subject.
    void Rechnen(int flags, CStatusLeiste* leiste = nullptr);
    // A qualified teacher counts for the subject (or its group leader);
    // returns the teacher's free hours.
    int AddLehrer(CFa& fa, CLe& le);
    // One coupling line of the lesson.
    void AddKoppZeile(const CUnt& unt, CFa& fa, const CLe& le);
    // Sets the group leaders.
    void VerbindeFachgruppen();

    // The bottleneck indicator of a subject: 1000 / (shared - open) when
    // more is shared than open, 999 while open hours remain, else 0.
    [[nodiscard]] static int Indikator(const CFa& fa);
    // The subject counts into its group leader.
    [[nodiscard]] CFa& Leiter(CFa& fa) const;

    int m_nFachgruppen = 0;  // subject-group option
};

// One listed subject of the shortage list: name (the group text with
// groups), hours, open hours, teachers, max. and shared free hours and the
// indicator; the two flags mark free hours below the open hours.
struct SEngpassZeile {
    std::array<std::string, 7> texte;
    bool maxKnapp = false;
    bool vfgKnapp = false;
    int indikator = 0;
};

// The subjects with hours (only those with open hours, only group leaders
// with groups), the tightest first.
std::vector<SEngpassZeile> EngpassZeilen(bool nurOffen, bool fachgruppen);
