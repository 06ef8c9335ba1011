#pragma once
// The weekly hours a class's lessons give to the lines of a curriculum, in
// tenths of an hour: one lesson's contribution to one class collected per
// subject and per subject group (CFachStunden), a curriculum line matched
// against the collection, and the text and colour of the result.
//
// The computation only reads the lessons: a half-hour lesson of 0 weekly
// periods counts as one of 1 here without changing the lesson, and a
// calendar without school weeks gives the range factor 0.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CFa;
class CKla;
class CSttFach;
class CUnt;

// One sum entry. Its kind is a subject ('F') or a subject group ('G') of
// the sums, not a kind of element.
struct CFachStunden {
    static constexpr std::int32_t kFach = 'F';
    static constexpr std::int32_t kGruppe = 'G';
    std::int32_t nArt = kFach;
    std::string strName;
    std::int32_t nStunden = 0;  // tenths
    char cZeichen = ' ';        // class character of the lesson that made the entry
};
using CFachStundenArray = std::vector<CFachStunden>;

// H10: the lesson's weekly periods in tenths times the factor, truncated; a
// half-hour lesson counts one half period less (at least 1 period).
[[nodiscard]] int UntStundenZehntel(const CUnt& unt, double faktor);
// 1 when a coupling line joins subject position j and class position i
// (both from 0).
[[nodiscard]] int IsCoupled(const CUnt& unt, int j, int i);
// Appends an entry when the lesson couples subject j with class i; 1 then.
int CreateFachStunden(const CUnt& unt, std::string_view name, int j, int i, std::int32_t art, CFachStundenArray& summen,
                      double faktor, char zeichen);
// The entry of kind 'F' named exactly like the subject; -1 when none.
[[nodiscard]] int FindFachStunden(const CFa& fach, const CFachStundenArray& summen);
// The entry of kind 'G' of exactly that name; -1 when none.
[[nodiscard]] int FindGruppenStunden(std::string_view gruppe, const CFachStundenArray& summen);
// The factor of the lesson's weeks: the share of its week types (Austria)
// or of its school weeks in the year's, replaced by the group's value
// factor elsewhere.
[[nodiscard]] double UntStundenFaktor(const CUnt& unt);
// Adds one lesson's contribution for one class.
void AddLessonHours(const CUnt& unt, const CKla& kla, CFachStundenArray& summen);
// The sum of the entries matching the line (its name as the pattern; a
// pattern line 'W' with '*' or '?' takes both kinds).
[[nodiscard]] int ZeilenSumme(const CSttFach& zeile, const CFachStundenArray& summen);
// The class's sum for the line over its lessons that are not deleted.
[[nodiscard]] int KlassenZeilenStunden(const CKla& kla, const CSttFach& zeile);
// "%d" of s / 10, or "%d.%d" when s is no multiple of 10.
[[nodiscard]] std::string ZehntelText(int zehntel);
// The cell colours of a class's sum: red below a given minimum or above a
// given maximum, else the light background.
inline constexpr std::uint32_t kStundenRot = 250;
inline constexpr std::uint32_t kStundenHell = 0xFAFAFA;
[[nodiscard]] std::uint32_t StundenFarbe(const CSttFach& zeile, int zehntel);
