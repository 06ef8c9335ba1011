#include "courses/ui/kurswahl_kurse_form.h"

#include <QCheckBox>
#include <QDrag>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/anzeigefarben.h"
#include "base/elementbefehle.h"
#include "base/happ.h"
#include "base/standardbefehle.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursdetail_zeilen.h"
#include "courses/kurswahl_kurse.h"
#include "grid/gridcodes.h"
#include "grid/griderweiterung.h"
#include "grid/ui/vsflexgridex.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kTipLaenge = 80;
constexpr const char* kZiehFormat = "application/x-horix-kurswahl";
constexpr int kZiehBildZeilen = 10;

int EinstellungLesen(const char* schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(kurswahlkurse::kAbschnitt, schluessel, vorgabe, kurswahlkurse::kAnsichtenSpeicher) : vorgabe;
}

void EinstellungSchreiben(const char* schluessel, int wert)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt(kurswahlkurse::kAbschnitt, schluessel, wert, kurswahlkurse::kAnsichtenSpeicher);
}

QToolButton* PfeilKnopf(QWidget& eltern, int id, const char* bild, int tipText)
{
    auto* knopf = new QToolButton(&eltern);
    knopf->setObjectName(QString::number(id));
    knopf->setArrowType(id == CSkwKursForm::kPfeilRechts ? Qt::RightArrow : Qt::LeftArrow);
    knopf->setProperty("bild", QString::fromLatin1(bild));
    if (id == CSkwKursForm::kPfeilAlle) knopf->setText(QStringLiteral("<<"));
    knopf->setToolTip(QtText(LinguaText(tipText, 1)).left(kTipLaenge));
    return knopf;
}

QCheckBox* OptionsKnopf(QWidget& eltern, int id, int zeile)
{
    auto* knopf = new QCheckBox(QtText(LinguaText(40640, zeile)), &eltern);
    knopf->setObjectName(QString::number(id));
    return knopf;
}

}  // namespace

CSkwKursForm::CSkwKursForm(ISkwKursFenster& fenster, QWidget* parent) : QWidget(parent), m_rFenster(fenster)
{
    setObjectName(QString::number(kForm));
    m_bParallel = EinstellungLesen("ParLekt", 0) != 0;
    m_bNaechsteZeile = EinstellungLesen("NextLine", 0) != 0;
    m_nSortFlags = EinstellungLesen("LektSort", kurswahlkurse::kSortName) == kurswahlkurse::kSortFachIndex
                       ? kurswahlkurse::kSortFachIndex
                       : kurswahlkurse::kSortName;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* kopf = new QHBoxLayout;
    auto* labels = new QVBoxLayout;
    m_pKlasse = new QLabel(this);
    m_pKlasse->setObjectName(QString::number(kKlasseLabel));
    m_pJahrgang = new QLabel(this);
    m_pJahrgang->setObjectName(QString::number(kJahrgangLabel));
    labels->addWidget(m_pKlasse);
    labels->addWidget(m_pJahrgang);
    kopf->addLayout(labels, 1);
    m_pLinks = PfeilKnopf(*this, kPfeilLinks, "IDB_ARROW_LEFT", 49040);
    m_pRechts = PfeilKnopf(*this, kPfeilRechts, "IDB_ARROW_RIGHT", 49041);
    m_pAlle = PfeilKnopf(*this, kPfeilAlle, "IDB_ARROWEX_LEFT", 49042);
    kopf->addWidget(m_pLinks);
    kopf->addWidget(m_pRechts);
    kopf->addWidget(m_pAlle);
    layout->addLayout(kopf);
    m_pParallel = OptionsKnopf(*this, kParallel, 1);
    m_pNaechste = OptionsKnopf(*this, kNaechsteZeile, 2);
    m_pSortierung = OptionsKnopf(*this, kFachSortierung, 3);
    m_pParallel->setChecked(m_bParallel);
    m_pNaechste->setChecked(m_bNaechsteZeile);
    m_pSortierung->setChecked(m_nSortFlags == kurswahlkurse::kSortFachIndex);
    layout->addWidget(m_pParallel);
    layout->addWidget(m_pNaechste);
    layout->addWidget(m_pSortierung);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pGrid->setAcceptDrops(true);
    layout->addWidget(m_pGrid, 1);

    connect(m_pLinks, &QToolButton::clicked, this, &CSkwKursForm::OnPfeilLinks);
    connect(m_pRechts, &QToolButton::clicked, this, &CSkwKursForm::OnPfeilRechts);
    connect(m_pAlle, &QToolButton::clicked, this, &CSkwKursForm::OnPfeilAlle);
    connect(m_pParallel, &QCheckBox::toggled, this, [this](bool an) {
        m_bParallel = an;
        m_rFenster.SetOptionen(m_bParallel, m_bNaechsteZeile);
    });
    connect(m_pNaechste, &QCheckBox::toggled, this, [this](bool an) {
        m_bNaechsteZeile = an;
        m_rFenster.SetOptionen(m_bParallel, m_bNaechsteZeile);
    });
    connect(m_pSortierung, &QCheckBox::toggled, this, [this](bool an) {
        m_nSortFlags = an ? kurswahlkurse::kSortFachIndex : kurswahlkurse::kSortName;
        m_rFenster.SetKursSortierung(m_nSortFlags, true);
        Refresh();
    });
    // Focus into the pane is its activation.
    m_pGrid->installEventFilter(this);
    for (QObject* kind : m_pGrid->findChildren<QWidget*>()) kind->installEventFilter(this);
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, &CSkwKursForm::OnDoppelklick);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this,
            [this](int alteZeile, int, int neueZeile, int) { OnZeilenwechsel(alteZeile, neueZeile); });
    connect(m_pGrid, &CVSFlexGrid::vorSortieren, this, [this](int spalte, short& ordnung) {
        m_nSortSpalte = spalte;
        m_nSortOrdnung = ordnung;
    });
    connect(m_pGrid, &CVSFlexGrid::vorMausDruck, this, [this](short, short, float, float, bool& abbrechen) {
        const int zeile = m_pGrid->GetMouseRow();
        m_bZiehen = zeile >= 1 && m_pGrid->GetIsSelected(zeile);
        if (m_bZiehen) abbrechen = true;  // the selection stays for the drag
    });
    connect(m_pGrid, &CVSFlexGrid::mausBewegt, this, [this](short taste, short, float, float) {
        if (m_bZiehen && (taste & grid::kTasteLinks) != 0) StartZiehen();
    });
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, [this](short, short, float, float) { m_bZiehen = false; });
    connect(m_pGrid, &CVSFlexGrid::abgelegt, this,
            [this](const QMimeData* daten, int&, short, short, float, float) { OnAblage(daten); });

    m_rFenster.SetOptionen(m_bParallel, m_bNaechsteZeile);
    m_rFenster.SetKursSortierung(m_nSortFlags, false);
    InitGrid();
    Refresh();
}

bool CSkwKursForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn) OnAktiviert();
    return QWidget::eventFilter(objekt, ereignis);
}

CSkwKursForm::~CSkwKursForm()
{
    EinstellungSchreiben("ParLekt", m_bParallel ? 1 : 0);
    EinstellungSchreiben("NextLine", m_bNaechsteZeile ? 1 : 0);
    EinstellungSchreiben("LektSort", m_nSortFlags);
}

QToolButton& CSkwKursForm::Knopf(int id) const
{
    return id == kPfeilRechts ? *m_pRechts : (id == kPfeilAlle ? *m_pAlle : *m_pLinks);
}

QCheckBox& CSkwKursForm::Option(int id) const
{
    return id == kNaechsteZeile ? *m_pNaechste : (id == kFachSortierung ? *m_pSortierung : *m_pParallel);
}

void CSkwKursForm::InitGrid()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRedraw(0);
    g.InitStandardStyle();
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetCols(kurswahlkurse::kSpalten);
    g.SetRows(10);
    g.SetEditable(0);
    g.SetSelectionMode(3);
    g.SetProp99(0);
    g.SetProp100(1);
    g.SetExplorerBar(grid::kKopfSortieren | grid::kKopfSortMarke);
    g.SetAllowUserResizing(1);
    CGridErweiterung::SetAllColAlignment(g, 1);
    const CKurswahlKursZeile koepfe = KurswahlKursKoepfe();
    for (int s = 0; s < kurswahlkurse::kSpalten; ++s) g.SetTextMatrix(0, s, koepfe[static_cast<std::size_t>(s)]);
    m_nSortSpalte = 0;
    m_nSortOrdnung = 0;
    g.SetRedraw(1);
}

void CSkwKursForm::Refresh()
{
    const CKla* klasse = m_rFenster.GetKlasse();
    m_pKlasse->setText(QtText(LinguaText(6020, 1) + ": " + (klasse != nullptr ? klasse->m_strName : std::string())));
    m_pJahrgang->setText(
        QtText(LinguaText(11207, 3) + ": " + std::to_string(klasse != nullptr ? klasse->m_nJahrgang : 0)));
    m_rFenster.SetAlternativSpalten(KurswahlKurseFuellen(m_rFenster.GetKurse(), m_rFenster.GetStudent(), m_apListe));
    Fill();
    Recolour();
}

void CSkwKursForm::Fill()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRedraw(0);
    const CKurs* aktuell = KursInZeile(g.GetRow());
    const int spalte = g.GetCol();
    g.SetRows(1 + static_cast<int>(m_apListe.size()));
    for (std::size_t i = 0; i < m_apListe.size(); ++i) {
        const int z = static_cast<int>(i) + 1;
        const CKurswahlKursZeile texte = KurswahlKursZeile(*m_apListe[i]);
        for (int s = 0; s < kurswahlkurse::kSpalten; ++s) g.SetTextMatrix(z, s, texte[static_cast<std::size_t>(s)]);
        g.SetRowDataPtr(z, m_apListe[i]);
    }
    g.AutoSize(0, kurswahlkurse::kSpalten - 1);
    if (m_nSortOrdnung > 0 && m_nSortSpalte >= 0 && m_nSortSpalte < g.GetCols() && g.GetRows() > 1) {
        g.Select(1, m_nSortSpalte);
        g.SetSort(m_nSortOrdnung);
    } else {
        m_nSortSpalte = 0;
        m_nSortOrdnung = 0;
    }
    int zeile = 1;
    for (int z = 1; z < g.GetRows(); ++z) {
        if (KursInZeile(z) == aktuell) zeile = z;
    }
    if (g.GetRows() > 1) g.Select(zeile, spalte >= 0 && spalte < g.GetCols() ? spalte : 0);
    g.SetRedraw(1);
}

void CSkwKursForm::Recolour()
{
    CVSFlexGridEx& g = *m_pGrid;
    const CStudent* student = m_rFenster.GetStudent();
    const CWal* zeile = m_rFenster.GetWahl();
    const CAnzeigeFarben& farben = AnzeigeFarben();
    g.SetRedraw(0);
    for (int z = 1; z < g.GetRows(); ++z) {
        const CKurs* kurs = KursInZeile(z);
        const bool passt = student != nullptr && kurs != nullptr && KursPasstInWahl(*student, zeile, *kurs);
        g.SetCellProperty(grid::Zelle::Hintergrund, z, 0, z, g.GetCols() - 1,
                          static_cast<int>(passt ? farben.m_nKurswahlPasst : farben.m_nKurswahlNormal));
    }
    g.SetRedraw(1);
}

CKurs* CSkwKursForm::KursInZeile(int zeile) const
{
    if (zeile < 1 || zeile >= m_pGrid->GetRows()) return nullptr;
    const void* zeiger = m_pGrid->GetRowDataPtr(zeile);
    for (CKurs* kurs : m_apListe) {
        if (kurs == zeiger) return kurs;
    }
    return nullptr;
}

std::vector<CKurs*> CSkwKursForm::AusgewaehlteKurse() const
{
    std::vector<CKurs*> kurse;
    for (int i = 0; i < m_pGrid->GetSelectedRows(); ++i) {
        if (CKurs* kurs = KursInZeile(m_pGrid->GetSelectedRow(i))) kurse.push_back(kurs);
    }
    return kurse;
}

bool CSkwKursForm::DarfBearbeiten() const
{
    const CStudent* student = m_rFenster.GetStudent();
    return CDbTabUser::CheckEdit(student, CDb::kAktionStudent, CDb::kUnterStudentKurse, 2) != 0;
}

void CSkwKursForm::OnDoppelklick()
{
    if (!DarfBearbeiten()) return;
    CKurs* kurs = KursInZeile(m_pGrid->GetMouseRow());
    if (kurs == nullptr) return;
    m_rFenster.AddKurseToWahl({kurs}, m_rFenster.GetWahl());
}

void CSkwKursForm::OnPfeilLinks()
{
    if (!DarfBearbeiten()) return;
    const std::vector<CKurs*> kurse = AusgewaehlteKurse();
    if (!kurse.empty()) m_rFenster.AddKurseToWahl(kurse, m_rFenster.GetWahl());
}

void CSkwKursForm::OnPfeilRechts()
{
    if (DarfBearbeiten()) m_rFenster.RemoveEintraege();
}

void CSkwKursForm::OnPfeilAlle() { m_rFenster.ExtendAllWahlen(); }

void CSkwKursForm::OnNichtWaehlbar() { m_rFenster.SetKurseNichtWaehlbar(); }

void CSkwKursForm::OnZeilenwechsel(int alteZeile, int neueZeile)
{
    CKurs* kurs = KursInZeile(neueZeile);
    if (neueZeile == alteZeile || kurs == nullptr) return;
    CKursDetailAnfrage anfrage;
    anfrage.m_pStudent = m_rFenster.GetStudent();
    anfrage.m_pKurs = kurs;
    anfrage.m_pWal = m_rFenster.GetWahl();
    m_rFenster.ShowKurs(anfrage);
    m_rFenster.MarkKursStunden(kurs->m_pUnt);
    m_rFenster.FlushHints();
}

void CSkwKursForm::OnAktiviert()
{
    m_rFenster.OnViewActivated();
    OnZeilenwechsel(-1, m_pGrid->GetRow());
}

bool CSkwKursForm::OnBefehl(int id)
{
    constexpr int kErstes = befehl::kErstesElement;
    constexpr int kVorheriges = befehl::kVorherigesElement;
    constexpr int kDrucken = befehl::kDrucken;
    constexpr int kVorschau = befehl::kSeitenansicht;
    if ((id < kErstes || id > kVorheriges) && id != kDrucken && id != kVorschau) return false;
    m_rFenster.WahlGridBefehl(id);
    return true;
}

void CSkwKursForm::OnAblage(const QMimeData* daten)
{
    const void* quelle = nullptr;
    if (ZiehArt(daten, &quelle) != kZiehAlternativen || quelle == this) return;
    m_rFenster.RemoveEintraege();
}

QMimeData* CSkwKursForm::ZiehDaten(int art, const void* quelle, const std::vector<CKurs*>& kurse)
{
    QByteArray inhalt = QByteArray::number(art) + ' ' + QByteArray::number(reinterpret_cast<quintptr>(quelle));
    for (const CKurs* kurs : kurse) inhalt += ' ' + QByteArray::number(reinterpret_cast<quintptr>(kurs));
    auto* daten = new QMimeData;
    daten->setData(QString::fromLatin1(kZiehFormat), inhalt);
    return daten;
}

int CSkwKursForm::ZiehArt(const QMimeData* daten, const void** quelle, std::vector<CKurs*>* kurse)
{
    if (daten == nullptr || !daten->hasFormat(QString::fromLatin1(kZiehFormat))) return 0;
    const QList<QByteArray> teile = daten->data(QString::fromLatin1(kZiehFormat)).split(' ');
    if (teile.size() < 2) return 0;
    if (quelle != nullptr) *quelle = reinterpret_cast<const void*>(teile[1].toULongLong());
    if (kurse != nullptr) {
        kurse->clear();
        for (qsizetype i = 2; i < teile.size(); ++i) kurse->push_back(reinterpret_cast<CKurs*>(teile[i].toULongLong()));
    }
    return teile[0].toInt();
}

void CSkwKursForm::StartZiehen()
{
    m_bZiehen = false;
    if (!DarfBearbeiten()) return;
    const std::vector<CKurs*> kurse = AusgewaehlteKurse();
    if (kurse.empty()) return;
    QString bild;
    for (std::size_t i = 0; i < kurse.size(); ++i) {
        if (i == kZiehBildZeilen) {
            bild += QStringLiteral("\n...");
            break;
        }
        if (i > 0) bild += QLatin1Char('\n');
        bild += QtText(kurse[i]->GetFachName());
    }
    QMimeData* daten = ZiehDaten(kZiehKurse, this, kurse);
    daten->setText(bild);
    auto* ziehen = new QDrag(this);  // Qt deletes it when the drag ends
    ziehen->setMimeData(daten);
    ziehen->exec(Qt::CopyAction | Qt::MoveAction);
}
