#include "app/ui/hilfsbefehle.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QUrl>

#include "document/befehle.h"
#include "document/befehlsweg.h"
#include "document/dateidialog.h"
#include "document/ui/hauptfenster.h"
#include "app/datenpflege.h"
#include "app/raumoptbefehl.h"
#include "app/supportarchiv.h"
#include "app/ui/diverseeinst.h"
#include "app/ui/elementfenster.h"
#include "planning/ui/diagnoserahmen.h"
#include "optimiser/ui/gewichtungrahmen.h"
#include "settings/ui/zeitrasterrahmen.h"
#include "app/ui/neuesschuljahrdlg.h"
#include "settings/ui/schuldatenrahmen.h"
#include "app/ui/listenauswahl.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/germany/ui/atlantisseiten.h"
#include "interfaces/germany/ui/brandenburgseiten.h"
#include "interfaces/germany/ui/dedudseiten.h"
#include "interfaces/germany/ui/ibisseiten.h"
#include "interfaces/germany/ui/lusdseiten.h"
#include "interfaces/germany/ui/monatsexportseiten.h"
#include "interfaces/germany/ui/mvstatseiten.h"
#include "interfaces/germany/ui/niedersachsenseiten.h"
#include "interfaces/germany/ui/rhpfseite.h"
#include "interfaces/germany/ui/splanseite.h"
#include "interfaces/germany/ui/stptransferseiten.h"
#include "interfaces/germany/ui/winkdseite.h"
#include "interfaces/germany/ui/winprosaseiten.h"
#include "interfaces/germany/ui/xxltoolsseiten.h"
#include "interfaces/other/partnerbibliotheken.h"
#include "interfaces/other/ui/chseiten.h"
#include "interfaces/other/ui/datasetseiten.h"
#include "interfaces/other/ui/gbseiten.h"
#include "interfaces/other/ui/gepseiten.h"
#include "interfaces/other/ui/istseiten.h"
#include "interfaces/other/ui/proecoseiten.h"
#include "interfaces/other/ui/siceseiten.h"
#include "interfaces/other/ui/spanxmlseiten.h"
#include "interfaces/other/ui/suedtirolseite.h"
#include "interfaces/other/ui/tlrexportseite.h"
#include "interfaces/other/ui/unioseiten.h"
#include "interfaces/other/ui/zadkseiten.h"
#include "interfaces/ui/kursdatenseiten.h"
#include "interfaces/ui/kvfseitendlg.h"
#include "interfaces/ui/xmlseiten.h"
#include "optimiser/ui/raumoptdlg.h"
#include "publishing/ui/infoeinst_seiten.h"
#include "settings/ui/assistent.h"
#include "settings/ui/reportsettings.h"
#include "settings/ui/vtrsettings.h"
#include "views/ui/tageslistenansicht.h"

namespace {

constexpr int kSupportDaten = 30236;
constexpr int kElementFenster = 30162;
constexpr int kDiverseEinstellungen = 30091;
constexpr int kGewichtung = 30023;
constexpr int kZeitraster = 30020;
constexpr int kSchuldaten = 30019;
constexpr int kNeuesSchuljahr = 30145;
constexpr int kDiagnoseBefehl = 30025;
constexpr int kListenAuswahl = 30152;
constexpr int kEingabeassistent = 30204;
constexpr int kInfoModul = 30131;
constexpr int kDedUD = 30067;
constexpr int kLusd = 30068;
constexpr int kBrandenburg = 30134;
constexpr int kIbis = 30143;
constexpr int kAtlantis = 30221;
constexpr int kStpTransfer = 30161;
constexpr int kMagellan = 30239;
constexpr int kKursdaten = 30156;
constexpr int kWinprosa = 30157;
constexpr int kXxlTools = 30130;
constexpr int kNisaStabil = 30082;
constexpr int kBbsPlanung = 30159;
constexpr int kBremen = 30222;
constexpr int kNrwMehrarbeit = 30286;
constexpr int kTimetablingReturns = 30121;
constexpr int kUnio = 30283;
constexpr int kDataset = 30102;
constexpr int kXmlImportExport = 30247;
constexpr int kWinKD = 30138;
constexpr int kRheinlandPfalz = 30097;
constexpr int kGep = 30071;
constexpr int kProEco = 30194;
constexpr int kMVStat = 30241;
constexpr int kIstAnbindung = 30070;
constexpr int kSuedtirol = 30233;
constexpr int kEscada = 30243;
constexpr int kMagister = 30248;

// The save dialog of the support archive: "support.zip" proposed, zip files
// or all files, the extension "zip" added, an existing file asked about.
std::filesystem::path SupportZielWaehlen(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QtText(LinguaText(9077, 9)), QtText(LinguaText(8048, 2)).replace("*.*", "*")});
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    dialog.selectFile(QStringLiteral("support.zip"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

// The written staffing plan opens in the desktop's spreadsheet program, as
// Excel stayed open with it; not on a screen no one sees.
void MappeZeigen(const std::string& pfad)
{
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QtText(pfad)));
}

// The wait cursor of the data-maintenance commands; the previous shape
// comes back afterwards.
void PflegeWarteZeiger(bool an)
{
    if (an) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace

void HilfsBefehleRegistrieren(CBefehlsWeg& weg, const std::function<QWidget*()>& owner)
{
    weg.Registrieren(kSupportDaten, [owner](int) { SupportDatenBefehl([owner] { return SupportZielWaehlen(owner()); }); });
    weg.Registrieren(kDiverseEinstellungen, [owner](int) { CDiverseEinst::Run(owner()); });
    weg.Registrieren(kInfoModul, [owner](int) { InfoSheetOeffnen(owner()); });
    weg.Registrieren(befehl::kBerichteEinstellungen, [owner](int) { CReportSettingsOeffnen(owner()); });
    // The substitution settings.
    weg.Registrieren(30153, [owner](int) { CVtrSettingsOeffnen(owner()); });
    // The day lists of the substitution planning.
    weg.Registrieren(30170, [](int) { TagesListenDrucken(); });
    weg.Registrieren(befehl::kFormate, [owner](int) { FormateImportExport(owner()); });
    weg.Registrieren(kDedUD, [owner](int) { OnDedUD(owner()); });
    weg.Registrieren(kLusd, [owner](int) { OnLusd(owner()); });
    weg.Registrieren(kBrandenburg, [owner](int) { OnBrandenburg(owner()); });
    weg.Registrieren(kIbis, [owner](int) { OnIbis(owner()); });
    weg.Registrieren(kAtlantis, [owner](int) { OnAtlantis(owner()); });
    weg.Registrieren(kStpTransfer, [owner](int) { OnStpTransfer(owner()); });
    weg.Registrieren(kMagellan, [owner](int) { OnMagellan(owner()); });
    weg.Registrieren(kKursdaten, [owner](int) { OnImExKursdaten(owner()); });
    weg.Registrieren(kWinprosa, [owner](int) { OnImExWinprosa(owner()); });
    weg.Registrieren(kXxlTools, [owner](int) { OnExportXxlTools(owner()); });
    weg.Registrieren(kNisaStabil, [owner](int) { OnNisaStabil(owner()); });
    weg.Registrieren(kBbsPlanung, [owner](int) { OnBbsPlanung(owner()); });
    weg.Registrieren(kBremen, [owner](int) { OnBremen(owner()); });
    weg.Registrieren(kNrwMehrarbeit, [owner](int) { OnNrwMehrarbeit(owner()); });
    weg.Registrieren(kTimetablingReturns, [owner](int) { OnTimetablingReturns(owner()); });
    weg.Registrieren(kUnio, [owner](int) { OnImExUnio(owner()); });
    weg.Registrieren(kDataset, [owner](int) { OnDataset(owner()); });
    weg.Registrieren(kXmlImportExport, [owner](int) { OnXmlImportExport(owner()); });
    weg.Registrieren(kWinKD, [owner](int) { OnWinKD(owner()); });
    weg.Registrieren(kRheinlandPfalz, [owner](int) { OnExportRhpf(owner()); });
    weg.Registrieren(kGep, [owner](int) { OnImExGep(owner()); });
    weg.Registrieren(kProEco, [owner](int) { OnImExProEco(owner()); });
    weg.Registrieren(30294, [owner](int) { OnGestIB(owner()); });
    weg.Registrieren(30245, [owner](int) { OnSaga(owner()); });
    weg.Registrieren(30267, [owner](int) { OnSeneca(owner()); });
    weg.Registrieren(30237, [owner](int) { OnImExSICE(owner()); });
    weg.Registrieren(30232, [owner](int) { OnSPlan(owner()); });
    weg.Registrieren(30178, [owner](int) { OnEduMaster(owner()); });
    weg.Registrieren(30164, [owner](int) { OnGAS(owner()); });
    weg.Registrieren(30158, [owner](int) { OnImportEduc(owner()); });
    weg.Registrieren(30139, [owner](int) { OnLagapes(owner()); });
    weg.Registrieren(30101, [owner](int) { OnImExPhoenix(owner()); });
    weg.Registrieren(30066, [owner](int) { OnExportBromcom(owner()); });
    weg.Registrieren(30069, [owner](int) { OnExportSims(owner()); });
    weg.Registrieren(kMVStat, [owner](int) { OnMVStat(owner()); });
    weg.Registrieren(kIstAnbindung, [owner](int) { OnIstAnbindung(owner()); });
    weg.Registrieren(kSuedtirol, [owner](int) { OnSuedtirol(owner(), DateiDialog, MappeZeigen); });
    weg.Registrieren(kEscada, [](int) { OnEscada(); });
    weg.Registrieren(kMagister, [](int) { OnMagister(); });
    weg.Registrieren(kGewichtung, [](int) { GewichtungOeffnen(); });
    weg.Registrieren(kZeitraster, [](int) { ZeitrasterOeffnen(); });
    weg.Registrieren(kSchuldaten, [](int) { SchuldatenOeffnen(); });
    weg.Registrieren(kNeuesSchuljahr, [owner](int) {
        OnNeuesSchuljahr(owner(), [] {
            if (IHauptfenster* haupt = Hauptfenster()) haupt->UpdateToolbars();
        });
    });
    weg.Registrieren(kEingabeassistent, [owner](int) {
        AssistentOeffnen(owner(), [](int befehl) {
            if (IHauptfenster* haupt = Hauptfenster()) haupt->OnBefehl(befehl);
        });
    });
    weg.Registrieren(kDiagnoseBefehl, [](int) { DiagnoseOeffnen(); });
    weg.Registrieren(kListenAuswahl, [](int) { ListenAuswahlOeffnen(); });
    weg.Registrieren(raumopt::kBefehl, [owner](int) {
        OnRaumOptimierung([owner] {
            CRaumOptDlg dialog(owner());
            dialog.exec();
        });
    });
    weg.Registrieren(kElementFenster, [](int) {
        ShowElementWin(GetElementWin() == nullptr ? 1 : 0,
                       (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
    });
    weg.Registrieren(datenpflege::kFachgruppeZuAlias, datenpflege::kStudentenzahlenEintragen, [](int id) {
        DatenpflegeBefehl(id, (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0, PflegeWarteZeiger);
    });
}
