#pragma once
// Two programs on one database, as the database journeys drive them: the
// demo school (two terms) opened in this program, stored from the menu with
// the login dialog answered, this program logged in from the menu and a
// second program beside it (a school of its own, logged in as another user
// through its own login dialog). Both timers are ticked by hand, so that a
// change made in one program is written and read by the other in the rhythm
// of the session.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/datenbank.h"
#include "database/testdatenbank.h"
#include "model/schule.h"

class CDbSitzung;
class CGrid;
class CVSFlexGrid;
class CProgrammStart;

namespace dbrundgang {

// What the planner types into the login dialog.
struct CAnmeldung {
    std::string schule = "1";
    std::string jahr = "2024/2025";
    std::string version = "1";
    // The user chosen from the list and the password typed (the
    // administrator's when the database has no password yet).
    std::string benutzer = "Administrator";
    std::string passwort = "admin1";
};

// What the modal windows of a command were.
struct CModale {
    std::vector<std::string> andere;  // the other modal windows seen
    int logins = 0;                   // the login dialogs answered
    int jahre = -1;                   // the school years the login dialog listed
};

// The grid cell chosen, the new text typed over the old, then Return, as
// the planner types into a cell.
void ZelleTippen(CVSFlexGrid& gitter, int zeile, int spalte, const std::string& text);

// The current school's data file as the document writes it, without the
// trailer lines "RM1".."RM3", which are keyed by the second of the store,
// and without what is this program's own and no school data: the state of
// its open windows ("0D") and of their masks' columns ("ST", "Fd"). The
// lines of the terms ("0P") and of the holidays ("FE") go to `beiseite`,
// those of a kind in their order.
std::string SchulDaten(std::map<std::string, std::vector<std::string>>* beiseite = nullptr);
// The first line where the two differ, for the message.
std::string ErsterUnterschied(const std::string& a, const std::string& b);

// The statements every connection of the process runs while it lives.
class CAnweisungen final : public IDbAnweisungsProtokoll {
public:
    CAnweisungen();
    CAnweisungen(const CAnweisungen&) = delete;
    CAnweisungen& operator=(const CAnweisungen&) = delete;
    ~CAnweisungen() override;
    void Anweisung(const std::string& sql) override { m_Alle.push_back(sql); }
    // The INSERT, UPDATE and DELETE statements from the `ab`th on, each with
    // the table it writes ("UPDATE Teacher"); those of the tables named left
    // out.
    [[nodiscard]] std::vector<std::string> Schreibend(const std::vector<std::string>& ausser = {},
                                                      std::size_t ab = 0) const;

    std::vector<std::string> m_Alle;

private:
    IDbAnweisungsProtokoll* m_pVorher = nullptr;
};

class CDbZweiProgramme : public ::testing::TestWithParam<DbMaschine> {
protected:
    CDbZweiProgramme();
    ~CDbZweiProgramme() override;
    void SetUp() override;
    void TearDown() override;

    // A menu command with its dialogs answered: the login dialog with the
    // entries given, the administrator's first password; every other modal
    // window is noted and closed.
    CModale Waehlen(int befehl, const CAnmeldung& anmeldung = {});
    // The school stored from the menu.
    virtual void Speichern();
    // The school stored, this program logged in from the menu and the
    // second program beside it.
    void BeideAnmelden();
    // The other program's user leaves; its session closes no document of
    // this one.
    void ZweiteKopieAbmelden();

    // This program ends and a fresh one starts on a copy of the demo school,
    // as a third planner starts the program.
    void NeuesProgramm();

    CDbSitzung& A();
    CDbSitzung& B();
    // One copy writes at its next due tick, the other reads at its next due
    // ones; the writer's own read follows, so that its next tick writes.
    void Abgleichen(bool vonZweiter);

    // The lesson window of the current class opened from the menu; its grid,
    // or null when none shows.
    CGrid* UnterrichtsFenster();

    // The message boxes shown, each followed by "|".
    [[nodiscard]] static std::string Boxen();
    // The live elements of the kind in the current school.
    [[nodiscard]] static int Lebende(char art);
    // The long name the other program has for the element of the kind, or
    // "<fehlt>" when it has no element of that name.
    [[nodiscard]] std::string LangnameDort(char art, const std::string& name);

    std::string m_Verbindung;
    CDatabase m_Db;
    CSchule m_SchuleB;
    std::unique_ptr<CProgrammStart> m_pStart;
    int m_nLehrer = 0;
    // The timers' clock, in milliseconds.
    std::int64_t m_nTick = 100000;

private:
    void Leeren();
    void ZweiteKopieLaden();
    void Tick(bool zweite, std::int64_t tick);

    std::filesystem::path m_Ordner;
};

}  // namespace dbrundgang
