// The database mode as a school's planner meets it, on both engines: the
// demo school stored from the menu with the login dialog, then logged in to
// from the menu, also after a login to an empty version in the same run.
// The dialogs are answered as the planner answers them; the rows are read
// back from the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/dbbefehle.h"
#include "document/befehle.h"
#include "app/ui/mainframe.h"
#include "base/land.h"
#include "database/datenbank.h"
#include "database/dbklalesaetze.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabuser.h"
#include "database/dbuser.h"
#include "database/testdatenbank.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "journey/dbzweiprogramme.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/le.h"
#include "model/stpel.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/programmstart.h"
#include "support/platzierungen.h"
#include "support/testenv.h"
#include "views/maske.h"
#include "views/ui/grid.h"
#include "views/viewsbefehle.h"

namespace {

using dbrundgang::CAnmeldung;
using dbrundgang::CModale;

// The windows and commands the planner uses, and the grid columns typed
// into (field numbers).
constexpr int kLehrerFenster = befehl::kStammLehrer;
constexpr int kLoeschen = 32068;
constexpr int kKurzname = 12001;
constexpr int kStundenProTag = 12092;

class DbRundgang : public dbrundgang::CDbZweiProgramme {
protected:
    // The live rows of the table for the school (a statement that changes
    // nothing counts them).
    long Zeilen(const std::string& tabelle, const std::string& bedingung = "\"Deleted\" = 0")
    {
        return m_Db.ExecuteSQL("UPDATE \"" + tabelle + "\" SET \"Counter\" = \"Counter\" WHERE \"SCHOOL_ID\" = 1 AND " +
                               bedingung);
    }

    // The live teacher rows of the school as "name/term", sorted.
    std::vector<std::string> LehrerZeilen()
    {
        std::vector<std::string> zeilen;
        for (const auto& zeile : AlleZeilen<CDbTeacher>(m_Db, {"Name", "TERM_ID"})) {
            if (zeile->m_SCHOOL_ID == 1 && !zeile->m_Deleted) {
                zeilen.push_back(zeile->m_Name + "/" + std::to_string(zeile->m_TERM_ID));
            }
        }
        return zeilen;
    }

    // The store also notes the teacher rows it wrote.
    void Speichern() override
    {
        CDbZweiProgramme::Speichern();
        m_aLehrerZeilen = LehrerZeilen();
        EXPECT_GE(static_cast<int>(m_aLehrerZeilen.size()), m_nLehrer) << Boxen();
    }

    std::vector<std::string> m_aLehrerZeilen;  // as the store wrote them
};

TEST_P(DbRundgang, TheOpenSchoolIsStoredFromTheMenuAndItsUserLeavesAgain)
{
    Speichern();
    EXPECT_GT(Zeilen("CommonData"), 0);
    // The store logged its user in for the write only.
    EXPECT_FALSE(TheDbSitzung().m_DbMode);
    EXPECT_EQ(m_Db.ExecuteSQL("UPDATE \"User\" SET \"LoggedIn\" = \"LoggedIn\" WHERE \"LoggedIn\" <> 0"), 0);
}

TEST_P(DbRundgang, ALoginLoadsTheStoredSchoolAndWritesNothingOverIt)
{
    Speichern();
    // Any row written over the stored settings would carry a newer counter.
    const long gemeinsam = m_Db.ExecuteSQL("UPDATE \"CommonData\" SET \"Counter\" = 1 WHERE \"SCHOOL_ID\" = 1");
    ASSERT_GT(gemeinsam, 0);
    const std::string landVorher = GetLandKz();

    const CModale antwort = Waehlen(befehl::kDbLogin);
    EXPECT_EQ(antwort.logins, 1);
    // The stored school year is offered.
    EXPECT_EQ(antwort.jahre, 1);
    // Neither the new school's wizard nor its questions.
    EXPECT_TRUE(antwort.andere.empty()) << antwort.andere.front();
    ASSERT_TRUE(TheDbSitzung().m_DbMode) << Boxen();
    EXPECT_EQ(Zeilen("CommonData", "\"Counter\" = 1"), gemeinsam);
    EXPECT_EQ(Zeilen("CommonData", "\"Counter\" <> 1"), 0);
    EXPECT_EQ(Lebende('L'), m_nLehrer);
    EXPECT_EQ(LehrerZeilen(), m_aLehrerZeilen);
    EXPECT_EQ(GetLandKz(), landVorher);
    EXPECT_EQ(Boxen().find("0 Schultage"), std::string::npos) << Boxen();

    // The user row names where the user works.
    db::CDbTabUser& user = TheDbSitzung().UserTab();
    ASSERT_TRUE(user.LoadUsers());
    const CDbUser* zeile = user.FindUserById(TheDbSitzung().m_UserId);
    ASSERT_NE(zeile, nullptr);
    EXPECT_TRUE(zeile->m_LoggedIn);
    EXPECT_EQ(zeile->m_SCHOOL_ID, 1);
    EXPECT_EQ(zeile->m_SCHOOLYEAR_ID, 20242025);
    EXPECT_EQ(zeile->m_VERSION_ID, 1);
}

TEST_P(DbRundgang, ASecondLoginInOneRunKeepsTheSchool)
{
    Speichern();
    // First an empty version of another school, then the stored one.
    Waehlen(befehl::kDbLogin, CAnmeldung{"2", "2024/2025", "1"});
    ASSERT_TRUE(TheDbSitzung().m_DbMode) << Boxen();
    Waehlen(befehl::kDbLogin);
    ASSERT_TRUE(TheDbSitzung().m_DbMode) << Boxen();
    // Every stored teacher row is still live, and the queue written now adds
    // none (the placeholder teacher "?" is no row while unused).
    ASSERT_EQ(TheDbSitzung().WriteOwnChanges(true), 1);
    EXPECT_EQ(LehrerZeilen(), m_aLehrerZeilen);
    EXPECT_EQ(Zeilen("Lesson_TT", "\"Deleted\" <> 0"), 0);
    EXPECT_EQ(Lebende('L'), m_nLehrer);
}

// The lesson of the number in the current school, null when none or deleted.
CUnt* Unterricht(int nummer)
{
    CUnt* unt = TheUntListe().FindByNr(nummer, 0);
    return unt != nullptr && !unt->IsGeloescht() ? unt : nullptr;
}

// The first grid row whose cell of the field shows the text; -1 when none.
int ZeileMit(CGrid& grid, int feldId, const std::string& text)
{
    CVSFlexGrid& gitter = grid.Gitter();
    const int spalte = gitter.GetColIndex(std::to_string(feldId));
    for (int z = gitter.GetFixedRows(); z < gitter.GetRows() && spalte >= 0; ++z) {
        if (gitter.GetTextMatrix(z, spalte) == text) return z;
    }
    return -1;
}

// The teachers' window opened from the menu; its grid, null when none.
CGrid* LehrerFensterOeffnen(CMainFrame& frame)
{
    if (!MenueWaehlen(frame, kLehrerFenster)) return nullptr;
    QApplication::processEvents();
    for (CGrid* grid : frame.findChildren<CGrid*>()) {
        if (grid->isVisible() && grid->GetMaske() != nullptr && grid->GetMaske()->GetArt() == 'L') return grid;
    }
    return nullptr;
}

// The teacher's periods a day (minimum and maximum) typed into its row of
// the teachers' window ("3-7").
void StundenProTagTippen(CMainFrame& frame, const std::string& lehrer, const std::string& text)
{
    CGrid* grid = LehrerFensterOeffnen(frame);
    ASSERT_NE(grid, nullptr);
    const int zeile = ZeileMit(*grid, kKurzname, lehrer);
    ASSERT_GT(zeile, 0) << lehrer;
    const int spalte = grid->Gitter().GetColIndex(std::to_string(kStundenProTag));
    ASSERT_GE(spalte, 0);
    dbrundgang::ZelleTippen(grid->Gitter(), zeile, spalte, text);
}

// The short name of a teacher with a row in the teachers' window.
std::string EinLehrer()
{
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (!element->IsGeloescht() && element->m_strName.size() > 1) return element->m_strName;
    }
    return {};
}

// The teacher's periods a day in the current school as "min-max"; "-" when
// the teacher is none.
std::string StundenProTag(const std::string& lehrer)
{
    auto* element = dynamic_cast<CStpEl*>(TheDaten().GetListe('L')->FindByName(lehrer, 0));
    if (element == nullptr || element->IsGeloescht()) return "-";
    // Each term's copy.
    std::string text;
    for (int periode = 0; periode < 2; ++periode) {
        const auto* le = dynamic_cast<const CLe*>(element->GetPeriodEl(periode, 0));
        if (le == nullptr) continue;
        if (!text.empty()) text += " ";
        text += std::to_string(le->m_nStdProTagMin) + "-" + std::to_string(le->m_nStdProTagMax);
    }
    return text;
}

// The first lesson with open hours placed in a free hour, as the timetable
// places it; `plaetze` gets its placements.
CUnt* InFreieStundeGesetzt(std::vector<int>& plaetze)
{
    for (const auto& kandidat : TheUntListe().Unterrichte()) {
        if (kandidat->IsGeloescht() || kandidat->CountOffeneStd() == 0) continue;
        for (int tag = 1; tag <= 5; ++tag) {
            for (int stunde = 1; stunde <= 8; ++stunde) {
                bool platziert = false;
                if (kandidat->PlaceAt(tag, stunde, 0, platziert) != nullptr && platziert) {
                    plaetze = testenv::Platzierungen(*kandidat);
                    if (!plaetze.empty()) return kandidat.get();
                }
            }
        }
    }
    return nullptr;
}

TEST_P(DbRundgang, TwoProgramsSeeEachOthersLessonsAndHolidays)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;

    // A lesson placed in a free hour, as the timetable places it.
    std::vector<int> plaetze;
    CUnt* unt = InFreieStundeGesetzt(plaetze);
    ASSERT_NE(unt, nullptr);
    CDb::UpdateDb(*unt, CDb::kAktionUnt, 202, CDb::kModusAendern, 0);
    // The other program re-reads the lesson's rows of both terms.
    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        ASSERT_NE(Unterricht(unt->m_nNummer), nullptr);
    }

    // The lesson deleted in the second program goes here too.
    const int nummer = unt->m_nNummer;
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        CUnt* b = Unterricht(nummer);
        ASSERT_NE(b, nullptr);
        SetUntDbDienst(&B());
        b->m_nFlags2 |= CUnt::kGeloescht;
        CDb::UpdateDb(*b, CDb::kAktionUnt, 0, CDb::kModusLoeschen, 0);
        SetUntDbDienst(&A());
    }
    Abgleichen(true);
    EXPECT_EQ(Unterricht(nummer), nullptr);

    // A holiday renamed in its list, as its window reports it.
    auto* ferien = dynamic_cast<CFerien*>(TheFerienListe().GetAt(0));
    ASSERT_NE(ferien, nullptr);
    const std::string ferienName = ferien->m_strName;
    ferien->m_strLangname = "verschoben";
    CDb::UpdateDb(*ferien, CDb::kAktionElement, 0, CDb::kModusAendern, 0);
    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const CElement* b = TheFerienListe().FindByName(ferienName, 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->m_strLangname, "verschoben");
    }
    EXPECT_EQ(Boxen(), "");

    ZweiteKopieAbmelden();
}

// A lesson placed in one program has the same periods in the other.
TEST_P(DbRundgang, APlacedLessonHasItsPeriodsInTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    std::vector<int> plaetze;
    CUnt* unt = InFreieStundeGesetzt(plaetze);
    ASSERT_NE(unt, nullptr);
    CDb::UpdateDb(*unt, CDb::kAktionUnt, 202, CDb::kModusAendern, 0);
    // Each term's copy of the lesson, here and there.
    const auto terminPlaetze = [](int nummer) {
        std::vector<std::vector<int>> termine;
        CUnt* lektion = Unterricht(nummer);
        for (int periode = 0; lektion != nullptr && periode < 2; ++periode) {
            CUnt* kopie = lektion->GetPeriodenKopie(periode);
            termine.push_back(kopie != nullptr ? testenv::Platzierungen(*kopie) : std::vector<int>{-1});
        }
        return termine;
    };
    const std::vector<std::vector<int>> hier = terminPlaetze(unt->m_nNummer);
    ASSERT_NE(std::find(hier.begin(), hier.end(), plaetze), hier.end());
    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_EQ(terminPlaetze(unt->m_nNummer), hier);
    }
    ZweiteKopieAbmelden();
}

// The lessons of the teacher in the current school that are not deleted.
int UnterrichteVon(const std::string& lehrer)
{
    int zahl = 0;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        if (std::any_of(unt->m_apLe.begin(), unt->m_apLe.end(),
                        [&lehrer](const CLe* le) { return le != nullptr && le->m_strName == lehrer; })) {
            ++zahl;
        }
    }
    return zahl;
}

// Whether the teacher lives in each of the two terms of the current school.
std::vector<bool> LehrerInTerminen(const std::string& lehrer)
{
    std::vector<bool> termine(2, false);
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (element->m_strName != lehrer) continue;
        for (int periode = 0; periode < 2; ++periode) {
            const CElement* kopie = element->GetPeriodEl(periode, 0);
            if (kopie != nullptr && !kopie->IsGeloescht()) termine[periode] = true;
        }
    }
    return termine;
}

TEST_P(DbRundgang, ATeacherWithLessonsDeletedInOneProgramGoesInTheOther)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    testenv::Meldungen().antwort = IDYES;
    CMainFrame& frame = *m_pStart->Hauptfenster();
    // The teacher with the most lessons (13 and more).
    std::string lehrer;
    int meiste = 0;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (element->IsGeloescht() || element->m_strName.size() < 2) continue;
        if (const int zahl = UnterrichteVon(element->m_strName); zahl > meiste) {
            meiste = zahl;
            lehrer = element->m_strName;
        }
    }
    ASSERT_GE(meiste, 13);
    // Two programs at work store no placeholder teacher.
    Abgleichen(false);
    Abgleichen(true);
    EXPECT_EQ(Zeilen("Teacher", "\"Name\" = '?'"), 0);

    CGrid* grid = LehrerFensterOeffnen(frame);
    ASSERT_NE(grid, nullptr);
    const int zeile = ZeileMit(*grid, kKurzname, lehrer);
    ASSERT_GT(zeile, 0);
    grid->Gitter().ZelleWaehlen(zeile, grid->Gitter().GetColIndex(std::to_string(kKurzname)));
    QApplication::processEvents();
    ASSERT_TRUE(frame.OnBefehl(kLoeschen));
    const CElement* hier = TheDaten().GetListe('L')->FindByName(lehrer, 0);
    ASSERT_TRUE(hier == nullptr || hier->IsGeloescht()) << Boxen();
    const std::vector<bool> termineHier = LehrerInTerminen(lehrer);
    // Its lessons went to the placeholder, which is stored now.
    const int fragezeichen = UnterrichteVon("?");
    EXPECT_GE(fragezeichen, meiste);

    for (int runde = 0; runde < 2; ++runde) Abgleichen(false);
    // The other program is logged in: the row is marked, not removed.
    EXPECT_GT(Zeilen("Teacher", "\"Name\" = '" + lehrer + "' AND \"Deleted\" <> 0"), 0);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const CElement* dort = TheDaten().GetListe('L')->FindByName(lehrer, 0);
        EXPECT_TRUE(dort == nullptr || dort->IsGeloescht());
        EXPECT_EQ(UnterrichteVon(lehrer), 0);
        EXPECT_EQ(LehrerInTerminen(lehrer), termineHier);
        EXPECT_EQ(UnterrichteVon("?"), fragezeichen);
        EXPECT_EQ(std::count_if(TheDaten().GetListe('L')->Elemente().begin(), TheDaten().GetListe('L')->Elemente().end(),
                                [](const auto& le) { return le->m_strName == "?" && !le->IsGeloescht(); }),
                  1);
    }
    ZweiteKopieAbmelden();
}

TEST_P(DbRundgang, AValueTypedIntoTheTeachersWindowReachesTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    testenv::Meldungen().antwort = IDYES;
    CMainFrame& frame = *m_pStart->Hauptfenster();
    // A teacher's periods a day typed into the teachers' window.
    const std::string lehrer = EinLehrer();
    const std::string vorher = StundenProTag(lehrer);
    StundenProTagTippen(frame, lehrer, "3-7");
    if (HasFatalFailure()) return;
    const std::string getippt = StundenProTag(lehrer);
    ASSERT_NE(getippt, vorher);
    ASSERT_NE(getippt.find("3-7"), std::string::npos) << getippt;
    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_EQ(StundenProTag(lehrer), getippt);
    }

    ZweiteKopieAbmelden();
}

TEST_P(DbRundgang, AServerRestartIsToldOnceAndBothProgramsConnectAgain)
{
    if (GetParam() != DbMaschine::PostgreSQL) GTEST_SKIP() << "SQLite has no server to restart";
    BeideAnmelden();
    if (HasFatalFailure()) return;

    CElement* lehrer = nullptr;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (!element->IsGeloescht() && element->m_strName != "?") lehrer = element.get();
    }
    ASSERT_NE(lehrer, nullptr);
    lehrer->m_strLangname = "nach dem Neustart";
    CDb::UpdateDb(*lehrer, CDb::kAktionElement, 0, CDb::kModusAendern, 0);
    // Every connection of both programs ends as at a restart of the server.
    m_Db.ExecuteSQL("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
                    "AND pid <> pg_backend_pid()");
    for (int runde = 0; runde < 4; ++runde) Abgleichen(false);
    EXPECT_FALSE(A().IsVerbindungWeg());
    EXPECT_FALSE(B().IsVerbindungWeg());
    int meldungen = 0;
    for (const auto& box : testenv::Meldungen().boxes) {
        if (box.text.find("Die Verbindung zur Datenbank wurde unterbrochen") != std::string::npos) ++meldungen;
    }
    EXPECT_EQ(meldungen, 2) << Boxen();
    EXPECT_EQ(static_cast<int>(testenv::Meldungen().boxes.size()), meldungen) << Boxen();
    ZweiteKopieAbmelden();
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbRundgang, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
