#include "journey/rundgang_fixture.h"

#include <QTest>

#include <stdexcept>

#include <QApplication>
#include <QLineEdit>

#include "journey/bekannt.h"
#include "grid/ui/vsflexgrid.h"
#include "views/ui/grid.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "rundgang/rundgang.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

const SBekannt* Bekannt(std::string_view fenster, std::string_view art)
{
    for (const SBekannt& bekannt : kBekannt) {
        if (bekannt.fenster == fenster && bekannt.art == art) return &bekannt;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> Namen(char art)
{
    std::vector<std::string> namen;
    if (const CElListe* liste = TheDaten().GetListe(art)) {
        for (const auto& element : liste->Elemente()) {
            if (!element->IsGeloescht() && !element->m_strName.empty() && element->m_strName != ".") {
                namen.push_back(element->m_strName);
            }
        }
    }
    return namen;
}

int OffeneStunden()
{
    int offen = 0;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht()) offen += unt->CountOffeneStd();
    }
    return offen;
}

void Rundgang::SetUp()
{
    m_Ordner = testenv::FreshDir("rundgang");
    m_Datei = m_Ordner / "demo.kvn";
    fs::copy_file(testenv::DemoDatei(), m_Datei);
    testenv::Meldungen().Clear();
    m_pStart = std::make_unique<CProgrammStart>(AnwendungTestPlattform(m_Ordner), m_Datei, testenv::Meldungen());
    ASSERT_TRUE(m_pStart->Gestartet());
    ASSERT_NE(m_pStart->Hauptfenster(), nullptr);
    // The program's window is the active one, as on a planner's desktop
    // (an X server without a window manager activates none by itself).
    m_pStart->Hauptfenster()->activateWindow();
    QTest::qWaitForWindowActive(m_pStart->Hauptfenster());
}

void Rundgang::TearDown()
{
    m_pStart.reset();
    testenv::Meldungen().Clear();
}

const SRundgangSchritt& Rundgang::Schritt(std::string_view name)
{
    const SRundgangSchritt* schritt = FindeRundgangSchritt(name);
    if (schritt == nullptr) throw std::invalid_argument("no step " + std::string(name));
    return *schritt;
}

void Rundgang::Vorher(std::string_view name)
{
    const std::string fehler = RundgangGehen(Frame(), Schritt(name), [](QWidget&, const std::string&) {});
    ASSERT_EQ(fehler, "") << name;
}

void Rundgang::Gehen(std::string_view name, const PruefenFn& pruefen)
{
    const SRundgangSchritt& schritt = Schritt(name);
    Geprueft(schritt.name);
    for (std::string_view fenster : schritt.fenster) {
        if (!fenster.empty()) Geprueft(fenster);
    }
    const std::string fehler = RundgangGehen(Frame(), schritt, [&](QWidget& fenster, const std::string& wer) {
        CBefunde& befunde = m_Befunde[wer];
        PruefeFenster(fenster, befunde);
        if (pruefen) pruefen(fenster, befunde);
    });
    if (!fehler.empty()) m_Befunde[std::string(name)].push_back({befund::kMenue, fehler});
}

void Rundgang::Melden()
{
    std::set<std::pair<std::string, std::string_view>> gefunden;
    std::string bekannt;
    for (const auto& [wer, befunde] : m_Befunde) {
        for (const SBefund& befund : befunde) {
            gefunden.emplace(wer, befund.art);
            if (const SBekannt* eintrag = Bekannt(wer, befund.art)) {
                bekannt += "\n  " + wer + " (waits for " + std::string(eintrag->wartet) + "): " + befund.text;
            } else {
                ADD_FAILURE() << wer << ": " << befund.text;
            }
        }
    }
    for (const SBekannt& eintrag : kBekannt) {
        if (m_Geprueft.contains(std::string(eintrag.fenster)) && !gefunden.contains({std::string(eintrag.fenster), eintrag.art})) {
            ADD_FAILURE() << eintrag.fenster << ": the known finding \"" << eintrag.art << "\" (waits for " << eintrag.wartet
                          << ") is gone; take its row out of tests/journey/bekannt.h";
        }
    }
    if (!HasFailure() && !bekannt.empty()) GTEST_SKIP() << "known findings:" << bekannt;
}

QLineEdit* SStundenZelle::Bearbeiten() const
{
    if (!Gefunden()) return nullptr;
    gitter->ZelleWaehlen(zeile, spalte);
    QApplication::processEvents();
    gitter->EditCell();
    return qobject_cast<QLineEdit*>(gitter->Editor());
}

SStundenZelle Rundgang::UnterrichtOeffnen(int nummer)
{
    SStundenZelle zelle;
    QWidget* maske = nullptr;
    if (RundgangGehen(Frame(), Schritt("unterricht_klasse"), [&](QWidget& f, const std::string&) { maske = &f; }) != "") return zelle;
    auto* grid = maske != nullptr ? maske->findChild<CGrid*>() : nullptr;
    if (grid == nullptr) return zelle;
    CVSFlexGrid& gitter = grid->Gitter();
    zelle.gitter = &gitter;
    const int nummern = gitter.GetColIndex("12113");
    zelle.spalte = gitter.GetColIndex("12112");
    for (int z = gitter.GetFixedRows(); z < gitter.GetRows() && nummern >= 0; ++z) {
        if (gitter.GetTextMatrix(z, nummern) == std::to_string(nummer)) zelle.zeile = z;
    }
    return zelle;
}
