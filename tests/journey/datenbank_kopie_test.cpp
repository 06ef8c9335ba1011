// Commands that work on the whole school in database mode, on both engines,
// with two programs: an optimisation taken with "Übernehmen" reaches the
// other program and a third login as the plan accepted, while the copy of
// the school the run worked on reaches nothing; a two-line teacher import
// writes its two teachers and nothing else; a login and the cycles after it
// only read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "app/dbbefehle.h"
#include "app/difbefehle.h"
#include "app/ui/mainframe.h"
#include "base/ui/zeichenfenster.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "document/befehle.h"
#include "document/hdoc.h"
#include "document/schulkopie.h"
#include "document/vorlagen.h"
#include "interfaces/ui/trennzeichendlg.h"
#include "journey/dbzweiprogramme.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "optimiser/ui/optstatusview.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/programmstart.h"
#include "rundgang/rundgang.h"
#include "support/dateidialogantwort.h"
#include "support/dateitext.h"
#include "support/platzierungen.h"
#include "support/testenv.h"

namespace dbkopie {

using dbrundgang::CAnweisungen;
using dbrundgang::CDbZweiProgramme;
using dbrundgang::ErsterUnterschied;
using dbrundgang::SchulDaten;

constexpr int kLehrerImport = befehl::kDifImportLehrer;

// The tables whose rows the session keeps for itself while it runs: the
// user's row, the school's stamp of the last login (user, day and time, set
// by the login dialog before the school is read), the version's and the
// tables' change counters and id blocks.
const std::vector<std::string> kSitzungsTabellen{"User", "School", "Version", "TableInfo"};

// Every live lesson by its number with each term's placements: the plan.
using CPlan = std::map<int, std::vector<std::vector<int>>>;

CPlan Plan()
{
    CPlan plan;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht() || unt->m_nNummer <= 0) continue;
        auto& termine = plan[unt->m_nNummer];
        for (int periode = 0; periode < 2; ++periode) {
            CUnt* kopie = unt->GetPeriodenKopie(periode);
            termine.push_back(kopie != nullptr ? testenv::Platzierungen(*kopie) : std::vector<int>{-1});
        }
    }
    return plan;
}

int Platziert(const CPlan& plan)
{
    int zahl = 0;
    for (const auto& [nummer, termine] : plan) {
        for (const auto& plaetze : termine) zahl += static_cast<int>(plaetze.size());
    }
    return zahl;
}

// The first lessons whose placements differ, for the message.
std::string PlanUnterschied(const CPlan& a, const CPlan& b)
{
    std::string text;
    int gezeigt = 0;
    for (const auto& [nummer, termine] : a) {
        const auto it = b.find(nummer);
        if (it != b.end() && it->second == termine) continue;
        text += "U" + std::to_string(nummer) + ":";
        for (const auto& plaetze : termine) {
            text += " [";
            for (const int p : plaetze) text += std::to_string(p) + " ";
            text += "]";
        }
        text += " <>";
        if (it == b.end()) text += " none";
        else
            for (const auto& plaetze : it->second) {
                text += " [";
                for (const int p : plaetze) text += std::to_string(p) + " ";
                text += "]";
            }
        text += "\n";
        if (++gezeigt == 5) break;
    }
    return text;
}

// The data file without its substitutions ("0V"): their mark of a
// substitution received from another program is no column of the database,
// so a fresh login sets it where the running program's recalculation after
// the run cleared it.
std::string OhneVertretungen(std::string daten)
{
    for (std::size_t zeile = 0; zeile < daten.size();) {
        const std::size_t ende = daten.find('\n', zeile);
        const std::size_t naechste = ende == std::string::npos ? daten.size() : ende + 1;
        if (daten.compare(zeile, 2, "0V") == 0) daten.erase(zeile, naechste - zeile);
        else zeile = naechste;
    }
    return daten;
}

// The statements as one text for a message, the first few.
std::string Zeilen(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (std::size_t i = 0; i < zeilen.size() && i < 12; ++i) text += zeilen[i] + "\n";
    if (zeilen.size() > 12) text += "... " + std::to_string(zeilen.size()) + " in all\n";
    return text;
}

class DbKopie : public CDbZweiProgramme {
protected:
    CMainFrame& Frame() { return *m_pStart->Hauptfenster(); }

    // The session's next cycles, whichever school is current: a write due,
    // then a read due.
    void Zyklen(CDbSitzung& sitzung)
    {
        for (int i = 0; i < 2; ++i) {
            m_nTick += 10000;
            sitzung.DbTimerProc(m_nTick);
        }
        m_nTick += 10000;
    }
};

// While the timer fires with a copy of the school current (an optimiser
// run's), the cycle works on the school itself: the copy's objects never
// reach the queue, and the write after the copy has gone finds nothing of
// it. Then an optimisation taken with "Übernehmen" reaches the other
// program and a third login as exactly the plan accepted.
TEST_P(DbKopie, AnOptimisationTakenReachesTheOtherProgramAndAThirdLogin)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    Abgleichen(false);
    Abgleichen(false);
    const CPlan vorher = Plan();
    ASSERT_GT(Platziert(vorher), 100);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_TRUE(Plan() == vorher) << "the other program loaded another plan\n" << PlanUnterschied(vorher, Plan());
    }
    {
        const CAnweisungen anweisungen;
        CDbSitzung& sitzung = A();
        std::unique_ptr<CSchule> kopie = SchuleKopieren();
        ASSERT_NE(kopie, nullptr);
        {
            const CSchulAuswahl auswahl(*kopie);
            EXPECT_FALSE(IsUntDbModus());
            // The copy changes as a run changes it.
            for (const auto& unt : TheUntListe().Unterrichte()) unt->m_strText1 = "in der Kopie";
            Zyklen(sitzung);
        }
        kopie.reset();
        Zyklen(sitzung);
        // Writing the school's data file for the copy collects the open
        // windows' places into the school's own window descriptors: those
        // rows are the school's; nothing else is written.
        std::vector<std::string> ausser = kSitzungsTabellen;
        ausser.emplace_back("Windows");
        EXPECT_EQ(Zeilen(anweisungen.Schreibend(ausser)), "");
    }
    EXPECT_EQ(Boxen(), "");

    testenv::Meldungen().antwort = IDOK;
    const SRundgangSchritt* schritt = FindeRundgangSchritt("optimierung");
    ASSERT_NE(schritt, nullptr);
    COptStatus* status = nullptr;
    ASSERT_EQ(RundgangGehen(Frame(), *schritt,
                            [&](QWidget& fenster, const std::string&) {
                                if (auto* sicht = fenster.findChild<COptStatus*>()) status = sicht;
                            }),
              "");
    ASSERT_NE(status, nullptr);
    status->UebernehmenKnopf()->click();
    status->OkKnopf()->click();
    QApplication::processEvents();
    const CPlan plan = Plan();
    ASSERT_EQ(plan.size(), vorher.size());
    EXPECT_NE(plan, vorher) << "the run changed nothing";

    // The run's action takes the first cycle; the plan follows in the next.
    Abgleichen(false);
    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const CPlan gelesen = Plan();
        EXPECT_EQ(gelesen.size(), plan.size());
        EXPECT_TRUE(gelesen == plan) << "the other program reads another plan\n" << PlanUnterschied(plan, gelesen);
    }
    Abgleichen(true);
    EXPECT_EQ(Plan(), plan);
    testenv::Meldungen().Clear();

    ZweiteKopieAbmelden();
    const std::string daten = OhneVertretungen(SchulDaten());
    ASSERT_FALSE(daten.empty());
    ASSERT_TRUE(MenueWaehlen(Frame(), befehl::kDbLogout));
    QApplication::processEvents();
    ASSERT_FALSE(A().m_DbMode);

    NeuesProgramm();
    if (HasFatalFailure()) return;
    Waehlen(befehl::kDbLogin);
    ASSERT_TRUE(A().m_DbMode) << Boxen().substr(0, 400);
    EXPECT_TRUE(Plan() == plan) << "the third login reads another plan\n" << PlanUnterschied(plan, Plan());
    const std::string dritte = OhneVertretungen(SchulDaten());
    EXPECT_TRUE(dritte == daten) << ErsterUnterschied(dritte, daten);
}

// A login reads the school and writes nothing of it: neither while it
// loads nor in the cycles after it (the windows and masks it opens keep
// their rows). Only the user's own row and the session's counters are
// written.
TEST_P(DbKopie, ALoginAndItsCyclesOnlyRead)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    Abgleichen(false);
    ZweiteKopieAbmelden();
    ASSERT_TRUE(MenueWaehlen(Frame(), befehl::kDbLogout));
    QApplication::processEvents();

    for (int login = 0; login < 2; ++login) {
        SCOPED_TRACE(login);
        NeuesProgramm();
        if (HasFatalFailure()) return;
        const CAnweisungen anweisungen;
        Waehlen(befehl::kDbLogin);
        ASSERT_TRUE(A().m_DbMode) << Boxen().substr(0, 400);
        EXPECT_EQ(Zeilen(anweisungen.Schreibend(kSitzungsTabellen)), "") << "while the login read";
        const std::size_t gelesen = anweisungen.m_Alle.size();
        // The timer of the login is the test's clock now.
        if (IDbZeitgeber* zeitgeber = GetDbZeitgeber(); zeitgeber != nullptr && A().m_TimerId != 0) {
            zeitgeber->Kill(A().m_TimerId);
            A().m_TimerId = 0;
        }
        Zyklen(A());
        Zyklen(A());
        EXPECT_EQ(Zeilen(anweisungen.Schreibend(kSitzungsTabellen, gelesen)), "") << "in the cycles after the login";
        ASSERT_TRUE(MenueWaehlen(Frame(), befehl::kDbLogout));
        QApplication::processEvents();
    }
}

// Two teachers' long names imported from a two-line file through the menu:
// the write that follows touches the two teachers' rows and nothing else.
TEST_P(DbKopie, ATwoLineTeacherImportWritesOnlyItsTeachers)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    Abgleichen(false);
    std::vector<CElement*> lehrer;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (lehrer.size() < 2 && !element->IsGeloescht() && element->m_strName.size() > 1) lehrer.push_back(element.get());
    }
    ASSERT_EQ(lehrer.size(), 2U);
    const std::filesystem::path datei = testenv::FreshDir("dbkopie_import") / "KVU004.TXT";
    DateiSchreiben(datei, "\"" + lehrer[0]->m_strName + "\",\"Importiert Eins\"\r\n\"" + lehrer[1]->m_strName +
                              "\",\"Importiert Zwei\"\r\n");

    CHorixDocManager* manager = CHorixDocManager::Get();
    ASSERT_NE(manager, nullptr);
    IVorlagenUmgebung& vorher = manager->Umgebung();
    CDateiDialogAntwort dialog;
    dialog.antwort = datei;
    manager->SetUmgebung(&dialog);
    // The delimiters' dialog is confirmed as it opens.
    QTimer trenner;
    trenner.setInterval(10);
    QObject::connect(&trenner, &QTimer::timeout, [] {
        if (auto* modal = dynamic_cast<CTrennzeichenDlg*>(QApplication::activeModalWidget())) modal->accept();
    });
    trenner.start();
    const bool gewaehlt = MenueWaehlen(Frame(), kLehrerImport);
    trenner.stop();
    manager->SetUmgebung(&vorher);
    ASSERT_TRUE(gewaehlt);
    ASSERT_EQ(dialog.gezeigt.size(), 1U);
    ASSERT_EQ(lehrer[0]->m_strLangname, "Importiert Eins") << Boxen().substr(0, 400);
    ASSERT_EQ(lehrer[1]->m_strLangname, "Importiert Zwei");

    const CAnweisungen anweisungen;
    Abgleichen(false);
    const std::vector<std::string> schreibend = anweisungen.Schreibend(kSitzungsTabellen);
    EXPECT_FALSE(schreibend.empty());
    for (const std::string& zeile : schreibend) EXPECT_EQ(zeile, "UPDATE Teacher") << Zeilen(schreibend);
    // One row per teacher and term at most.
    EXPECT_LE(schreibend.size(), 4U) << Zeilen(schreibend);
    const CSchulAuswahl auswahl(m_SchuleB);
    CElListe& liste = *TheDaten().GetListe('L');
    EXPECT_EQ(liste.FindByName(lehrer[0]->m_strName, 0)->m_strLangname, "Importiert Eins");
    EXPECT_EQ(liste.FindByName(lehrer[1]->m_strName, 0)->m_strLangname, "Importiert Zwei");
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbKopie, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbkopie
