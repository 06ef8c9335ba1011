#pragma once
// Day-number arithmetic of the date system: every year divisible by 4 is a
// leap year (1900 included), day 1 is 1 January 1900.

struct TagZerlegung {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    int jahresTag = 0;        // day of the year, from 1
    int jahresLaenge = 0;     // days of this year
    int vorjahresLaenge = 0;  // days of the previous year
    int monatsLaenge = 0;     // days of the month
};

// Length of month 1-12 of year y.
int MonatsLaenge(int monat, int jahr);
// Day number of y, m, d (no range check).
int TagAusTeilen(int jahr, int monat, int tag);
// Decomposition of day n > 0; all parts 0 for n <= 0.
TagZerlegung ZerlegeTag(int n);
// Weekday 1-7 of day n >= 0 for the weekday offset k.
int WochentagVon(int n, int k);
