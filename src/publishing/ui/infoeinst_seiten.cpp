#include "publishing/ui/infoeinst_seiten.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/datumfeld.h"
#include "interfaces/imexseite.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/vtreinstellungen.h"
#include "publishing/infoausgabe.h"
#include "publishing/infostpausgabe.h"
#include "publishing/monitor_export.h"
#include "publishing/ui/infodb_seite.h"
#include "publishing/ui/infoeinst_profil.h"
#include "publishing/ui/webexport_seite.h"

namespace {

constexpr int kProfilZeilen = 8;
constexpr int kFeldFortschrittText = 16327;
// "Im Profil „%s“ ist keine Art von Stundenplänen angekreuzt ..."
constexpr int kTextArtenWaehlen = 90870;
// The static profile's page of the timetable kinds.
constexpr int kSeiteStundenplan = 1;

// The wait cursor for as long as it lives.
class CInfoWarteZeiger {
public:
    CInfoWarteZeiger() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CInfoWarteZeiger() { QApplication::restoreOverrideCursor(); }
    CInfoWarteZeiger(const CInfoWarteZeiger&) = delete;
    CInfoWarteZeiger& operator=(const CInfoWarteZeiger&) = delete;
};

}  // namespace

QDate InfoQDate(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    return QDate(ymd / 10000, ymd / 100 % 100, ymd % 100);
}

CDatum InfoDatum(const QDate& datum)
{
    return CDatum::FromTag(TagFromParts(datum.day(), datum.month(), datum.year(), 0));
}

bool InfoOhneVertretungsDaten()
{
    return TheDaten().GetModusZeichen() == 'M' && !TheVtrEinstellungen().m_bVertretungsModus;
}

// ---- CDatumAuswahlCombo ------------------------------------------------------------

CDatumAuswahlCombo::CDatumAuswahlCombo(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("datumWahl"));
    for (int zeile = 1; zeile <= CDatumAuswahl::kWahlen; ++zeile) addItem(QtText(LinguaText(40385, zeile)));
}

CDatumAuswahlCombo::~CDatumAuswahlCombo() { m_Auswahl.Speichern(); }

void CDatumAuswahlCombo::Init(const std::string& sektion, QDateEdit* picker)
{
    m_pPicker = picker;
    m_Auswahl.Init(sektion);
    setCurrentIndex(m_Auswahl.m_nWahl);
    const CDatum datum =
        CDatumAuswahl::DatumFuer(m_Auswahl.m_nWahl, m_Auswahl.m_nLetzterTag, InfoDatum(QDate::currentDate()));
    if (!datum.IsEmpty() && m_pPicker != nullptr) m_pPicker->setDate(InfoQDate(datum));
    connect(this, &QComboBox::activated, this, &CDatumAuswahlCombo::OnSelChange);
}

void CDatumAuswahlCombo::OnSelChange(int index)
{
    const std::optional<CDatum> datum = m_Auswahl.Waehle(index, InfoDatum(QDate::currentDate()));
    if (datum && m_pPicker != nullptr) m_pPicker->setDate(InfoQDate(*datum));
}

void CDatumAuswahlCombo::DatumUebernehmen()
{
    if (m_pPicker != nullptr) m_Auswahl.SetLetztesDatum(InfoDatum(m_pPicker->date()));
}

// ---- Progress and start date -------------------------------------------------------

void CInfoSeitenAnzeige::SetBereich(int bis)
{
    m_Seite.Fortschritt().setRange(0, std::max(bis, 0));
    m_Seite.Fortschritt().setValue(0);
}

void CInfoSeitenAnzeige::SetPosition(int position) { m_Seite.Fortschritt().setValue(position); }

void CInfoSeitenAnzeige::Schritt(int n)
{
    QProgressBar& balken = m_Seite.Fortschritt();
    balken.setValue(std::min(balken.value() + n, balken.maximum()));
}

void CInfoSeitenAnzeige::SetFeld(int feld, const std::string& text)
{
    if (feld == kFeldFortschrittText) m_Seite.FortschrittText().setText(QtText(text));
}

CInfoStartDatum::CInfoStartDatum(QWidget& seite, QVBoxLayout& layout, const std::string& sektion)
{
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QtText(LinguaText(40343, 2)).remove(QLatin1Char('&')), &seite));
    m_pPicker = new CDatumFeld(QDate(), QStringLiteral("startDatum"), &seite);
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    if (!sj.GetBeginn().IsEmpty()) m_pPicker->setDateRange(InfoQDate(sj.GetBeginn()), InfoQDate(sj.GetEnde()));
    m_pWahl = new CDatumAuswahlCombo(&seite);
    zeile->addWidget(m_pPicker);
    zeile->addWidget(m_pWahl);
    zeile->addStretch(1);
    layout.addLayout(zeile);
    m_pWahl->Init(sektion, m_pPicker);
}

CDatum CInfoStartDatum::Datum() const
{
    m_pWahl->DatumUebernehmen();
    return InfoDatum(m_pPicker->date());
}

// ---- The list pages ----------------------------------------------------------------

CInfoListenSeite::CInfoListenSeite(const std::string& sektion, bool wochenAnfang, QWidget* parent)
    : CExportPropertyPage(parent), m_Anzeige(*this), m_Lauf(sektion, wochenAnfang), m_Start(*this, Inhalt(), sektion)
{
    // Each profile names its own folder.
    InitPage(0, {}, {}, imexseite::kOhneName);
    m_pLeeren = new QCheckBox(QtText(LinguaText(40343, 5)), this);
    m_pLeeren->setObjectName(QStringLiteral("leeren"));
    Inhalt().addWidget(m_pLeeren);
    m_pGitter = new QTableWidget(kProfilZeilen, 2, this);
    m_pGitter->setObjectName(QStringLiteral("profile"));
    m_pGitter->setHorizontalHeaderLabels({QtText(LinguaText(40373, 1)), QtText(LinguaText(40373, 2))});
    m_pGitter->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pGitter->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGitter->installEventFilter(this);
    Inhalt().addWidget(m_pGitter, 1);
    for (int i = 0; i < kProfilZeilen; ++i) {
        auto* zelle = new QWidget(m_pGitter);
        auto* layout = new QHBoxLayout(zelle);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch(1);
        auto* knopf = new QToolButton(zelle);
        knopf->setObjectName(QStringLiteral("profil%1").arg(i + 1));
        knopf->setText(QStringLiteral("..."));
        layout->addWidget(knopf);
        connect(knopf, &QToolButton::clicked, this, [this, i] { EditProfile(i, -1); });
        m_pGitter->setCellWidget(i, 0, zelle);
    }
    auto* bearbeiten = new QPushButton(QtText(LinguaText(9004, 3)), this);
    bearbeiten->setObjectName(QStringLiteral("bearbeiten"));
    Inhalt().addWidget(bearbeiten, 0, Qt::AlignLeft);
    connect(bearbeiten, &QPushButton::clicked, this, [this] {
        if (m_pGitter->currentRow() >= 0) EditProfile(m_pGitter->currentRow(), -1);
    });
    connect(m_pGitter, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int spalte) {
        if (spalte == 0) EditProfile(zeile, -1);
    });
    connect(m_pGitter, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_bFuellen || item->column() != 1) return;
        const int i = item->row();
        Zustand(i) = ProfilAktiv(Zustand(i), item->checkState() == Qt::Checked);
        MarkDokumentGeaendert();
        Zeile(i);
    });
    // A profile without folder opens on its general page, where it is set.
    m_Lauf.m_fnOrdnerEinrichten = [this](int i) { return EditProfile(i, 0) && !Ordner(i).empty(); };
    m_Lauf.m_fnZustand = [this](bool laeuft) {
        ExportKnopf().setText(QtText(laeuft ? LinguaText(9001, 1) : LinguaText(9072, 4)));
        InfoNachrichtenPumpen();
    };
}

void CInfoListenSeite::Fuellen()
{
    for (int i = 0; i < kProfilZeilen; ++i) Zeile(i);
}

void CInfoListenSeite::Zeile(int i)
{
    m_bFuellen = true;
    auto* name = new QTableWidgetItem(QtText(ProfilZeilenName(Zustand(i), Name(i))));
    m_pGitter->setItem(i, 0, name);
    auto* aktiv = new QTableWidgetItem;
    aktiv->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    aktiv->setCheckState(Zustand(i) == 2 ? Qt::Checked : Qt::Unchecked);
    m_pGitter->setItem(i, 1, aktiv);
    m_bFuellen = false;
}

bool CInfoListenSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_pGitter && ereignis->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Delete && m_pGitter->currentRow() >= 0) {
        Zuruecksetzen(m_pGitter->currentRow());
        MarkDokumentGeaendert();
        Zeile(m_pGitter->currentRow());
        return true;
    }
    return CExportPropertyPage::eventFilter(objekt, ereignis);
}

int CInfoListenSeite::Transfer()
{
    const bool schliessen = m_Lauf.Exportieren(
        m_Start.Datum(), [this](int i) { return Zustand(i); }, [this](int i) -> std::string& { return Ordner(i); },
        [this](int i, const CDatum& start) { return ExportProfile(i, start); });
    return schliessen ? 0 : 1;
}

// ---- Static profiles ---------------------------------------------------------------

CInfoStatischPage::CInfoStatischPage(QWidget* parent) : CInfoListenSeite(std::string(kInfoHtmlSektion), true, parent)
{
    setObjectName(QStringLiteral("statisch"));
    Fuellen();
}

int& CInfoStatischPage::Zustand(int i) { return TheInfoAusgabe().Statisch(i).m_nZustand; }
std::string CInfoStatischPage::Name(int i) const { return TheInfoAusgabe().Statisch(i).m_strName; }
std::string& CInfoStatischPage::Ordner(int i) { return TheInfoAusgabe().Statisch(i).m_strExportPfad; }
void CInfoStatischPage::Zuruecksetzen(int i) { TheInfoAusgabe().Statisch(i).Reset(); }

bool CInfoStatischPage::EditProfile(int i, int seite)
{
    if (i < 0 || i >= kProfilZeilen) return false;
    CInfoStatischSheet sheet(TheInfoAusgabe().Statisch(i), i + 1, this);
    if (seite >= 0 && seite < sheet.Reiter().count()) sheet.Reiter().setCurrentIndex(seite);
    // Opened for its folder, the sheet gives the folder field the keys.
    if (auto* ordner = sheet.findChild<QLineEdit*>(QStringLiteral("ordner")); ordner != nullptr && seite == 0) {
        QTimer::singleShot(0, ordner, [ordner] { ordner->setFocus(Qt::OtherFocusReason); });
    }
    const bool ok = sheet.exec() == QDialog::Accepted;
    Zeile(i);
    return ok;
}

int CInfoStatischPage::ExportProfile(int i, const CDatum& start)
{
    CInfoStatischSettings& profil = TheInfoAusgabe().Statisch(i);
    const CDatum ende = StatischEndDatum(start, profil.m_nWochen);
    CInfoExport lauf(&profil, Leeren().isChecked() ? 1 : 0);
    lauf.SetFortschritt(&m_Anzeige);
    lauf.m_pAbbruch = m_Lauf.StoppFlag();
    int ergebnis = 0;
    {
        const CInfoWarteZeiger warten;
        ergebnis = lauf.ExportStatisch(profil.m_strExportPfad, start, ende);
    }
    const bool keineArt = std::all_of(profil.m_abArten.begin(), profil.m_abArten.end(), [](int an) { return an == 0; }) &&
                          profil.m_bVtrKlassen == 0 && profil.m_bVtrLehrer == 0;
    if (ergebnis == CInfoExport::kNichtsGewaehlt && keineArt) {
        // Nothing chosen (a new profile ticks no kind): the message names
        // the page where the kinds are ticked, and the sheet opens there;
        // after OK the profile is written once more.
        ShowMeldungText(lauf.GetFehlertext() + "\n\n" + FormatLinguaText(kTextArtenWaehlen, 1, profil.m_strName.c_str()));
        if (EditProfile(i, kSeiteStundenplan)) return ExportProfile(i, start);
        return ergebnis;
    }
    if (ergebnis != 0 && !lauf.GetFehlertext().empty()) ShowMeldungText(lauf.GetFehlertext());
    return ergebnis;
}

// ---- Monitor profiles --------------------------------------------------------------

CInfoMonitorPage::CInfoMonitorPage(QWidget* parent) : CInfoListenSeite(std::string(kInfoMonitorSektion), false, parent)
{
    setObjectName(QStringLiteral("monitor"));
    Fuellen();
}

int& CInfoMonitorPage::Zustand(int i) { return TheInfoAusgabe().Monitor(i).m_nZustand; }
std::string CInfoMonitorPage::Name(int i) const { return TheInfoAusgabe().Monitor(i).m_strName; }
std::string& CInfoMonitorPage::Ordner(int i) { return TheInfoAusgabe().Monitor(i).m_strExportPfad; }
void CInfoMonitorPage::Zuruecksetzen(int i) { TheInfoAusgabe().Monitor(i).Reset(); }

bool CInfoMonitorPage::EditProfile(int i, int /*seite*/)
{
    if (i < 0 || i >= kProfilZeilen) return false;
    CInfoMonitorSheet sheet(TheInfoAusgabe().Monitor(i), i + 1, this);
    const bool ok = sheet.exec() == QDialog::Accepted;
    Zeile(i);
    return ok;
}

int CInfoMonitorPage::ExportProfile(int i, const CDatum& start)
{
    const CInfoMonitorSettings& profil = TheInfoAusgabe().Monitor(i);
    CVtrMonitorExport lauf(profil, Leeren().isChecked() ? 1 : 0);
    lauf.SetFortschritt(&m_Anzeige);
    lauf.SetDialog(&m_Anzeige);
    lauf.m_pAbbruch = m_Lauf.StoppFlag();
    // The join's result is not reported.
    if (IstJoinProfil(profil.m_strName)) {
        lauf.ExportVtrMonitorJoin(profil.m_strExportPfad);
        return 0;
    }
    const int ergebnis = lauf.ExportVtrMonitor(profil.m_strExportPfad, start, MonitorEndDatum(start, profil.m_nTage));
    if (ergebnis != 0) ShowMeldungText(lauf.GetFehlertext());
    return ergebnis;
}

// ---- The sheet ---------------------------------------------------------------------

void InfoSheetFuellen(CImExPropertySheet& sheet)
{
    TheInfoAusgabe().PruefeProfile();
    sheet.AddPage(new CInfoStatischPage(&sheet), "Stat. HTML");
    sheet.AddPage(new CInfoMonitorPage(&sheet), "Monitor HTML");
    if (!InfoOhneVertretungsDaten()) sheet.AddPage(new CInfoDbPage(&sheet), "Datenbank");
    // The web page joins while Ctrl is held, the booking file page while
    // Shift is held.
    const Qt::KeyboardModifiers tasten = QGuiApplication::queryKeyboardModifiers();
    if ((tasten & Qt::ControlModifier) != 0) sheet.AddPage(new CExportDBPropertyPage(&sheet), "Borvalo");
    if ((tasten & Qt::ShiftModifier) != 0) sheet.AddPage(new CRaumReservierungPage(&sheet), "Raumreservierung");
    sheet.resize(460, 580);  // all eight profile rows in view
    sheet.Starten();
}

void InfoSheetOeffnen(QWidget* owner)
{
    const CHApp* app = CHApp::Get();
    const int start = app != nullptr ? app->GetSettingInt("PropSheet", "Info", 0, 1) : 0;
    CImExPropertySheet sheet(LinguaText(40342, 1), owner, start, "Info");
    InfoSheetFuellen(sheet);
    sheet.exec();
}
