#pragma once
// The progress of a new school as the set-up wizard's start page shows it:
// which of the school year, time grid, rooms, classes, teachers, subjects,
// core times and lessons differ from what a new document starts with.

class CElListe;
class CUntListe;
class CZeitraster;
class CSchuljahr;

// The time-request value the wizard writes for a core time ("+3").
inline constexpr int AssistKernwert = 6;

// The school year still has the dates of a new document for the calendar
// year of its start.
bool IsDefaultSchuljahr(CSchuljahr& schuljahr);
// The time grid still has the basic values of a new document.
bool IsDefaultZeitraster(const CZeitraster& raster);

struct SAssistFortschritt {
    bool bSchuljahr = false;
    bool bZeitraster = false;
    bool bRaeume = false;
    bool bKlassen = false;
    bool bLehrer = false;
    bool bFaecher = false;
    bool bKernzeiten = false;
    bool bUnterricht = false;

    // Reads every flag from the current school.
    static SAssistFortschritt Lesen();
    // Lessons can be made once classes, teachers and subjects exist.
    [[nodiscard]] bool CanCreateLessons() const { return bKlassen && bLehrer && bFaecher; }
};

// A list of rooms, classes or subjects holds more than its placeholder.
bool ListHasElements(const CElListe& liste);
// The teacher list holds more than the placeholders "." and "?".
bool LehrerVorhanden(const CElListe& liste);
// The lesson list holds more than the default lesson of a new document.
bool UnterrichtVorhanden(const CUntListe& liste);
// A class has more than nine positions with the core value.
bool HasKernzeiten(const CElListe& klassen);
