// The journey of a new school: set up with the wizard, divided into two
// terms in the periods window, and turned into the next school year.
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "app/ui/neuesschuljahrdlg.h"
#include "app/ui/periodencombo.h"
#include "base/texttabelle.h"
#include "calendar/ui/periodendlg.h"
#include "grid/ui/vsflexgrid.h"
#include "journey/rundgang_fixture.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"
#include "rundgang/menuebefehl.h"
#include "settings/ui/assistent.h"
#include "settings/ui/assistseitenui.h"
#include "support/testenv.h"

// Named: the journey's files are built as one (their unnamed namespaces meet).
namespace neueschule {

constexpr int kNeu = 57600;            // Datei > Neu
constexpr int kNeuesSchuljahr = 30145;  // Datei > Neues Schuljahr...
constexpr int kPerioden = 30072;        // the periods window
constexpr int kWeiter = 18286;          // the wizard's "Weiter >"
constexpr int kZurueck = 18285;         // the wizard's "< Zurück"
constexpr int kBeenden = 1;             // the wizard's "Beenden"

// Answers the modal dialogs that open while `befehl` runs: `antwort` gets
// each one once; it must close it.
template <class Antwort>
void MitDialogen(CMainFrame& frame, int befehl, Antwort antwort)
{
    QTimer wache;
    wache.setInterval(20);
    QWidget* zuletzt = nullptr;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == zuletzt) return;
        zuletzt = modal;
        antwort(*modal);
    });
    wache.start();
    MenueWaehlen(frame, befehl);
    wache.stop();
    QApplication::processEvents();
}

// Datei > Neu: in the wizard the school year's task goes on to the time
// grid, whose days become `tage` and its periods `perioden`; "Beenden"
// there, the end dialog cancelled.
void NeueSchule(CMainFrame& frame, int tage, int perioden, CBefunde& befunde)
{
    MitDialogen(frame, kNeu, [&](QWidget& dialog) {
        auto* assistent = dynamic_cast<CAssistent*>(&dialog);
        if (assistent == nullptr) {
            if (auto* modal = qobject_cast<QDialog*>(&dialog)) QTimer::singleShot(0, modal, &QDialog::reject);
            return;
        }
        QTimer::singleShot(0, assistent, [assistent, tage, perioden, &befunde] {
            // The school year's page seen and left: its dates are chosen.
            assistent->Taste(kWeiter)->click();
            assistent->Taste(kZurueck)->click();
            auto* start = dynamic_cast<CAssistStartPage*>(assistent->Seite(EAssistSeite::Start));
            if (start != nullptr && !start->m_apFortschritt[0]->isChecked()) {
                befunde.push_back({befund::kText, "\"Schuljahr\" stays open after its page"});
            }
            assistent->Taste(kWeiter)->click();  // the school year
            assistent->Taste(kWeiter)->click();  // the time grid
            auto* raster = dynamic_cast<CAssistZeitrasterPage*>(assistent->Seite(EAssistSeite::Zeitraster));
            if (raster == nullptr) {
                befunde.push_back({befund::kFehlt, "no time grid page"});
            } else {
                raster->m_pTage->setCurrentText(QString::number(tage));
                raster->m_pPerioden->setCurrentText(QString::number(perioden));
                // The afternoon offers no more periods than the day has.
                const int letzte = raster->m_pNachmittag->itemText(raster->m_pNachmittag->count() - 1).toInt();
                if (letzte != perioden) {
                    befunde.push_back({befund::kText, "the afternoon list of a " + std::to_string(perioden) +
                                                          "-period day runs to " + std::to_string(letzte)});
                }
            }
            assistent->Taste(kBeenden)->click();
        });
    });
}

}  // namespace neueschule

using neueschule::MitDialogen;
using neueschule::NeueSchule;

// A new school of five days a week divided into two terms: the school
// days of both terms together are those of the year's Mondays to Fridays,
// and each row counts them as soon as the second term's dates are typed.
TEST_F(Rundgang, TermsOfANewFiveDaySchoolCountItsSchoolDays)
{
    CBefunde& befunde = m_Befunde["perioden"];
    Geprueft("perioden");
    NeueSchule(Frame(), 5, 6, befunde);
    const CSchuljahr& jahr = TheSchuljahr();
    int schultage = 0;
    for (CDatum tag = jahr.m_Beginn; tag.GetTag() <= jahr.m_Ende.GetTag(); tag.AddTage(1)) {
        if (tag.GetWochentag() <= 5 && tag.IstSchultag()) ++schultage;
    }
    ASSERT_GT(schultage, 150);

    MitDialogen(Frame(), neueschule::kPerioden, [&](QWidget& dialog) {
        auto* perioden = qobject_cast<CPeriodenDlg*>(&dialog);
        if (perioden == nullptr) return;
        perioden->SetNamenFrage([](std::string&, std::string&) { return true; });
        perioden->Neu()->click();
        // The second term from the first of February; its end stays the year's.
        perioden->Von()->setDate(QDate(jahr.m_Ende.GetYmd() / 10000, 2, 1));
        emit perioden->Von()->editingFinished();
        const CVSFlexGrid& grid = perioden->Grid();
        const int spalte = CPeriodenDlgDaten::kTage;
        const int erste = std::stoi("0" + grid.GetTextMatrix(1, spalte));
        const int zweite = std::stoi("0" + grid.GetTextMatrix(2, spalte));
        if (erste + zweite != schultage) {
            befunde.push_back({befund::kSumme, "the terms count " + std::to_string(erste) + " and " + std::to_string(zweite) +
                                                   " days, the five-day year has " + std::to_string(schultage)});
        }
        perioden->Ok()->click();
    });
    EXPECT_EQ(ThePeriodenVerw().m_apPerioden.size(), 2U);
    // The new school year then offers the term it is based on.
    Geprueft("neues_schuljahr");
    MitDialogen(Frame(), neueschule::kNeuesSchuljahr, [&](QWidget& dialog) {
        auto* neu = qobject_cast<CNeuesSchuljahrDlg*>(&dialog);
        if (neu == nullptr) return;
        if (!neu->Perioden().isVisible()) m_Befunde["neues_schuljahr"].push_back({befund::kFehlt, "no box of the term the year is based on"});
        neu->reject();
    });
    Melden();
}

// The new school year of the demo school's two terms: the dialog offers
// the term the year is based on, asks before it turns the school over and
// says when it is done.
TEST_F(Rundgang, NewSchoolYearAsksOffersTheTermsAndConfirms)
{
    CBefunde& befunde = m_Befunde["neues_schuljahr"];
    Geprueft("neues_schuljahr");
    const int beginn = TheSchuljahr().m_Beginn.GetTag();
    testenv::Meldungen().Clear();
    bool gesehen = false;
    MitDialogen(Frame(), neueschule::kNeuesSchuljahr, [&](QWidget& dialog) {
        auto* neu = qobject_cast<CNeuesSchuljahrDlg*>(&dialog);
        if (neu == nullptr) return;
        gesehen = true;
        if (!neu->Perioden().isVisible()) befunde.push_back({befund::kFehlt, "no box of the term the year is based on"});
        neu->accept();
    });
    ASSERT_TRUE(gesehen) << "no dialog";
    EXPECT_GT(TheSchuljahr().m_Beginn.GetTag(), beginn) << "the school year did not move on";
    const auto& boxen = testenv::Meldungen().boxes;
    const std::string frage = LinguaText(CNeuesSchuljahrDlg::kNsjFrage, 3);
    const bool gefragt = !boxen.empty() && boxen.front().text.find(frage) != std::string::npos;
    if (!gefragt) befunde.push_back({befund::kText, "the school was turned over without a question"});
    const bool bestaetigt = !boxen.empty() && boxen.back().text.find(LinguaText(CNeuesSchuljahrDlg::kNsjFertig, 2)) != std::string::npos;
    if (!bestaetigt) befunde.push_back({befund::kText, "no word that the new school year is made"});
    Melden();
}
