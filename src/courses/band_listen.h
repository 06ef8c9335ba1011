#pragma once
// Operations on course lists and working band lists that the course-year
// window, the coupling matrix and the band planning share: filling the band
// list from the model, collecting the courses of bands, filtering course
// lists, taking the courses of selected bands into a selection and out
// again, and distributing the weekly periods of courses over their bands.

#include <cstdint>
#include <vector>

#include "model/band_kursband.h"

class CKurs;
class CNachfrageObj;
class CUnt;
class CUntFolg;

// FillBaender flags (with the SortBaender flags).
inline constexpr int kBaenderMitNummer = 0x01;  // only bands holding the number
inline constexpr int kBaenderMitUnt = 0x02;     // only bands holding the second lesson
// The lesson's flag-word bit while its courses came in from a band. It lies
// above the bits of the flag letters, so that a save in the meantime writes
// no letter for it and taking the bands out again leaves the letters alone.
inline constexpr std::uint32_t kUntAusBand = 1U << 23;
static_assert((kUntAusBand & 0x007FFFFFU) == 0, "the band mark must not be a flag letter's bit");
// KursListeFilter flags.
inline constexpr int kKursMitUnt = 0x01;       // keep only courses with a lesson
inline constexpr int kKursMitOffenen = 0x02;   // keep only courses with periods left
inline constexpr int kKursImJahrgang = 0x04;   // a lesson's classes are all of the grade

// The model's bands (not deleted, kind '2') holding lesson `a` (any for
// null), each with its class indexes recomputed; a band without lessons
// always, others by flag 1 only when they hold the number, by flag 2 only
// when they hold lesson `b`. `FillBaender` appends working copies, then
// sorts; `FillModellBaender` gives the model bands themselves.
void FillBaender(CKursBandListe& liste, int flags, const CUnt* a, const CUnt* b, int nummer);
std::vector<CUntFolg*> FillModellBaender(int flags, const CUnt* a, const CUnt* b, int nummer);

// The band's course list anew: for each lesson and each of its subjects
// the course of the course planning, when there is one.
void CollectBandKurse(CKursBand& band);
void BandListeKurse(CKursBandListe& baender);
void BandListeKlassen(CKursBandListe& baender);
// For a grade other than 0 every band without it is deleted.
void BandListeNachJahrgang(CKursBandListe& baender, int jahrgang);
// The largest number of courses of one band; at least 1.
[[nodiscard]] int MaxBandKurse(const CKursBandListe& baender);
// Removes the courses the flags reject; true when any went.
bool KursListeFilter(std::vector<CKurs*>& kurse, int jahrgang, int flags);
// With option bit 1 the courses whose lesson has flag-word bit 4; else 0.
[[nodiscard]] int CountKurseWithLessonFlag(const std::vector<CKurs*>& kurse, int option);

// Adds the courses of the selected bands (of the grade when above 0) to
// the selection, fixed in their band.
void UebernahmeBaenderEinfuegen(std::vector<CKurs*>& kurse, const CKursBandListe& baender, int jahrgang);
// Takes out again every course that came in from a band, with every other
// course of its lesson.
void UebernahmeBaenderEntfernen(std::vector<CKurs*>& kurse);

// The courses' periods left after their bands took their share; a band
// with more periods than a course has left is cut down to them (message
// 10159), a band over a course without periods loses the lesson (an empty
// band goes). Returns the sum of the periods left.
int KursBandAbgleich(std::vector<CKurs*>& kurse, CKursBandListe& baender, CNachfrageObj& nachfrage);
// Fills an empty band list from the model, distributes the periods, gives
// every band without periods the smallest periods its courses have left
// (a band left without such courses goes) and distributes again.
int BandListeAbgleich(CKursBandListe& baender, std::vector<CKurs*>& kurse, CNachfrageObj& nachfrage);
