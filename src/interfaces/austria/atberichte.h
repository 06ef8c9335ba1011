#pragma once
// What the Austrian report files share: the pieces of their header lines,
// numbers written with a decimal comma, generated insurance numbers, the
// school year's end as the reports count it, the tests on names and codes
// and the alias lookups. The teaching-assignment, school-organisation and
// absence files, the extra-duty records and the SchueSta exchange use them;
// the new school year clears old teaching groups through
// AlteUnterrichtsgruppenLoeschen.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

class CAlias;
class CDatum;
class CElement;
class CKla;
class CLe;

// ---- Header lines ----------------------------------------------------------

// The school number right-aligned in six characters, zero-filled, then
// "0000" (904011 -> "9040110000").
std::string SchulNummerText(std::string_view schulNummer);
// The school year as "%04d/%02d": the year of its start and the two-digit
// year of its end (2006/07).
std::string SchuljahrText();
// The date of the clock as "%Y%m%d" and its time as "%H%M%S00".
std::string UhrDatumText(const std::tm& uhr);
std::string UhrZeitText(const std::tm& uhr);
// The clock a report file was given, else the current local time.
[[nodiscard]] std::tm ReportUhr(const std::optional<std::tm>& gesetzt);
// "KV%02d" of the program year minus 2000.
std::string ErstellerText();
// The number in the printf format (one conversion of a floating value)
// with "," as the decimal sign, whatever the locale.
std::string KommaZahl(const char* format, double wert);
// A day as "%04d%02d%02d".
std::string TagText(int tag);

// ---- School year -------------------------------------------------------------

// An end of the school year on the seventh weekday moves back two days.
// Returns the end as it was; the caller puts it back after the export.
CDatum SchuljahrEndeAnpassen();

// ---- Numbers and names -----------------------------------------------------

// A 10-digit insurance number for a teacher without one: "%03d0%06s" of the
// counter and the school number with the check digit in the fourth place.
// The counter is counted up; a serial whose remainder is 10 is passed over.
// A counter above 999 gives a longer text, which the callers cut to 10.
std::string ErzeugeVnr(int& zaehler, std::string_view schulNummer);
// "U" followed by one or more decimal digits (a teaching-group name).
bool IstUNummer(std::string_view name);
// 0 for an empty name, 2 when it begins with "H" or "h" (an auxiliary
// class), 1 when it begins with a digit, else 0.
int KlassenNamenArt(std::string_view name);
// The teacher's home-school number is not empty and all "0".
bool IstNullKennung(const CLe& le);
// A school number names another school: not empty and not the school's.
bool IstAndereSchule(std::string_view schulNummer);
bool IstAndereSchule(const CKla& kla);
// The class gives its first (last) day of teaching.
bool KlasseHatVon(const CKla& kla);
bool KlasseHatBis(const CKla& kla);
// Leading "F" characters become the first character that is not "F"; a
// text without leading "F" or made of "F" only stays.
void FuehrendeFErsetzen(std::string& text);
// The first four characters of both texts, trimmed at the right and in
// upper case, are equal.
bool GleicheKbz(std::string_view a, std::string_view b);
// The day number of a (Spanish) weekday letter: L 1, M 2, X 3, J 4, V 5;
// any other character (only the low byte counts) 0.
int WochentagAusBuchstabe(int zeichen);

// ---- Aliases ---------------------------------------------------------------

// A teaching group of an earlier teaching-assignment export: a class alias
// with more than one element whose name IstUNummer.
bool IstAlteUnterrichtsgruppe(const CAlias& alias);
// Every IstAlteUnterrichtsgruppe is marked deleted; the number marked.
int AlteUnterrichtsgruppenLoeschen();
// The name of the alias whose set is exactly this element (current
// period); empty when there is none.
std::string ElementAliasName(CElement* element);
// A subject alias for the authorities whose name does not begin with "MV"
// and has no element or a first element whose short name is no GleicheKbz.
bool HatSageAliase();
// A subject not deleted whose statistics text is not empty, does not begin
// with "MV" and is no GleicheKbz of its short name.
bool HatSageFaecher();
