#pragma once
// The statistics text of classes, teachers and subjects as the state
// statistics pages write it: a header of the country and state code
// ("%6s  {": "DEBAWU  {") and numbered fields each ended by '{'. The
// element keeps it in its external data (m_strFremddaten), which the "00"
// record stores. Reading and writing of each page's fields, the derived
// parallel class number and the store through the edit check and the
// database queue.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CElement;
class CStudent;

// The header of the school's country and state.
[[nodiscard]] std::string StatistikKopf(std::string_view land, std::string_view region);

// The class E-Stat page (fields 1 to 12).
struct CEStatKlasse {
    int klassenart = 0;
    int profil = 0;
    int bildungsgang = 0;
    int beruf = 0;
    bool integrativ = false;
    bool planKlasse = false;
    std::string planBezeichnung;
    std::vector<int> merkmale;  // field 8, ids joined by "~"
    bool ausgelagert = false;
    std::string ort;
    bool aussenKlasse = false;
    int parallelNr = 0;
};
// Field 12 0 or empty takes the number the short name gives.
[[nodiscard]] CEStatKlasse EStatKlasseLesen(std::string_view text, std::string_view kurzname);
[[nodiscard]] std::string EStatKlasseText(const CEStatKlasse& werte, std::string_view kopf);
// The trailing digits of the short name; else its last letter (A = 1 to
// Z = 26, either case); else 1.
[[nodiscard]] int ParallelKlassenNr(std::string_view kurzname);
inline constexpr int kParallelMin = 1;
inline constexpr int kParallelMax = 99;

// The teacher E-Stat page (fields 1 to 12; 10 and 11 kept unchanged).
struct CEStatLehrer {
    int familienstand = 0;
    int konfession = 0;
    int staatsangehoerigkeit = 0;
    int amtsbezeichnung = 0;
    bool erstesBV = true;
    int historie = 1;
    int kinder = 0;
    std::string geburtsort;
    int kategorie = 0;
    std::string feld10;
    std::string feld11;
    int schultyp = 0;
    friend bool operator==(const CEStatLehrer&, const CEStatLehrer&) = default;
};
inline constexpr int kStandardStaat = 118;
// An empty field 3 reads 118, an empty field 5 as checked, an empty field 6
// as 1.
[[nodiscard]] CEStatLehrer EStatLehrerLesen(std::string_view text);
[[nodiscard]] std::string EStatLehrerText(const CEStatLehrer& werte, std::string_view kopf);

// The subject E-Stat page: field 1.
[[nodiscard]] int EStatFachLesen(std::string_view text);
[[nodiscard]] std::string EStatFachText(int lehrfach, std::string_view kopf);

// The Brandenburg and MEVO pages: two text fields.
[[nodiscard]] std::string ZweiFelderText(std::string_view feld1, std::string_view feld2, std::string_view kopf);
// The two-field text of `alt` with field 1 or 2 replaced.
[[nodiscard]] std::string ZweiFelderErsetzen(std::string_view alt, int feld, std::string_view wert,
                                             std::string_view kopf);

// Stores the text as the element's statistics text: nothing when equal;
// otherwise the edit check of the element's kind (100 class, 101 teacher,
// 1 subject) decides, and the element is queued as changed and the document
// marked modified. False when refused (the element keeps its text).
bool StatistikSpeichern(CElement& element, const std::string& text);

// The "externer Student" box: offered while the student has no course
// choices.
[[nodiscard]] bool ExternFrei(const CStudent& student);
// Whether the box may be set so: a student with course choices is refused
// with the message (he stays internal).
bool ExternPruefen(const CStudent& student, bool extern_);
inline constexpr std::string_view kExternMitKurswahl =
    "Ein Student mit Kurswahlen darf nicht als externer Student markiert werden !";
