#pragma once
// The school's switches the time grid reads while it is built. The
// document sets the first two while it reads a data file (the header tells
// whether the file holds minute-timetable data); the third is the settings
// object's switch for day-specific period times.

struct ZeitrasterSchalter {
    bool bMinutenDaten = false;      // the document holds minute-timetable data
    bool bDateiLesen = false;        // a data file is being read
    bool bTagesZeiten = false;       // slots take their times from the days' own period times
    bool bMinutenMeldung = false;    // the message on too few periods for minute data was shown in this run
};

ZeitrasterSchalter& GetZeitrasterSchalter();
