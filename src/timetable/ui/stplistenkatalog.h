#pragma once
// The lists of the report catalogue that print through a timetable format
// (occupancy statistics, free periods): registered with the catalogue while
// the program runs.

// Registers the maker of the timetable-format lists with the catalogue.
void StpListenKatalogAnmelden();
