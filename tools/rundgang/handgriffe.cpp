#include "rundgang/handgriffe.h"

#include <algorithm>
#include <filesystem>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include "app/ui/klausurmatrix_rahmen.h"
#include "app/ui/mainframe.h"
#include "app/ui/spezialrahmen.h"
#include "base/datum.h"
#include "base/happ.h"
#include "calendar/kalender.h"
#include "calendar/ui/kalenderform.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/vsflexgrid.h"
#include "grid/ui/vsflexgridex.h"
#include "interfaces/other/ui/proecoseiten.h"
#include "rundgang/menuebefehl.h"
#include "substitution/vertretung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "values/leadresse.h"
#include "values/ui/adressedlg.h"
#include "values/ui/estatlelistendlgs.h"
#include "views/maske_vtr.h"
#include "views/ui/grid.h"

namespace {

constexpr int kKalender = 30075;        // Stammdaten > Kalender
constexpr int kVorschlaege = 32051;     // the substitutions window's proposals
constexpr const char* kBaenderKnopf = "16714";  // the exam matrix's "Auswahl..."
// The bands of grade 11 whose courses write at one time in the demo school.
constexpr const char* kKlausurBaender = "11-LK";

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

void VertretungsvorschlaegeOeffnen(QWidget& fenster)
{
    auto* rahmen = dynamic_cast<CSpezialRahmen*>(&fenster);
    auto* grid = rahmen != nullptr ? fenster.findChild<CGrid*>() : nullptr;
    auto* maske = grid != nullptr ? dynamic_cast<CMaskeVtr*>(grid->GetMaske()) : nullptr;
    if (maske == nullptr) return;
    CVSFlexGrid& gitter = grid->Gitter();
    for (int zeile = gitter.GetFixedRows(); zeile < gitter.GetRows(); ++zeile) {
        gitter.ZelleWaehlen(zeile, std::max(gitter.GetFixedCols(), 1));
        QApplication::processEvents();
        const CVertretung* vtr = maske->GetAktVertretung();
        if (vtr == nullptr || !vtr->IstLehrerOffen()) continue;
        rahmen->BefehlAusfuehren(kVorschlaege);
        QApplication::processEvents();
        return;
    }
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
