#pragma once
// Copying the time requests of an element or a lesson into the periods that
// descend from the current period. The copy is a change like any other:
// every copy is queued for the database, the document is marked modified
// and the views learn that time requests changed.

class CElement;
class CUnt;

// The view-update hint of changed time requests.
inline constexpr int kHintZeitwuensche = 0x200000;
// The help topic of the time-request window's form and grid.
inline constexpr int kZwHilfeThema = 136073;

// The sub-items of the rights and the database queue: the per-period
// requests, the per-day values, and the minute blocks.
inline constexpr int kZwUnterWerte = 155;
inline constexpr int kZwUnterTage = 156;
inline constexpr int kZwUnterMinuten = 157;

// The sub-item of the per-period requests in the current mode: the minute
// blocks in the minute timetable.
[[nodiscard]] int ZwUnterCode();

// The element's per-period requests and, for classes and teachers, its
// per-day values go into its copy of every descendant period. Nothing when
// the school year has at most one period, or when the edit guard or the
// database right refuses. The number of periods copied into.
int ZeitwuenscheInPeriodenKopieren(CElement& element);
// The lesson's requests go into its copy of every descendant period.
int ZeitwuenscheInPeriodenKopieren(CUnt& unt);
