#include "journey/dbzweiprogramme.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/dbbefehle.h"
#include "base/dienstregister.h"
#include "base/programm.h"
#include "document/asciarchiv.h"
#include "document/befehle.h"
#include "document/hdoc.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtab.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/ui/db_logindlg.h"
#include "database/userverw.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/element.h"
#include "model/untdatenbank.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/programmstart.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"
#include "views/maske.h"
#include "views/ui/grid.h"
#include "views/viewsbefehle.h"

namespace fs = std::filesystem;

namespace dbrundgang {

namespace {

constexpr const char* kPasswort = "admin1";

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
            // The user picked from the list, as a click in it picks.
            QComboBox& benutzer = login->Benutzer();
            const int zeile = benutzer.findText(QString::fromStdString(m_Anmeldung.benutzer));
            if (zeile >= 0 && zeile != benutzer.currentIndex()) {
                benutzer.setCurrentIndex(zeile);
                emit benutzer.activated(zeile);
            }
            if (login->Passwort().isEnabled()) login->Passwort().setText(QString::fromStdString(m_Anmeldung.passwort));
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

}  // namespace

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

std::string SchulDaten(std::map<std::string, std::vector<std::string>>* beiseite)
{
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr) return "<kein Dokument>";
    CAsciArchiv archiv = CAsciArchiv::ZumSchreiben();
    doc->Serialize(archiv);
    std::string daten(archiv.GetBytes());
    for (std::size_t zeile = 0; zeile < daten.size();) {
        const std::size_t ende = daten.find('\n', zeile);
        const std::size_t naechste = ende == std::string::npos ? daten.size() : ende + 1;
        const bool fensterZustand =
            daten.compare(zeile, 2, "0D") == 0 || daten.compare(zeile, 2, "ST") == 0 || daten.compare(zeile, 3, "Fd ") == 0;
        const std::string art = daten.substr(zeile, 2);
        const bool abseits = beiseite != nullptr && (art == "0P" || art == "FE");
        if (abseits) (*beiseite)[art].push_back(daten.substr(zeile, naechste - zeile));
        if (art == "RM" || fensterZustand || abseits) {
            daten.erase(zeile, naechste - zeile);
            continue;
        }
        zeile = naechste;
    }
    return daten;
}

std::string ErsterUnterschied(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t anfang = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    return a.substr(anfang, a.find('\n', i) - anfang) + "  <>  " + b.substr(anfang, b.find('\n', i) - anfang);
}

CAnweisungen::CAnweisungen() : m_pVorher(TheDienste().Set<IDbAnweisungsProtokoll>(this)) {}

CAnweisungen::~CAnweisungen() { TheDienste().Set<IDbAnweisungsProtokoll>(m_pVorher); }

std::vector<std::string> CAnweisungen::Schreibend(const std::vector<std::string>& ausser, std::size_t ab) const
{
    std::vector<std::string> schreibend;
    for (std::size_t i = ab; i < m_Alle.size(); ++i) {
        const std::string& sql = m_Alle[i];
        // "INSERT INTO "T" ...", "UPDATE "T" SET ...", "DELETE FROM "T" ...".
        std::string wort = sql.substr(0, sql.find(' '));
        if (wort != "INSERT" && wort != "UPDATE" && wort != "DELETE") continue;
        const std::size_t auf = sql.find('"');
        const std::size_t zu = auf == std::string::npos ? auf : sql.find('"', auf + 1);
        const std::string tabelle = zu == std::string::npos ? sql : sql.substr(auf + 1, zu - auf - 1);
        if (std::find(ausser.begin(), ausser.end(), tabelle) != ausser.end()) continue;
        schreibend.push_back(wort + " " + tabelle);
    }
    return schreibend;
}

CDbZweiProgramme::CDbZweiProgramme() = default;
CDbZweiProgramme::~CDbZweiProgramme() = default;

void CDbZweiProgramme::SetUp()
{
    m_Verbindung = TestVerbindung(GetParam());
    m_Db.OpenEx(m_Verbindung);
    Leeren();
    m_Ordner = testenv::FreshDir("dbzweiprogramme");
    fs::copy_file(testenv::DemoDatei(), m_Ordner / "demo.kvn");
    testenv::Meldungen().Clear();
    m_pStart = std::make_unique<CProgrammStart>(AnwendungTestPlattform(m_Ordner), m_Ordner / "demo.kvn",
                                               testenv::Meldungen());
    ASSERT_TRUE(m_pStart->Gestartet());
    m_nLehrer = Lebende('L');
    ASSERT_GT(m_nLehrer, 10);
}

void CDbZweiProgramme::TearDown()
{
    if (TheDbSitzung().m_DbMode) TheDbSitzung().Logout();
    m_pStart.reset();
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDOK;
    m_Db.Close();
}

// Every row of every table goes: the database of a school that starts.
void CDbZweiProgramme::Leeren()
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

CModale CDbZweiProgramme::Waehlen(int befehl, const CAnmeldung& anmeldung)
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

void CDbZweiProgramme::Speichern()
{
    const CModale antwort = Waehlen(befehl::kDbModellSchreiben);
    EXPECT_EQ(antwort.logins, 1);
    EXPECT_EQ(Boxen().find("801"), std::string::npos) << Boxen();
    testenv::Meldungen().Clear();
}

void CDbZweiProgramme::BeideAnmelden()
{
    Speichern();
    Waehlen(befehl::kDbLogin);
    ASSERT_TRUE(A().m_DbMode) << Boxen();
    // The menus and tool bars ask the rights quietly while the login runs:
    // a user who logs in sees no refusal.
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << Boxen();
    if (IDbZeitgeber* zeitgeber = GetDbZeitgeber(); zeitgeber != nullptr && A().m_TimerId != 0) {
        zeitgeber->Kill(A().m_TimerId);
        A().m_TimerId = 0;
    }
    ZweiteKopieLaden();
    // This program's session answers the model again.
    SetUntDbDienst(&A());
    testenv::Meldungen().Clear();
}

// The second program: a school of its own; the administrator made the user
// Bert, who logs in through the login dialog. The program shares this
// process's document and menus, so its model is loaded as a login's read
// loads it, without the document a menu login opens.
void CDbZweiProgramme::ZweiteKopieLaden()
{
    const CSchulAuswahl auswahl(m_SchuleB);
    CDbSitzung& s = TheDbSitzung();
    s.SetVerbindung(m_Verbindung);
    s.Verbinden();
    s.InitSession();
    ASSERT_TRUE(s.UserGroupTab().ReadUserGroups());
    ASSERT_TRUE(NeuerUserAnlegen(s, CNeuerUserEingabe{"Bert", 1, "b", "b"}));
    ASSERT_TRUE(s.UserTab().LoadUsers());
    s.m_State = CDbSitzung::kAnmelden;
    {
        const CModalAntwort antwort(CAnmeldung{.benutzer = "Bert", .passwort = "b"});
        ASSERT_EQ(s.RunLoginDialog(CDb_LoginDlg::kLogin), 1) << Boxen();
        ASSERT_EQ(antwort.m_Gesehen.logins, 1);
        EXPECT_TRUE(antwort.m_Gesehen.andere.empty()) << antwort.m_Gesehen.andere.front();
    }
    ASSERT_TRUE(s.m_DbMode) << Boxen();
    ASSERT_EQ(s.m_strUser, "Bert");
    ASSERT_EQ(s.m_SchoolYearId, 20242025);
    ModellLaden(s);
    s.TableInfoTab().CheckTableInfo();
    s.m_State = CDbSitzung::kOffen;
}

void CDbZweiProgramme::ZweiteKopieAbmelden()
{
    const CSchulAuswahl auswahl(m_SchuleB);
    CDbSitzung& b = TheDbSitzung();
    b.UserTab().LogoutUser();
    b.m_DbMode = false;
    b.m_State = CDbSitzung::kKeineSitzung;
    b.m_Database.Close();
}

void CDbZweiProgramme::NeuesProgramm()
{
    m_pStart.reset();
    const fs::path datei = m_Ordner / "dritte.kvn";
    fs::copy_file(testenv::DemoDatei(), datei, fs::copy_options::overwrite_existing);
    m_pStart = std::make_unique<CProgrammStart>(AnwendungTestPlattform(m_Ordner), datei, testenv::Meldungen());
    ASSERT_TRUE(m_pStart->Gestartet());
}

CDbSitzung& CDbZweiProgramme::A() { return TheDbSitzung(); }

CDbSitzung& CDbZweiProgramme::B()
{
    const CSchulAuswahl auswahl(m_SchuleB);
    return TheDbSitzung();
}

// One tick of a copy's timer, in its school, its session answering the
// model meanwhile.
void CDbZweiProgramme::Tick(bool zweite, std::int64_t tick)
{
    std::optional<CSchulAuswahl> auswahl;
    if (zweite) auswahl.emplace(m_SchuleB);
    CDbSitzung& s = TheDbSitzung();
    // A copy that logged out has no timer any more.
    if (!s.m_DbMode) return;
    SetUntDbDienst(&s);
    s.DbTimerProc(tick);
    auswahl.reset();
    SetUntDbDienst(&A());
}

void CDbZweiProgramme::Abgleichen(bool vonZweiter)
{
    m_nTick += 10000;
    Tick(vonZweiter, m_nTick);
    Tick(!vonZweiter, m_nTick);
    Tick(!vonZweiter, m_nTick + 5000);
    m_nTick += 10000;
    Tick(vonZweiter, m_nTick);
    m_nTick += 10000;
}

std::string CDbZweiProgramme::LangnameDort(char art, const std::string& name)
{
    const CSchulAuswahl auswahl(m_SchuleB);
    const CElement* dort = TheDaten().GetListe(art)->FindByName(name, 0);
    return dort != nullptr ? dort->m_strLangname : "<fehlt>";
}

std::string CDbZweiProgramme::Boxen()
{
    std::string text;
    for (const auto& box : testenv::Meldungen().boxes) text += box.text + "|";
    return text;
}

int CDbZweiProgramme::Lebende(char art)
{
    int zahl = 0;
    for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
        if (!element->IsGeloescht() && !element->m_strName.empty() && element->m_strName != ".") ++zahl;
    }
    return zahl;
}

CGrid* CDbZweiProgramme::UnterrichtsFenster()
{
    constexpr int kUnterrichtKlasse = befehl::kUntKlassen;
    if (!MenueWaehlen(*m_pStart->Hauptfenster(), kUnterrichtKlasse)) return nullptr;
    QApplication::processEvents();
    CGrid* grid = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* g = dynamic_cast<CGrid*>(w);
        if (g != nullptr && g->isVisible() && g->GetMaske() != nullptr && g->GetMaske()->IsUntMaske()) grid = g;
    }
    return grid;
}

}  // namespace dbrundgang
