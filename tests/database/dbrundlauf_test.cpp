// The whole school through the database, end to end: one process reads the
// demo school from its data file and stores it with the menu's whole-model
// write into a version that does not exist yet; a second process logs in
// fresh, loads the whole school and writes its data file. That file must be
// the one the first process wrote from its own load, line by line, on both
// engines; each difference the table layout makes is named below with its
// reason, and nothing else may differ.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/texttabelle.h"
#include "database/dbsitzung.h"
#include "ddlpfade.h"
#include "model/schule.h"
#include "rundlauf/rundlauf.h"
#include "support/datenschule.h"
#include "support/prozessstart.h"
#include "support/testenv.h"
#include "testdatenbank.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// How a named difference is taken out of both files before they are
// compared.
enum class Angleichen {
    Zeile,   // the lines that begin with the tag go
    Gruppe,  // the group record that begins with the tag goes with its sub-records
    Felder,  // the comma fields numbered in `teile` are emptied
    Spalten, // the fixed columns [from, to) given in pairs in `teile` are blanked
};

struct CUnterschied {
    std::string_view tag;
    Angleichen art;
    std::vector<int> teile;
    // Why the file loaded from the database differs here.
    std::string_view warum;
};

// Every difference between the two files, with its reason.
const std::vector<CUnterschied>& Unterschiede()
{
    static const std::vector<CUnterschied> liste{
        {"RM1", Angleichen::Zeile, {}, "the trailer's check string sums the bytes of the file"},
        // The Substitution table keeps the substitution's own values; the
        // lesson's planned subject (field 9), planned room (11) and the
        // marks byte (17) have no column, nor the planned classes.
        {"0V", Angleichen::Felder, {9, 11, 17}, "no Substitution column for planned subject, room and marks"},
        {"Vk ,1,", Angleichen::Zeile, {}, "no Substitution column for the lesson's planned classes"},
        // Known, left for the period accessors: a load gives every period
        // a copy of its own of each class, teacher and room ("0p" lists one
        // period each instead of both), and the active period's data stay
        // in the element without reaching its copy: the time requests ("ZA")
        // of the first period are missing from the file.
        {"0p", Angleichen::Zeile, {}, "known: one copy per period, the active period's copy incomplete"},
        {"PE", Angleichen::Zeile, {}, "known: the copies' records grouped by period differ with them"},
    };
    return liste;
}

std::string Lesen(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

bool IstGruppenSatz(std::string_view zeile) { return zeile.starts_with('0') || zeile.starts_with("RM"); }

// The line with the comma fields (1 the first after the record's head)
// emptied, as the writer would write it.
std::string FelderLeeren(const std::string& zeile, const std::vector<int>& felder)
{
    std::string ergebnis;
    int feld = 0;
    bool inText = false;
    for (const char c : zeile) {
        if (c == '"') inText = !inText;
        if (c == ',' && !inText) {
            ++feld;
            ergebnis += c;
            continue;
        }
        if (std::ranges::find(felder, feld) == felder.end()) ergebnis += c;
    }
    // The writer leaves empty fields at the end out.
    while (ergebnis.ends_with(',')) ergebnis.pop_back();
    return ergebnis;
}

std::vector<std::string> Angeglichen(const std::vector<std::string>& zeilen,
                                     const std::vector<const CUnterschied*>& regeln)
{
    std::vector<std::string> ergebnis;
    bool inGruppe = false;
    for (const std::string& original : zeilen) {
        if (IstGruppenSatz(original)) inGruppe = false;
        if (inGruppe) continue;
        std::string zeile = original;
        bool weg = false;
        for (const CUnterschied* regel : regeln) {
            if (!zeile.starts_with(regel->tag)) continue;
            switch (regel->art) {
                case Angleichen::Zeile: weg = true; break;
                case Angleichen::Gruppe: weg = inGruppe = true; break;
                case Angleichen::Felder: zeile = FelderLeeren(zeile, regel->teile); break;
                case Angleichen::Spalten:
                    for (std::size_t i = 0; i + 1 < regel->teile.size(); i += 2) {
                        for (auto s = static_cast<std::size_t>(regel->teile[i]);
                             s < static_cast<std::size_t>(regel->teile[i + 1]) && s < zeile.size(); ++s)
                            zeile[s] = ' ';
                    }
                    break;
            }
        }
        if (!weg) ergebnis.push_back(zeile);
    }
    return ergebnis;
}

// The lines in which the two differ (at most a few, with their numbers),
// empty when they are equal.
std::vector<std::string> Abweichungen(const std::vector<std::string>& original, const std::vector<std::string>& geladen)
{
    std::vector<std::string> liste;
    const std::size_t n = std::max(original.size(), geladen.size());
    for (std::size_t i = 0; i < n && liste.size() < 12; ++i) {
        const std::string a = i < original.size() ? original[i] : "(none)";
        const std::string b = i < geladen.size() ? geladen[i] : "(none)";
        if (a != b) liste.push_back("line " + std::to_string(i + 1) + ":\n  file:     " + a + "\n  database: " + b);
    }
    return liste;
}

std::string Zusammen(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    return text;
}

// Runs the helper program with the arguments; its exit code, -1 when it
// did not run to its end.
int HelferLaufen(const std::vector<std::string>& argumente, const fs::path& ordner, const std::string& name)
{
    // Under the address checks the helper's leak report stays off: what it
    // names comes from libraries the ODBC drivers load and unload again
    // (no module to look at, nothing of ours), and it would turn a good run
    // into exit code 1.
    std::vector<std::string> umgebung;
    bool asan = false;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string eintrag(*e);
        if (eintrag.starts_with("ASAN_OPTIONS=")) {
            eintrag += ":detect_leaks=0";
            asan = true;
        }
        umgebung.push_back(std::move(eintrag));
    }
    if (!asan) umgebung.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<std::string> args{RundlaufProgramm().string()};
    args.insert(args.end(), argumente.begin(), argumente.end());
    const pid_t kind = ProzessStarten(args, umgebung, ordner, ordner / (name + ".err"));
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The round trip's school and user leave the database before and after the
// test: other tests read every row of a table.
class CRundlaufAufraeumen {
public:
    explicit CRundlaufAufraeumen(DbMaschine maschine) : m_Maschine(maschine) { Aufraeumen(); }
    CRundlaufAufraeumen(const CRundlaufAufraeumen&) = delete;
    CRundlaufAufraeumen& operator=(const CRundlaufAufraeumen&) = delete;
    ~CRundlaufAufraeumen() { Aufraeumen(); }

private:
    void Aufraeumen() const
    {
        CSchule schule;
        const CSchulAuswahl auswahl(schule);
        CDbSitzung& s = TheDbSitzung();
        ModellAnmelden(s, m_Maschine);
        EXPECT_EQ(s.DeleteData(rundlauf::kSchulId, 0, 0), 1);
        s.m_Database.ExecuteSQL("DELETE FROM \"User\" WHERE \"Name\" = '" + std::string(rundlauf::kUser) + "'");
        s.m_Database.Close();
    }
    DbMaschine m_Maschine;
};

class DbRundlauf : public ::testing::TestWithParam<DbMaschine> {};

TEST_P(DbRundlauf, DemoSchoolStoredIntoANewVersionLoadsAsTheSameDataFile)
{
    const fs::path ordner = testenv::FreshDir("rundlauf_" + MaschinenName(GetParam()));
    fs::copy_file(testenv::DemoDatei(), ordner / "demo.kvn");
    const std::string verbindung = TestVerbindung(GetParam());
    const CRundlaufAufraeumen aufraeumen(GetParam());
    ASSERT_EQ(HelferLaufen({"speichern", verbindung, (ordner / "demo.kvn").string(), ordner.string()}, ordner, "speichern"),
              0)
        << Lesen(ordner / "speichern.err");
    ASSERT_EQ(HelferLaufen({"laden", verbindung, ordner.string()}, ordner, "laden"), 0) << Lesen(ordner / "laden.err");
    // The store asked whether to open a new version, and no other box came.
    EXPECT_EQ(Lesen(ordner / "speichern.err"), "horix_rundlauf: question: " + LinguaText(10257, 1) + "\n");
    EXPECT_EQ(Lesen(ordner / "laden.err"), "");

    const std::vector<std::string> original = datenschule::Zeilen(Lesen(ordner / "original.kvn"));
    const std::vector<std::string> geladen = datenschule::Zeilen(Lesen(ordner / "geladen.kvn"));
    ASSERT_GT(original.size(), 1000U);
    std::vector<const CUnterschied*> alle;
    for (const CUnterschied& u : Unterschiede()) alle.push_back(&u);
    EXPECT_EQ(Zusammen(Abweichungen(Angeglichen(original, alle), Angeglichen(geladen, alle))), "");

    // The formats show the dates they showed from the data file: the data
    // file above keeps the stored dates even where a format shows others.
    const std::string bereiche = Lesen(ordner / "original.bereiche");
    EXPECT_NE(bereiche, "");
    EXPECT_EQ(Lesen(ordner / "geladen.bereiche"), bereiche);

    // Every named difference still occurs: one that no longer does leaves
    // the table.
    for (const CUnterschied& u : Unterschiede()) {
        std::vector<const CUnterschied*> ohne;
        for (const CUnterschied* andere : alle) {
            if (andere != &u) ohne.push_back(andere);
        }
        EXPECT_NE(Angeglichen(original, ohne), Angeglichen(geladen, ohne)) << "no longer differs: " << u.tag << " ("
                                                                            << u.warum << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbRundlauf, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
