// The database mode as a school's planner meets it, on both engines: the
// demo school stored from the menu with the login dialog, then logged in to
// from the menu, also after a login to an empty version in the same run.
// The dialogs are answered as the planner answers them; the rows are read
// back from the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/befehle.h"
#include "app/ui/mainframe.h"
#include "base/land.h"
#include "database/datenbank.h"
#include "database/dbklalesaetze.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtab.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbuser.h"
#include "database/testdatenbank.h"
#include "database/ui/db_logindlg.h"
#include "database/userverw.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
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
#include "support/anwendung_testplattform.h"
#include "support/platzierungen.h"
#include "support/testenv.h"
#include "views/maske.h"
#include "views/ui/grid.h"

namespace fs = std::filesystem;

namespace {

// What the planner types into the login dialog.
struct CAnmeldung {
    std::string schule = "1";
    std::string jahr = "2024/2025";
    std::string version = "1";
};

constexpr const char* kPasswort = "admin1";

// The windows and commands the planner uses, and the grid columns typed
// into (field numbers).
constexpr int kLehrerFenster = 30008;
constexpr int kLoeschen = 32068;
constexpr int kKurzname = 12001;
constexpr int kStundenProTag = 12092;

// What the modal windows of a command were.
struct CModale {
    std::vector<std::string> andere;  // the other modal windows seen
    int logins = 0;                   // the login dialogs answered
    int jahre = -1;                   // the school years the login dialog listed
};

// Answers the modal windows of a menu command: the login dialog with the
// entries given (once; refused, it is cancelled), the administrator's first
// password; every other modal window is noted and closed.
class CModalAntwort {
public:
    explicit CModalAntwort(CAnmeldung anmeldung) : m_Anmeldung(std::move(anmeldung))
    {
        m_Timer.setInterval(10);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Antworten(); });
        m_Timer.start();
    }
    CModale m_Gesehen;

private:
    void Antworten()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (auto* login = dynamic_cast<CDb_LoginDlg*>(modal)) {
            if (m_Gesehen.logins++ > 0) {
                login->reject();
                return;
            }
            m_Gesehen.jahre = login->Schuljahre().count();
            if (login->Passwort().isEnabled()) login->Passwort().setText(kPasswort);
            login->Schulen().setEditText(QString::fromStdString(m_Anmeldung.schule));
            login->Schuljahre().setEditText(QString::fromStdString(m_Anmeldung.jahr));
            login->Versionen().setEditText(QString::fromStdString(m_Anmeldung.version));
            login->findChild<QPushButton*>("1")->click();
            return;
        }
        if (auto* eingabe = dynamic_cast<QInputDialog*>(modal)) {
            eingabe->setTextValue(kPasswort);
            eingabe->accept();
            return;
        }
        m_Gesehen.andere.push_back(modal->metaObject()->className() + std::string(" ") + modal->windowTitle().toStdString());
        modal->close();
    }

    CAnmeldung m_Anmeldung;
    QTimer m_Timer;
};

class DbRundgang : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        m_Verbindung = TestVerbindung(GetParam());
        m_Db.OpenEx(m_Verbindung);
        Leeren();
        m_Ordner = testenv::FreshDir("dbrundgang");
        fs::copy_file(testenv::DemoDatei(), m_Ordner / "demo.kvn");
        testenv::Meldungen().Clear();
        m_pStart = std::make_unique<CProgrammStart>(AnwendungTestPlattform(m_Ordner), m_Ordner / "demo.kvn",
                                                   testenv::Meldungen());
        ASSERT_TRUE(m_pStart->Gestartet());
        m_nLehrer = Lebende('L');
        ASSERT_GT(m_nLehrer, 10);
    }
    void TearDown() override
    {
        if (TheDbSitzung().m_DbMode) TheDbSitzung().Logout();
        m_pStart.reset();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        m_Db.Close();
    }

    // Every row of every table goes: the database of a school that starts.
    void Leeren()
    {
        CSchule schule;
        const CSchulAuswahl auswahl(schule);
        CDbSitzung& s = TheDbSitzung();
        s.SetVerbindung(m_Verbindung);
        s.Verbinden();
        s.InitSession();
        std::vector<std::string> tabellen{"User", "UserGroup", "School", "SchoolYear", "Version", "TableInfo"};
        for (CDbTab* tab : s.m_Tabs) {
            if (tab->GetRecord() != nullptr) tabellen.push_back(tab->GetRecord()->GetDefaultSQL());
        }
        for (std::string tabelle : tabellen) {
            std::erase(tabelle, '[');
            std::erase(tabelle, ']');
            m_Db.ExecuteSQL("DELETE FROM \"" + tabelle + "\"");
        }
        s.m_Database.Close();
    }

    // A menu command with its dialogs answered.
    CModale Waehlen(int befehl, const CAnmeldung& anmeldung = {})
    {
        // A login closes the school first, as the planner does with
        // File > Close; the session that runs the dialog then reaches this
        // test's database.
        if (befehl == befehl::kDbLogin) {
            EXPECT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), befehl::kSchliessen));
        }
        TheDbSitzung().SetVerbindung(m_Verbindung);
        const CModalAntwort antwort(anmeldung);
        EXPECT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), befehl)) << befehl;
        return antwort.m_Gesehen;
    }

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

    static int Lebende(char art)
    {
        int zahl = 0;
        for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
            if (!element->IsGeloescht() && !element->m_strName.empty() && element->m_strName != ".") ++zahl;
        }
        return zahl;
    }

    std::string Boxen() const
    {
        std::string text;
        for (const auto& box : testenv::Meldungen().boxes) text += box.text + "|";
        return text;
    }

    void Speichern()
    {
        const CModale antwort = Waehlen(befehl::kDbModellSchreiben);
        EXPECT_EQ(antwort.logins, 1);
        EXPECT_EQ(Boxen().find("801"), std::string::npos) << Boxen();
        m_aLehrerZeilen = LehrerZeilen();
        EXPECT_GE(static_cast<int>(m_aLehrerZeilen.size()), m_nLehrer) << Boxen();
        testenv::Meldungen().Clear();
    }

    // The school stored from the menu, this program logged in from the menu
    // and the second program beside it; both timers are ticked by hand.
    void BeideAnmelden()
    {
        Speichern();
        Waehlen(befehl::kDbLogin);
        ASSERT_TRUE(A().m_DbMode) << Boxen();
        if (IDbZeitgeber* zeitgeber = GetDbZeitgeber(); zeitgeber != nullptr && A().m_TimerId != 0) {
            zeitgeber->Kill(A().m_TimerId);
            A().m_TimerId = 0;
        }
        ZweiteKopieAnmelden();
        testenv::Meldungen().Clear();
    }

    // The second program beside this one: a school of its own, logged in
    // as Bert and loaded as a login loads it; its timer is ticked by hand.
    void ZweiteKopieAnmelden()
    {
        ZweiteKopieLaden();
        // This program's session answers the model again.
        SetUntDbDienst(&A());
    }
    void ZweiteKopieLaden()
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        CDbSitzung& s = TheDbSitzung();
        s.SetVerbindung(m_Verbindung);
        s.Verbinden();
        s.InitSession();
        s.m_strSchoolNo = s.m_strSchoolId = "1";
        s.m_SchoolId = 1;
        s.m_strSchoolYearNo = "2024/2025";
        s.m_SchoolYearId = 20242025;
        s.m_strSchoolYearId = "20242025";
        s.m_Version = 1;
        s.m_strVersion = "1";
        s.m_strUser = "Bert";
        ASSERT_TRUE(s.UserGroupTab().ReadUserGroups());
        ASSERT_TRUE(NeuerUserAnlegen(s, CNeuerUserEingabe{"Bert", 1, "b", "b"}));
        ASSERT_TRUE(s.UserTab().LoadUsers());
        ASSERT_EQ(s.UserTab().LoginUser("Bert", "b"), 1);
        ModellLaden(s);
        s.TableInfoTab().CheckTableInfo();
        s.m_State = CDbSitzung::kOffen;
    }
    // The other program's user leaves; its session closes no document of
    // this one.
    void ZweiteKopieAbmelden()
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        CDbSitzung& b = TheDbSitzung();
        b.UserTab().LogoutUser();
        b.m_DbMode = false;
        b.m_State = CDbSitzung::kKeineSitzung;
        b.m_Database.Close();
    }
    CDbSitzung& A() { return TheDbSitzung(); }
    CDbSitzung& B()
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        return TheDbSitzung();
    }

    // One tick of a copy's timer, in its school, its session answering the
    // model meanwhile.
    void Tick(bool zweite, std::int64_t tick)
    {
        std::optional<CSchulAuswahl> auswahl;
        if (zweite) auswahl.emplace(m_SchuleB);
        CDbSitzung& s = TheDbSitzung();
        SetUntDbDienst(&s);
        s.DbTimerProc(tick);
        auswahl.reset();
        SetUntDbDienst(&A());
    }
    // One copy writes at its next due tick, the other reads at its next due
    // ones; the writer's own read follows, so that its next tick writes.
    void Abgleichen(bool vonZweiter)
    {
        m_nTick += 10000;
        Tick(vonZweiter, m_nTick);
        Tick(!vonZweiter, m_nTick);
        Tick(!vonZweiter, m_nTick + 5000);
        m_nTick += 10000;
        Tick(vonZweiter, m_nTick);
        m_nTick += 10000;
    }

    std::string m_Verbindung;
    CDatabase m_Db;
    CSchule m_SchuleB;
    std::int64_t m_nTick = 100000;
    fs::path m_Ordner;
    std::unique_ptr<CProgrammStart> m_pStart;
    int m_nLehrer = 0;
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
    // Every stored teacher row is still live.
    const std::vector<std::string> danach = LehrerZeilen();
    EXPECT_TRUE(std::includes(danach.begin(), danach.end(), m_aLehrerZeilen.begin(), m_aLehrerZeilen.end()));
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

// The cell chosen, its text marked and the new one typed, then Return, as
// the planner types into a cell.
void ZelleTippen(CVSFlexGrid& gitter, int zeile, int spalte, const std::string& text)
{
    gitter.ZelleWaehlen(zeile, spalte);
    QApplication::processEvents();
    gitter.EditCell();
    QApplication::processEvents();
    QWidget* editor = gitter.Editor();
    ASSERT_NE(editor, nullptr);
    if (auto* feld = qobject_cast<QLineEdit*>(editor)) feld->selectAll();
    QTest::keyClicks(editor, QString::fromStdString(text));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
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
    ZelleTippen(grid->Gitter(), zeile, spalte, text);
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

TEST_P(DbRundgang, TwoProgramsSeeEachOthersLessonsAndHolidays)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;

    // A lesson placed in a free hour, as the timetable places it.
    CUnt* unt = nullptr;
    std::vector<int> plaetze;
    for (const auto& kandidat : TheUntListe().Unterrichte()) {
        if (kandidat->IsGeloescht() || kandidat->CountOffeneStd() == 0) continue;
        for (int tag = 1; tag <= 5 && plaetze.empty(); ++tag) {
            for (int stunde = 1; stunde <= 8 && plaetze.empty(); ++stunde) {
                bool platziert = false;
                if (kandidat->PlaceAt(tag, stunde, 0, platziert) != nullptr && platziert) plaetze = testenv::Platzierungen(*kandidat);
            }
        }
        if (!plaetze.empty()) {
            unt = kandidat.get();
            break;
        }
    }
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
TEST_P(DbRundgang, DISABLED_APlacedLessonHasItsPeriodsInTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    CUnt* unt = nullptr;
    std::vector<int> plaetze;
    for (const auto& kandidat : TheUntListe().Unterrichte()) {
        if (kandidat->IsGeloescht() || kandidat->CountOffeneStd() == 0) continue;
        for (int tag = 1; tag <= 5 && plaetze.empty(); ++tag) {
            for (int stunde = 1; stunde <= 8 && plaetze.empty(); ++stunde) {
                bool platziert = false;
                if (kandidat->PlaceAt(tag, stunde, 0, platziert) != nullptr && platziert) plaetze = testenv::Platzierungen(*kandidat);
            }
        }
        if (!plaetze.empty()) {
            unt = kandidat.get();
            break;
        }
    }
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

// Faults still open, kept as the checks that show them: a value typed
// into the teachers' window does not reach the other program (it keeps
// the old periods a day), and a teacher with lessons deleted in one
// program stays in the other with its lessons.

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

TEST_P(DbRundgang, DISABLED_ATeacherWithLessonsDeletedInOneProgramGoesInTheOther)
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

    CGrid* grid = LehrerFensterOeffnen(frame);
    ASSERT_NE(grid, nullptr);
    const int zeile = ZeileMit(*grid, kKurzname, lehrer);
    ASSERT_GT(zeile, 0);
    grid->Gitter().ZelleWaehlen(zeile, grid->Gitter().GetColIndex(std::to_string(kKurzname)));
    QApplication::processEvents();
    ASSERT_TRUE(frame.OnBefehl(kLoeschen));
    const CElement* hier = TheDaten().GetListe('L')->FindByName(lehrer, 0);
    ASSERT_TRUE(hier == nullptr || hier->IsGeloescht()) << Boxen();

    for (int runde = 0; runde < 2; ++runde) Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const CElement* dort = TheDaten().GetListe('L')->FindByName(lehrer, 0);
        EXPECT_TRUE(dort == nullptr || dort->IsGeloescht());
        EXPECT_EQ(UnterrichteVon(lehrer), 0);
    }
    ZweiteKopieAbmelden();
}

TEST_P(DbRundgang, DISABLED_AValueTypedIntoTheTeachersWindowReachesTheOtherProgram)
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
