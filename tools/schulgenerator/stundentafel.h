#pragma once
// The curriculum of a generated grammar school with two classes per grade
// (5a, 5b to 10a, 10b): the weekly periods of each subject by grade, which
// subjects come as one double period a week, which are coupled for the two
// classes of a grade (religion beside ethics, sports split by sex), and the
// subjects each teacher teaches. The a classes learn French, the b classes
// Latin. The upper school (grades 11 and 12) learns in courses: each grade
// has the same course bands, a band of four courses of different subjects
// held at the same time, and sports courses outside the bands.

#include <array>
#include <span>
#include <string_view>

namespace stundentafel {

inline constexpr int kJahrgaenge = 6;  // grades 5 to 10

enum class Art {
    Klasse,          // each class alone
    NurA,            // only the a class of the grade
    NurB,            // only the b class
    MitEthik,        // both classes together: one group beside an ethics group in the b class's room
    Getrennt,        // both classes together: two groups with a teacher each in one room
};

struct Zeile {
    std::string_view fach;  // the subject's short name
    std::array<int, kJahrgaenge> stunden;  // weekly periods in grades 5 to 10
    Art art = Art::Klasse;
    bool doppel = false;  // one double period a week where the subject has two or more
};

// The curriculum, a row per subject.
std::span<const Zeile> Zeilen();

// The subjects teacher i (in the order of the surnames) teaches; empty
// beyond the table.
std::span<const std::string_view> Faecher(int lehrer);

// The ethics subject's short name, taught beside the subject of a row of
// kind MitEthik.
inline constexpr std::string_view kEthik = "ETH";

// A course band of the upper school: its name, weekly periods and the
// subjects of its four courses.
struct KursBand {
    std::string_view name;
    int stunden = 0;
    std::array<std::string_view, 4> faecher;
};

// The bands each grade of the upper school has, the advanced courses first.
std::span<const KursBand> KursBaender();

// The sports courses each grade of the upper school has outside the bands
// and their weekly periods.
inline constexpr int kSportKurse = 2;
inline constexpr int kSportStunden = 2;
inline constexpr std::string_view kSport = "SP";
// The teachers from this one on (in the order of the surnames) teach the
// upper school, the others the grades below it.
inline constexpr int kOberstufenLehrer = 20;

}  // namespace stundentafel
