#include "rundgang/handgriffe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "exams/ui/klausurmatrix_rahmen.h"
#include "app/ui/mainframe.h"
#include "views/ui/spezialrahmen.h"
#include "document/ui/toolbarex.h"
#include "base/datum.h"
#include "base/happ.h"
#include "calendar/kalender.h"
#include "courses/ui/kursoptlauf_fortschrittdlg.h"
#include "calendar/ui/kalenderform.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ui/erfsttafel.h"
#include "interfaces/estat/estatordner.h"
#include "interfaces/estat/estatstudentenwahl.h"
#include "interfaces/estat/estatsttunt.h"
#include "interfaces/estat/ui/bwestatsttuntdlg.h"
#include "interfaces/estat/ui/estatstudentendlg.h"
#include "grid/ui/vsflexgridex.h"
#include "interfaces/other/ui/proecoseiten.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/sttfach.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/feld.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "rundgang/menuebefehl.h"
#include "substitution/vertretung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "values/leadresse.h"
#include "values/ui/adressedlg.h"
#include "values/ui/estatlelistendlgs.h"
#include "views/maske_vtr.h"
#include "views/maske_vtreinstellungen.h"
#include "views/ui/grid.h"
#include "views/ui/vtrmaskendlg.h"

namespace {

constexpr int kKalender = 30075;        // Stammdaten > Kalender
constexpr int kVorschlaege = 32051;     // the substitutions window's proposals
constexpr int kErstesElement = 30000;   // Bearbeiten › Erstes Element
constexpr const char* kBaenderKnopf = "16714";  // the exam matrix's "Auswahl..."
// The bands of grade 11 whose courses write at one time in the demo school.
constexpr const char* kKlausurBaender = "11-LK";
// The absence fields: the element ("Le.") and the reason ("Grund").
constexpr int kAbElement = 12304;
constexpr int kAbGrund = 12315;
// The demo school's reason for an illness.
constexpr const char* kAbsenzGrund = "KR";

CKalenderForm* OffenerKalender(CMainFrame& frame)
{
    for (QMdiSubWindow* kind : frame.MdiArea()->subWindowList()) {
        if (auto* form = kind->findChild<CKalenderForm*>(); form != nullptr && kind->isVisible()) return form;
    }
    return nullptr;
}

void Druecken(QWidget& ziel, Qt::Key taste)
{
    QKeyEvent runter(QEvent::KeyPress, taste, Qt::NoModifier);
    QApplication::sendEvent(&ziel, &runter);
    QKeyEvent hoch(QEvent::KeyRelease, taste, Qt::NoModifier);
    QApplication::sendEvent(&ziel, &hoch);
}

// The first teacher, when the window is the teachers' window.
CLe* ErsterLehrer(QWidget& fenster)
{
    if (qobject_cast<QMdiSubWindow*>(&fenster) == nullptr) return nullptr;
    const CElListe* lehrer = TheDaten().GetListe('L');
    return lehrer != nullptr && lehrer->GetSize() > 0 ? dynamic_cast<CLe*>(lehrer->GetAt(0)) : nullptr;
}

// Types the text into the cell as the planner does.
void ZelleTippen(CVSFlexGrid& grid, int zeile, int spalte, std::string_view text)
{
    grid.ZelleWaehlen(zeile, spalte);
    grid.EditCell();
    grid.SetEditText(text);
    grid.BearbeitungBeenden(true);
}

// The dialog stays open beside the window until the walk clears up; a
// record typed into its "*" row.
template <class Dlg>
void ListeZeigen(QWidget& fenster, std::initializer_list<std::pair<int, std::string_view>> zellen)
{
    CLe* le = ErsterLehrer(fenster);
    if (le == nullptr) return;
    auto* dlg = new Dlg(*le, fenster.window());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
    for (const auto& [spalte, text] : zellen) ZelleTippen(dlg->Grid(), 1, spalte, text);
}

}  // namespace

void EStatFunktionenZeigen(QWidget& fenster)
{
    ListeZeigen<CEStatFunktionDlg>(fenster, {{lelisten::kSpalteVon, "1.9.2024"}, {lelisten::kSpalteKommentar, "Fachbetreuung"}});
}

void EStatVorgaengeZeigen(QWidget& fenster)
{
    ListeZeigen<CEStatVorgangDlg>(fenster, {{lelisten::kSpalteZahl, "2.5"}, {lelisten::kSpalteVon, "2.9.2024"},
                                            {lelisten::kSpalteKommentar, "Fortbildung"}});
}

void EStatReduktionenZeigen(QWidget& fenster)
{
    ListeZeigen<CEStatReduktionDlg>(fenster, {{lelisten::kSpalteZahl, "1.5"}, {lelisten::kSpalteVon, "1.9.2024"},
                                              {lelisten::kSpalteKommentar, "Altersermäßigung"}});
}

void EStatAdresseZeigen(QWidget& fenster)
{
    CLe* le = ErsterLehrer(fenster);
    if (le == nullptr) return;
    auto* dlg = new CAdresseDlg(AdressWerte(AdresseVorbereiten(*le)), fenster.window());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
}

namespace {

// Where a key goes: the focus widget of the application, or the one of the
// widget's window while that window is not the active one (the window's
// focus moves all the same); the widget itself when neither is in its window.
QWidget* FokusZiel(QWidget& fenster)
{
    QWidget* oben = fenster.window();
    QWidget* ziel = QApplication::focusWidget();
    if (ziel == nullptr || (ziel != oben && !oben->isAncestorOf(ziel))) ziel = oben->focusWidget();
    if (ziel == nullptr || (ziel != oben && !oben->isAncestorOf(ziel))) ziel = &fenster;
    return ziel;
}

}  // namespace

void FokusTaste(QWidget& fenster, int taste)
{
    QTest::keyClick(FokusZiel(fenster), static_cast<Qt::Key>(taste), Qt::NoModifier);
    QApplication::processEvents();
}

void FokusTippen(QWidget& fenster, const QString& text)
{
    for (const QChar zeichen : text) {
        QTest::keyClick(FokusZiel(fenster), zeichen.toLatin1());
        QApplication::processEvents();
    }
}

void DatumTippen(QDateEdit& feld, const QString& text, int taste)
{
    feld.setFocus();
    QApplication::processEvents();
    feld.selectAll();
    QTest::keyClicks(&feld, text);
    QTest::keyClick(&feld, static_cast<Qt::Key>(taste));
    QApplication::processEvents();
}

std::string TagWaehlen(CMainFrame& frame, std::string_view tag)
{
    CDatum datum;
    if (datum.ParseInput(tag, 1) == 0 || datum.IsEmpty()) return "no day " + std::string(tag);
    // A window closed before is gone, as it is by the planner's next click.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool offen = OffenerKalender(frame) != nullptr;
    if (!offen && !MenueWaehlen(frame, kKalender)) return "the calendar's menu item is missing or grey";
    QApplication::processEvents();
    CKalenderForm* form = OffenerKalender(frame);
    if (form == nullptr) return "the calendar opened no form";
    CDatumEdit& feld = form->Datum();
    feld.setFocus();
    feld.selectAll();
    feld.setText(QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size())));
    Druecken(feld, Qt::Key_Return);
    QApplication::processEvents();
    const int gewaehlt = TheKalender().m_AktDatum.GetTag();
    if (!offen) {
        for (QMdiSubWindow* kind : frame.MdiArea()->subWindowList()) {
            if (kind->isAncestorOf(form)) kind->close();
        }
        // Gone as after the planner's next click: the window is deleted
        // before a command opens the calendar again.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (gewaehlt != datum.GetTag()) return "the calendar's current day did not become " + std::string(tag);
    return {};
}

void KlausurBaenderWaehlen(QWidget& fenster)
{
    if (dynamic_cast<CChildFrameKlausurMatrix*>(&fenster) == nullptr) return;
    auto* knopf = fenster.findChild<QPushButton*>(QString::fromLatin1(kBaenderKnopf));
    if (knopf == nullptr || !knopf->isEnabled()) return;
    // The band choice is modal: it is answered from inside its own loop.
    QTimer antwort;
    antwort.setInterval(20);
    QObject::connect(&antwort, &QTimer::timeout, [&antwort] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        antwort.stop();
        if (auto* liste = dialog->findChild<QListWidget*>()) {
            for (int i = 0; i < liste->count(); ++i) {
                QListWidgetItem* band = liste->item(i);
                if (band->text().startsWith(QString::fromLatin1(kKlausurBaender))) band->setCheckState(Qt::Checked);
            }
        }
        dialog->accept();
    });
    antwort.start();
    knopf->click();
    antwort.stop();
    QApplication::processEvents();
}

void Bestaetigen(QWidget& dialog, int /*nummer*/)
{
    if (auto* modal = qobject_cast<QDialog*>(&dialog)) modal->accept();
}

void KursOptimierungAbwarten(QWidget& fenster)
{
    auto* lauf = qobject_cast<CKursOptFortschrittDlg*>(&fenster);
    if (lauf == nullptr) return;
    // The worker hands its model work to this thread: events must flow.
    QElapsedTimer uhr;
    uhr.start();
    while (!lauf->IsBeendet() && uhr.elapsed() < 120000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
}

namespace {

// In the substitutions window, made the active one: the row of the first
// substitution still without a substitute chosen; false when there is none
// or the window is another.
bool OffeneVertretungWaehlen(QWidget& fenster)
{
    auto* rahmen = dynamic_cast<CSpezialRahmen*>(&fenster);
    auto* grid = rahmen != nullptr ? fenster.findChild<CGrid*>() : nullptr;
    auto* maske = grid != nullptr ? dynamic_cast<CMaskeVtr*>(grid->GetMaske()) : nullptr;
    if (maske == nullptr) return false;
    // The planner turns to the window: it shows what the other windows
    // changed.
    if (rahmen->mdiArea() != nullptr) rahmen->mdiArea()->setActiveSubWindow(rahmen);
    QApplication::processEvents();
    CVSFlexGrid& gitter = grid->Gitter();
    for (int zeile = gitter.GetFixedRows(); zeile < gitter.GetRows(); ++zeile) {
        gitter.ZelleWaehlen(zeile, std::max(gitter.GetFixedCols(), 1));
        QApplication::processEvents();
        const CVertretung* vtr = maske->GetAktVertretung();
        if (vtr != nullptr && vtr->IstLehrerOffen()) return true;
    }
    return false;
}

}  // namespace

void VertretungsvorschlaegeOeffnen(QWidget& fenster)
{
    auto* rahmen = dynamic_cast<CSpezialRahmen*>(&fenster);
    CToolBarEx* leiste = rahmen != nullptr ? rahmen->GetToolBar() : nullptr;
    QAction* knopf = leiste != nullptr ? leiste->ButtonAktion(kVorschlaege) : nullptr;
    if (knopf == nullptr || !OffeneVertretungWaehlen(fenster)) return;
    // The window's button, as the planner presses it.
    if (knopf->isEnabled()) knopf->trigger();
    QApplication::processEvents();
}

void VorschlaegeAusDemMenue(QWidget& fenster)
{
    auto* frame = qobject_cast<CMainFrame*>(fenster.window());
    if (frame == nullptr || !OffeneVertretungWaehlen(fenster)) return;
    MenueWaehlen(*frame, kVorschlaege);
    QApplication::processEvents();
    if (CSpezialRahmen* vorschlaege = CSpezialRahmen::Offen("CChildFrameVtrVorschlag")) vorschlaege->showMaximized();
    QApplication::processEvents();
}

void VtrMaskenEinstellungenZeigen(QWidget& fenster)
{
    auto* rahmen = dynamic_cast<CSpezialRahmen*>(&fenster);
    auto* grid = rahmen != nullptr ? fenster.findChild<CGrid*>() : nullptr;
    const auto* maske = grid != nullptr ? dynamic_cast<const CMaskeVtr*>(grid->GetMaske()) : nullptr;
    if (maske == nullptr) return;
    // The dialog works on its values until it closes.
    auto werte = std::make_shared<CVtrMaskenWerte>(VtrMaskenWerte(*maske));
    auto* dialog = new CVtrMaskenDlg(*werte, fenster.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QObject::destroyed, [werte] {});
    dialog->show();
}

CLe* AbwesenderLehrer(const CDatum& tag)
{
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return nullptr;
    for (const auto& element : liste->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le == nullptr || le->IsGeloescht() || le->m_strName.starts_with('?')) continue;
        const bool abwesend = std::any_of(TheTavero().GetAbsenzen().begin(), TheTavero().GetAbsenzen().end(), [&](const auto& a) {
            return a->m_pElement == le && !a->IsGeloescht() && a->m_Von.GetTag() <= tag.GetTag() && a->m_Bis.GetTag() >= tag.GetTag();
        });
        if (abwesend) continue;
        int stunden = 0;
        for (int stunde = 1; stunde <= TheZeitraster().m_nStundenProTag; ++stunde) {
            std::vector<CUnt*> unt;
            if (le->GetUntAmDatum(unt, tag, stunde, 0)) ++stunden;
        }
        if (stunden >= 2) return le;
    }
    return nullptr;
}

const CAbsenz* AbsenzAm(const CLe& lehrer, const CDatum& tag)
{
    for (const auto& absenz : TheTavero().GetAbsenzen()) {
        if (absenz->m_pElement == &lehrer && !absenz->IsGeloescht() && absenz->m_Von.GetTag() <= tag.GetTag() &&
            absenz->m_Bis.GetTag() >= tag.GetTag()) {
            return absenz.get();
        }
    }
    return nullptr;
}

CLe* AbsenzEintippen(QWidget& fenster)
{
    auto* rahmen = dynamic_cast<CSpezialRahmen*>(&fenster);
    auto* grid = rahmen != nullptr && rahmen->Klasse() == "CChildFrameAbsenz" ? fenster.findChild<CGrid*>() : nullptr;
    if (grid == nullptr) return nullptr;
    CLe* lehrer = AbwesenderLehrer(TheKalender().m_AktDatum);
    if (lehrer == nullptr) return nullptr;
    // The planner clicks into the window first.
    if (rahmen->mdiArea() != nullptr) rahmen->mdiArea()->setActiveSubWindow(rahmen);
    QApplication::processEvents();
    CVSFlexGrid& gitter = grid->Gitter();
    const auto spalte = [grid](int feldId) {
        for (int s = 0; s < grid->Gitter().GetCols(); ++s) {
            if (const CFeld* feld = grid->GetSpaltenFeld(s); feld != nullptr && feld->m_nId == feldId) return s;
        }
        return -1;
    };
    // The planner starts in the row's first cell, goes to the column with
    // the arrow keys and types without opening the cell first.
    const auto tippen = [&gitter](int zeile, int s, const std::string& text, Qt::Key taste) {
        gitter.ZelleWaehlen(zeile, gitter.GetFixedCols());
        gitter.Tabelle().setFocus();
        QApplication::processEvents();
        for (int schritt = 0; gitter.GetCol() < s && schritt < gitter.GetCols(); ++schritt) FokusTaste(gitter.Tabelle(), Qt::Key_Right);
        FokusTippen(gitter.Tabelle(), QString::fromStdString(text));
        FokusTaste(gitter.Tabelle(), taste);
    };
    const int leSpalte = spalte(kAbElement);
    const int grundSpalte = spalte(kAbGrund);
    if (leSpalte < 0) return nullptr;
    tippen(gitter.GetRows() - 1, leSpalte, lehrer->m_strName, Qt::Key_Return);
    // The reason goes into the row that now holds the teacher.
    int zeile = -1;
    for (int z = gitter.GetFixedRows(); z < gitter.GetRows(); ++z) {
        if (gitter.GetTextMatrix(z, leSpalte) == lehrer->m_strName) zeile = z;
    }
    if (grundSpalte >= 0 && zeile >= 0) tippen(zeile, grundSpalte, kAbsenzGrund, Qt::Key_Tab);
    // The planner goes on to the row above: the absence is stored.
    FokusTaste(gitter.Tabelle(), Qt::Key_Up);
    return lehrer;
}

void VertretungPlanen(QWidget& fenster)
{
    AbsenzEintippen(fenster);
    VertretungsvorschlaegeOeffnen(fenster);
}

void ErstesElementWaehlen(QWidget& fenster)
{
    auto* frame = qobject_cast<CMainFrame*>(fenster.window());
    auto* feld = fenster.findChild<QLineEdit*>(QStringLiteral("12001"));
    if (frame == nullptr || feld == nullptr || qobject_cast<QMdiSubWindow*>(&fenster) == nullptr) return;
    frame->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(&fenster));
    feld->setFocus();
    feld->selectAll();
    QApplication::processEvents();
    FokusTippen(*feld, QStringLiteral("6a"));
    FokusTaste(*feld, Qt::Key_Return);
    MenueWaehlen(*frame, kErstesElement);
    QApplication::processEvents();
}

void ProEcoExportieren(QWidget& dialog, int /*nummer*/)
{
    auto* seite = dialog.findChild<CProEcoExportPage*>();
    auto* modal = qobject_cast<QDialog*>(&dialog);
    if (seite == nullptr || !seite->isVisible()) {
        if (modal != nullptr) modal->reject();
        return;
    }
    const std::filesystem::path basis = std::filesystem::temp_directory_path() / "horix_rundgang_proeco";
    std::error_code fehler;
    std::filesystem::remove_all(basis, fehler);
    std::filesystem::create_directories(basis / "ein", fehler);
    std::filesystem::create_directories(basis / "aus", fehler);
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString("Proeco", "Importpath", (basis / "ein").string(), 1);
    seite->PfadFeld()->setText(QString::fromStdString((basis / "aus").string()));
    seite->AktionsKnopf().click();
    if (modal != nullptr && modal->isVisible()) modal->reject();
}

void EStatSttUnterrichtZeigen(QWidget& fenster)
{
    if (fenster.findChild<CErfStTafel*>() == nullptr) return;
    CElListe* klassen = TheDaten().GetListe('K');
    if (klassen == nullptr) return;
    // The first class with a lesson whose first line names a subject.
    CKla* kla = nullptr;
    CFa* fach = nullptr;
    for (const auto& element : klassen->Elemente()) {
        auto* k = dynamic_cast<CKla*>(element.get());
        if (k == nullptr || k->IsGeloescht()) continue;
        for (CUnt* unt : k->m_apUnterrichte) {
            if (unt == nullptr || unt->IsGeloescht() || unt->m_aKoppZeilen.empty()) continue;
            fach = dynamic_cast<CFa*>(unt->m_aKoppZeilen.front().GetElement(*unt, 'F'));
            if (fach != nullptr) break;
        }
        if (fach != nullptr) {
            kla = k;
            break;
        }
    }
    if (kla == nullptr) return;
    // Ids for the collection only: the school keeps its own afterwards.
    std::vector<std::pair<CKla*, std::string>> vorher;
    std::vector<std::pair<CLe*, std::string>> lehrerVorher;
    int id = 0;
    for (const auto& element : klassen->Elemente()) {
        if (auto* k = dynamic_cast<CKla*>(element.get()); k != nullptr && k->m_strFremdschluessel.empty()) {
            vorher.emplace_back(k, k->m_strFremdschluessel);
            k->m_strFremdschluessel = std::to_string(--id);
        }
    }
    if (CElListe* lehrer = TheDaten().GetListe('L')) {
        for (const auto& element : lehrer->Elemente()) {
            if (auto* le = dynamic_cast<CLe*>(element.get()); le != nullptr && le->m_strFremdschluessel.empty()) {
                lehrerVorher.emplace_back(le, le->m_strFremdschluessel);
                le->m_strFremdschluessel = std::to_string(--id);
            }
        }
    }
    auto zeile = std::make_shared<CSttFach>();
    zeile->m_strFach = fach->m_strName;
    zeile->m_nWochenMin = 3;
    zeile->m_nFlags = 0;
    auto* dialog = new CBwEStatSttUntDlg(EStatJahresWochen(GetEStatDatenOrdner()), fenster.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QObject::destroyed, [zeile] {});
    dialog->SetZeile(*zeile, *kla);
    dialog->Einrichten(true);
    for (auto& [k, text] : vorher) k->m_strFremdschluessel = text;
    for (auto& [le, text] : lehrerVorher) le->m_strFremdschluessel = text;
    dialog->show();
}

void EStatStudentenZeigen(QWidget& fenster)
{
    if (fenster.findChild<CGrid*>() == nullptr) return;
    // The first lesson that is no course and whose first line names a
    // subject and a class.
    CUntListe& liste = TheUntListe();
    CUnt* unt = nullptr;
    CKla* kla = nullptr;
    for (int i = 0; i < liste.GetCount() && unt == nullptr; ++i) {
        CUnt* kandidat = liste.GetUnt(i);
        if (kandidat == nullptr || kandidat->IsGeloescht() || kandidat->HasSchueler() || kandidat->m_aKoppZeilen.empty()) continue;
        const CKoppZeile& zeile = kandidat->m_aKoppZeilen.front();
        std::vector<CKla*> klassen;
        zeile.GetKlassen(*kandidat, klassen);
        if (zeile.GetElement(*kandidat, 'F') == nullptr || klassen.empty() || klassen.front() == nullptr) continue;
        unt = kandidat;
        kla = klassen.front();
    }
    if (unt == nullptr) return;
    // The external students come as the E-Stat student file brings them:
    // three who join the lesson's first class.
    const std::filesystem::path studenten = GetEStatDatenOrdner() / "Studenten.dat";
    if (!std::filesystem::exists(studenten)) {
        std::ofstream aus(studenten, std::ios::binary);
        const std::string klasse = kla->m_strName;
        aus << "Berger\tBerger\tAnna\t20080312\t5000001\t" << klasse << "\tw\r\n"
            << "Fischer\tFischer\tJonas\t20071130\t5000002\t" << klasse << "\tm\r\n"
            << "Huber\tHuber\tLea\t20080605\t5000003\t" << klasse << "\tw\r\n";
    }
    SEStatStudentenWahl wahl;
    if (EStatStudentenVorbereiten(unt, 0, wahl) != EEStatStudentenWahl::kBereit) return;
    auto auswahl = std::make_shared<CElementPtrListe>('T', -1);
    auto* dialog = new CEStatStudentenDlg(*auswahl, wahl, fenster.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QObject::destroyed, [auswahl] {});
    dialog->FillListe(CElementAuswahl::kAlle);
    dialog->show();
}
