#include "rundgang/rundgang.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "app/ui/mainframe.h"
#include "base/land.h"
#include "model/daten.h"
#include "interfaces/germany/ui/mvstatseiten.h"
#include "optimiser/ui/optsteuerdlg.h"
#include "rundgang/handgriffe.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/neueschule.h"
#include "rundgang/tastenhalten.h"

namespace {

void Schliessen(QWidget& fenster)
{
    if (auto* dialog = qobject_cast<QDialog*>(&fenster)) {
        dialog->reject();
    } else {
        fenster.close();
    }
}

void Abbrechen(QWidget& dialog, int /*nummer*/) { Schliessen(dialog); }

// A short run: one plan of one step; the data analysis before the run and
// the result are confirmed.
void KurzeOptimierung(QWidget& dialog, int /*nummer*/)
{
    if (auto* steuer = qobject_cast<COptSteuerDlg*>(&dialog)) {
        steuer->Plaene()->setText(QStringLiteral("1"));
        steuer->Schritte()->setText(QStringLiteral("1"));
    }
    if (auto* modal = qobject_cast<QDialog*>(&dialog)) {
        modal->accept();
    } else {
        dialog.close();
    }
}

// The print choice goes on to the preview, which is closed.
void Vorschauen(QWidget& dialog, int nummer)
{
    auto* modal = qobject_cast<QDialog*>(&dialog);
    if (nummer == 0 && modal != nullptr) {
        modal->accept();
    } else {
        Schliessen(dialog);
    }
}

// The sheet's web page fetches the room bookings: on success the booking
// window opens and the sheet closes, else the sheet is cancelled.
void BuchungenHolen(QWidget& dialog, int nummer)
{
    auto* knopf = nummer == 0 ? dialog.findChild<QPushButton*>(QStringLiteral("import")) : nullptr;
    if (knopf != nullptr && knopf->isVisible()) knopf->click();
    if (dialog.isVisible()) Schliessen(dialog);
}

// The returns sheet's Validate button; any message on the way is closed.
void TlrPruefenKlicken(QWidget& dialog, int nummer)
{
    auto* knopf = nummer == 0 ? dialog.findChild<QPushButton*>(QStringLiteral("16216")) : nullptr;
    if (knopf != nullptr && knopf->isVisible()) knopf->click();
    if (dialog.isVisible()) Schliessen(dialog);
}

// The returns sheet's Preview TL3 button; the preview of the form is closed.
void TlrVorschauKlicken(QWidget& dialog, int nummer)
{
    auto* knopf = nummer == 0 ? dialog.findChild<QPushButton*>(QStringLiteral("16211")) : nullptr;
    if (knopf != nullptr && knopf->isVisible()) knopf->click();
    if (dialog.isVisible()) Schliessen(dialog);
}

// The school's country code and school type for the time of a step.
class CRundgangLand {
public:
    CRundgangLand(std::string_view land, std::string_view schulart)
        : m_strVorher(GetLandKz()), m_strSchulartVorher(TheDaten().m_strSchulart)
    {
        if (!land.empty()) SetLandKz(land);
        if (!schulart.empty()) TheDaten().m_strSchulart = std::string(schulart);
    }
    ~CRundgangLand()
    {
        SetLandKz(m_strVorher);
        TheDaten().m_strSchulart = m_strSchulartVorher;
    }
    CRundgangLand(const CRundgangLand&) = delete;
    CRundgangLand& operator=(const CRundgangLand&) = delete;

private:
    std::string m_strVorher;
    std::string m_strSchulartVorher;
};

// The MV statistics sheet imports a teachers' file of a fresh folder of
// the temporary folder; the import starts from the sheet's own loop, so
// that the matching dialog it opens is seen and cancelled in turn.
void MvStatImportieren(QWidget& dialog, int nummer)
{
    auto* seite = nummer == 0 ? dialog.findChild<CImportMVStatPropertyPage*>() : nullptr;
    if (seite == nullptr || seite->PfadFeld() == nullptr) {
        Schliessen(dialog);
        return;
    }
    const QDir ordner(QDir::temp().filePath(QStringLiteral("horix_mvstat_rundgang_import")));
    ordner.mkpath(QStringLiteral("."));
    QFile datei(ordner.filePath(QStringLiteral("Schule_Lehrer.xml")));
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        datei.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Alle_Lehrer><Lehrer><Lehrernummer>4711</Lehrernummer>"
                    "<Lehrerdaten><Grunddaten><Name>Krüger</Name><Vorname>Anna</Vorname><Titel>Dr.</Titel>"
                    "</Grunddaten></Lehrerdaten></Lehrer></Alle_Lehrer>\n");
        datei.close();
    }
    seite->PfadFeld()->setText(ordner.path());
    QTimer::singleShot(0, seite, [seite, sheet = QPointer<QWidget>(&dialog)] {
        seite->AktionsKnopf().click();
        if (sheet != nullptr && sheet->isVisible()) Schliessen(*sheet);
    });
}

// The MV statistics sheet exports the lesson units into a fresh folder of
// the temporary folder; the problems window opens after the sheet.
void MvStatExportieren(QWidget& dialog, int nummer)
{
    auto* seite = nummer == 0 ? dialog.findChild<CExportMVStatPropertyPage*>() : nullptr;
    if (seite != nullptr && seite->PfadFeld() != nullptr) {
        const QString ordner = QDir::temp().filePath(QStringLiteral("horix_mvstat_rundgang"));
        QDir().mkpath(ordner);
        seite->PfadFeld()->setText(ordner);
        seite->ExportKnopf().click();
    }
    if (dialog.isVisible()) Schliessen(dialog);
}

// Shows the page of the tab text on the window's first tab widget that has it.
void SeiteZeigen(QWidget& fenster, std::string_view seite)
{
    if (seite.empty()) return;
    const QString text = QString::fromUtf8(seite.data(), static_cast<qsizetype>(seite.size()));
    for (QTabWidget* seiten : fenster.findChildren<QTabWidget*>()) {
        for (int i = 0; i < seiten->count(); ++i) {
            if (seiten->tabText(i).remove(QLatin1Char('&')) == text) {
                seiten->setCurrentIndex(i);
                return;
            }
        }
    }
}

// A Monday of the demo school's week of absences, and the day of its
// excursion.
constexpr std::string_view kAbsenzTag = "18.11.2024";
constexpr std::string_view kExkursionsTag = "21.11.2024";

// clang-format off
constexpr std::array kSchritte{
    SRundgangSchritt{"klassen", {}, 30007},
    SRundgangSchritt{"lehrer", {}, 30008},
    SRundgangSchritt{"raeume", {}, 30009},
    SRundgangSchritt{"faecher", {}, 30018},
    SRundgangSchritt{"alle_stammdaten", {}, 30188},
    SRundgangSchritt{"unterricht_klasse", {}, 30011},
    // The lesson window after class 6a typed into "Für Element" and
    // Bearbeiten › Erstes Element.
    SRundgangSchritt{.name = "unterricht_erstes_element", .befehl = 30011, .handgriff = ErstesElementWaehlen},
    SRundgangSchritt{"fixierter_unterricht", {}, 30290},
    SRundgangSchritt{"stundenplan_klasse", {}, 30014},
    SRundgangSchritt{"vorschau", {"druckauswahl", "vorschau"}, 57609, 30014, Vorschauen},
    SRundgangSchritt{"stundenplan_lehrer", {}, 30015},
    SRundgangSchritt{"stundenplan_raum", {}, 30017},
    SRundgangSchritt{"optimierung", {"", "datenanalyse", "optimierung_ergebnis"}, 30021, 0, KurzeOptimierung},
    SRundgangSchritt{"optimierte_plaene", {}, 30287},
    SRundgangSchritt{"planungsdialog", {}, 30027},
    SRundgangSchritt{"diagnose", {}, 30025},
    SRundgangSchritt{"totaldiagnose", {}, 30184},
    SRundgangSchritt{"einstellungen_diverse", {}, 30091},
    SRundgangSchritt{"einstellungen_autoinfo", {}, 30091, 0, nullptr, "AutoInfo"},
    // The Info sheet's web page joins while Ctrl is held.
    SRundgangSchritt{"info_web", {}, 30131, 0, nullptr, "Borvalo", true},
    // Without the web timetable server the import says it cannot connect.
    SRundgangSchritt{"webbuchung", {"info_web_import", "webbuchung"}, 30131, 0, BuchungenHolen, "Borvalo", true},
    SRundgangSchritt{"zeitraster", {}, 30020},
    SRundgangSchritt{"schuldaten", {}, 30019},
    SRundgangSchritt{"perioden", {}, 30072},
    SRundgangSchritt{"speichern_unter", {}, 30037},
    SRundgangSchritt{"formate_import_export", {}, 30077},
    // The German interfaces: Atlantis with its import, export and
    // statistics pages, DedUD with its import and export.
    SRundgangSchritt{"atlantis_import", {}, 30221, 0, nullptr, "Importieren von Atlantis"},
    SRundgangSchritt{"atlantis_export", {}, 30221, 0, nullptr, "Exportieren für Atlantis"},
    SRundgangSchritt{"atlantis_statistik", {}, 30221, 0, nullptr, "Exportieren für DedUD"},
    SRundgangSchritt{"dedud_import", {}, 30067, 0, nullptr, "Import/Export DedUD"},
    SRundgangSchritt{"dedud_export", {}, 30067, 0, nullptr, "Exportieren für DedUD"},
    // Brandenburg, LUSD, the school-data transfer format and Magellan.
    SRundgangSchritt{"brandenburg_import", {}, 30134, 0, nullptr, "Importieren von LUD"},
    SRundgangSchritt{"brandenburg_export", {}, 30134, 0, nullptr, "Exportieren für LUD"},
    SRundgangSchritt{"lusd_import", {}, 30068, 0, nullptr, "Importieren von LUSD"},
    SRundgangSchritt{"lusd_export", {}, 30068, 0, nullptr, "Exportieren zur LUSD"},
    SRundgangSchritt{"stptransfer_import", {}, 30161, 0, nullptr, "Importieren"},
    SRundgangSchritt{"stptransfer_export", {}, 30161, 0, nullptr, "Exportieren"},
    SRundgangSchritt{"magellan", {}, 30239},
    // Ibis: the timetable export and the two course pages.
    SRundgangSchritt{"ibis_export", {}, 30143, 0, nullptr, "Export"},
    SRundgangSchritt{"ibis_kurs_import", {}, 30143, 0, nullptr, "Import Kurse"},
    SRundgangSchritt{"ibis_kurs_export", {}, 30143, 0, nullptr, "Export Kurse"},
    // The course data of Lekt, Winprosa and xxlTools.
    SRundgangSchritt{"kursdaten_import", {}, 30156, 0, nullptr, "Import Kursdaten"},
    SRundgangSchritt{"kursdaten_export", {}, 30156, 0, nullptr, "Export Kursdaten"},
    SRundgangSchritt{"winprosa_import", {}, 30157, 0, nullptr, "Importieren von Winprosa"},
    SRundgangSchritt{"winprosa_export", {}, 30157, 0, nullptr, "Exportieren für Winprosa"},
    SRundgangSchritt{"xxltools", {}, 30130},
    // The Niedersachsen, NRW and Bremen sheets.
    SRundgangSchritt{"nisa_import", {}, 30082, 0, nullptr, "Import von IZN-Stabil"},
    SRundgangSchritt{"nisa_export", {}, 30082, 0, nullptr, "Export für IZN-Stabil"},
    SRundgangSchritt{"bbsplanung", {}, 30159},
    SRundgangSchritt{"nrw_mehrarbeit", {}, 30286},
    SRundgangSchritt{"bremen", {}, 30222},
    // The Dutch exchange file of Clus/Unio and the Irish Dataset files.
    SRundgangSchritt{"unio_import", {}, 30283, 0, nullptr, "Import/Export Unio"},
    SRundgangSchritt{"unio_export", {}, 30283, 0, nullptr, "NL Unio"},
    SRundgangSchritt{"dataset_import", {}, 30102, 0, nullptr, "Import from Rolls"},
    // The exchange with SchueSta through its library.
    SRundgangSchritt{"schuesta_import", {}, 30110, 0, nullptr, "Importieren von SchüSta"},
    SRundgangSchritt{"schuesta_export", {}, 30110, 0, nullptr, "Exportieren für SchüSta"},
    // The Austrian exchange files of PDAK, Janos and Zeus.
    SRundgangSchritt{"pdak", {}, 30122},
    SRundgangSchritt{"janos", {}, 30182},
    SRundgangSchritt{"zeus_import", {}, 30250, 0, nullptr, "Importieren"},
    SRundgangSchritt{"zeus_export", {}, 30250, 0, nullptr, "Exportieren"},
    SRundgangSchritt{"dataset_export", {}, 30102, 0, nullptr, "Export to Rolls"},
    // The Austrian extra duty of the month, for a school set to Austria
    // while the step runs; a vocational school gets the salary window.
    SRundgangSchritt{.name = "mdl_abrechnung", .befehl = 30124, .land = "AT"},
    SRundgangSchritt{.name = "mdl_einstellungen", .befehl = 30124, .seite = "Einstellungen", .land = "AT"},
    SRundgangSchritt{.name = "besoldung", .befehl = 30124, .land = "AT", .schulart = "BS"},
    // The UPIS-RAP reports of an Austrian school of type 1 and the
    // external teachers' MDL file.
    SRundgangSchritt{.name = "upisrap_schulorg", .befehl = 30123, .seite = "Schulorganisation", .land = "AT", .schulart = "AHS"},
    SRundgangSchritt{.name = "upisrap_lfv", .befehl = 30123, .seite = "Lehrfächerverteilung", .land = "AT", .schulart = "AHS"},
    SRundgangSchritt{.name = "upisrap_absenzen", .befehl = 30123, .seite = "Abwesenheiten", .land = "AT", .schulart = "AHS"},
    SRundgangSchritt{.name = "fremdlehrer_mdl", .befehl = 30126, .land = "AT", .schulart = "AHS"},
    // The Spanish XML interfaces GestIB and Saga.
    SRundgangSchritt{"gestib_import", {}, 30294, 0, nullptr, "Import"},
    SRundgangSchritt{"gestib_export", {}, 30294, 0, nullptr, "Export"},
    SRundgangSchritt{"saga_import", {}, 30245, 0, nullptr, "Import"},
    SRundgangSchritt{"saga_export", {}, 30245, 0, nullptr, "Export"},
    SRundgangSchritt{"seneca_import", {}, 30267, 0, nullptr, "Import"},
    SRundgangSchritt{"seneca_export", {}, 30267, 0, nullptr, "Export"},
    // The SICE sheet: a folder each way.
    SRundgangSchritt{"sice_import", {}, 30237, 0, nullptr, "Import SICE"},
    SRundgangSchritt{"sice_export", {}, 30237, 0, nullptr, "Export SICE"},
    // The E-Stat statistics exchange of Baden-Wuerttemberg.
    SRundgangSchritt{"estat_wertepaket", {}, 30172, 0, nullptr, "Importieren von E-Stat"},
    SRundgangSchritt{"estat_export", {}, 30172, 0, nullptr, "Exportieren für E-Stat"},
    SRundgangSchritt{"estat_korrektur", {}, 30172, 0, nullptr, "Korrekturdatenimport"},
    SRundgangSchritt{"estat_svsw", {}, 30172, 0, nullptr, "Import SVSW"},
    // The lessons of a curriculum line and the external students of a
    // lesson, each opened from its window.
    SRundgangSchritt{.name = "estat_stundentafel_unterricht",
                     .fenster = {"stundentafeln_estat", "estat_stundentafel_unterricht"},
                     .befehl = 30034,
                     .handgriff = EStatSttUnterrichtZeigen},
    SRundgangSchritt{.name = "estat_studenten",
                     .fenster = {"unterricht_estat", "estat_studenten"},
                     .befehl = 30011,
                     .handgriff = EStatStudentenZeigen},
    // The first teacher's E-Stat dialogs beside the teachers' window.
    SRundgangSchritt{.name = "estat_lehrer_funktionen", .fenster = {"estat_lehrer", "estat_funktionen"}, .befehl = 30008, .handgriff = EStatFunktionenZeigen},
    SRundgangSchritt{.name = "estat_lehrer_vorgaenge", .fenster = {"estat_lehrer_2", "estat_vorgaenge"}, .befehl = 30008, .handgriff = EStatVorgaengeZeigen},
    SRundgangSchritt{.name = "estat_lehrer_reduktionen", .fenster = {"estat_lehrer_3", "estat_reduktionen"}, .befehl = 30008, .handgriff = EStatReduktionenZeigen},
    SRundgangSchritt{.name = "estat_lehrer_adresse", .fenster = {"estat_lehrer_4", "estat_adresse"}, .befehl = 30008, .handgriff = EStatAdresseZeigen},
    // The program's own XML interchange document.
    SRundgangSchritt{"xml_import", {}, 30247, 0, nullptr, "Import"},
    SRundgangSchritt{"xml_export", {}, 30247, 0, nullptr, "Export"},
    // The WinKD import of Bavaria and the statistics of Rheinland-Pfalz.
    SRundgangSchritt{"winkd", {}, 30138},
    SRundgangSchritt{"rheinland_pfalz", {}, 30097},
    SRundgangSchritt{"gep_import", {}, 30071, 0, nullptr, "GEP->Horix"},
    SRundgangSchritt{"gep_export", {}, 30071, 0, nullptr, "Horix->GEP"},
    // ProEco: the export's check lists what the import folder lacks.
    SRundgangSchritt{"proeco_import", {}, 30194, 0, nullptr, "Importieren von ProEco"},
    SRundgangSchritt{"proeco_export", {"", "proeco_diagnose"}, 30194, 0, ProEcoExportieren, "Exportieren für ProEco"},
    // The standard files for S-Plan.
    SRundgangSchritt{"splan", {}, 30232},
    // EduMaster's teacher file, GAS's timetable file, Educ+ and Lagapes.
    SRundgangSchritt{"edumaster", {}, 30178},
    SRundgangSchritt{"gas", {}, 30164},
    SRundgangSchritt{"educ", {}, 30158},
    SRundgangSchritt{"lagapes_import", {}, 30139, 0, nullptr, "Importieren von Lagapes"},
    SRundgangSchritt{"lagapes_export", {}, 30139, 0, nullptr, "Exportieren für Lagapes"},
    // The South Tyrol staffing plan with its template; the IST link's pages.
    SRundgangSchritt{"suedtirol", {}, 30233},
    SRundgangSchritt{"ist_import", {}, 30070, 0, nullptr, "Importieren von IST"},
    SRundgangSchritt{"ist_export", {}, 30070, 0, nullptr, "Exportieren zur IST"},
    // The British exchanges: Phoenix's files each way, the timetables for
    // Bromcom and Sims.
    SRundgangSchritt{"phoenix_import", {}, 30101, 0, nullptr, "Importieren von Phoenix"},
    SRundgangSchritt{"phoenix_export", {}, 30101, 0, nullptr, "Exportieren für Phoenix"},
    SRundgangSchritt{"bromcom", {}, 30066},
    SRundgangSchritt{"sims", {}, 30069},
    // The MV statistics sheet; its export lists the problems of the demo
    // school, whose elements carry no SBS ids.
    SRundgangSchritt{"mvstat_import", {}, 30241, 0, nullptr, "Import"},
    SRundgangSchritt{"mvstat_export", {}, 30241, 0, nullptr, "Export"},
    SRundgangSchritt{"mvstat_abgleich", {"mvstat_import_lauf", "mvstat_abgleich"}, 30241, 0, MvStatImportieren, "Import"},
    SRundgangSchritt{"mvstat_diagnose", {"mvstat_export_lauf", "mvstat_diagnose"}, 30241, 0, MvStatExportieren, "Export"},
    // The department module's export and the current-lesson export.
    SRundgangSchritt{"abteilung_export", {}, 30057},
    SRundgangSchritt{"aktueller_unterricht", {}, 30117},
    // The other masks last.
    SRundgangSchritt{"studenten", {}, 30064},
    SRundgangSchritt{"gaenge", {}, 30033},
    SRundgangSchritt{"beschreibungen", {}, 30035},
    SRundgangSchritt{"absenzgruende", {}, 30080},
    SRundgangSchritt{"alias", {}, 30065},
    SRundgangSchritt{"stundentafeln", {}, 30034},
    SRundgangSchritt{"unterrichtsfolgen", {}, 30026},
    SRundgangSchritt{"unterrichtsmatrix", {}, 30022},
    SRundgangSchritt{"werte_perioden", {}, 30219},
    SRundgangSchritt{"kalender", {}, 30075},
    SRundgangSchritt{"pausenaufsicht", {}, 30118},
    SRundgangSchritt{"ferien", {}, 30024},
    SRundgangSchritt{"jahresperioden", {}, 30111},
    SRundgangSchritt{"schwerpunktbildung", {}, 30280},
    SRundgangSchritt{"vertretung_einstellungen", {}, 30153},
    // Course planning on the upper school's students and courses.
    SRundgangSchritt{"kurswahl_student", {}, 30103},
    SRundgangSchritt{"kurs_studentenwahl", {}, 30186},
    SRundgangSchritt{"kurs_student_matrix", {}, 30166},
    SRundgangSchritt{"kurs_band_matrix", {}, 30108},
    // The course optimisation with its settings as they stand, watched
    // until the run has ended.
    SRundgangSchritt{.name = "kursoptimierung",
                     .fenster = {"kursoptimierung_einstellungen", "kursoptimierung"},
                     .befehl = 30135,
                     .antwort = Bestaetigen,
                     .handgriff = KursOptimierungAbwarten},
    SRundgangSchritt{"klausuren", {}, 30169},
    // The matrix keeps its courses while the program runs only: the
    // planner chooses the bands of grade 11 whose exams fall together.
    SRundgangSchritt{.name = "klausurmatrix", .befehl = 30203, .handgriff = KlausurBaenderWaehlen},
    // The parameter dialog is seen and cancelled: confirmed as it opens it
    // asks for three courses and opens again.
    SRundgangSchritt{"teiloptimierung", {"teiloptimierung_parameter", "teiloptimierung"}, 30120},
    // Substitution planning last: while it runs, the commands that change
    // the timetable are grey. The planner first makes a day of the week of
    // absences the current one, types a teacher's absence into the absences
    // window, and the substitutions window opens the proposals of its first
    // open substitution.
    SRundgangSchritt{"anrechnung", {}, 30253},
    SRundgangSchritt{.name = "vertretungsstatistik", .befehl = 30165, .tag = kAbsenzTag},
    SRundgangSchritt{.name = "vertretungsplanung",
                     .fenster = {"vertretung_kalender", "absenzen", "vertretungen", "vertretungsvorschlaege"},
                     .befehl = 30095, .tag = kAbsenzTag, .handgriff = VertretungPlanen},
    // The substitutions window's settings on the week of absences.
    SRundgangSchritt{.name = "vertretungen_einstellungen",
                     .fenster = {"vertretungen_einstellungen_fenster", "vertretungen_einstellungen"},
                     .befehl = 30076, .tag = kAbsenzTag, .handgriff = VtrMaskenEinstellungenZeigen},
    SRundgangSchritt{.name = "veranstaltungen", .befehl = 30146, .tag = kExkursionsTag},
    SRundgangSchritt{.name = "vertretungsansichten", .befehl = 30079, .tag = kAbsenzTag},
    SRundgangSchritt{.name = "vertretung_planungsdialog", .befehl = 30160, .tag = kAbsenzTag},
    // The substitutions of the absence typed above, and the proposals of
    // the first open one chosen from the menu, maximised.
    SRundgangSchritt{.name = "vorschlaege_maximiert", .fenster = {"vorschlaege_vertretungen", "vorschlaege_maximiert"},
                     .befehl = 30076, .tag = kAbsenzTag, .handgriff = VorschlaegeAusDemMenue},
    SRundgangSchritt{"bereitschaften", {}, 30168},
    // The Irish timetabling returns, for a school set to Ireland while the
    // step runs: the sheet opens on its export page; Validate lists the
    // demo school's problems in the TLR diagnosis window; Preview TL3 shows
    // the form.
    SRundgangSchritt{.name = "tlr_export", .befehl = 30121, .land = "IE"},
    SRundgangSchritt{.name = "tlr_diagnose",
                     .fenster = {"tlr_pruefen", "tlr_diagnose"},
                     .befehl = 30121, .antwort = TlrPruefenKlicken, .land = "IE"},
    SRundgangSchritt{.name = "tlr_vorschau",
                     .fenster = {"tlr_vorschau_sheet", "tlr_vorschau"},
                     .befehl = 30121, .antwort = TlrVorschauKlicken, .land = "IE"},
    // The departments' mask at the very end: it makes its current row's
    // department, the unnamed one, the program's current department, and
    // from then on the print choice offers no class and the substitution
    // windows list only what belongs to that department.
    SRundgangSchritt{"abteilungen", {}, 30032},
    // A new school set up with the wizard (Datei > Neu) straight from
    // substitution planning (it starts in the normal mode), optimised with the
    // settings as they stand, and its classes' timetables, each class chosen
    // in the window's element box.
    // (The wizard's pages are typed by keys and seen on the way.)
    SRundgangSchritt{.name = "neue_schule", .befehl = 57600, .antwortSehend = NeueSchuleZeigen},
    SRundgangSchritt{.name = "neue_schule_optimierung",
                     .fenster = {"neue_schule_optimierung", "neue_schule_datenanalyse", "neue_schule_optimierung_ergebnis"},
                     .befehl = 30021, .antwort = Bestaetigen},
    SRundgangSchritt{"neue_schule_stundenplan_klasse", {}, 30014},
    SRundgangSchritt{.name = "neue_schule_stundenplan_5b", .befehl = 30014, .handgriff = Klasse5bZeigen},
    SRundgangSchritt{.name = "neue_schule_stundenplan_6a", .befehl = 30014, .handgriff = Klasse6aZeigen},
    // ---- The new school published on first use (Module > Info, "Stat. HTML",
    // "Übertragen"): the profile's sheet opens where the folder and then
    // the kinds of timetables are set, and the class page written is seen.
    SRundgangSchritt{.name = "neue_schule_veroeffentlichen",
                     .fenster = {"neue_schule_info", "neue_schule_info_ordner", "neue_schule_info_stundenplan"},
                     .befehl = 30131, .seite = "Stat. HTML", .antwortSehend = NeueSchuleVeroeffentlichen},
};
// clang-format on

std::string FensterName(const SRundgangSchritt& schritt, int nummer)
{
    const auto index = static_cast<std::size_t>(nummer);
    if (index < schritt.fenster.size() && !schritt.fenster[index].empty()) return std::string(schritt.fenster[index]);
    return nummer == 0 ? std::string(schritt.name) : std::string(schritt.name) + "_" + std::to_string(nummer + 1);
}

// The windows open now: the main window's child windows and every visible
// top-level window.
std::vector<QWidget*> OffeneFenster(CMainFrame& frame)
{
    std::vector<QWidget*> offen;
    for (QMdiSubWindow* kind : frame.MdiArea()->subWindowList()) {
        if (kind->isVisible()) offen.push_back(kind);
    }
    for (QWidget* oben : QApplication::topLevelWidgets()) {
        if (oben->isVisible() && oben != &frame) offen.push_back(oben);
    }
    return offen;
}

}  // namespace

std::span<const SRundgangSchritt> RundgangSchritte() { return kSchritte; }

const SRundgangSchritt* FindeRundgangSchritt(std::string_view name)
{
    const auto it = std::find_if(kSchritte.begin(), kSchritte.end(),
                                 [name](const SRundgangSchritt& s) { return s.name == name; });
    return it != kSchritte.end() ? &*it : nullptr;
}

std::string RundgangGehen(CMainFrame& frame, const SRundgangSchritt& schritt, const FensterSehenFn& sehen)
{
    const CRundgangLand land(schritt.land, schritt.schulart);
    if (!schritt.tag.empty()) {
        if (std::string fehler = TagWaehlen(frame, schritt.tag); !fehler.empty()) return fehler;
    }
    if (schritt.vorher != 0) {
        if (!MenueWaehlen(frame, schritt.vorher)) return "the menu item " + std::to_string(schritt.vorher) + " is missing or grey";
        QApplication::processEvents();
    }
    QAction* eintrag = MenueEintrag(frame, schritt.befehl);
    if (eintrag == nullptr) return "the menu has no item " + std::to_string(schritt.befehl);
    if (!eintrag->isEnabled()) return "the menu item \"" + eintrag->text().toStdString() + "\" is grey";

    // A window closed before is gone, as it is by the planner's next click:
    // its command opens it anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<QWidget*> vorher = OffeneFenster(frame);
    int gesehen = 0;
    int modal = 0;
    const DialogAntwortFn antwort = schritt.antwort != nullptr ? schritt.antwort : Abbrechen;
    QTimer wache;
    wache.setInterval(20);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog->property(kRundgangGesehen).toBool()) return;
        dialog->setProperty(kRundgangGesehen, true);
        SeiteZeigen(*dialog, schritt.seite);
        QCoreApplication::sendPostedEvents();
        sehen(*dialog, FensterName(schritt, gesehen++));
        if (schritt.antwortSehend != nullptr) {
            schritt.antwortSehend(*dialog, modal++, [&](QWidget& fenster, const std::string& name) {
                ++gesehen;
                sehen(fenster, name);
            });
        } else {
            antwort(*dialog, modal++);
        }
    });
    wache.start();
    {
        // Held until the command returns: a modal sheet reads the keys as it opens.
        std::optional<CTastenHalten> tasten;
        if (schritt.strg) tasten.emplace(frame, Qt::ControlModifier);
        eintrag->trigger();
    }
    wache.stop();
    QApplication::processEvents();

    // A window a handgrip opens is seen after the one it was done in.
    for (bool neu = true; neu;) {
        neu = false;
        for (QWidget* fenster : OffeneFenster(frame)) {
            if (std::find(vorher.begin(), vorher.end(), fenster) != vorher.end() || fenster->property(kRundgangGesehen).toBool()) continue;
            fenster->setProperty(kRundgangGesehen, true);
            SeiteZeigen(*fenster, schritt.seite);
            if (schritt.handgriff != nullptr) {
                schritt.handgriff(*fenster);
                QApplication::processEvents();
            }
            sehen(*fenster, FensterName(schritt, gesehen++));
            neu = true;
        }
    }
    return gesehen > 0 ? std::string() : "the menu item \"" + eintrag->text().toStdString() + "\" opened no window";
}
