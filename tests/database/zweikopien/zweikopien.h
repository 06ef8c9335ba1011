#pragma once
// The two-copy driver: two processes of this program log in to one school as
// users Anna and Bert, edit its elements at random through the editing
// code's own reports on a fast virtual clock, and cycle until both are idle.
// The starting process then logs in a third time and checks that all three
// models agree with each other and with the changes written in counter
// order.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CDbSitzung;

namespace zweikopien {

// The element kinds the copies edit: every element table the database mode
// loads so far.
inline constexpr std::string_view kArten = "M=HERGFLKTW";

// One element as the models must agree on it.
struct CElementStand {
    std::string name;
    std::string langname;
    bool operator==(const CElementStand&) const = default;
};
// Key: kind letter and database id.
using CStand = std::map<std::pair<char, std::int32_t>, CElementStand>;

// One row write a copy made: the cycle's counter, the element and what it
// wrote (gone: the rows were marked deleted).
struct CSchreibung {
    std::int32_t counter = 0;
    char art = ' ';
    std::int32_t id = 0;
    CElementStand stand;
    bool geloescht = false;
};

// The current school's model: its live elements of the kinds above. Ids that
// two elements of one kind share, or elements without id, are added to
// `fehler`.
CStand ModellStand(std::vector<std::string>& fehler);

// Lines of the files a copy writes: "S" state, "W" write, "F" error.
std::string StandZeile(char art, std::int32_t id, const CElementStand& e);
std::string SchreibZeile(const CSchreibung& w);
// Reads a copy's file back; lines starting "F" go into `fehler`.
void DateiLesen(const std::filesystem::path& datei, CStand& stand, std::vector<CSchreibung>& schreibungen,
                std::vector<std::string>& fehler);

// The differences of two states as readable lines (at most a few).
std::vector<std::string> Unterschiede(const CStand& a, const CStand& b, std::string_view wer);

// Logs the user in to school 1, school year 2026, version 1 of the
// connection and loads the model; false when refused or not loaded.
bool Anmelden(CDbSitzung& s, const std::string& verbindung, std::int32_t userId, const std::string& user,
              const std::string& passwort);

// What one copy does: log in as the user, edit, cycle until idle, write its
// state and its writes to `ausgabe`. The exit code.
int KopieLaufen(const std::string& verbindung, std::int32_t userId, const std::string& user,
                const std::string& passwort, std::uint32_t seed, const std::filesystem::path& ordner);

}  // namespace zweikopien
