#pragma once
// The forms TL1 (the class period set-up of the time grid) and TL3 (the
// weekly class-contact and non-class-contact hours of every teacher) that
// go with the Irish timetabling returns, bilingual as the Department
// prints them, at 9 points under the page title "Leath/Page %03d". Both
// print the run number of the returns' worker; TL3 reads its teacher
// groups.

#include <vector>

#include "report/bericht.h"

class CImExTLR;
class CLe;
struct CTLRGruppe;

// What both forms share: the font, the page title and the page head.
class CBerichtTL : public CBericht {
protected:
    // The worker is the caller's and must outlive the form.
    CBerichtTL(const CImExTLR& worker, int form);
    // The five lines of the page head (part 0).
    void KopfAufbauen();
    // The number of days of the time grid (at most 7).
    [[nodiscard]] static int Tage();

    const CImExTLR& m_Worker;

private:
    int m_nForm;
};

class CBerichtTL1 final : public CBerichtTL {
public:
    explicit CBerichtTL1(const CImExTLR& worker);
    void Aufbauen() override;
    // One line per period: its times on every day that has it.
    void Abschliessen() override;

private:
    int m_nZeile = 0;
    int m_nPeriode = 0;
    std::vector<int> m_anTage;
};

class CBerichtTL3 final : public CBerichtTL {
public:
    explicit CBerichtTL3(const CImExTLR& worker);
    void Aufbauen() override;
    // The block of every teacher with a group, in teacher-list order, then
    // the certification.
    void Abschliessen() override;

private:
    // A line of two cells in the text band.
    void TextZeile(const std::string& links, const std::string& rechts = {});
    void SchreibeLehrer(const CLe& le, const CTLRGruppe& gruppe);

    // The heading and data lines of the teacher.
    int m_nLehrerBand = 0;
    std::vector<int> m_anLehrer;
    // The programme table: code, one cell per day, the hours.
    int m_nProgrammBand = 0;
    std::vector<int> m_anProgramm;
    // Totals: a label and a value.
    int m_nTextBand = 0;
    std::vector<int> m_anText;
    // The certification: its number and its text.
    int m_nZusageBand = 0;
    std::vector<int> m_anZusage;
};
