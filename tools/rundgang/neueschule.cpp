#include "rundgang/neueschule.h"

#include <array>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>
#include <string_view>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextBrowser>
#include <QUrl>
#include <QTest>
#include <QTimer>

#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "publishing/ui/infoeinst_profil.h"
#include "publishing/ui/infoeinst_seiten.h"
#include "rundgang/rundgang.h"
#include "settings/assistseiten.h"
#include "settings/ui/assistent.h"
#include "settings/ui/assistent_untseiten.h"
#include "settings/ui/assistseitenui.h"
#include "timetable/ui/stpelementedit.h"
#include "timetable/ui/stpfrm.h"

namespace {

constexpr int kBeenden = 1;     // "Beenden"

struct SName {
    const char* kurz;
    const char* lang;
};
constexpr std::array kRaeume{SName{"R1", "Raum 1"}, SName{"R2", "Raum 2"}, SName{"R3", "Raum 3"}};
constexpr std::array kKlassen{SName{"5a", "Klasse 5a"}, SName{"5b", "Klasse 5b"}, SName{"6a", "Klasse 6a"}};
constexpr std::array kLehrer{SName{"MUE", "Müller"}, SName{"SCH", "Schmidt"}, SName{"BEC", "Becker"},
                             SName{"WEB", "Weber"}, SName{"KOC", "Koch"}};
constexpr std::array kFaecher{SName{"D", "Deutsch"}, SName{"M", "Mathematik"}, SName{"E", "Englisch"},
                              SName{"BIO", "Biologie"}, SName{"SP", "Sport"}, SName{"KU", "Kunst"}};

struct SUnterricht {
    const char* fach;
    const char* klasse;
    const char* lehrer;
    int stunden;
};
// Five lessons a class, 16 periods a week of its 30.
constexpr std::array kUnterrichte{
    SUnterricht{"D", "5a", "MUE", 5}, SUnterricht{"M", "5a", "SCH", 4}, SUnterricht{"E", "5a", "BEC", 3},
    SUnterricht{"BIO", "5a", "WEB", 2}, SUnterricht{"SP", "5a", "KOC", 2}, SUnterricht{"D", "5b", "SCH", 5},
    SUnterricht{"M", "5b", "BEC", 4}, SUnterricht{"E", "5b", "WEB", 3}, SUnterricht{"BIO", "5b", "KOC", 2},
    SUnterricht{"SP", "5b", "MUE", 2}, SUnterricht{"D", "6a", "BEC", 5}, SUnterricht{"M", "6a", "WEB", 4},
    SUnterricht{"E", "6a", "KOC", 3}, SUnterricht{"BIO", "6a", "MUE", 2}, SUnterricht{"KU", "6a", "SCH", 2},
};

// The keys go to the field that has them in the wizard, as they do for a
// planner: the page's first field when the page came to the front.
QWidget* Feld(CAssistent& assistent) { return assistent.focusWidget(); }

void Tippen(CAssistent& assistent, const char* text)
{
    if (QWidget* feld = Feld(assistent)) QTest::keyClicks(feld, QString::fromUtf8(text));
    QApplication::processEvents();
}

void Taste(CAssistent& assistent, Qt::Key taste)
{
    QWidget* feld = Feld(assistent);
    QTest::keyClick(feld != nullptr ? feld : &assistent, taste);
    QApplication::processEvents();
}

class CTipper {
public:
    CTipper(CAssistent& assistent, std::vector<std::string>& befunde) : m_A(assistent), m_Befunde(befunde) {}

    // The page has the keys in `feld`; else a finding, and the field is
    // given them so that the walk goes on.
    void Erwarten(QWidget* feld, const std::string& seite)
    {
        if (feld == nullptr || Feld(m_A) == feld) return;
        const QWidget* hat = Feld(m_A);
        m_Befunde.push_back("on arrival at the " + seite + " page the keys go to " +
                            (hat != nullptr ? hat->metaObject()->className() + (" " + hat->objectName().toStdString()) : "nothing"));
        feld->setFocus();
    }
    template <class Seite>
    Seite* Auf(EAssistSeite art) const
    {
        return dynamic_cast<Seite*>(m_A.Seite(art));
    }
    // The start page's task chosen with the arrow keys.
    void Aufgabe(EAssistAufgabe aufgabe)
    {
        auto* start = Auf<CAssistStartPage>(EAssistSeite::Start);
        if (start == nullptr) return;
        Erwarten(start->m_apAufgaben[static_cast<std::size_t>(start->Aufgabe())], "start");
        for (const Qt::Key taste : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
            if (start->Aufgabe() == aufgabe) break;
            Taste(m_A, taste);
        }
        if (start->Aufgabe() != aufgabe) {
            m_Befunde.push_back("the arrow keys do not reach the task " + std::to_string(static_cast<int>(aufgabe)));
            start->m_apAufgaben[static_cast<std::size_t>(aufgabe)]->click();
        }
    }
    // Short and long name typed into the page's fields, each ended with
    // Return; Return on the empty fields goes on.
    void Namen(EAssistSeite art, const char* seite, auto const& namen)
    {
        auto* page = Auf<CAssistNamePage>(art);
        if (page == nullptr) return;
        Erwarten(page->m_pKurz, seite);
        for (const SName& name : namen) {
            Tippen(m_A, name.kurz);
            Taste(m_A, Qt::Key_Return);
            // Qt Test types no umlauts: the long name goes in as pasted.
            if (auto* lang = qobject_cast<QLineEdit*>(Feld(m_A)); lang == page->m_pLang) {
                lang->insert(QString::fromUtf8(name.lang));
            } else {
                m_Befunde.push_back(std::string("Return after the short name ") + name.kurz + " leaves the long name without the keys");
                page->m_pLang->insert(QString::fromUtf8(name.lang));
                page->m_pLang->setFocus();
            }
            Taste(m_A, Qt::Key_Return);
        }
    }
    // A lesson page: the name typed into its upper grid, Return takes it
    // into the line, and Return again goes on.
    void Element(EAssistSeite art, const char* seite, const char* name)
    {
        auto* page = Auf<CAssistUntPage>(art);
        if (page == nullptr) return;
        Erwarten(&page->m_pElemente->SichtFuer(1), seite);
        Tippen(m_A, name);
        Taste(m_A, Qt::Key_Return);
    }
    void Weiter() { Taste(m_A, Qt::Key_Return); }

private:
    CAssistent& m_A;
    std::vector<std::string>& m_Befunde;
};

// A page of the wizard seen under the name, when it is to be seen.
void Zeigen(CAssistent& assistent, const FensterSehenFn* sehen, const char* name)
{
    if (sehen == nullptr) return;
    QApplication::processEvents();
    (*sehen)(assistent, std::string("neue_schule_assistent_") + name);
}

}  // namespace

void NeueSchuleTippen(CAssistent& assistent, std::vector<std::string>& befunde, const FensterSehenFn* sehen)
{
    // The wizard is the window the planner types into.
    assistent.activateWindow();
    QApplication::processEvents();
    CTipper t(assistent, befunde);
    Zeigen(assistent, sehen, "start");
    t.Aufgabe(EAssistAufgabe::Schuljahr);
    t.Weiter();  // the school year's dates stay
    if (auto* datum = t.Auf<CAssistDatumPage>(EAssistSeite::Datum)) t.Erwarten(datum->m_pVon, "school year");
    t.Weiter();
    if (auto* raster = t.Auf<CAssistZeitrasterPage>(EAssistSeite::Zeitraster)) {
        t.Erwarten(raster->m_pTage, "time grid");
        Tippen(assistent, "5");
        Taste(assistent, Qt::Key_Tab);
        Tippen(assistent, "6");
        Zeigen(assistent, sehen, "zeitraster");
        if (raster->m_pTage->currentText() != QStringLiteral("5") || raster->m_pPerioden->currentText() != QStringLiteral("6")) {
            befunde.push_back("typed 5 days and 6 periods, the boxes show " + raster->m_pTage->currentText().toStdString() +
                              " and " + raster->m_pPerioden->currentText().toStdString());
        }
    }
    t.Weiter();  // the start page proposes the master data
    t.Aufgabe(EAssistAufgabe::Stammdaten);
    t.Weiter();
    t.Namen(EAssistSeite::Raeume, "rooms", kRaeume);
    Zeigen(assistent, sehen, "raeume");
    t.Weiter();
    t.Namen(EAssistSeite::Klassen, "classes", kKlassen);
    t.Weiter();
    t.Namen(EAssistSeite::Lehrer, "teachers", kLehrer);
    t.Weiter();
    t.Namen(EAssistSeite::Faecher, "subjects", kFaecher);
    t.Weiter();  // back to the start page
    t.Aufgabe(EAssistAufgabe::Unterricht);
    t.Weiter();
    bool erster = true;
    for (const SUnterricht& unterricht : kUnterrichte) {
        t.Element(EAssistSeite::UntFaecher, "subject", unterricht.fach);
        if (erster) Zeigen(assistent, sehen, "faecher");
        t.Weiter();
        t.Element(EAssistSeite::UntKlassen, "class", unterricht.klasse);
        if (erster) Zeigen(assistent, sehen, "klassen");
        t.Weiter();
        t.Element(EAssistSeite::UntLehrer, "teacher", unterricht.lehrer);
        if (erster) Zeigen(assistent, sehen, "lehrer");
        // Next asks the weekly periods, typed into the question's field.
        const int stunden = unterricht.stunden;
        bool gefragt = false;
        QTimer::singleShot(0, &assistent, [stunden, sehen, erster, &gefragt] {
            auto* frage = dynamic_cast<CDlgUntWochenstunden*>(QApplication::activeModalWidget());
            if (frage == nullptr) return;
            gefragt = true;
            frage->setProperty(kRundgangGesehen, true);
            QApplication::processEvents();
            if (erster && sehen != nullptr) (*sehen)(*frage, "neue_schule_assistent_wochenstunden");
            QWidget* feld = frage->focusWidget();
            QTest::keyClicks(feld != nullptr ? feld : frage->m_pEdit, QString::number(stunden));
            QTest::keyClick(feld != nullptr ? feld : frage->m_pEdit, Qt::Key_Return);
        });
        t.Weiter();  // the lesson is made, the overview shows it
        if (!gefragt) befunde.push_back(std::string("no question of the weekly periods for ") + unterricht.fach + " " + unterricht.klasse);
        if (erster) Zeigen(assistent, sehen, "uebersicht");
        t.Weiter();  // back to the start page, the lessons proposed again
        t.Aufgabe(EAssistAufgabe::Unterricht);
        t.Weiter();  // the subject page of the next lesson
        erster = false;
    }
    assistent.Taste(kBeenden)->click();
}

void AssistNameTippen(CAssistUntPage& seite, std::string_view name)
{
    QTableView& tabelle = seite.m_pElemente->SichtFuer(1);
    tabelle.setFocus();
    QTest::keyClicks(&tabelle, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    QTest::keyClick(&tabelle, Qt::Key_Return);
    QApplication::processEvents();
}

namespace {

// What the last wizard typed by the walk did not take as typed.
std::vector<std::string>& AssistentBefundeSpeicher()
{
    static std::vector<std::string> befunde;
    return befunde;
}

}  // namespace

const std::vector<std::string>& LetzteAssistentBefunde() { return AssistentBefundeSpeicher(); }

void NeueSchuleEinrichten(QWidget& dialog, int nummer) { NeueSchuleZeigen(dialog, nummer, {}); }

void NeueSchuleZeigen(QWidget& dialog, int /*nummer*/, const FensterSehenFn& sehen)
{
    if (auto* assistent = dynamic_cast<CAssistent*>(&dialog)) {
        // From the wizard's own loop, after the step's watch has returned.
        QTimer::singleShot(0, assistent, [assistent, sehen] {
            std::vector<std::string>& befunde = AssistentBefundeSpeicher();
            befunde.clear();
            NeueSchuleTippen(*assistent, befunde, sehen ? &sehen : nullptr);
            for (const std::string& befund : befunde) std::cerr << "rundgang: wizard: " << befund << "\n";
        });
        return;
    }
    // The open school's changes are not saved: the walk works on a copy.
    if (auto* frage = qobject_cast<QMessageBox*>(&dialog)) {
        if (QAbstractButton* nein = frage->button(QMessageBox::No)) {
            QTimer::singleShot(0, nein, &QAbstractButton::click);
            return;
        }
    }
    if (auto* modal = qobject_cast<QDialog*>(&dialog)) QTimer::singleShot(0, modal, &QDialog::reject);
}

void KlasseZeigen(QWidget& fenster, std::string_view klasse)
{
    auto* form = fenster.findChild<CStpFrm*>();
    if (form == nullptr) return;
    CStpElementEdit& kasten = form->ElementEdit();
    kasten.setFocus(Qt::MouseFocusReason);
    kasten.selectAll();
    QTest::keyClicks(&kasten, QString::fromUtf8(klasse.data(), static_cast<qsizetype>(klasse.size())));
    QTest::keyClick(&kasten, Qt::Key_Return);
    QApplication::processEvents();
}

void Klasse5bZeigen(QWidget& fenster) { KlasseZeigen(fenster, "5b"); }
void Klasse6aZeigen(QWidget& fenster) { KlasseZeigen(fenster, "6a"); }

namespace {

// Where the walk publishes the new school: beside its working copy.
std::filesystem::path VeroeffentlichungsOrdner()
{
    const CHDoc* doc = CHDoc::GetAktuell();
    const std::filesystem::path datei = doc != nullptr ? doc->GetPathName() : std::filesystem::path();
    return (datei.empty() ? std::filesystem::temp_directory_path() : datei.parent_path()) / "veroeffentlicht";
}

// The first class page written below the folder, empty when none.
std::filesystem::path ErsteKlassenseite(const std::filesystem::path& ordner)
{
    std::error_code fehler;
    std::filesystem::path gefunden;
    for (auto it = std::filesystem::recursive_directory_iterator(ordner, fehler);
         !fehler && it != std::filesystem::recursive_directory_iterator(); it.increment(fehler)) {
        if (it->path().filename() == "c00001.htm" && (gefunden.empty() || it->path() < gefunden)) gefunden = it->path();
    }
    return gefunden;
}

}  // namespace

void NeueSchuleVeroeffentlichen(QWidget& dialog, int /*nummer*/, const FensterSehenFn& sehen)
{
    // The profile's sheet, opened where the missing setting is made: the
    // folder typed into the field that has the keys, or the classes ticked.
    if (auto* profil = dynamic_cast<CInfoStatischSheet*>(&dialog)) {
        QTimer::singleShot(0, profil, [profil] {
            QWidget* seite = profil->Reiter().currentWidget();
            if (seite != nullptr && seite->objectName() == QStringLiteral("allgemein")) {
                const std::filesystem::path ordner = VeroeffentlichungsOrdner();
                std::error_code fehler;
                std::filesystem::create_directories(ordner, fehler);
                QWidget* feld = profil->focusWidget();
                if (auto* zeile = qobject_cast<QLineEdit*>(feld); zeile != nullptr && zeile->objectName() == QStringLiteral("ordner")) {
                    QTest::keyClicks(zeile, QString::fromStdString(ordner.string()));
                } else {
                    std::cerr << "rundgang: the profile's folder field does not have the keys\n";
                    if (auto* ersatz = profil->findChild<QLineEdit*>(QStringLiteral("ordner"))) ersatz->setText(QString::fromStdString(ordner.string()));
                }
            } else if (seite != nullptr && seite->objectName() == QStringLiteral("stundenplan")) {
                if (auto* klassen = seite->findChild<QCheckBox*>(QStringLiteral("art0"))) klassen->click();
            }
            profil->accept();
        });
        return;
    }
    // The Info sheet: "Übertragen" on the static page, then the class page
    // it wrote is shown as a browser shows it.
    auto* statisch = dialog.findChild<CInfoStatischPage*>();
    auto* sheet = qobject_cast<QDialog*>(&dialog);
    if (statisch == nullptr || sheet == nullptr) {
        if (sheet != nullptr) QTimer::singleShot(0, sheet, &QDialog::reject);
        return;
    }
    QTimer::singleShot(0, sheet, [statisch, sheet, sehen] {
        statisch->ExportKnopf().click();
        QApplication::processEvents();
        const std::filesystem::path seite = ErsteKlassenseite(VeroeffentlichungsOrdner());
        if (seite.empty()) {
            std::cerr << "rundgang: the new school's first publishing wrote no class page\n";
        } else {
            QTextBrowser browser;
            browser.setWindowTitle(QString::fromStdString(seite.string()));
            browser.setSearchPaths({QString::fromStdString(seite.parent_path().string())});
            browser.setSource(QUrl::fromLocalFile(QString::fromStdString(seite.string())));
            browser.resize(1100, 760);
            browser.show();
            QApplication::processEvents();
            sehen(browser, "neue_schule_veroeffentlicht");
        }
        if (sheet->isVisible()) sheet->reject();
    });
}
