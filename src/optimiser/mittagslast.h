#pragma once
// The lunch-break load of the time grid: per slot, how many classes could
// take their lunch break there, turned per day into the value the
// evaluation adds for a class lesson at the slot (the slot's time-grid
// value): negative where clearly more classes than the day's average could
// break, positive where clearly fewer could, minus the full weight of the
// lunch-break goal above the school-wide maximum.

#include <vector>

class CElListe;
class CKla;
class CZeitraster;

// MittagsLast options: bit 0x02 weighs each class by its students.
inline constexpr int kMittagNachSchuelern = 0x02;

// The numeric weight of the lunch-break goal of classes from its level in
// the weight string.
[[nodiscard]] int MittagsGewicht();

// Recomputes the lunch count and the time-grid value of every slot from the
// classes of the list.
void MittagsLast(const CElListe& klassen, int optionen);
// Adds the class's weight to the lunch count of each of its possible
// lunch-break slots.
void MittagsLastZaehlen(CKla& klasse, int optionen);
// The first slot of each day of the grid (slot 1 always), ascending.
[[nodiscard]] std::vector<int> MittagsTagesAnfaenge(const CZeitraster& raster);
// MittagsLastZaehlen with the days' first slots found beforehand.
void MittagsLastTage(CKla& klasse, int optionen, const std::vector<int>& anfaenge);
// The time-grid values of the day starting at the slot, from the day's
// average count.
void MittagsWerteTag(int ersteStunde, int durchschnitt);
