#include "rundgang/neueschule.h"

#include <array>
#include <string_view>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "grid/ui/vsflexgridex.h"
#include "rundgang/rundgang.h"
#include "settings/assistseiten.h"
#include "settings/ui/assistent.h"
#include "settings/ui/assistent_untseiten.h"
#include "settings/ui/assistseitenui.h"
#include "timetable/ui/stpelementedit.h"
#include "timetable/ui/stpfrm.h"

namespace {

constexpr int kWeiter = 18286;  // "Weiter >"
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

void Weiter(CAssistent& assistent)
{
    assistent.Taste(kWeiter)->click();
    QApplication::processEvents();
}

// Short and long name typed into the page's fields, then "Anlegen".
void NamenAnlegen(CAssistent& assistent, EAssistSeite art, auto const& namen)
{
    auto* seite = dynamic_cast<CAssistNamePage*>(assistent.Seite(art));
    if (seite == nullptr) return;
    for (const SName& name : namen) {
        seite->m_pKurz->setFocus();
        QTest::keyClicks(seite->m_pKurz, QString::fromUtf8(name.kurz));
        // Qt Test types no umlauts: the long name goes in as pasted.
        seite->m_pLang->setFocus();
        seite->m_pLang->insert(QString::fromUtf8(name.lang));
        seite->m_pAnlegen->click();
        QApplication::processEvents();
    }
}

// The lesson's one line clicked on the page, the name typed for it.
void ZeileTippen(CAssistUntPage& seite, std::string_view name)
{
    QTableView& zeilen = seite.m_pZeilenGrid->SichtFuer(1);
    const QPoint punkt = zeilen.visualRect(zeilen.model()->index(1, 0)).center();
    QTest::mouseClick(zeilen.viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
    AssistNameTippen(seite, name);
}

void UnterrichtTippen(CAssistent& assistent, const SUnterricht& unterricht)
{
    const auto seite = [&assistent](EAssistSeite s) { return dynamic_cast<CAssistUntPage*>(assistent.Seite(s)); };
    CAssistUntPage* faecher = seite(EAssistSeite::UntFaecher);
    CAssistUntPage* klassen = seite(EAssistSeite::UntKlassen);
    CAssistUntPage* lehrer = seite(EAssistSeite::UntLehrer);
    if (faecher == nullptr || klassen == nullptr || lehrer == nullptr) return;
    AssistNameTippen(*faecher, unterricht.fach);
    Weiter(assistent);
    ZeileTippen(*klassen, unterricht.klasse);
    Weiter(assistent);
    ZeileTippen(*lehrer, unterricht.lehrer);
    // Next asks the weekly periods; the question is answered, not shown.
    const int stunden = unterricht.stunden;
    QTimer::singleShot(0, &assistent, [stunden] {
        auto* frage = dynamic_cast<CDlgUntWochenstunden*>(QApplication::activeModalWidget());
        if (frage == nullptr) return;
        frage->setProperty(kRundgangGesehen, true);
        frage->m_pEdit->selectAll();
        QTest::keyClicks(frage->m_pEdit, QString::number(stunden));
        QTest::keyClick(frage->m_pEdit, Qt::Key_Return);
    });
    Weiter(assistent);  // the lesson is made, the overview shows it
    Weiter(assistent);  // back to the start page, the lessons proposed again
    Weiter(assistent);  // the subject page of the next lesson
}

void Einrichten(CAssistent& assistent)
{
    auto* start = dynamic_cast<CAssistStartPage*>(assistent.Seite(EAssistSeite::Start));
    if (start == nullptr) return;
    start->m_apAufgaben[static_cast<std::size_t>(EAssistAufgabe::Schuljahr)]->click();
    Weiter(assistent);  // the school year's dates stay
    Weiter(assistent);
    if (auto* raster = dynamic_cast<CAssistZeitrasterPage*>(assistent.Seite(EAssistSeite::Zeitraster))) {
        raster->m_pTage->setCurrentText(QStringLiteral("5"));
        raster->m_pPerioden->setCurrentText(QStringLiteral("6"));
    }
    Weiter(assistent);  // the start page proposes the master data
    Weiter(assistent);
    NamenAnlegen(assistent, EAssistSeite::Raeume, kRaeume);
    Weiter(assistent);
    NamenAnlegen(assistent, EAssistSeite::Klassen, kKlassen);
    Weiter(assistent);
    NamenAnlegen(assistent, EAssistSeite::Lehrer, kLehrer);
    Weiter(assistent);
    NamenAnlegen(assistent, EAssistSeite::Faecher, kFaecher);
    Weiter(assistent);  // back to the start page
    start->m_apAufgaben[static_cast<std::size_t>(EAssistAufgabe::Unterricht)]->click();
    Weiter(assistent);
    for (const SUnterricht& unterricht : kUnterrichte) UnterrichtTippen(assistent, unterricht);
    assistent.Taste(kBeenden)->click();
}

}  // namespace

void AssistNameTippen(CAssistUntPage& seite, std::string_view name)
{
    QTableView& tabelle = seite.m_pElemente->SichtFuer(1);
    tabelle.setFocus();
    QTest::keyClicks(&tabelle, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    QTest::keyClick(&tabelle, Qt::Key_Return);
    QApplication::processEvents();
}

void NeueSchuleEinrichten(QWidget& dialog, int /*nummer*/)
{
    if (auto* assistent = dynamic_cast<CAssistent*>(&dialog)) {
        // From the wizard's own loop, after the step's watch has returned.
        QTimer::singleShot(0, assistent, [assistent] { Einrichten(*assistent); });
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
