#pragma once
// CStudBelegungsBericht: the student course assignment list. For each
// student of a class, of a grade or of every course class two lines: the
// student's print name and, under each course lesson of the block, the
// course the student chose for it; the second line the text of that
// choice.

#include <array>
#include <cstdint>
#include <vector>

#include "report/bericht.h"

class CKla;
class CStudent;
class CUnt;

class CStudBelegungsBericht : public CBericht {
public:
    // Line flags: a block starts (headings again), a student's first line
    // (kept with the next), a student's last line (a rule below).
    static constexpr std::uint32_t kZeileBlock = 0xFE000011;
    static constexpr std::uint32_t kZeileLeer = 0xFE000001;
    static constexpr std::uint32_t kZeileStudentAnfang = 0xFE000101;
    static constexpr std::uint32_t kZeileStudentEnde = 0xFE000041;

    // The class (null: none) or the grade (0: none) the list is for.
    CStudBelegungsBericht(const CSeitenLayout* layout, const CSchrift* schrift, CKla* klasse, int jahrgang);

    void Aufbauen() override;
    void Abschliessen() override;

    // The course columns on a page: the settings' highest number, less the
    // course columns the first column is wide, at least the fixed columns
    // plus one and at most all columns.
    [[nodiscard]] int GetKursSpaltenSeite() const { return m_nKursSpaltenSeite; }
    [[nodiscard]] const std::vector<CUnt*>& GetKurse() const { return m_apKurse; }

private:
    // The course columns of the lessons (their headings and line cells anew).
    void SpaltenAnlegen();
    void Block(const CKla* klasse, int jahrgang);

    std::vector<int> m_aKopfZellen;   // heading cells: the fixed column, then one per course
    std::vector<int> m_aZeilenZellen; // line cells, the same order
    int m_nKursSpaltenSeite = 0;
    int m_nFixSpalten = 1;
    int m_nKopfTeil = 0;
    int m_nZeilenTeil = 0;
    int m_nBlockTeil = 0;
    std::array<int, 2> m_aBlockZellen{};
    std::vector<CUnt*> m_apKurse;  // not owned
    int m_nJahrgang = 0;
    CKla* m_pKlasse = nullptr;     // not owned
    std::vector<CStudent*> m_apStudenten;  // not owned
};
