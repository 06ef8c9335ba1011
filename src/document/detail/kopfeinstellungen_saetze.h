#pragma once
// The readers and writers of the header settings records, one pair per
// record or group of records; ReadKopfEinstellungen and
// WriteKopfEinstellungen (kopfsaetze.h) run them.

#include <string>
#include <string_view>

class CAsciZeilen;

namespace kopf {

// "AA30": working mode, minute timetable and substitution settings.
void LeseModusSatz(std::string_view line);
void WriteModusSatz(CAsciZeilen& zeilen);

// "AA53" beyond its head: the value-calculation options, the backup flag
// and the comma fields. The writer completes the line `index`.
void LeseSchulFelder(std::string_view line);
void WriteSchulFelder(CAsciZeilen& zeilen, int index);

// "AA54" substitution digits, "AA56" course planning selection, "AA60"
// database value, "AA61" settings text.
void LeseZiffernSatz(std::string_view line);
void WriteZiffernSatz(CAsciZeilen& zeilen);
void LeseKursSatz(std::string_view line);
void WriteKursSatz(CAsciZeilen& zeilen);
void LeseDbSatz(std::string_view line);
void WriteDbSatz(CAsciZeilen& zeilen);
void LeseTextSatz(std::string_view line);
void WriteTextSatz(CAsciZeilen& zeilen);

// The publishing: "AA55" settings of the older form, "AA57" schedules,
// "AA59" profiles.
void LeseInfoSatz(std::string_view line);
void WriteInfoSatz(CAsciZeilen& zeilen);
void LeseZeitplanSatz(std::string_view line);
void WriteZeitplanSaetze(CAsciZeilen& zeilen);
void LeseProfilSatz(std::string_view line);
void WriteProfilSaetze(CAsciZeilen& zeilen);

// Small helpers of these records.
// The fields of the line from column `spalte` on (empty when shorter).
std::string_view FelderAb(std::string_view line, int spalte);
// A number as a field text; 0 too is written ("0").
std::string ZahlText(int wert);
// A number read from a field: `standard` when the field is empty, else
// limited to [minimum, maximum].
int ZahlIn(std::string_view felder, int n, int standard, int minimum, int maximum);

}  // namespace kopf
