#include "base/ui/qttext.h"
#include "calendar/ui/periodendlg.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "grid/ui/datumfeld.h"
#include "base/datum.h"
#include "base/linguaformat.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "grid/bereich.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "model/dokumentaenderung.h"
#include "model/periode.h"
#include "model/periodenverw.h"

namespace {

using D = CPeriodenDlgDaten;

constexpr std::uint32_t kGrau = 14474460;  // columns the user cannot edit
// "Mit OK wird „%s“ die aktuelle Periode."
constexpr int kTextWirdAktiv = 90871;

struct SSpalte {
    int text;
    int zeile;
    int breite;  // twips
};
constexpr SSpalte kSpalten[D::kSpalten] = {
    {1001, 2, 1000}, {1002, 2, 1400}, {1013, 2, 760}, {1014, 2, 760},
    {11507, 2, 600}, {9031, 4, 480}, {11506, 2, 1400},
};

QDate QDatum(const CDatum& datum)
{
    if (datum.IsEmpty()) return {};
    const int ymd = datum.GetYmd();
    return {ymd / 10000, ymd / 100 % 100, ymd % 100};
}

QLabel* Beschriftung(QWidget* eltern, int id, int nr, int zeile)
{
    auto* label = new QLabel(QtLinguaText(nr, zeile), eltern);
    label->setObjectName(QString::number(id));
    return label;
}

QPushButton* Knopf(QWidget* eltern, int id, const QString& text)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QString::number(id));
    return knopf;
}

}  // namespace

CPeriodenDlg::CPeriodenDlg(CPeriodenVerw& verw, QWidget* parent) : QDialog(parent), m_Daten(verw)
{
    setWindowTitle(QtLinguaText(6018, 3));
    m_pGrid = new CVSFlexGrid(this);  // the children belong to the dialog
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(kNameId));
    m_pLangname = new QLineEdit(this);
    m_pLangname->setObjectName(QString::number(kLangnameId));
    m_pVon = new CDatumFeld(this);
    m_pVon->setObjectName(QString::number(kVonId));
    m_pBis = new CDatumFeld(this);
    m_pBis->setObjectName(QString::number(kBisId));
    for (QDateEdit* datum : {m_pVon, m_pBis}) {
        datum->setDisplayFormat("dd.MM.yyyy");
        datum->setCalendarPopup(true);
        const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
        if (!schuljahr.m_Beginn.IsEmpty()) datum->setDateRange(QDatum(schuljahr.m_Beginn), QDatum(schuljahr.m_Ende));
    }
    m_pFixiert = new QCheckBox(QtLinguaText(11507, 2), this);
    m_pFixiert->setObjectName(QString::number(kFixiertId));
    m_pTage = new QLabel(this);
    m_pTage->setObjectName(QString::number(kTageId));
    m_pLoeschen = Knopf(this, kLoeschenId, QtLinguaText(9036, 3));
    m_pNeu = Knopf(this, kNeuId, QtLinguaText(16531, 1));
    m_pDruck = Knopf(this, kDruckId, QtLinguaText(9007, 1));
    m_pPruefen = Knopf(this, kPruefenId, "$Vertretungen prüfen");
    m_pPruefen->hide();
    m_pOk = Knopf(this, 1, QtLinguaText(9002, 1));
    m_pOk->setDefault(true);

    auto* felder = new QGridLayout;
    felder->addWidget(Beschriftung(this, 16462, 1001, 2), 0, 0);
    felder->addWidget(m_pName, 0, 1);
    felder->addWidget(Beschriftung(this, 16464, 1002, 2), 0, 2);
    felder->addWidget(m_pLangname, 0, 3);
    felder->addWidget(Beschriftung(this, 16465, 6054, 1), 1, 0);
    felder->addWidget(m_pVon, 1, 1);
    felder->addWidget(Beschriftung(this, 16466, 6054, 2), 1, 2);
    felder->addWidget(m_pBis, 1, 3);
    felder->addWidget(m_pFixiert, 2, 0, 1, 2);
    felder->addWidget(Beschriftung(this, 16472, 61106, 4), 2, 2);
    felder->addWidget(m_pTage, 2, 3);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_pNeu);
    knoepfe->addWidget(m_pLoeschen);
    knoepfe->addWidget(m_pDruck);
    knoepfe->addWidget(m_pPruefen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_pOk);
    // OK makes the chosen term the current one: said before it is pressed.
    m_pAktivHinweis = new QLabel(this);
    m_pAktivHinweis->setObjectName(QStringLiteral("aktivHinweis"));
    m_pAktivHinweis->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addLayout(felder);
    layout->addWidget(m_pAktivHinweis);
    layout->addLayout(knoepfe);
    resize(640, 400);

    m_fnNamenFrage = [this](std::string& name, std::string& langname) {
        CKurznameDlg frage(this, LinguaText(40102, 1));
        frage.m_strKurzname = name;
        frage.m_strLangname = langname;
        frage.Aktualisieren();
        if (frage.exec() != QDialog::Accepted) return false;
        name = frage.m_strKurzname;
        langname = frage.m_strLangname;
        return true;
    };

    GridEinrichten();
    Fuellen();
    Rechte();

    connect(m_pGrid, &CVSFlexGrid::vorZellwechsel, this, [this](int alt, int, int neu, int, bool& abbrechen) {
        if (m_bFuellt || alt == neu || neu < 1) return;
        if (!m_Daten.Pruefen()) {
            abbrechen = true;
            Fuellen();
        }
    });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int alt, int, int neu, int) {
        if (m_bFuellt || alt == neu || neu < 1) return;
        if (m_Daten.Waehlen(neu - 1)) {
            Fuellen();
            Rechte();
        }
    });
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        abbrechen = zeile < 1 || spalte == D::kTage || spalte == D::kMutter || !D::DarfBearbeiten();
    });
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this, [this](int zeile, int spalte, bool& abbrechen) {
        if (spalte == D::kFixiert) return;
        abbrechen = !m_Daten.SetzeZelle(zeile - 1, spalte, m_pGrid->GetEditText());
    });
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) {
        if (spalte == D::kFixiert) {
            const int haken = m_pGrid->GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsInt();
            m_Daten.SetzeFixiert(zeile - 1, haken == grid::kHakenGesetzt);
        }
        MarkDokumentGeaendert();
        if (DatumAnwenden(spalte)) return;
        ZeileFuellen(zeile - 1);
        FelderFuellen();
    });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] {
        if (m_pGrid->GetMouseRow() == 0) {
            GridAutoSizeCol(*m_pGrid, m_pGrid->GetCol(), m_pGrid->GetCol(), false);
        } else {
            accept();
        }
    });
    connect(m_pName, &QLineEdit::editingFinished, this, [this] { FeldUebernehmen(D::kName, m_pName->text().toStdString()); });
    connect(m_pLangname, &QLineEdit::editingFinished, this,
            [this] { FeldUebernehmen(D::kLangname, m_pLangname->text().toStdString()); });
    connect(m_pVon, &QDateEdit::editingFinished, this, [this] { FeldUebernehmen(D::kVon, m_pVon->text().toStdString()); });
    connect(m_pBis, &QDateEdit::editingFinished, this, [this] { FeldUebernehmen(D::kBis, m_pBis->text().toStdString()); });
    connect(m_pFixiert, &QCheckBox::clicked, this, [this](bool an) {
        if (m_bFuellt) return;
        m_Daten.SetzeFixiert(m_Daten.AuswahlIndex(), an);
        ZeileFuellen(m_Daten.AuswahlIndex());
    });
    connect(m_pNeu, &QPushButton::clicked, this, &CPeriodenDlg::OnNeu);
    connect(m_pLoeschen, &QPushButton::clicked, this, &CPeriodenDlg::OnLoeschen);
    connect(m_pDruck, &QPushButton::clicked, this, &CPeriodenDlg::OnDruck);
    connect(m_pOk, &QPushButton::clicked, this, &CPeriodenDlg::accept);
}

void CPeriodenDlg::GridEinrichten()
{
    CVSFlexGrid& g = *m_pGrid;
    GridSetRedraw(g, 0);
    g.SetCols(D::kSpalten);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(D::DarfBearbeiten() ? 2 : 0);
    g.SetAllowUserResizing(1);
    for (int spalte = 0; spalte < D::kSpalten; ++spalte) {
        const SSpalte& s = kSpalten[spalte];
        g.SetTextMatrix(0, spalte, LinguaText(s.text, s.zeile));
        g.SetColWidth(spalte, s.breite);
    }
    GridSetRedraw(g, 1);
}

void CPeriodenDlg::ZeileFuellen(int index)
{
    const int zeile = index + 1;
    if (zeile < 1 || zeile >= m_pGrid->GetRows()) return;
    for (int spalte = 0; spalte < D::kSpalten; ++spalte) {
        if (spalte == D::kFixiert) continue;
        m_pGrid->SetTextMatrix(zeile, spalte, m_Daten.ZellText(index, spalte));
    }
    const CPeriode* periode = m_Daten.Verw().GetPeriode(index);
    const bool geloescht = periode == nullptr || periode->IsGeloescht();
    const int haken = geloescht ? grid::kKeinHaken
                                : (m_Daten.ZellText(index, D::kFixiert) == "1" ? grid::kHakenGesetzt : grid::kHakenLeer);
    m_pGrid->SetCell(grid::Zelle::Haken, zeile, D::kFixiert, zeile, D::kFixiert, CGridWert(haken));
    for (const int spalte : {D::kTage, D::kMutter}) {
        m_pGrid->SetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte, CGridWert(static_cast<int>(kGrau)));
    }
    m_pGrid->SetRowData(zeile, CGridWert(index));
}

void CPeriodenDlg::Fuellen()
{
    m_bFuellt = true;
    const int zeilen = m_Daten.Zeilen();
    GridSetRedraw(*m_pGrid, 0);
    m_pGrid->SetRows(zeilen + 1);
    for (int i = 0; i < zeilen; ++i) ZeileFuellen(i);
    const int auswahl = m_Daten.AuswahlIndex();
    if (auswahl >= 0) m_pGrid->SetRow(auswahl + 1);
    GridSetRedraw(*m_pGrid, 1);
    FelderFuellen();
    const CPeriode* gewaehlt = m_Daten.Ausgewaehlt();
    const bool anders = gewaehlt != nullptr && m_Daten.Verw().m_apPerioden.size() > 1 &&
                        gewaehlt != m_Daten.Verw().m_pAktivePeriode;
    m_pAktivHinweis->setText(anders ? QtText(FormatLinguaText(kTextWirdAktiv, 1, gewaehlt->m_strName.c_str())) : QString());
    m_bFuellt = false;
}

void CPeriodenDlg::FelderFuellen()
{
    const bool fuellt = m_bFuellt;
    m_bFuellt = true;
    m_Daten.KlemmeDaten();
    const CPeriode* periode = m_Daten.Ausgewaehlt();
    if (periode != nullptr) {
        m_pName->setText(QString::fromStdString(periode->m_strName));
        m_pLangname->setText(QString::fromStdString(periode->m_strLangName));
        m_pVon->setDate(QDatum(periode->m_Von));
        m_pBis->setDate(QDatum(periode->m_Bis));
        m_pFixiert->setChecked((periode->m_nFlags & CPeriode::kFixiert) != 0);
        m_pTage->setText(QString::number(periode->GetSchultage()));
    }
    m_bFuellt = fuellt;
}

void CPeriodenDlg::FeldUebernehmen(int spalte, const std::string& text)
{
    if (m_bFuellt) return;
    const int index = m_Daten.AuswahlIndex();
    if (m_Daten.SetzeZelle(index, spalte, text) && m_Daten.Ausgewaehlt() != nullptr) MarkDokumentGeaendert();
    if (DatumAnwenden(spalte)) return;
    ZeileFuellen(index);
    FelderFuellen();
}

bool CPeriodenDlg::DatumAnwenden(int spalte)
{
    // New dates move school days between the periods: the change is taken
    // over at once, so that every row counts its days as they now are.
    if (spalte != D::kVon && spalte != D::kBis) return false;
    if (!m_Daten.Pruefen()) return false;
    Fuellen();
    return true;
}

void CPeriodenDlg::Rechte()
{
    const bool darf = D::DarfBearbeiten();
    m_pLoeschen->setEnabled(m_Daten.KannLoeschen());
    for (QWidget* feld : std::initializer_list<QWidget*>{m_pName, m_pLangname, m_pNeu, m_pFixiert, m_pVon, m_pBis}) {
        feld->setEnabled(darf);
    }
}

void CPeriodenDlg::OnNeu()
{
    if (!m_Daten.Pruefen()) return;
    auto [name, langname] = m_Daten.NeuerNameVorschlag();
    while (m_fnNamenFrage(name, langname)) {
        if (!m_Daten.NameFrei(name, nullptr)) continue;
        if (m_Daten.NeuePeriode(name, langname)) MarkDokumentGeaendert();
        break;
    }
    Fuellen();
    Rechte();
}

void CPeriodenDlg::OnLoeschen()
{
    if (m_Daten.Loeschen()) MarkDokumentGeaendert();
    Fuellen();
    Rechte();
}

void CPeriodenDlg::OnDruck()
{
    if (D::DarfDrucken()) m_pGrid->PrintGrid(LinguaText(16302, 1), true, 1, 0, 0);
}

void CPeriodenDlg::accept()
{
    if (!m_Daten.Ok()) {
        Fuellen();
        return;
    }
    QDialog::accept();
}

void CPeriodenDlg::reject()
{
    if (!m_Daten.Pruefen()) {
        Fuellen();
        return;
    }
    QDialog::reject();
}

void CPeriodenDlg::OnPerioden(QWidget* parent)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.EnsurePeriode();
    {
        CPeriodenDlg dlg(verw, parent);
        dlg.exec();
    }
    PeriodenNachDialog(verw);
}
