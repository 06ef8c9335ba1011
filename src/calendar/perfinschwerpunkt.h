#pragma once
// CPerFinSchwerpunkt: a focus period of the focus-period planning, numbered
// 1 to 8. It splits the school year into N time slices, each a lesson group
// whose days are set in the school-year calendar; the days outside every
// slice form its focus group. A lesson in the focus period keeps its weekly
// hours minus the focus hours e the whole year and gets two copies: the
// hours copy (e hours, valid in the focus group) and the slice copy (e·N
// hours, valid in the slice chosen for the lesson). The rows of the
// planning mark the chosen slice as the period with hours 1.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CGru;
class CPerFinZeile;
class CUnt;

class CPerFinSchwerpunkt {
public:
    static constexpr int kMaxNummer = 8;
    // The mark of a lesson made as a focus copy, a bit of the lesson's flag
    // word above its letters (bits 23 to 31 travel with the word).
    static constexpr std::uint32_t kKopieFlag = 1U << 23;
    // GetKopieArt results.
    static constexpr int kKeineKopie = 0;
    static constexpr int kStundenKopie = 1;
    static constexpr int kZeitraumKopie = 2;
    // SetPeriode flags.
    static constexpr int kLoeschen = 0x01;      // the marks go (when the period is the marked one or -1)
    static constexpr int kFixierteLassen = 0x02;  // a row whose marked period is fixed stays

    CPerFinSchwerpunkt(int nummer, int zeitraeume);

    // The name followed by the number ("SP1").
    [[nodiscard]] std::string GetAnzeigeName() const;
    // "number;N;name;focus group;slice~slice;" (deleted slices left out).
    [[nodiscard]] std::string GetText() const;
    // The focus period of a stored text, its groups found by short name
    // among the groups not deleted (names without a group are dropped);
    // null when the number lies outside 1 to 8.
    static std::unique_ptr<CPerFinSchwerpunkt> FromText(std::string_view text);
    // The digit of the rows in this focus period.
    [[nodiscard]] char GetZiffer() const { return static_cast<char>('0' + m_nNummer); }

    // 0 no copy of this focus period (also for a missing or deleted lesson),
    // 1 hours copy (valid in the focus group), 2 slice copy (valid in one of
    // the slices, or in a map of two or more groups whose groups not deleted
    // are all slices).
    [[nodiscard]] int GetKopieArt(const CUnt* unt) const;
    // The first period with hours of a row in this focus period; -1 when
    // none or when the row is in another one.
    [[nodiscard]] int GetPeriode(const CPerFinZeile& zeile) const;
    // Marks period k (-1: none) of a row in this focus period; see the flags.
    void SetPeriode(int flags, CPerFinZeile& zeile, int periode) const;
    // Focus hours e of the row: e > 0 puts it into this focus period, 0
    // takes it out (flag 1, or a row without copies, also clears its letter).
    void SetZeile(CPerFinZeile& zeile, int stunden, int flags) const;
    // Slices beyond the first N are marked deleted and dropped.
    void KuerzeZeitraeume();
    // 1 when the slices are usable (the text empty, or warning 71181.1 for
    // slices of different lengths in weeks); 0 with text 71180.1 when a
    // slice is missing or deleted or the focus group is deleted.
    int PruefeZeitraeume(std::string& text) const;
    // The index of a slice group, -1 when it is none.
    [[nodiscard]] int ZeitraumIndex(const CGru* gru) const;

    int m_nNummer = 1;
    int m_nZeitraeume = 2;
    std::string m_strName = "SP";
    CGru* m_pGruppe = nullptr;             // the days outside the slices; may be null; not owned
    std::vector<CGru*> m_apZeitraeume;     // one group per slice; not owned
};
