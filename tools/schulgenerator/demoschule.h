#pragma once
// The demo school that the program's run command opens (data/demo/demo.kvn):
// a generated grammar school of 12 classes (5a to 10b) with 28 to 34
// periods a week, 20 teachers of 16 to 20 periods, 20 subjects, 19 rooms
// (a class room each and 7 specialist rooms) and the 138 lessons of its
// curriculum, a few of them placed, that an optimisation places completely;
// an upper school of grades 11 and 12 with 76 and 68 students, ten teachers
// and nine rooms of its own, seven course bands per grade placed and fixed
// and two sports courses outside them;
// the school year 2024/25 of Hesse with its holidays, in two terms whose
// lower school changes teachers at the half year;
// two corridors with their break supervisions; the upper school's exams
// (demoschule_klausuren.cpp); its teachers' stand-by duties and a week of
// teacher absences and an excursion with their substitutions
// (demoschule_vertretung.cpp); the standard timetable
// formats and one static Info profile of the classes', teachers' and rooms'
// timetables, which `horix --html` writes.
// The tool horix_demoschule writes it; a test keeps the stored file equal to
// what the generator writes now.

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>

#include "schulgenerator/schulgenerator.h"

class CVertretungsZaehler;
class IKlausurDatei;
class IVertretungsDatei;
class IVertretungsDienste;

namespace demoschule {

inline constexpr std::uint32_t kSeed = 20240902;
// The store time the demo file carries (2024-09-02 08:00 UTC), so that
// every run writes the same bytes.
inline constexpr std::time_t kSpeicherZeit = 1'725'264'000;
// The school's name and place in the print header.
inline constexpr const char* kSchulname = "Demo-Gymnasium";
inline constexpr const char* kSchulort = "Musterstadt";
// The name of the static Info profile.
inline constexpr const char* kInfoProfil = "Stundenpläne";

// The week of the absences (its Monday, yyyymmdd), the day of grade 12's
// excursion in it, and the week of the exams.
inline constexpr int kAbsenzWoche = 20241118;
inline constexpr int kExkursionsTag = 20241121;
inline constexpr int kKlausurWoche = 20241125;
// The bands whose courses have their exams on the list.
inline constexpr std::array<const char*, 2> kKlausurBaender{"LK1", "LK2"};

SchulGroesse Groesse();

// What building and storing the demo school needs beside the model: the
// data file's records of the substitution planning and the exams, the
// substitution manager's services and its share of a load. Registered while
// the object lives; the ones before come back afterwards.
class CDienste {
public:
    CDienste();
    ~CDienste();
    CDienste(const CDienste&) = delete;
    CDienste& operator=(const CDienste&) = delete;

private:
    IVertretungsDatei* m_pVertretungsDatei = nullptr;
    IKlausurDatei* m_pKlausurDatei = nullptr;
    IVertretungsDienste* m_pVertretungsDienste = nullptr;
    CVertretungsZaehler* m_pZaehler = nullptr;
    bool m_bNachLaden = false;
};

// Builds the demo school into the empty model, with the services of a
// CDienste registered.
void Erzeuge();

// The school year 2024/25 of Hesse with its holidays
// (demoschule_kalender.cpp).
void SchuljahrAnlegen();

// The two terms (half years) of the school year, with a change of teachers
// between them; the first term is the current one (demoschule_perioden.cpp).
void TermeAnlegen();
// The upper school's exams (demoschule_klausuren.cpp).
void KlausurenAnlegen();
// The stand-by duties and the absence week (demoschule_vertretung.cpp).
void BereitschaftenAnlegen();
void AbsenzwocheAnlegen();

// Saves the school of the model through the document to the path with the
// demo store time, and once more from what a load of it makes, so that the
// file is written again unchanged; false when the file was not written.
// The school read stays the current one.
bool Speichere(const std::filesystem::path& pfad);

}  // namespace demoschule
