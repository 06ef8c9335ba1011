// horix_zweikopien lauf SQLite|PostgreSQL [SEED] [streng]: prepares a school on this
// process's test database of the engine (users Anna, Bert and Carl, a few
// elements of every kind), starts itself twice as the copies of Anna and Bert
// ("kopie ..."), waits for both, logs in a third time as Carl and checks:
// all three models are equal; no id is shared; every edit was written or
// reported; no other box was shown; and (strictly with "streng") that the
// state is what the copies' writes give in counter order. It prints its
// seed; run under scripts/testdb.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbversion.h"
#include "database/testdatenbank.h"
#include "database/userverw.h"
#include "document/linguatabelle.h"
#include "model/element.h"
#include "model/modelldienste.h"
#include "model/schule.h"
#include "support/prozessstart.h"
#include "zweikopien.h"

extern char** environ;

namespace {

using namespace zweikopien;

class CAusgabeSink final : public IMeldungSink {
public:
    int Show(const MeldungBox& box) override
    {
        std::cerr << "horix_zweikopien: box: " << box.text << '\n';
        ++m_nAnzahl;
        return IDOK;
    }
    int m_nAnzahl = 0;
};

struct CUser {
    std::int32_t id;
    const char* name;
    const char* passwort;
};
constexpr CUser kAnna{1, "Anna", "a"};
constexpr CUser kBert{2, "Bert", "b"};
constexpr CUser kCarl{3, "Carl", "c"};

// The school's rows as one copy wrote them before the others log in: the
// three users, the version row and three elements of every kind. The state.
CStand SchuleAnlegen(DbMaschine maschine, std::vector<std::string>& fehler)
{
    CSchule schule;
    const CSchulAuswahl auswahl(schule);
    CDbSitzung& s = TheDbSitzung();
    ModellAnmelden(s, maschine);
    s.m_UserId = kAnna.id;
    if (!s.UserGroupTab().ReadUserGroups()) fehler.push_back("user groups not read");
    for (const CUser& u : {kAnna, kBert, kCarl}) {
        if (!NeuerUserAnlegen(s, CNeuerUserEingabe{u.name, 1, u.passwort, u.passwort})) fehler.push_back("no user " + std::string(u.name));
    }
    VersionZeileAnlegen(s.m_Database, kAnna.id);
    // The names' first letter, one per kind of kArten.
    constexpr std::string_view buchstaben = "mdhergflktw";
    static_assert(buchstaben.size() == kArten.size());
    for (std::size_t i = 0; i < kArten.size(); ++i) {
        for (int n = 1; n <= 3; ++n) {
            auto element = CElListe::NewElement(kArten[i]);
            element->Reset();
            element->m_strName = std::string(1, buchstaben[i]) + "0" + std::to_string(n);
            element->m_strLangname = "Anfang";
            TheDaten().GetListe(kArten[i])->Add(std::move(element));
        }
    }
    ModellSchreiben(s, 5);
    s.TableInfoTab().CheckTableInfo();
    CStand stand = ModellStand(fehler);
    s.m_Database.Close();
    return stand;
}

// The model a fresh login of Carl loads.
CStand DritterStand(const std::string& verbindung, std::vector<std::string>& fehler)
{
    CSchule schule;
    const CSchulAuswahl auswahl(schule);
    CDbSitzung& s = TheDbSitzung();
    if (!Anmelden(s, verbindung, kCarl.id, kCarl.name, kCarl.passwort)) fehler.push_back("Carl: login or load failed");
    CStand stand = ModellStand(fehler);
    s.Logout();
    return stand;
}

int Lauf(DbMaschine maschine, std::uint32_t seed, const std::filesystem::path& ordner, CAusgabeSink& sink, bool streng)
{
    std::cout << "horix_zweikopien: " << MaschinenName(maschine) << ", seed " << seed << std::endl;
    std::vector<std::string> fehler;
    const CStand anfang = SchuleAnlegen(maschine, fehler);
    // The empty user table asked for a first password: no box of the run.
    sink.m_nAnzahl = 0;
    const std::string verbindung = TestVerbindung(maschine);

    std::vector<std::string> umgebung;
    for (char** e = environ; *e != nullptr; ++e) umgebung.emplace_back(*e);
    const std::string programm = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<pid_t> kinder;
    for (const CUser& u : {kAnna, kBert}) {
        const std::uint32_t eigenerSeed = seed * 2U + static_cast<std::uint32_t>(u.id);
        kinder.push_back(ProzessStarten({programm, "kopie", verbindung, std::to_string(u.id), u.name, u.passwort,
                                         std::to_string(eigenerSeed), ordner.string()},
                                        umgebung, ordner, ordner / (std::string(u.name) + ".err")));
    }
    for (std::size_t i = 0; i < kinder.size(); ++i) {
        int status = 0;
        if (kinder[i] < 0 || ::waitpid(kinder[i], &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            fehler.push_back(std::string(i == 0 ? "Anna" : "Bert") + ": the copy failed");
        }
    }
    for (const char* name : {"Anna", "Bert"}) {
        std::ifstream err(ordner / (std::string(name) + ".err"));
        for (std::string zeile; std::getline(err, zeile);) std::cerr << name << " stderr: " << zeile << '\n';
    }

    CStand standA;
    CStand standB;
    std::vector<CSchreibung> schreibungen;
    DateiLesen(ordner / "Anna.txt", standA, schreibungen, fehler);
    DateiLesen(ordner / "Bert.txt", standB, schreibungen, fehler);
    const CStand standC = DritterStand(verbindung, fehler);

    // The writes in counter order on the school as it started.
    std::stable_sort(schreibungen.begin(), schreibungen.end(),
                     [](const CSchreibung& a, const CSchreibung& b) { return a.counter < b.counter; });
    CStand erwartet = anfang;
    for (const CSchreibung& w : schreibungen) {
        if (w.geloescht) erwartet.erase({w.art, w.id});
        else erwartet[{w.art, w.id}] = w.stand;
    }
    for (const auto& z : Unterschiede(standA, standC, "Anna / Carl")) fehler.push_back(z);
    for (const auto& z : Unterschiede(standB, standC, "Bert / Carl")) fehler.push_back(z);
    // The replay of the writes in counter order is checked strictly on
    // request ("streng"), otherwise its differences are printed as notes.
    for (const auto& z : Unterschiede(erwartet, standC, "writes in counter order / Carl")) {
        if (streng) fehler.push_back(z);
        else std::cout << "horix_zweikopien: note: " << z << '\n';
    }
    std::cout << "horix_zweikopien: " << schreibungen.size() << " element writes, " << standC.size()
              << " elements at the end\n";
    for (const std::string& f : fehler) std::cout << "FAILED: " << f << '\n';
    return fehler.empty() ? 0 : 1;
}

std::filesystem::path ArbeitsOrdner()
{
    std::string vorlage = (std::filesystem::temp_directory_path() / "horix-zweikopien-XXXXXX").string();
    if (mkdtemp(vorlage.data()) == nullptr) return {};
    const std::filesystem::path ordner = vorlage;
    std::filesystem::create_directories(ordner / "config");
    setenv("HORIX_CONFIG_DIR", (ordner / "config").c_str(), 1);
    setenv("HOME", ordner.c_str(), 1);
    return ordner;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string modus = argc > 1 ? argv[1] : "";
    const bool streng = argc >= 4 && std::string(argv[argc - 1]) == "streng";
    const int seedArgumente = argc - 3 - (streng ? 1 : 0);
    const bool lauf = modus == "lauf" && argc >= 3 && seedArgumente >= 0 && seedArgumente <= 1;
    const bool kopie = modus == "kopie" && argc == 8;
    if (!lauf && !kopie) {
        std::cerr << "usage: horix_zweikopien lauf SQLite|PostgreSQL [SEED] [streng]\n";
        return 2;
    }
    CHApp app;
    CLinguaTabelle texte;
    SetTextTabelle(&texte);
    ModellDiensteAnmelden();
    SetPeriodenZahl(1);
    CAusgabeSink sink;
    SetMeldungSink(&sink);
    int ergebnis = 1;
    if (kopie) {
        CSchule schule;
        const CSchulAuswahl auswahl(schule);
        ergebnis = KopieLaufen(argv[2], std::atoi(argv[3]), argv[4], argv[5],
                               static_cast<std::uint32_t>(std::strtoul(argv[6], nullptr, 10)), argv[7]);
    } else {
        const std::string name = argv[2];
        const DbMaschine maschine = name == "SQLite" ? DbMaschine::SQLite : DbMaschine::PostgreSQL;
        const std::uint32_t seed = seedArgumente == 1 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10))
                                                      : std::random_device{}();
        const std::filesystem::path ordner = ArbeitsOrdner();
        ergebnis = Lauf(maschine, seed, ordner, sink, streng);
        if (sink.m_nAnzahl != 0) ergebnis = 1;
        if (ergebnis == 0) std::filesystem::remove_all(ordner);
        else std::cout << "horix_zweikopien: files kept in " << ordner << '\n';
    }
    SetMeldungSink(nullptr);
    SetTextTabelle(nullptr);
    return ergebnis;
}
