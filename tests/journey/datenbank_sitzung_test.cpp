// What a planner does to a school of the database besides editing it, on
// both engines with two programs: a lesson number typed into the lesson
// form, a renumbering of the lessons, a text longer than the database keeps,
// Datei > Speichern unter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/dbbefehle.h"
#include "app/ui/mainframe.h"
#include "base/meldung.h"
#include "database/aktiveuser.h"
#include "database/dbsitzung.h"
#include "database/dbuser.h"
#include "database/ui/db_logindlg.h"
#include "document/befehle.h"
#include "document/hdoc.h"
#include "document/vorlagen.h"
#include "grid/ui/vsflexgrid.h"
#include "journey/dbzweiprogramme.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/feld.h"
#include "model/schule.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/programmstart.h"
#include "support/dateidialogantwort.h"
#include "support/testenv.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"
#include "timetable/timetablebefehle.h"
#include "timetable/ui/stpdisview.h"
#include "views/maske.h"
#include "views/maskeunt.h"
#include "views/maskspalten.h"
#include "views/ui/feldedit.h"
#include "views/ui/grid.h"
#include "views/viewsbefehle.h"

namespace dbsitzung {

namespace fs = std::filesystem;

using dbrundgang::CDbZweiProgramme;

constexpr int kSpeichernUnter = befehl::kSpeichernUnter;
constexpr int kKlassenFenster = befehl::kStammKlassen;
constexpr int kFeldUntNummer = 12113;
constexpr int kFeldLangname = 12018;

// The visible, enabled edit of the mask field among the open windows; null
// when none shows.
CFeldEdit* FeldEdit(int feldId)
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* edit = dynamic_cast<CFeldEdit*>(w);
        if (edit != nullptr && edit->isVisible() && edit->isEnabled() && edit->GetFeld() != nullptr &&
            edit->GetFeld()->m_nId == feldId)
            return edit;
    }
    return nullptr;
}

// The text typed over the edit's, then Return.
void Tippen(QLineEdit& edit, const std::string& text)
{
    edit.setFocus();
    QApplication::processEvents();
    edit.selectAll();
    QTest::keyClicks(&edit, QString::fromStdString(text));
    QTest::keyClick(&edit, Qt::Key_Return);
    QApplication::processEvents();
}

// The text pasted over the edit's, then Return.
void Einfuegen(QLineEdit& edit, const std::string& text)
{
    edit.setFocus();
    edit.selectAll();
    edit.insert(QString::fromStdString(text));
    QTest::keyClick(&edit, Qt::Key_Return);
    QApplication::processEvents();
}

// A lesson as the other program must have it: number, weekly periods and
// the first subject.
struct SUntStand {
    int nummer = 0;
    int stunden = 0;
    std::string fach;
    bool operator==(const SUntStand&) const = default;
};

// The live lessons of the current school by database id. Numbers two live
// lessons share are added to `doppelt`.
std::map<std::int32_t, SUntStand> Unterrichte(std::vector<int>& doppelt)
{
    std::map<std::int32_t, SUntStand> stand;
    std::set<int> nummern;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        if (!nummern.insert(unt->m_nNummer).second) doppelt.push_back(unt->m_nNummer);
        stand[unt->GetDbNr()] = {unt->m_nNummer, unt->m_nStunden,
                                 unt->m_apFa.empty() || unt->m_apFa.front() == nullptr ? "" : unt->m_apFa.front()->m_strName};
    }
    return stand;
}

// The master-data grid of the kind among the open windows; null when none.
CGrid* StammGrid(char art)
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* grid = dynamic_cast<CGrid*>(w);
        if (grid == nullptr || !grid->isVisible()) continue;
        const CMaske* maske = grid->GetMaske();
        if (maske != nullptr && maske->GetTyp() == CMaske::kStammdaten && maske->GetArt() == art) return grid;
    }
    return nullptr;
}

// The last visible widget of the type among the open windows; null when none.
template <class T>
T* Sichtbar()
{
    T* gefunden = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* t = dynamic_cast<T*>(w); t != nullptr && t->isVisible()) gefunden = t;
    }
    return gefunden;
}

// The cells of the timetable's layout that hold the lesson.
int ZellenMit(CStpDisView& sicht, const CUnt* unt)
{
    CStpLayout& layout = sicht.GetLayout();
    int zellen = 0;
    for (int z = 1; z <= layout.m_nZeilenProSeite; ++z) {
        for (int s = 1; s <= layout.m_nSpaltenProSeite; ++s) {
            const CStpZelle* zelle = layout.GetVisibleCell(z, s);
            if (zelle != nullptr && std::find(zelle->m_apUnt.begin(), zelle->m_apUnt.end(), unt) != zelle->m_apUnt.end())
                ++zellen;
        }
    }
    return zellen;
}

// The message boxes as a planner meets them: while one is shown, time
// passes and the timer ticks inside it. Notes when a lost connection came
// back meanwhile.
class CTickendeBoxen final : public IMeldungSink {
public:
    CTickendeBoxen() : m_pWeiter(GetMeldungSink()) { SetMeldungSink(this); }
    ~CTickendeBoxen() override { SetMeldungSink(m_pWeiter); }
    CTickendeBoxen(const CTickendeBoxen&) = delete;
    CTickendeBoxen& operator=(const CTickendeBoxen&) = delete;

    int Show(const MeldungBox& box) override
    {
        CDbSitzung& sitzung = TheDbSitzung();
        if (sitzung.IsVerbindungWeg()) {
            sitzung.TimerTick();
            if (!sitzung.IsVerbindungWeg()) ++wiederDa;
        }
        return m_pWeiter->Show(box);
    }
    int wiederDa = 0;

private:
    IMeldungSink* m_pWeiter;
};

class DbSitzung : public CDbZweiProgramme {};

// Typing another lesson's number into the lesson form's "UnterrichtsNr."
// goes to that lesson, as it does in a data file; no lesson is renumbered,
// so deleting the lesson shown then deletes the lesson of that number, in
// both programs.
TEST_P(DbSitzung, ALessonNumberTypedIntoTheLessonFormGoesToThatLessonAndRenumbersNothing)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    CGrid* grid = UnterrichtsFenster();
    ASSERT_NE(grid, nullptr);
    auto* maske = dynamic_cast<CMaskeUnt*>(grid->GetMaske());
    ASSERT_NE(maske, nullptr);
    CFeldEdit* nummer = FeldEdit(kFeldUntNummer);
    ASSERT_NE(nummer, nullptr);
    CUnt* aktuell = maske->GetAktUnt();
    ASSERT_NE(aktuell, nullptr);
    // A lesson of another class.
    CUnt* andere = nullptr;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht() && unt->m_nNummer != aktuell->m_nNummer && !unt->m_apKla.empty() &&
            !aktuell->m_apKla.empty() && unt->m_apKla.front() != aktuell->m_apKla.front()) {
            andere = unt.get();
            break;
        }
    }
    ASSERT_NE(andere, nullptr);
    std::vector<int> doppelt;
    const auto vorher = Unterrichte(doppelt);
    ASSERT_TRUE(doppelt.empty());

    Tippen(*nummer, std::to_string(andere->m_nNummer));
    EXPECT_EQ(maske->GetAktUnt(), andere);
    EXPECT_EQ(nummer->text().toStdString(), std::to_string(andere->m_nNummer));
    EXPECT_EQ(Unterrichte(doppelt), vorher);
    EXPECT_TRUE(doppelt.empty());
    // A number no lesson has changes nothing: the field shows the lesson's.
    Tippen(*nummer, "99999");
    EXPECT_EQ(maske->GetAktUnt(), andere);
    EXPECT_EQ(nummer->text().toStdString(), std::to_string(andere->m_nNummer));
    EXPECT_EQ(Boxen(), "");

    // The lesson shown is deleted from its window, with its copy in the
    // following term.
    testenv::Meldungen().antwort = IDYES;
    const int weg = andere->m_nNummer;
    const int bleibt = aktuell->m_nNummer;
    grid->OnLoeschen();
    EXPECT_TRUE(andere->IsGeloescht());
    EXPECT_FALSE(aktuell->IsGeloescht());
    testenv::Meldungen().Clear();
    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_EQ(TheUntListe().FindByNr(weg, 0), nullptr);
        EXPECT_NE(TheUntListe().FindByNr(bleibt, 0), nullptr);
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// The lessons renumbered from 1 in list order (the new school year's
// "Unterricht neu nummerieren") after a lesson went: every lesson reaches
// the other program under its new number with its own data, though its
// new number was another lesson's there until that one's row was read.
TEST_P(DbSitzung, ARenumberingReachesTheOtherProgramLessonByLesson)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    // The first lesson goes, so that every later one moves down a number.
    CUnt* erste = nullptr;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht() && unt->m_nNummer != 0) {
            erste = unt.get();
            break;
        }
    }
    ASSERT_NE(erste, nullptr);
    erste->LoescheTochterKopien();
    erste->Delete(0);
    Abgleichen(false);
    TheUntListe().NeuNummerieren();
    std::vector<int> doppelt;
    const auto hier = Unterrichte(doppelt);
    ASSERT_TRUE(doppelt.empty());
    int neu = 0;
    for (const auto& [id, stand] : hier) neu += stand.nummer == 1 ? 1 : 0;
    ASSERT_EQ(neu, 1);

    for (int runde = 0; runde < 2; ++runde) Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const auto dort = Unterrichte(doppelt);
        EXPECT_TRUE(doppelt.empty()) << doppelt.front();
        EXPECT_EQ(dort.size(), hier.size());
        int falsch = 0;
        for (const auto& [id, stand] : hier) {
            const auto it = dort.find(id);
            if (it == dort.end() || !(it->second == stand)) ++falsch;
        }
        EXPECT_EQ(falsch, 0);
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// Texts longer than their column are refused where they are typed, with a
// message naming the field and the limit; the longest that fits reaches
// the other program whole.
TEST_P(DbSitzung, ATextLongerThanItsColumnIsRefusedWhereItIsTyped)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), kKlassenFenster));
    QApplication::processEvents();
    CGrid* grid = StammGrid('K');
    ASSERT_NE(grid, nullptr);
    CElement* klasse = nullptr;
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
        if (!element->IsGeloescht() && element->m_strName.size() > 1) {
            klasse = element.get();
            break;
        }
    }
    ASSERT_NE(klasse, nullptr);
    const int zeile = grid->GetMaske()->FindZeile(klasse);
    ASSERT_GT(zeile, 0);
    // The long name stands in the form above the grid once the row is chosen.
    grid->Gitter().ZelleWaehlen(zeile, 0);
    QApplication::processEvents();
    CFeldEdit* edit = FeldEdit(kFeldLangname);
    ASSERT_NE(edit, nullptr);
    const std::string kopf = SpaltenKopfText(edit->GetFeld()->m_nUeberschrift);
    ASSERT_FALSE(kopf.empty());
    const std::string passt = std::string(99, 'a') + "\xc3\xa4";  // 100 letters, the last of two bytes
    testenv::Meldungen().antwort = IDYES;
    Einfuegen(*edit, passt);
    ASSERT_EQ(klasse->m_strLangname, passt) << Boxen();
    // Only the question whether the following term changes too.
    EXPECT_EQ(Boxen().find("Zeichen"), std::string::npos) << Boxen();

    struct SZuLang {
        std::string text;
        const char* zeichen;
    };
    for (const SZuLang& fall : {SZuLang{std::string(101, 'b'), "101"}, SZuLang{std::string(10000, 'c'), "10000"}}) {
        SCOPED_TRACE(fall.zeichen);
        testenv::Meldungen().Clear();
        Einfuegen(*edit, fall.text);
        EXPECT_EQ(klasse->m_strLangname, passt);
        EXPECT_EQ(edit->text().toStdString(), passt);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U) << Boxen();
        const std::string& box = testenv::Meldungen().boxes.front().text;
        EXPECT_NE(box.find("\u201e" + kopf + "\u201c"), std::string::npos) << box;
        EXPECT_NE(box.find("höchstens 100 Zeichen"), std::string::npos) << box;
        EXPECT_NE(box.find(std::string(fall.zeichen) + " Zeichen"), std::string::npos) << box;
    }
    testenv::Meldungen().Clear();

    Abgleichen(false);
    EXPECT_EQ(LangnameDort('K', klasse->m_strName), passt);
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// Datei > Speichern unter during a session: the school goes on as the data
// file; its session ended as at a logout, so its user is no longer logged
// in and what is typed afterwards stays in this program.
TEST_P(DbSitzung, SaveAsEndsTheSessionAsALogoutDoes)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    CElement* lehrer = nullptr;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (!element->IsGeloescht() && element->m_strName.size() > 1) lehrer = element.get();
    }
    ASSERT_NE(lehrer, nullptr);
    const std::string langname = lehrer->m_strLangname;
    const fs::path datei = testenv::FreshDir("dbsitzung_speichern") / "schule.kvn";
    CHorixDocManager* manager = CHorixDocManager::Get();
    ASSERT_NE(manager, nullptr);
    CDateiDialogAntwort dialog;
    dialog.antwort = datei;
    IVorlagenUmgebung& vorher = manager->Umgebung();
    manager->SetUmgebung(&dialog);
    EXPECT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), kSpeichernUnter));
    manager->SetUmgebung(&vorher);
    EXPECT_EQ(dialog.gezeigt.size(), 1U);

    EXPECT_FALSE(A().m_DbMode);
    EXPECT_FALSE(IsUntDbModus());
    ASSERT_NE(CHDoc::GetAktuell(), nullptr);
    EXPECT_EQ(CHDoc::GetAktuell()->GetPathName(), datei);
    EXPECT_GT(fs::file_size(datei), 10000U);
    EXPECT_EQ(TheDaten().GetListe('L')->FindByName(lehrer->m_strName, 0), lehrer);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        CAktiveUser aktive(TheDbSitzung(), false);
        ASSERT_TRUE(aktive.Laden());
        std::vector<std::string> namen;
        for (const CDbUser& user : aktive.Aktive()) namen.push_back(user.m_Name);
        EXPECT_EQ(namen, std::vector<std::string>{"Bert"});
    }

    lehrer->m_strLangname = "nach dem Speichern";
    CDb::UpdateDb(*lehrer, CDb::kAktionElement, 0, CDb::kModusAendern, 0);
    Abgleichen(true);
    EXPECT_EQ(LangnameDort('L', lehrer->m_strName), langname);
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// This program shows a class's timetable while the other program deletes one
// of the class's placed lessons: once read, the lesson is drawn no more.
TEST_P(DbSitzung, ALessonDeletedInTheOtherProgramLeavesTheOpenTimetable)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    constexpr int kKlassenStundenplan = befehl::kStpKlassen;
    ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), kKlassenStundenplan));
    QApplication::processEvents();
    CStpDisView* sicht = Sichtbar<CStpDisView>();
    ASSERT_NE(sicht, nullptr);
    const CStpEl* klasse = sicht->GetLayout().m_pElement;
    ASSERT_NE(klasse, nullptr);
    CUnt* unt = nullptr;
    for (int s = 1; s <= 100 && unt == nullptr; ++s) {
        if (CUnt* u = klasse->m_aSlots.GetUnt(s); u != nullptr && !u->IsGeloescht() && ZellenMit(*sicht, u) > 0) unt = u;
    }
    ASSERT_NE(unt, nullptr) << "the timetable draws no lesson";
    const int nummer = unt->m_nNummer;
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        CUnt* dort = TheUntListe().FindByNr(nummer, 0);
        ASSERT_NE(dort, nullptr);
        SetUntDbDienst(&B());
        dort->LoescheTochterKopien();
        ASSERT_EQ(dort->Delete(0), 1);
        SetUntDbDienst(&A());
    }
    testenv::Meldungen().Clear();
    for (int runde = 0; runde < 2; ++runde) Abgleichen(true);
    QApplication::processEvents();
    EXPECT_TRUE(unt->IsGeloescht());
    EXPECT_EQ(ZellenMit(*sicht, unt), 0);
    for (int s = 1; s <= 100; ++s) EXPECT_NE(klasse->m_aSlots.GetUnt(s), unt) << s;
    sicht->repaint();
    QApplication::processEvents();
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// The server restarts: each program tells it once, and while that box is
// open the program connects again; the change queued meanwhile arrives.
TEST_P(DbSitzung, AfterAServerRestartTheConnectionComesBackWhileItsMessageIsShown)
{
    if (GetParam() != DbMaschine::PostgreSQL) GTEST_SKIP() << "SQLite has no server to restart";
    BeideAnmelden();
    if (HasFatalFailure()) return;
    CElement* lehrer = nullptr;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (!element->IsGeloescht() && element->m_strName.size() > 1) lehrer = element.get();
    }
    ASSERT_NE(lehrer, nullptr);
    lehrer->m_strLangname = "während der Meldung";
    CDb::UpdateDb(*lehrer, CDb::kAktionElement, 0, CDb::kModusAendern, 0);
    {
        CTickendeBoxen boxen;
        m_Db.ExecuteSQL("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
                        "AND pid <> pg_backend_pid()");
        for (int runde = 0; runde < 2; ++runde) Abgleichen(false);
        EXPECT_EQ(boxen.wiederDa, 2) << Boxen();
    }
    EXPECT_FALSE(A().IsVerbindungWeg());
    EXPECT_FALSE(B().IsVerbindungWeg());
    int meldungen = 0;
    for (const auto& box : testenv::Meldungen().boxes) {
        if (box.text.find("Die Verbindung zur Datenbank wurde unterbrochen") != std::string::npos) ++meldungen;
    }
    EXPECT_EQ(meldungen, 2) << Boxen();
    testenv::Meldungen().Clear();
    Abgleichen(false);
    EXPECT_EQ(LangnameDort('L', lehrer->m_strName), "während der Meldung");
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// Modules > Datenbank > Schuldaten überschreiben from a data file, without
// an earlier login: the dialog proposes the open school, its school year
// and version 1.
TEST_P(DbSitzung, TheStoreDialogOpensWithTheOpenSchool)
{
    TheDaten().m_strSchulNummer = "4711";
    TheDbSitzung().SetVerbindung(m_Verbindung);
    std::vector<std::string> gezeigt;
    QTimer antwort;
    antwort.setInterval(10);
    QObject::connect(&antwort, &QTimer::timeout, [&gezeigt] {
        QWidget* modal = QApplication::activeModalWidget();
        // The empty database's first password, as the administrator types it.
        if (auto* eingabe = dynamic_cast<QInputDialog*>(modal)) {
            eingabe->setTextValue("admin1");
            eingabe->accept();
            return;
        }
        auto* dialog = dynamic_cast<CDb_LoginDlg*>(modal);
        if (dialog == nullptr) return;
        gezeigt = {dialog->Schulen().currentText().toStdString(), dialog->Schuljahre().currentText().toStdString(),
                   dialog->Versionen().currentText().toStdString()};
        dialog->reject();
    });
    antwort.start();
    EXPECT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), befehl::kDbModellSchreiben));
    antwort.stop();
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"4711", "2024/2025", "1"}));
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbSitzung, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbsitzung
