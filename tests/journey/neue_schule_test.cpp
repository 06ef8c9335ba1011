// The journey of a new school: set up with the wizard, divided into two
// terms in the periods window, and turned into the next school year.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "app/ui/neuesschuljahrdlg.h"
#include "app/ui/periodencombo.h"
#include "base/standardbefehle.h"
#include "base/texttabelle.h"
#include "base/ui/datumqt.h"
#include "calendar/ui/periodendlg.h"
#include "grid/ui/vsflexgrid.h"
#include "grid/ui/vsflexgridex.h"
#include "journey/rundgang_fixture.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/stpel.h"
#include "model/zrstunde.h"
#include "publishing/ui/infoeinst_profil.h"
#include "rundgang/handgriffe.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/neueschule.h"
#include "settings/assistseiten.h"
#include "settings/ui/assistent.h"
#include "settings/ui/assistent_untseiten.h"
#include "settings/ui/assistseitenui.h"
#include "support/testenv.h"
#include "support/ui/gittermaus.h"
#include "timetable/stplayout.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/ui/stpelementedit.h"
#include "timetable/ui/stpfrm.h"
#include "calendar/calendarbefehle.h"
#include "document/neuesdokument.h"
#include "publishing/publishingbefehle.h"
#include "substitution/substitutionbefehle.h"

// Named: the journey's files are built as one (their unnamed namespaces meet).
namespace neueschule {

constexpr int kNeu = befehl::kNeu;            // Datei > Neu
constexpr int kNeuesSchuljahr = befehl::kNeuesSchuljahr;  // Datei > Neues Schuljahr...
constexpr int kMailen = befehl::kMailen;          // Info-Stundenplan > Mailen...
constexpr int kPerioden = befehl::kPeriodenBefehl;        // the periods window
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

// A date typed whole into the date boxes of the new school year's dialog
// and of Info-mail is taken: the new year begins on the typed day, the
// week to mail is the typed one.
TEST_F(Rundgang, DatesTypedIntoTheDialogsAreTaken)
{
    struct SFall {
        int befehl;
        const char* feld;  // the date box's control id
        bool annehmen;     // OK pressed after typing
    };
    for (const SFall& fall : {SFall{neueschule::kNeuesSchuljahr, "16397", true}, SFall{neueschule::kMailen, "16650", false}}) {
        SCOPED_TRACE(fall.feld);
        bool offen = false;
        QDate getippt;
        QDate gesehen;
        MitDialogen(Frame(), fall.befehl, [&](QWidget& dialog) {
            auto* modal = qobject_cast<QDialog*>(&dialog);
            auto* feld = dialog.findChild<QDateEdit*>(QString::fromLatin1(fall.feld));
            if (feld == nullptr) {
                if (modal != nullptr) QTimer::singleShot(0, modal, &QDialog::reject);
                return;
            }
            offen = true;
            // A week later, or earlier at the end of the box's range.
            getippt = feld->date().addDays(feld->date().addDays(7) <= feld->maximumDate() ? 7 : -7);
            DatumTippen(*feld, getippt.toString(QStringLiteral("dd.MM.yyyy")), Qt::Key_Tab);
            gesehen = feld->date();
            if (modal == nullptr) return;
            if (fall.annehmen) modal->accept();
            else modal->reject();
        });
        ASSERT_TRUE(offen) << "command " << fall.befehl << " showed no dialog with the date box";
        EXPECT_EQ(gesehen, getippt) << "typed " << getippt.toString().toStdString() << ", the box holds "
                                    << gesehen.toString().toStdString();
        if (fall.annehmen) EXPECT_EQ(TheSchuljahr().m_Beginn.GetTag(), DatumVonQDate(getippt).GetTag());
    }
}

namespace neueschule {

// The date box `name` (any date box when null) below `wurzel`, its page
// brought to the front; null when there is none to type into.
QDateEdit* DatumsFeldZeigen(QWidget& wurzel, const char* name)
{
    auto* feld = name != nullptr ? wurzel.findChild<QDateEdit*>(QString::fromLatin1(name)) : wurzel.findChild<QDateEdit*>();
    if (feld == nullptr || !feld->isEnabled() || feld->isReadOnly()) return nullptr;
    for (QWidget* kind = feld; kind->parentWidget() != nullptr; kind = kind->parentWidget()) {
        if (auto* stapel = qobject_cast<QStackedWidget*>(kind->parentWidget())) stapel->setCurrentWidget(kind);
    }
    return feld;
}

}  // namespace neueschule

// The other date boxes take a date typed whole as well: the diagnosis
// windows', the school data's and the current-lesson export's.
TEST_F(Rundgang, DatesTypedIntoTheOtherDateBoxesAreTaken)
{
    struct SFall {
        int vorher;        // the window the command needs, 0: none
        int befehl;
        const char* feld;  // the date box's object name; null: the only one
    };
    constexpr std::array kFaelle{SFall{0, 30025, nullptr}, SFall{0, 30184, "10749"}, SFall{0, 30019, "Von"},
                                 SFall{0, 30117, "von"}};
    for (const SFall& fall : kFaelle) {
        SCOPED_TRACE(fall.befehl);
        if (fall.vorher != 0) {
            ASSERT_TRUE(MenueWaehlen(Frame(), fall.vorher));
        }
        QApplication::processEvents();
        QDate getippt;
        QDate gesehen;
        bool offen = false;
        const auto tippen = [&](QWidget& wurzel) {
            QDateEdit* feld = offen ? nullptr : neueschule::DatumsFeldZeigen(wurzel, fall.feld);
            if (feld == nullptr) return;
            offen = true;
            // A week later, or earlier at the end of the box's range.
            getippt = feld->date().addDays(feld->date().addDays(7) <= feld->maximumDate() ? 7 : -7);
            DatumTippen(*feld, getippt.toString(QStringLiteral("dd.MM.yyyy")), Qt::Key_Tab);
            gesehen = feld->date();
        };
        MitDialogen(Frame(), fall.befehl, [&](QWidget& dialog) {
            tippen(dialog);
            if (auto* modal = qobject_cast<QDialog*>(&dialog)) QTimer::singleShot(0, modal, &QDialog::reject);
        });
        // A window the command opened.
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            if (fenster->isVisible()) tippen(*fenster);
        }
        ASSERT_TRUE(offen) << "command " << fall.befehl << " showed no date box to type into";
        EXPECT_EQ(gesehen, getippt) << "typed " << getippt.toString().toStdString() << ", the box holds "
                                    << gesehen.toString().toStdString();
        Frame().MdiArea()->closeAllSubWindows();
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            if (fenster != &Frame() && fenster->isVisible()) fenster->close();
        }
        QApplication::processEvents();
    }
}

namespace neueschule {

constexpr int kEingabeassistent = kKommandoEingabeassistent;  // Stammdaten > Eingabeassistent

// The first element of the page's upper grid whose short name can be typed
// (letters and digits) and begins no earlier name; empty when none.
std::string TippbarerName(const CAssistUntPage& seite, int ab = 1)
{
    const CVSFlexGridEx& g = *seite.m_pElemente;
    for (int zeile = ab; zeile < g.GetRows(); ++zeile) {
        const std::string name = g.GetTextMatrix(zeile, 0);
        const QString gross = QString::fromStdString(name).toUpper();
        bool tippbar = !name.empty();
        for (const char c : name) tippbar = tippbar && std::isalnum(static_cast<unsigned char>(c)) != 0;
        for (int frueher = 1; tippbar && frueher < zeile; ++frueher) {
            tippbar = !QString::fromStdString(g.GetTextMatrix(frueher, 0)).toUpper().startsWith(gross);
        }
        if (tippbar) return name;
    }
    return {};
}


// Each line of the page clicked and the name typed for it.
void ZeilenTippen(CAssistUntPage& seite, const std::string& name)
{
    for (int zeile = 1; zeile < seite.m_pZeilenGrid->GetRows(); ++zeile) {
        gittermaus::Maus(*seite.m_pZeilenGrid, QEvent::MouseButtonPress, zeile, 0);
        gittermaus::Maus(*seite.m_pZeilenGrid, QEvent::MouseButtonRelease, zeile, 0);
        AssistNameTippen(seite, name);
    }
}

}  // namespace neueschule

// A lesson of two lines entered in the wizard with the keyboard: a
// subject's short name typed and Return, a second subject double-clicked
// (a line of its own), then on the class and teacher pages a name typed
// and Return for each line, and the weekly periods typed.
TEST_F(Rundgang, AWizardLessonIsTypedWithAFewKeys)
{
    const int vorher = TheUntListe().GetCount();
    std::string fach1;
    std::string fach2;
    std::string klasse;
    std::string lehrer;
    std::vector<std::string> befunde;
    bool gefragt = false;
    MitDialogen(Frame(), neueschule::kEingabeassistent, [&](QWidget& dialog) {
        if (auto* stunden = dynamic_cast<CDlgUntWochenstunden*>(&dialog)) {
            gefragt = true;
            QTest::keyClicks(stunden->m_pEdit, QStringLiteral("3"));
            QTest::keyClick(stunden->m_pEdit, Qt::Key_Return);
            return;
        }
        auto* assistent = dynamic_cast<CAssistent*>(&dialog);
        if (assistent == nullptr) {
            if (auto* modal = qobject_cast<QDialog*>(&dialog)) QTimer::singleShot(0, modal, &QDialog::reject);
            return;
        }
        QTimer::singleShot(0, assistent, [&, assistent] {
            const auto seite = [assistent](EAssistSeite s) { return dynamic_cast<CAssistUntPage*>(assistent->Seite(s)); };
            const auto zeilen = [assistent] {
                std::string text;
                for (const AssistZeile& z : assistent->Zeilen()) {
                    text += (z.pFa != nullptr ? z.pFa->m_strName : "-") + "/" + z.strKlassen + "/" +
                            (z.pLe != nullptr ? z.pLe->m_strName : "-") + " ";
                }
                return text;
            };
            auto* start = dynamic_cast<CAssistStartPage*>(assistent->Seite(EAssistSeite::Start));
            start->m_apAufgaben[static_cast<std::size_t>(EAssistAufgabe::Unterricht)]->click();
            assistent->Taste(neueschule::kWeiter)->click();
            CAssistUntPage* faecher = seite(EAssistSeite::UntFaecher);
            fach1 = neueschule::TippbarerName(*faecher);
            AssistNameTippen(*faecher, fach1);
            if (assistent->Zeilen().size() != 1) befunde.push_back("typing " + fach1 + " + Return gives the lines " + zeilen());
            // A double click on another subject adds its line.
            const int zweite = fach1 == faecher->m_pElemente->GetTextMatrix(1, 0) ? 2 : 1;
            fach2 = faecher->m_pElemente->GetTextMatrix(zweite, 0);
            gittermaus::DoppelKlick(*faecher->m_pElemente, zweite, 0);
            if (assistent->Zeilen().size() != 2) befunde.push_back("a double click on " + fach2 + " gives the lines " + zeilen());

            assistent->Taste(neueschule::kWeiter)->click();
            CAssistUntPage* klassen = seite(EAssistSeite::UntKlassen);
            klasse = neueschule::TippbarerName(*klassen);
            neueschule::ZeilenTippen(*klassen, klasse);
            assistent->Taste(neueschule::kWeiter)->click();
            CAssistUntPage* lehrerSeite = seite(EAssistSeite::UntLehrer);
            lehrer = neueschule::TippbarerName(*lehrerSeite);
            neueschule::ZeilenTippen(*lehrerSeite, lehrer);
            if (zeilen() != fach1 + "/" + klasse + "/" + lehrer + " " + fach2 + "/" + klasse + "/" + lehrer + " ") {
                befunde.push_back("before Next the lines are " + zeilen());
            }
            assistent->Taste(neueschule::kWeiter)->click();
            assistent->Taste(neueschule::kBeenden)->click();
        });
    });
    EXPECT_EQ(befunde, std::vector<std::string>{});
    EXPECT_TRUE(gefragt) << "no question of the weekly periods";
    ASSERT_EQ(TheUntListe().GetCount(), vorher + 1) << "no lesson was made";
    const CUnt* unt = TheUntListe().GetUnt(TheUntListe().GetCount() - 1);
    ASSERT_NE(unt, nullptr);
    EXPECT_EQ(unt->m_nStunden, 3);
    EXPECT_EQ(unt->m_aKoppZeilen.size(), 2U);
}

namespace neueschule {

// "5a Mo Do" for each class with more periods than the week has days that
// has weekdays without a lesson; empty when every such class is taught on
// each of its days.
std::string LeereTage()
{
    const CZeitraster& raster = TheZeitraster();
    std::string leer;
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
        if (element->IsGeloescht() || element->m_strName == ".") continue;
        std::vector<int> proTag(static_cast<std::size_t>(raster.GetTage()) + 1);
        int stunden = 0;
        for (const CUnt* unt : TheUntListe().m_apPlanListe) {
            if (std::find(unt->m_apKla.begin(), unt->m_apKla.end(), element.get()) == unt->m_apKla.end()) continue;
            for (const CUntStd& std : unt->m_aStd) {
                if (!std.IstPlatziert()) continue;
                ++proTag[static_cast<std::size_t>(raster.GetStunde(std.m_nStunde)->m_nTag)];
                ++stunden;
            }
        }
        if (stunden < raster.GetTage()) continue;
        std::string tage;
        for (int tag = 1; tag <= raster.GetTage(); ++tag) {
            if (proTag[static_cast<std::size_t>(tag)] == 0) tage += " " + std::to_string(tag);
        }
        if (!tage.empty()) leer += (leer.empty() ? "" : ", ") + element->m_strName + tage;
    }
    return leer;
}

}  // namespace neueschule

// A new school set up in the wizard (fifteen lessons of three classes) and
// optimised with the settings as they stand: every lesson is placed, each
// class is taught on every weekday, and its class timetable shows each
// placed lesson's texts in its cells, a double period's as well, for each
// of the three classes.
TEST_F(Rundgang, ANewSchoolFromTheWizardIsPlannedOverItsWeekAndShown)
{
    // The planner comes from substitution planning, as in the screenshot
    // tour, and chooses Datei > Neu straight away.
    ASSERT_TRUE(MenueWaehlen(Frame(), befehl::kVtrBeginn));
    QApplication::processEvents();
    Vorher("neue_schule");
    ASSERT_EQ(Namen('K'), (std::vector<std::string>{"5a", "5b", "6a"}));
    int unterrichte = 0;  // the new school's own lesson has no line
    for (int i = 0; i < TheUntListe().GetCount(); ++i) {
        if (!TheUntListe().GetUnt(i)->m_aKoppZeilen.empty()) ++unterrichte;
    }
    ASSERT_EQ(unterrichte, 15);
    Vorher("neue_schule_optimierung");
    Geprueft("neue_schule_optimierung");
    if (const int offen = OffeneStunden(); offen != 0) {
        Befund("neue_schule_optimierung", befund::kPlan, std::to_string(offen) + " periods are left unplaced");
    }
    if (const std::string leer = neueschule::LeereTage(); !leer.empty()) {
        Befund("neue_schule_optimierung", befund::kPlan, "classes without lessons on weekdays: " + leer);
    }
    // Each class's timetable, the class chosen in the window's element box:
    // every placed lesson's cell shows its texts.
    for (const auto& [schritt, klasse] : {std::pair{"neue_schule_stundenplan_klasse", "5a"},
                                          std::pair{"neue_schule_stundenplan_5b", "5b"},
                                          std::pair{"neue_schule_stundenplan_6a", "6a"}}) {
        Gehen(schritt, [klasse](QWidget& fenster, CBefunde& befunde) {
            auto* sicht = fenster.findChild<CStpDisView*>();
            if (sicht == nullptr || sicht->GetLayout().m_pElement == nullptr) {
                befunde.push_back({befund::kZelle, "no timetable"});
                return;
            }
            if (const std::string& gezeigt = sicht->GetLayout().m_pElement->m_strName; gezeigt != klasse) {
                befunde.push_back({befund::kFehlt, "the window shows " + gezeigt + ", not " + klasse});
            }
            if (auto* form = fenster.findChild<CStpFrm*>(); form == nullptr || form->ElementEdit().text() != klasse) {
                befunde.push_back({befund::kFehlt, std::string("the element box does not show ") + klasse});
            }
            PruefeStundenplan(*sicht, befunde, std::numeric_limits<int>::max());
        });
        Frame().MdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
    Melden();
}

// A new school typed into the wizard by keys alone (Datei > Neu as the
// walk's step does it): on every page the first field has the keys, Return
// takes a name or a line and goes on when nothing is chosen; three
// classes, five teachers and fifteen lessons come out as typed, each with
// its weekly periods.
TEST_F(Rundgang, ANewSchoolIsTypedIntoTheWizardByKeysAlone)
{
    Vorher("neue_schule");
    const std::vector<std::string>& befunde = LetzteAssistentBefunde();
    EXPECT_EQ(befunde, std::vector<std::string>{});
    EXPECT_EQ(Namen('K'), (std::vector<std::string>{"5a", "5b", "6a"}));
    const std::vector<std::string> lehrer = Namen('L');
    for (const char* name : {"MUE", "SCH", "BEC", "WEB", "KOC"}) {
        EXPECT_NE(std::find(lehrer.begin(), lehrer.end(), name), lehrer.end()) << name;
    }
    EXPECT_EQ(TheZeitraster().GetTage(), 5);
    std::vector<std::string> unterrichte;
    for (int i = 0; i < TheUntListe().GetCount(); ++i) {
        const CUnt* unt = TheUntListe().GetUnt(i);
        if (unt->m_aKoppZeilen.size() != 1 || unt->m_apFa.empty() || unt->m_apKla.empty() || unt->m_apLe.empty()) continue;
        unterrichte.push_back(unt->m_apFa.front()->m_strName + " " + unt->m_apKla.front()->m_strName + " " +
                              unt->m_apLe.front()->m_strName + " " + std::to_string(unt->m_nStunden));
    }
    ASSERT_EQ(unterrichte.size(), 15U);
    EXPECT_NE(std::find(unterrichte.begin(), unterrichte.end(), "D 5a MUE 5"), unterrichte.end());
    EXPECT_NE(std::find(unterrichte.begin(), unterrichte.end(), "KU 6a SCH 2"), unterrichte.end());
}

// The new school published on first use (Module > Info, "Übertragen" on
// the static page): the missing folder is named and its field opened in the
// profile's sheet, then the unticked kinds of timetables are named and
// their page opened; once they are set the class pages are written.
TEST_F(Rundgang, ANewSchoolIsPublishedOnFirstUse)
{
    Vorher("neue_schule");
    testenv::Meldungen().Clear();
    std::set<std::string> gesehen;
    Gehen("neue_schule_veroeffentlichen", [&gesehen](QWidget& fenster, CBefunde& befunde) {
        const std::string name = fenster.objectName().toStdString();
        if (auto* seite = qobject_cast<QTextBrowser*>(&fenster)) {
            gesehen.insert("seite");
            if (!seite->toPlainText().contains(QStringLiteral("5a"))) {
                befunde.push_back({befund::kText, "the published class page does not name 5a"});
            }
        }
        if (auto* profil = dynamic_cast<CInfoStatischSheet*>(&fenster)) {
            if (QWidget* seite = profil->Reiter().currentWidget()) gesehen.insert(seite->objectName().toStdString());
        }
    });
    const auto& boxen = testenv::Meldungen().boxes;
    const auto gezeigt = [&boxen](const std::string& text) {
        return std::any_of(boxen.begin(), boxen.end(), [&text](const auto& box) { return box.text.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(gezeigt(LinguaText(40019, 1))) << "the missing folder is not named";
    EXPECT_TRUE(gezeigt("Seite „Stundenplan“")) << "the unticked kinds are not named";
    EXPECT_EQ(gesehen, (std::set<std::string>{"allgemein", "stundenplan", "seite"}));
    Melden();
}
