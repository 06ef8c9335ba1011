#include "courses/ui/teilopt_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/anzeigefarben.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/rechtecktext.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/teilopt_ablauf.h"
#include "courses/teilopt_texte.h"
#include "courses/teilopt_werte.h"
#include "document/teilopt_fenster.h"
#include "grid/gridcodes.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/gridbh.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untschueler.h"

namespace {

constexpr int kTeilOptAnsichten = 3;  // the views settings file
constexpr const char* kTeilOptAbschnitt = "TEILOPT";
constexpr int kTeilOptHakenTyp = 11;
constexpr int kTeilOptHaken = 1;
constexpr int kTeilOptOhneHaken = 2;
constexpr short kTeilOptLeertaste = 32;
constexpr short kTeilOptPunkt = 190;
constexpr short kTeilOptPunktZiffernblock = 110;

QLabel* TeilOptLabel(const QString& text, QWidget* parent, int id = 0)
{
    auto* label = new QLabel(text, parent);
    if (id != 0) label->setObjectName(QString::number(id));
    return label;
}

CKurs* TeilOptZeilenKurs(const CFlexGridBh& grid, int zeile)
{
    return const_cast<CKurs*>(static_cast<const CKurs*>(grid.GetRowObject(zeile)));
}

}  // namespace

CTeilOptDlg::CTeilOptDlg(CFensterTeilOpt& fenster, CKursPlanung& planung, ITeilOptMeldungen& meldungen, QWidget* parent)
    : QDialog(parent),
      m_Fenster(fenster),
      m_Planung(planung),
      m_Meldungen(meldungen),
      m_pGrid(new CFlexGridBh(this)),
      m_pJahrgang(new CElementFilterCombo(this)),
      m_pNeu(new QCheckBox(QtLinguaText(11554, 2), this))
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QtLinguaText(11546, 5));
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pJahrgang->setObjectName(QString::number(kJahrgangId));
    m_pNeu->setObjectName(QString::number(kNeuId));

    auto* auswahl = new QGroupBox(QtLinguaText(11546, 4), this);
    auswahl->setObjectName(QStringLiteral("10605"));
    auto* auswahlLayout = new QVBoxLayout(auswahl);
    auto* jahrgangZeile = new QHBoxLayout;
    jahrgangZeile->addWidget(TeilOptLabel(QtLinguaText(11207, 3) + QStringLiteral(":"), auswahl, 10560));
    jahrgangZeile->addWidget(m_pJahrgang, 1);
    auswahlLayout->addLayout(jahrgangZeile);
    auswahlLayout->addWidget(m_pGrid, 1);
    for (int id : {kAnzahlId, kSelektiertId, kErforderlichId, kBelegungId}) auswahlLayout->addWidget(TeilOptLabel({}, auswahl, id));
    auto* uebernahme = new QHBoxLayout;
    uebernahme->addWidget(TeilOptLabel({}, auswahl, kUebernommenId));
    auto* knopf = new QPushButton(QtLinguaText(11554, 1), auswahl);
    knopf->setObjectName(QString::number(kUebernehmenId));
    uebernahme->addWidget(knopf);
    auswahlLayout->addLayout(uebernahme);
    auswahlLayout->addWidget(m_pNeu);

    auto* felder = new QGridLayout;
    int zeile = 0;
    auto feld = [&](int id, int labelId, int nr, int nrZeile, QGridLayout* ziel, QWidget* eltern) {
        auto* edit = new QLineEdit(eltern);
        edit->setObjectName(QString::number(id));
        edit->setMaximumWidth(60);
        auto* label = TeilOptLabel(QtLinguaText(nr, nrZeile), eltern, labelId);
        label->setBuddy(edit);
        ziel->addWidget(edit, zeile, 0);
        ziel->addWidget(label, zeile++, 1);
    };
    feld(kOptZahlId, 10616, 11550, 1, felder, this);
    feld(kBaenderId, 10567, 40211, 4, felder, this);
    feld(kKurseJeBandId, 10569, 40211, 5, felder, this);
    feld(kKollisionenId, 10571, 11523, 3, felder, this);
    auto* gewichte = new QGroupBox(QtLinguaText(11550, 2), this);
    gewichte->setObjectName(QStringLiteral("10572"));
    auto* gewichteLayout = new QGridLayout(gewichte);
    zeile = 0;
    feld(kAMinId, 10573, 11550, 3, gewichteLayout, gewichte);
    feld(kAMaxId, 10575, 11550, 4, gewichteLayout, gewichte);
    feld(kKId, 10577, 11523, 4, gewichteLayout, gewichte);

    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QtLinguaText(9004, 2), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QtLinguaText(8030, 1), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_pGrid->setMinimumHeight(140);
    auto* unten = new QHBoxLayout;
    unten->addLayout(felder);
    unten->addWidget(gewichte);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(auswahl, 1);
    layout->addLayout(unten);
    layout->addWidget(knoepfe);

    // The grades of the course classes, the sub-area's selected.
    m_bFuellt = true;
    m_pJahrgang->Fill('=', CElementFilterCombo::kNurKursKlassen, kJahrgangId);
    m_pJahrgang->SelectNumber(m_Fenster.m_nJahrgang);
    m_bFuellt = false;
    if (m_Fenster.m_nBaender == 0) m_Fenster.m_nBaender = 3;
    if (m_Fenster.m_nKurseJeBand == 0) m_Fenster.m_nKurseJeBand = 10;
    WerteZeigen();
    m_pNeu->setChecked(true);
    FillGrid();
    UpdateCounts(true);

    connect(knopf, &QPushButton::clicked, this, [this] { BaenderUebernehmen(); });
    connect(m_pJahrgang, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_bFuellt) JahrgangGewechselt(true);
    });
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this, [this](int z, int s, bool& abbrechen) {
        const CKurs* kurs = TeilOptZeilenKurs(*m_pGrid, z);
        abbrechen = s != 1 || kurs == nullptr ||
                    (kurs->m_TeilOpt && (kurs->m_TeilOpt->m_nFlags & CTeilOptKurs::kMehrereKlassen) != 0);
    });
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, [this](int, int s) {
        if (s == 1) AuswahlAendern(ETeilOptAuswahl::Geklickt);
    });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) {
        if (taste == kTeilOptLeertaste) {
            AuswahlAendern(ETeilOptAuswahl::Leertaste);
            taste = 0;
        } else if (taste == kTeilOptPunkt || taste == kTeilOptPunktZiffernblock) {
            AuswahlAendern(ETeilOptAuswahl::Punkt);
            taste = 0;
        }
    });

    CRect r{200, 200, 680, 630};
    bool gespeichert = false;
    if (const CHApp* app = CHApp::Get()) {
        const std::string text = app->GetSettingString(kTeilOptAbschnitt, "WinSize", "", kTeilOptAnsichten);
        gespeichert = !text.empty();
        if (gespeichert) RectFromText(text, r);
    }
    if (r.right > r.left && r.bottom > r.top) setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // The default rectangle is smaller than the course grid, the counts and
    // the weights need in our fonts: a first opening grows to the layout's
    // size; a size the planner stored stays.
    if (!gespeichert) resize(size().expandedTo(sizeHint()));
}

CTeilOptDlg::~CTeilOptDlg()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    const QRect g = normalGeometry();
    if (!g.isValid()) return;
    app->WriteSettingString(kTeilOptAbschnitt, "WinSize", RectText(CRect{g.left(), g.top(), g.right() + 1, g.bottom() + 1}),
                            kTeilOptAnsichten);
}

QLineEdit* CTeilOptDlg::Feld(int id) const { return findChild<QLineEdit*>(QString::number(id)); }

QLabel* CTeilOptDlg::Zaehler(int id) const { return findChild<QLabel*>(QString::number(id)); }

void CTeilOptDlg::WerteZeigen()
{
    const auto setze = [this](int id, int wert) { Feld(id)->setText(QString::number(wert)); };
    setze(kOptZahlId, m_Fenster.m_nOptZahl);
    setze(kBaenderId, m_Fenster.m_nBaender);
    setze(kKurseJeBandId, m_Fenster.m_nKurseJeBand);
    setze(kKollisionenId, m_Fenster.m_nMaxKollisionen);
    setze(kAMinId, m_Planung.m_aPlanung[4]);
    setze(kAMaxId, m_Planung.m_aPlanung[5]);
    setze(kKId, m_Fenster.m_nKollGewicht);
}

STeilOptEingaben CTeilOptDlg::Lesen() const
{
    const auto wert = [this](int id) { return Feld(id)->text().trimmed().toInt(); };
    STeilOptEingaben e;
    e.baender = wert(kBaenderId);
    e.optZahl = wert(kOptZahlId);
    e.kurseJeBand = wert(kKurseJeBandId);
    e.aMax = wert(kAMaxId);
    e.aMin = wert(kAMinId);
    e.k = wert(kKId);
    e.maxKollisionen = wert(kKollisionenId);
    e.neuZuordnen = m_pNeu->isChecked();
    return e;
}

void CTeilOptDlg::FillGrid()
{
    CFlexGridBh& g = *m_pGrid;
    const auto& kurse = m_Fenster.m_apKurse;
    g.SetRows(1 + static_cast<int>(kurse.size()));
    g.SetCols(7);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetTextMatrix(0, 0, LinguaText(6023, 2));
    g.SetTextMatrix(0, 2, LinguaText(1000, 2));
    g.SetTextMatrix(0, 3, LinguaText(6020, 2));
    g.SetTextMatrix(0, 4, LinguaText(6019, 2));
    g.SetTextMatrix(0, 5, LinguaText(6021, 2));
    g.SetTextMatrix(0, 6, LinguaText(6024, 2));
    g.SetColDataType(1, kTeilOptHakenTyp);
    for (std::size_t i = 0; i < kurse.size(); ++i) {
        const int z = static_cast<int>(i) + 1;
        CKurs& kurs = *kurse[i];
        const CUnt& unt = *kurs.m_pUnt;
        g.SetTextMatrix(z, 0, kurs.GetFachName());
        g.SetCell(grid::Zelle::Haken, z, 1, z, 1, CGridWert(IstTeilOptAuswahl(kurs) ? kTeilOptHaken : kTeilOptOhneHaken));
        g.SetTextMatrix(z, 2, std::to_string(kurs.m_nOffen) + " (" + std::to_string(unt.m_nStunden) + ")");
        g.SetTextMatrix(z, 3, unt.GetKlaText(","));
        g.SetTextMatrix(z, 4, std::to_string(unt.m_pSchueler ? unt.m_pSchueler->m_apStudenten.size() : 0U));
        g.SetTextMatrix(z, 5, kurs.GetLehrerName());
        g.SetTextMatrix(z, 6, unt.GetNrText(0));
        if (kurs.m_TeilOpt && (kurs.m_TeilOpt->m_nFlags & CTeilOptKurs::kMehrereKlassen) != 0) {
            g.SetCell(grid::Zelle::Hintergrund, z, 0, z, 6, CGridWert(static_cast<int>(AnzeigeFarben().m_nTeilOptWarnung)));
        }
        g.SetRowData(z, CGridWert(static_cast<const void*>(&kurs)));
    }
    g.SetEditable(2);
    g.SetExplorerBar(1);
    g.SetSelectionMode(3);
    if (g.GetRows() > 1) {
        g.Select(1, 2, g.GetRows() - 1, 2);
        g.SetSort(4);
        g.Select(1, 0);
    }
}

void CTeilOptDlg::UpdateCounts(bool erforderlichNeu)
{
    m_Zaehler = TeilOptZaehlen(m_Fenster, erforderlichNeu, m_Zaehler);
    const auto text = [this](int id, int nr, int zeile, const std::string& rest) {
        Zaehler(id)->setText(QtLinguaText(nr, zeile) + QtText(rest));
    };
    text(kAnzahlId, 16267, 5, " " + std::to_string(m_Zaehler.kurse));
    text(kSelektiertId, 16267, 6, " " + std::to_string(m_Zaehler.selektiert));
    text(kErforderlichId, 16267, 7, " " + std::to_string(m_Zaehler.erforderlich));
    text(kBelegungId, 16267, 8, m_Zaehler.BelegungText());
    text(kUebernommenId, 40211, 6, " " + std::to_string(m_Fenster.m_nUebernommeneBaender));
}

void CTeilOptDlg::AuswahlAendern(ETeilOptAuswahl art)
{
    CFlexGridBh& g = *m_pGrid;
    int von = g.GetRow();
    int bis = g.GetRowSel();
    if (von < 1) return;
    if (bis < 1) bis = von;
    std::vector<CKurs*> zeilen;
    const int schritt = von <= bis ? 1 : -1;
    for (int z = von;; z += schritt) {
        if (CKurs* kurs = TeilOptZeilenKurs(g, z)) zeilen.push_back(kurs);
        if (z == bis) break;
    }
    TeilOptAuswahlAendern(zeilen, art);
    for (int z = 1; z < g.GetRows(); ++z) {
        if (const CKurs* kurs = TeilOptZeilenKurs(g, z)) {
            g.SetCell(grid::Zelle::Haken, z, 1, z, 1, CGridWert(IstTeilOptAuswahl(*kurs) ? kTeilOptHaken : kTeilOptOhneHaken));
        }
    }
    UpdateCounts(true);
}

void CTeilOptDlg::JahrgangGewechselt(bool meldung)
{
    const int jahrgang = m_pJahrgang->GetSelectedNumber();
    if (jahrgang == m_Fenster.m_nJahrgang) return;
    m_Fenster.m_nJahrgang = jahrgang;
    m_Fenster.FillKursListe();
    if (m_Fenster.m_nJahrgang != jahrgang) {
        if (meldung) ShowMeldung(teilopt::kMeldAlleVerplant);
        m_bFuellt = true;
        m_pJahrgang->SelectNumber(0);
        m_bFuellt = false;
    }
    FillGrid();
    UpdateCounts(false);
}

void CTeilOptDlg::BaenderUebernehmen()
{
    if (m_Fenster.m_apBaender.empty()) {
        ShowMeldung(teilopt::kMeldKeineBaender);
        return;
    }
    CBandUebernahmeDlg dlg(m_Fenster, this);
    if (dlg.exec() != QDialog::Accepted) return;
    const int baender = TeilOptBaenderUebernehmen(m_Fenster, Feld(kBaenderId)->text().trimmed().toInt());
    FillGrid();
    Feld(kBaenderId)->setText(QString::number(baender));
    UpdateCounts(true);
}

void CTeilOptDlg::accept()
{
    m_bStop = !TeilOptOk(Lesen(), m_Fenster, m_Planung, m_Meldungen);
    if (m_bStop) {
        QDialog::reject();
        return;
    }
    QDialog::accept();
}

void CTeilOptDlg::reject()
{
    if (!m_bStop) CDbTabUser::ResetRecht();
    QDialog::reject();
}
