#include "calendar/ui/perfinansicht.h"

#include <algorithm>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/anzeigefarben.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/winstil.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfinelementtabelle.h"
#include "calendar/perfinzeile.h"
#include "calendar/perfinhaken.h"
#include "calendar/perfinmenue.h"
#include "calendar/ui/auswahldlg.h"
#include "calendar/ui/perfineinstellungdlg.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/kopftipps.h"
#include "grid/ui/vsflexgridex.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elementptrliste.h"
#include "model/untdatenbank.h"

namespace {

constexpr short kPerFinF5 = 116;
constexpr int kPerFinLinks = 1;   // column alignment: left
constexpr int kPerFinRechts = 7;  // column alignment: right

std::uint32_t PerFinFarbe(std::uint32_t farbe)
{
    if (farbe == CPerFinZelle::kKnopfFarbe) {
        const QColor knopf = QApplication::palette().color(QPalette::Button);
        return CAnzeigeFarben::Rgb(static_cast<std::uint32_t>(knopf.red()), static_cast<std::uint32_t>(knopf.green()),
                                   static_cast<std::uint32_t>(knopf.blue()));
    }
    return farbe == CPerFinZelle::kKeineFarbe ? AnzeigeFarben().m_nZelle : farbe;
}

void PerFinZellenSetzen(CVSFlexGridEx& grid, int zeile, const std::vector<CPerFinZelle>& zellen)
{
    for (std::size_t s = 0; s < zellen.size() && static_cast<int>(s) < grid.GetCols(); ++s) {
        const int spalte = static_cast<int>(s);
        grid.SetTextMatrix(zeile, spalte, zellen[s].m_strText);
        grid.SetCellPropertyAt(grid::Zelle::Hintergrund, zeile, spalte, static_cast<int>(PerFinFarbe(zellen[s].m_nHinten)));
        grid.SetCellPropertyAt(grid::Zelle::Vordergrund, zeile, spalte,
                               static_cast<int>(zellen[s].m_nVorne == CPerFinZelle::kKeineFarbe ? AnzeigeFarben().m_nText
                                                                                                 : zellen[s].m_nVorne));
    }
}

// The headings of the period columns from `erste` on.
void PerFinPeriodenKoepfe(CVSFlexGridEx& grid, const CFensterPerFin& fenster, int erste)
{
    for (int i = 0; i < fenster.m_nPerioden; ++i) {
        grid.SetTextMatrix(0, erste + i, LinguaText(1000, 1));
        grid.SetTextMatrix(1, erste + i, fenster.GetPeriodenText(i, 1));
        grid.SetColAlignment(erste + i, kPerFinRechts);
    }
}

void PerFinGridGrundform(CVSFlexGridEx& grid, int zeilen, int spalten, int eingefroren)
{
    grid.SetRedraw(false);
    grid.SetRows(2);
    grid.SetFixedRows(2);
    grid.SetFixedCols(0);
    grid.SetCols(spalten);
    grid.SetRows(zeilen + 2);
    grid.SetFrozenCols(eingefroren);
    const std::uint32_t knopf = PerFinFarbe(CPerFinZelle::kKnopfFarbe);
    grid.SetBackColorFixed(knopf);
    grid.SetBackColorFrozen(knopf);
    // Only the headings merge: column 0's, and the caption of heading row 0
    // across the columns it stands over.
    grid.SetMergeCells(grid::kVerbindenFest);
    grid.SetMergeCol(0, true);
    grid.SetMergeRow(0, true);
    grid.SetAllowUserResizing(1);
    grid.SetExplorerBar(1);
    grid.SetScrollBars(3);
    grid.SetScrollTrack(true);
    grid.SetAllowSelection(true);
    grid.SetAllowBigSelection(false);
    // A text put into the current cell goes to every selected cell.
    grid.SetFillStyle(1);
    grid.SetProp93(0);
    grid.SetProp101(1);
}

bool PerFinStudentenDa()
{
    const CElListe* studenten = TheDaten().GetListe('T');
    return studenten != nullptr && !studenten->Elemente().empty();
}

// True while the pane's planning window is the main window's active frame.
bool PerFinRahmenAktiv(const QWidget& pane)
{
    for (const QWidget* w = &pane; w != nullptr; w = w->parentWidget()) {
        if (const auto* rahmen = qobject_cast<const QMdiSubWindow*>(w)) {
            return rahmen->mdiArea() != nullptr && rahmen->mdiArea()->activeSubWindow() == rahmen;
        }
    }
    return false;
}

// The period's name over a period cell (heading row 1 or a data row) while
// tips are switched on.
std::string PerFinPeriodenTipp(const CFensterPerFin& fenster, int zeile, int spalte, int erste)
{
    const int periode = spalte - erste;
    if (TheDaten().m_nToolTips == 0 || zeile < 1 || periode < 0 || periode >= fenster.m_nPerioden) return {};
    return fenster.GetPeriodenText(periode, 2);
}

// The document name of a printed planning grid.
std::string PerFinDokumentName(const CFensterPerFin& fenster)
{
    return fenster.GetArt() == CFensterPerFin::kJahr ? LinguaText(16304, 1) : LinguaText(71170, 1);
}

// Every period column from `erste` on takes the first one's width.
void PerFinPeriodenBreitenAngleichen(CVSFlexGridEx& grid, int erste)
{
    if (erste >= grid.GetCols()) return;
    const int breite = grid.GetColWidth(erste);
    for (int s = erste + 1; s < grid.GetCols(); ++s) grid.SetColWidth(s, breite);
}

// The element selection offering only the elements of the visible rows.
class CPerFinElementWahlDlg final : public CElementAuswahlDlg {
public:
    CPerFinElementWahlDlg(CElementPtrListe& auswahl, const std::vector<CElement*>& angebot, QWidget* parent)
        : CElementAuswahlDlg(auswahl, 0, parent), m_Angebot(angebot)
    {
    }
    bool FilterElement(CElement& element) override
    {
        return std::find(m_Angebot.begin(), m_Angebot.end(), &element) != m_Angebot.end() &&
               CElementAuswahlDlg::FilterElement(element);
    }

private:
    const std::vector<CElement*>& m_Angebot;
};

}  // namespace

// ---- shared by both panes ----

CPerFinPane::CPerFinPane()
    : m_fnMenue([](QMenu& menue, const QPoint& punkt) {
          const QAction* gewaehlt = menue.exec(punkt);
          return gewaehlt != nullptr ? gewaehlt->data().toInt() : 0;
      }),
      m_fnDrucken([](CVSFlexGridEx& grid, const std::string& dokument) { grid.PrintGrid(dokument, true, 1, 1440, 1440); })
{
}

CPerFinPane::~CPerFinPane()
{
    // A document that closed before its window let go of the panes already.
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
}

void CPerFinPane::SetDokument(CHDoc* doc)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

void CPerFinPane::AlleAnsichtenAktualisieren(std::uint32_t hint)
{
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, hint);
}

void CPerFinPane::LayoutHinweisGeben(std::uint32_t hint) const
{
    if (m_fnLayout) m_fnLayout(hint);
}

// ---- lesson table ----

CPerFinLDlg::CPerFinLDlg(CFensterPerFin& fenster, QWidget* parent) : QWidget(parent), m_Fenster(fenster), m_Tabelle(fenster)
{
    setObjectName("CPerFinLDlg");
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    m_pPeriodenText = new QLabel(this);
    m_pPeriodenText->setObjectName(QString::number(kPeriodenTextId));
    m_pPerioden = new QLineEdit(this);
    m_pPerioden->setObjectName(QString::number(kPeriodenId));
    m_pPerioden->setMaximumWidth(50);
    m_pAuswahl = new QCheckBox(this);
    m_pAuswahl->setObjectName(QString::number(kAuswahlId));
    kopf->addWidget(m_pPeriodenText);
    kopf->addWidget(m_pPerioden);
    kopf->addSpacing(20);
    kopf->addWidget(m_pAuswahl);
    kopf->addStretch(1);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->SetGroesseNachInhalt(true);  // the first lessons and their weeks in sight
    m_pGrid->setObjectName(QString::number(kGridId));
    layout->addLayout(kopf);
    layout->addWidget(m_pGrid, 1);

    connect(m_pPerioden, &QLineEdit::editingFinished, this, &CPerFinLDlg::PeriodenUebernehmen);
    connect(m_pAuswahl, &QCheckBox::toggled, this, [this] { Aktualisieren(); });
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        const auto* planung = static_cast<const CPerFinZeile*>(m_pGrid->GetRowDataPtr(zeile));
        abbrechen = zeile < kErsteZeile || planung == nullptr || m_Tabelle.BearbeitungAbgelehnt(*planung, spalte);
    });
    connect(m_pGrid, &CVSFlexGrid::vorZellwechsel, this, [](int, int, int neueZeile, int neueSpalte, bool& abbrechen) {
        abbrechen = abbrechen || neueZeile < kErsteZeile || neueSpalte <= CPerFinTabelle::kSpalteStudenten;
    });
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, &CPerFinLDlg::NachBearbeiten);
    connect(m_pGrid, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short) {
        if (taste == grid::kTasteEntf) TextAnwenden({});
        if (taste == kPerFinF5) m_Fenster.AnzeigeAufbauen();
    });
    CSpaltenLayout spalten{m_Fenster.GetName()};
    spalten.SetKeys(kReihenfolgeKey, kBreitenKey, {});
    spalten.Load(CPerFinTabelle::kInfoSpalten, m_anReihenfolge, m_anBreiten, kStandardBreite);
    m_fnElementWahl = [this](CElementPtrListe& auswahl, const std::vector<CElement*>& angebot) {
        auswahl.m_apElemente = angebot;
        CPerFinElementWahlDlg dlg(auswahl, angebot, this);
        return dlg.exec() == QDialog::Accepted;
    };
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int alteZeile, int, int neueZeile, int) {
        if (neueZeile != alteZeile) ZeileFolgen();
    });
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, [this](short taste, short, float, float) {
        if (taste == 2) KontextMenue(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol(), QCursor::pos());
    });
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int zeile, int spalte) {
        if (zeile < 0 && spalte >= 0) BreiteGeaendert(spalte);
    });
    m_pGrid->SetRows(kErsteZeile);
    m_pGrid->SetFixedRows(kErsteZeile);
    ZellenTippsAnbinden(*m_pGrid, [this](int zeile, int spalte) { return TippText(zeile, spalte); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        if (neu != nullptr && isAncestorOf(neu)) Aktiviert();
    });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] {
        const int zeile = m_pGrid->GetMouseRow();
        const int spalte = m_pGrid->GetMouseCol();
        if (zeile >= 0 && zeile < kErsteZeile && spalte >= 0) {
            m_pGrid->AutoSize(spalte);
            return;
        }
        if (m_Fenster.GetArt() != CFensterPerFin::kSchwerpunkt || zeile < kErsteZeile || spalte < CPerFinTabelle::kInfoSpalten) return;
        auto* planung = static_cast<CPerFinZeile*>(const_cast<void*>(m_pGrid->GetRowDataPtr(zeile)));
        if (planung == nullptr) return;
        m_Tabelle.SchwerpunktPeriodeWechseln(*planung, spalte - CPerFinTabelle::kInfoSpalten);
        ZeileZeichnen(zeile);
        if (m_pRechts != nullptr) m_pRechts->Aktualisieren();
    });
}

CPerFinLDlg::~CPerFinLDlg()
{
    for (int s = 0; s < CPerFinTabelle::kInfoSpalten && s < m_pGrid->GetCols(); ++s) {
        m_anBreiten[static_cast<std::size_t>(s)] = m_pGrid->GetColHidden(s) ? 0 : m_pGrid->GetColWidth(s);
    }
    CSpaltenLayout spalten{m_Fenster.GetName()};
    spalten.SetKeys(kReihenfolgeKey, kBreitenKey, {});
    spalten.Save(CPerFinTabelle::kInfoSpalten, m_anReihenfolge, m_anBreiten);
    CDbTabUser::ResetRecht();
}

void CPerFinLDlg::OnInitialUpdate()
{
    const bool jahr = m_Fenster.GetArt() == CFensterPerFin::kJahr;
    m_pPeriodenText->setText(QtText(jahr ? LinguaText(16304, 3) : LinguaText(71171, 1)));
    m_pAuswahl->setText(QtText(LinguaText(72004, 2)));
    m_pPerioden->setEnabled(jahr && GetPeriodenZahl() <= 1);
    if (m_Fenster.m_nPerioden < 2) m_Fenster.m_nPerioden = jahr ? 6 : 2;
    if (!jahr && m_Fenster.GetSchwerpunkt(m_Fenster.m_nAktSchwerpunkt, false) == nullptr) {
        if (m_Fenster.Schwerpunkte().empty()) m_Fenster.GetSchwerpunkt(1, true);
        if (!m_Fenster.Schwerpunkte().empty()) m_Fenster.m_nAktSchwerpunkt = m_Fenster.Schwerpunkte().front()->m_nNummer;
        m_Fenster.FillSchwerpunktCombo();
    }
    m_Fenster.Aufbau();
    m_Fenster.SetPeriodenAnzahl();
    GridAufbauen();
    m_pPerioden->setText(QString::number(m_Fenster.m_nPerioden));
}

void CPerFinLDlg::GridAufbauen()
{
    CVSFlexGridEx& grid = *m_pGrid;
    const auto& zeilen = m_Fenster.Zeilen();
    PerFinGridGrundform(grid, static_cast<int>(zeilen.size()), m_Fenster.m_nPerioden + CPerFinTabelle::kInfoSpalten, 6);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        zeilen[i]->m_nFilter = 0;
        grid.SetRowDataPtr(kErsteZeile + static_cast<int>(i), zeilen[i].get());
    }
    const bool jahr = m_Fenster.GetArt() == CFensterPerFin::kJahr;
    const std::string koepfe[CPerFinTabelle::kInfoSpalten] = {
        LinguaText(6024, 2),
        LinguaText(6023, 2),
        LinguaText(6020, 2),
        LinguaText(6021, 2),
        LinguaText(6022, 2),
        LinguaText(72001, 1),
        jahr ? LinguaText(11206, 7) : LinguaText(71172, 1),
        jahr ? LinguaText(6055, 1) + "," + LinguaText(6055, 2) : LinguaText(61825, 2) + " \xC2\xB1",
        jahr ? LinguaText(50320, 2) : std::string(),
        jahr ? LinguaText(11060, 4) : std::string(),
    };
    for (int s = 0; s < CPerFinTabelle::kInfoSpalten; ++s) {
        grid.SetTextMatrix(0, s, s >= CPerFinTabelle::kSpalteGesamt ? LinguaText(1000, 1) : std::string());
        grid.SetTextMatrix(1, s, koepfe[s]);
        grid.SetColAlignment(s, s <= CPerFinTabelle::kSpalteStudenten ? kPerFinLinks : kPerFinRechts);
    }
    PerFinPeriodenKoepfe(grid, m_Fenster, CPerFinTabelle::kInfoSpalten);
    grid.SetSelectionMode(0);
    grid.SetProp190(1);
    grid.SetEditable(CDbTabUser::HatRecht(m_Fenster.m_nDbAktion, m_Fenster.m_nDbUnter, 130) != 0 ? 2 : 0);
    // The info columns as the planner left them; hidden ones fitted for
    // when they come back; with none shown the lesson number is.
    bool gezeigt = false;
    for (int s = 0; s < CPerFinTabelle::kInfoSpalten; ++s) {
        const int breite = m_anBreiten[static_cast<std::size_t>(s)];
        grid.AutoSize(s);
        if (breite > 15) grid.SetColWidth(s, breite);
        grid.SetColHidden(s, breite <= 15);
        gezeigt = gezeigt || breite > 15;
    }
    if (!gezeigt) grid.SetColHidden(CPerFinTabelle::kSpalteUnt, false);
    if (grid.GetCols() > CPerFinTabelle::kInfoSpalten) grid.AutoSize(CPerFinTabelle::kInfoSpalten, grid.GetCols() - 1);
    if (!jahr) {
        grid.SetColHidden(CPerFinTabelle::kSpalteKennz, true);
        grid.SetColHidden(CPerFinTabelle::kSpalteRest, true);
    }
    if (!PerFinStudentenDa()) grid.SetColHidden(CPerFinTabelle::kSpalteStudenten, true);
    grid.SetRedraw(true);
    if (grid.GetRows() > kErsteZeile) {
        grid.SetRow(kErsteZeile);
        grid.SetCol(CPerFinTabelle::kSpalteGesamt);
    }
}

void CPerFinLDlg::ZeileZeichnen(int gridZeile)
{
    auto* zeile = static_cast<CPerFinZeile*>(const_cast<void*>(m_pGrid->GetRowDataPtr(gridZeile)));
    if (zeile == nullptr || zeile->GetUntNr() == 0) return;
    const CPerFinZeilenBild bild = m_Tabelle.Zeichnen(*zeile, m_pAuswahl->isChecked());
    PerFinZellenSetzen(*m_pGrid, gridZeile, bild.m_aZellen);
    // Consecutive lessons carry their picture in column 0.
    if (bild.m_bAufeinander) {
        m_pGrid->SetCellBitmap(gridZeile, CPerFinTabelle::kSpalteUnt, kAufeinanderBild);
    } else {
        m_pGrid->ClearPictures(gridZeile, 0, gridZeile, CPerFinTabelle::kInfoSpalten - 1);
    }
    m_pGrid->SetRowHidden(gridZeile, bild.m_bVerborgen);
}

void CPerFinLDlg::Aktualisieren()
{
    m_pGrid->SetRedraw(false);
    for (int r = kErsteZeile; r < m_pGrid->GetRows(); ++r) ZeileZeichnen(r);
    m_pGrid->SetRedraw(true);
}

std::vector<CPerFinZeile*> CPerFinLDlg::MarkierteZeilen() const
{
    std::vector<CPerFinZeile*> zeilen;
    int erste = 0;
    int letzte = -1;
    m_pGrid->GetSelRowRange(erste, letzte);
    for (int r = std::max(erste, kErsteZeile); r <= letzte && r < m_pGrid->GetRows(); ++r) {
        if (m_pGrid->GetRowHidden(r)) continue;
        if (auto* zeile = static_cast<CPerFinZeile*>(const_cast<void*>(m_pGrid->GetRowDataPtr(r)))) zeilen.push_back(zeile);
    }
    return zeilen;
}

void CPerFinLDlg::TextAnwenden(const std::string& text)
{
    if (CDbTabUser::HatRecht(m_Fenster.m_nDbAktion, m_Fenster.m_nDbUnter, 130) == 0) {
        Aktualisieren();
        return;
    }
    int ersteSpalte = 0;
    int letzteSpalte = -1;
    m_pGrid->GetSelColRange(ersteSpalte, letzteSpalte);
    std::vector<int> spalten;
    for (int s = ersteSpalte; s <= letzteSpalte; ++s) {
        if (!m_pGrid->GetColHidden(s)) spalten.push_back(s);
    }
    const std::vector<CPerFinZeile*> zeilen = MarkierteZeilen();
    const bool geaendert = m_Tabelle.Bearbeiten(zeilen, spalten, text);
    Aktualisieren();
    if (geaendert && m_pRechts != nullptr) m_pRechts->Aktualisieren();
}

void CPerFinLDlg::NachBearbeiten(int zeile, int spalte) { TextAnwenden(m_pGrid->GetTextMatrix(zeile, spalte)); }

void CPerFinLDlg::PeriodenUebernehmen()
{
    if (m_Fenster.GetArt() != CFensterPerFin::kJahr) return;
    if (GetPeriodenZahl() >= 2) {
        ShowMeldung(CPerFinTabelle::kPeriodenVorhanden);
        m_pPerioden->setText(QString::number(m_Fenster.m_nPerioden));
        return;
    }
    const int perioden = CPerFinTabelle::PeriodenZahl(m_pPerioden->text().toStdString());
    if (perioden != m_Fenster.m_nPerioden) {
        m_Fenster.m_nPerioden = perioden;
        m_Fenster.SetPeriodenAnzahl();
        GridAufbauen();
        Aktualisieren();
        PerFinPeriodenBreitenAngleichen(*m_pGrid, CPerFinTabelle::kInfoSpalten);
        if (m_pRechts != nullptr) {
            m_pRechts->GridAufbauen();
            m_pRechts->Aktualisieren();
            PerFinPeriodenBreitenAngleichen(m_pRechts->Grid(), CPerFinElementBild::kErstePeriode);
        }
    }
    m_pPerioden->setText(QString::number(perioden));
}

void CPerFinLDlg::Geaendert(bool beide)
{
    Aktualisieren();
    // Every command marks the document modified, the ones that touch only
    // this table too.
    MarkDokumentGeaendert();
    if (beide && m_pRechts != nullptr) m_pRechts->Aktualisieren();
}

bool CPerFinLDlg::MarkiertePerioden(int& von, int& bis) const
{
    int erste = 0;
    int letzte = -1;
    m_pGrid->GetSelColRange(erste, letzte);
    if (m_Tabelle.PeriodenBereich(erste, letzte, von, bis)) return true;
    ShowMeldung(CPerFinTabelle::kKeinePeriode);
    return false;
}

bool CPerFinLDlg::BefehlAusfuehren(int id)
{
    const std::vector<CPerFinZeile*> zeilen = MarkierteZeilen();
    int von = 0;
    int bis = 0;
    int meldung = 0;
    switch (id) {
    case kFixieren:
    case kFixierenS:
    case kSperren:
    case kSperrenS:
        if (zeilen.empty()) {
            meldung = CPerFinTabelle::kKeinUnt;
            break;
        }
        if (!MarkiertePerioden(von, bis)) return true;
        if (id == kFixieren || id == kFixierenS) {
            meldung = m_Tabelle.Fixieren(zeilen, von, bis);
            Geaendert(false);
        } else {
            meldung = m_Tabelle.Sperren(zeilen, von, bis);
            Geaendert(true);
        }
        break;
    case kLoeschen:
    case kLoeschenS:
        m_Tabelle.Loeschen();
        Geaendert(true);
        break;
    case kAusPlanung:
        meldung = m_Tabelle.AusPlanung(zeilen);
        if (meldung == 0) Geaendert(true);
        break;
    case kAufeinander:
        meldung = m_Tabelle.Aufeinander(zeilen);
        if (meldung == 0) Geaendert(false);
        break;
    case kFilterLoeschen:
        m_Tabelle.FilterLoeschen();
        m_pGrid->ClearPictures(0, 1, 0, CPerFinTabelle::kSpalteStudenten);
        for (int s = 1; s <= CPerFinTabelle::kSpalteStudenten; ++s) m_pGrid->SetTextMatrix(0, s, {});
        Aktualisieren();
        break;
    case kOptimieren:
    case kOptimierenS:
        // The run checks the periods and refreshes the views itself.
        m_Fenster.Optimieren();
        break;
    case kSchwerpunktNeu:
        meldung = m_Tabelle.NeuerSchwerpunkt();
        if (meldung == 0) {
            m_Fenster.FillSchwerpunktCombo();
            m_Fenster.AnzeigeAufbauen();
        }
        break;
    case kSchwerpunktWeg:
        meldung = m_Tabelle.SchwerpunktLoeschbar();
        if (meldung == 0 && ShowMeldung(CPerFinTabelle::kSchwerpunktFrage, {}, 0, {}, 0, MB_YESNO) == IDYES) {
            m_Tabelle.SchwerpunktLoeschen();
            m_Fenster.FillSchwerpunktCombo();
            m_Fenster.AnzeigeAufbauen();
        }
        break;
    case kSchwerpunktZeitraum:
        if (CPerFinSchwerpunkt* schwerpunkt = m_Tabelle.AktSchwerpunkt()) m_Fenster.OpenSchwerpunktKalender(*schwerpunkt);
        break;
    case kDrucken:
        if (m_fnDrucken) m_fnDrucken(*m_pGrid, PerFinDokumentName(m_Fenster));
        break;
    case kEinstellungen: {
        CPerFinEinstellungDlg dlg(m_Fenster, this);
        dlg.exec();
        Aktualisieren();
        break;
    }
    case kFilterRechts: {
        const char art = m_pRechts != nullptr ? m_pRechts->GetArt() : ' ';
        if (art == 'K' || art == 'L' || art == 'R' || art == 'T') Filtern(art);
        break;
    }
    default:
        if (id >= kFilterErster && id <= kFilterLetzter) {
            Filtern("FKLRT"[id - kFilterErster]);
            break;
        }
        if (id >= perfinmenue::kSpalteErste && id <= perfinmenue::kSpalteLetzte) {
            SpalteUmschalten(id - perfinmenue::kSpalteErste);
            break;
        }
        return false;
    }
    if (meldung != 0) ShowMeldung(meldung);
    return true;
}

std::optional<bool> CPerFinLDlg::BefehlFrei(int id) const
{
    const bool b = CDbTabUser::HatRecht(m_Fenster.m_nDbAktion, m_Fenster.m_nDbUnter, 130) != 0;
    const bool ab = b && GetPeriodenZahl() <= 1;
    switch (id) {
    case kFixieren:
    case kFixierenS:
    case kSperren:
    case kSperrenS:
    case kLoeschen:
    case kLoeschenS:
    case kAusPlanung:
    case kAufeinander:
    case kSchwerpunktNeu:
    case kSchwerpunktWeg:
    case kSchwerpunktZeitraum:
    case kSchwerpunktWahl:
    case kOptimieren:
    case kOptimierenS: return ab;
    case kFilterLoeschen:
    case kFilterRechts:
    case kDrucken: return true;
    case kEinstellungen: return b;
    default:
        if (id >= kFilterErster && id <= kFilterLetzter) return true;
        if (id >= perfinmenue::kSpalteErste && id <= perfinmenue::kSpalteLetzte) return true;
        return std::nullopt;
    }
}

void CPerFinLDlg::Filtern(char art)
{
    const std::optional<std::vector<CElement*>> angebot = m_Tabelle.FilterElemente(art);
    if (!angebot.has_value()) return;
    CElementPtrListe auswahl(art);
    if (!m_fnElementWahl || !m_fnElementWahl(auswahl, *angebot)) return;
    const int verborgen = m_Tabelle.FilterAnwenden(art, auswahl.m_apElemente);
    // The heading over the kind's column counts the rows it hides.
    const int spalte = 1 + static_cast<int>(std::string_view("FKLRT").find(art));
    if (verborgen > 0) {
        m_pGrid->SetTextMatrix(0, spalte, std::to_string(verborgen));
        m_pGrid->SetCellBitmap(0, spalte, kFilterBild);
        m_pGrid->SetCellPropertyAt(grid::Zelle::BildAusrichtung, 0, spalte, 4);
    } else {
        m_pGrid->ClearPictures(0, spalte, 0, spalte);
        m_pGrid->SetTextMatrix(0, spalte, {});
    }
    Aktualisieren();
}

CPerFinZeile* CPerFinLDlg::PlanungsZeile(int gridZeile) const
{
    if (gridZeile < kErsteZeile || gridZeile >= m_pGrid->GetRows()) return nullptr;
    return static_cast<CPerFinZeile*>(const_cast<void*>(m_pGrid->GetRowDataPtr(gridZeile)));
}

void CPerFinLDlg::SpalteUmschalten(int spalte)
{
    if (spalte < 0 || spalte >= CPerFinTabelle::kInfoSpalten || spalte >= m_pGrid->GetCols()) return;
    const bool zeigen = m_pGrid->GetColHidden(spalte);
    if (zeigen && m_pGrid->GetColWidth(spalte) <= 15) m_pGrid->AutoSize(spalte);
    m_pGrid->SetColHidden(spalte, !zeigen);
}

void CPerFinLDlg::BreiteGeaendert(int spalte)
{
    if (spalte < 0 || spalte >= m_pGrid->GetCols()) return;
    if (m_pGrid->GetColWidth(spalte) < kMindestBreite) {
        if (spalte < CPerFinTabelle::kInfoSpalten) {
            // Hidden, and fitted for when it comes back.
            m_pGrid->AutoSize(spalte);
            m_pGrid->SetColHidden(spalte, true);
        } else {
            m_pGrid->SetColWidth(spalte, kMindestBreite);
        }
    }
    if (spalte == CPerFinTabelle::kInfoSpalten) PerFinPeriodenBreitenAngleichen(*m_pGrid, spalte);
}

std::string CPerFinLDlg::TippText(int zeile, int spalte) const
{
    return PerFinPeriodenTipp(m_Fenster, zeile, spalte, CPerFinTabelle::kInfoSpalten);
}

void CPerFinLDlg::KontextMenue(int zeile, int spalte, const QPoint& punkt)
{
    std::vector<CPerFinMenuePunkt> punkte;
    if (zeile == 1) {
        std::array<bool, CPerFinTabelle::kInfoSpalten> sichtbar{};
        for (int s = 0; s < CPerFinTabelle::kInfoSpalten && s < m_pGrid->GetCols(); ++s) {
            sichtbar[static_cast<std::size_t>(s)] = !m_pGrid->GetColHidden(s);
        }
        punkte = PerFinSpaltenMenue(sichtbar);
    } else {
        const bool zeilenBefehle = zeile >= kErsteZeile && spalte > CPerFinTabelle::kSpalteStudenten;
        punkte = PerFinKontextMenue(m_Fenster.GetArt(), zeilenBefehle, PerFinStudentenDa());
    }
    QMenu menue(this);
    for (const CPerFinMenuePunkt& punkt : punkte) {
        if (punkt.m_nBefehl == 0) {
            menue.addSeparator();
            continue;
        }
        QAction* eintrag = menue.addAction(QtText(punkt.m_strText));
        eintrag->setData(punkt.m_nBefehl);
        eintrag->setCheckable(zeile == 1);
        eintrag->setChecked(punkt.m_bHaken);
        eintrag->setEnabled(BefehlFrei(punkt.m_nBefehl).value_or(true));
    }
    const int befehl = m_fnMenue ? m_fnMenue(menue, punkt) : 0;
    if (befehl != 0) BefehlAusfuehren(befehl);
}

int CPerFinLDlg::HilfeKontext() const
{
    return m_Fenster.GetArt() == CFensterPerFin::kJahr ? kHilfeJahr : kHilfeSchwerpunkt;
}

void CPerFinLDlg::Aktiviert()
{
    TheDaten().m_nHilfeKontext = HilfeKontext();
    ZeileFolgen();
}

void CPerFinLDlg::ZeileFolgen()
{
    const int zeile = m_pGrid->GetRow();
    CPerFinZeile* planung = PlanungsZeile(zeile);
    if (planung == nullptr || m_pGrid->GetRowHidden(zeile)) return;
    m_pGrid->ShowCell(zeile, m_pGrid->GetCol());
    if (planung->m_pUnt == nullptr || !PerFinRahmenAktiv(*this)) return;
    CDaten& daten = TheDaten();
    if (daten.m_pAktUnt == planung->m_pUnt) return;
    daten.m_pAktUnt = planung->m_pUnt;
    AlleAnsichtenAktualisieren(kHintLektion);
}

void CPerFinLDlg::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & kHintNeuAufbau) != 0) {
        m_Fenster.AnzeigeAufbauen();
    } else if ((hint & kHintLektion) != 0 && TheDaten().m_pAktUnt != nullptr) {
        const CUnt* unt = TheDaten().m_pAktUnt;
        for (int r = kErsteZeile; r < m_pGrid->GetRows(); ++r) {
            const CPerFinZeile* planung = PlanungsZeile(r);
            if (planung == nullptr || planung->m_pUnt != unt || m_pGrid->GetRowHidden(r)) continue;
            m_pGrid->SetRow(r);
            m_pGrid->ShowCell(r, m_pGrid->GetCol());
            break;
        }
    }
    LayoutHinweisGeben(hint);
}

// ---- element table ----

CPerFinRDlg::CPerFinRDlg(CFensterPerFin& fenster, QWidget* parent) : QWidget(parent), m_Fenster(fenster)
{
    setObjectName("CPerFinRDlg");
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    m_pArt = new CElementArtCombo(this);
    // The kinds come after the first show: the box follows their names.
    m_pArt->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pArt->setObjectName(QString::number(kArtId));
    m_pKnopf = new QPushButton(this);
    m_pKnopf->setObjectName(QString::number(kKnopfId));
    kopf->addWidget(m_pArt);
    kopf->addWidget(m_pKnopf);
    kopf->addStretch(1);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->SetGroesseNachInhalt(true);  // the kinds' elements in sight
    m_pGrid->setObjectName(QString::number(kGridId));
    layout->addLayout(kopf);
    layout->addWidget(m_pGrid, 1);
    connect(m_pArt, &CElementArtCombo::benachrichtigt, this, [this](int, int code) {
        if (code == kComboArtGewaehlt) ArtGewaehlt();
    });
    connect(m_pKnopf, &QPushButton::clicked, this, &CPerFinRDlg::KnopfGedrueckt);
    m_fnUebertragWahl = [this](std::vector<CAuswahlZeile>& zeilen, const std::string& titel,
                               const std::vector<std::string>& koepfe) {
        CAuswahlDlg dlg(zeilen, titel, koepfe, this);
        if (dlg.exec() != QDialog::Accepted) return false;
        zeilen = dlg.Zeilen();
        return true;
    };
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) { AuswahlGeaendert(); });
    connect(m_pGrid, &CVSFlexGrid::klick, this, &CPerFinRDlg::AuswahlGeaendert);
    connect(m_pGrid, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short) {
        if (taste == kPerFinF5) m_Fenster.AnzeigeAufbauen();
    });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] {
        if (m_pGrid->GetMouseCol() >= 0) m_pGrid->AutoSize(m_pGrid->GetMouseCol());
    });
    m_pGrid->SetRows(kErsteZeile);
    m_pGrid->SetFixedRows(kErsteZeile);
    ZellenTippsAnbinden(*m_pGrid, [this](int zeile, int spalte) { return TippText(zeile, spalte); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        if (neu != nullptr && isAncestorOf(neu)) Aktiviert();
    });
}

void CPerFinRDlg::OnInitialUpdate()
{
    const bool jahr = m_Fenster.GetArt() == CFensterPerFin::kJahr;
    m_pKnopf->setText(QtText(jahr ? LinguaText(16300, 3) : LinguaText(71171, 2)));
    m_pArt->Reset();
    for (const char art : {'K', 'L', 'R'}) m_pArt->AddArt(art);
    if (PerFinStudentenDa()) m_pArt->AddArt('T');
    const bool frei = CDbTabUser::HatRecht(m_Fenster.m_nDbAktion, m_Fenster.m_nDbUnter, 130) != 0;
    m_pKnopf->setEnabled(frei && (!jahr || GetPeriodenZahl() <= 1));
    m_Fenster.AnzeigeAufbauen();
    m_pArt->SelectArt(m_Fenster.m_cArt);
    GridAufbauen();
    Aktualisieren();
    if (m_pLinks != nullptr) m_pLinks->Aktualisieren();
}

void CPerFinRDlg::GridAufbauen()
{
    CVSFlexGridEx& grid = *m_pGrid;
    const auto& elemente = m_Fenster.Elemente();
    PerFinGridGrundform(grid, static_cast<int>(elemente.size()), m_Fenster.m_nPerioden + CPerFinElementBild::kErstePeriode, 1);
    for (std::size_t i = 0; i < elemente.size(); ++i) grid.SetRowDataPtr(kErsteZeile + static_cast<int>(i), elemente[i].get());
    const bool jahr = m_Fenster.GetArt() == CFensterPerFin::kJahr;
    grid.SetTextMatrix(1, CPerFinElementBild::kSpalteName, LinguaText(6520, 3));
    grid.SetTextMatrix(1, CPerFinElementBild::kSpalteGesamt, jahr ? LinguaText(11206, 7) : LinguaText(71172, 1));
    grid.SetTextMatrix(1, CPerFinElementBild::kSpalteRest, jahr ? LinguaText(11060, 4) : std::string());
    grid.SetTextMatrix(1, CPerFinElementBild::kSpalteIdeal, jahr ? LinguaText(1000, 7) : std::string());
    for (int s = CPerFinElementBild::kSpalteGesamt; s <= CPerFinElementBild::kSpalteIdeal; ++s) {
        grid.SetTextMatrix(0, s, LinguaText(1000, 1));
        grid.SetColAlignment(s, kPerFinRechts);
    }
    grid.SetColAlignment(CPerFinElementBild::kSpalteName, kPerFinLinks);
    PerFinPeriodenKoepfe(grid, m_Fenster, CPerFinElementBild::kErstePeriode);
    grid.SetSelectionMode(3);
    grid.SetBackColorSel(AnzeigeFarben().m_nAuswahl);
    grid.SetForeColorSel(AnzeigeFarben().m_nText);
    grid.SetEditable(0);
    grid.AutoSize(0, grid.GetCols() - 1);
    grid.SetRedraw(true);
}

void CPerFinRDlg::Aktualisieren()
{
    const bool jahr = m_Fenster.GetArt() == CFensterPerFin::kJahr;
    m_pGrid->SetColHidden(CPerFinElementBild::kSpalteRest, !jahr);
    m_pGrid->SetColHidden(CPerFinElementBild::kSpalteIdeal, !jahr);
    m_pGrid->SetRedraw(false);
    for (int r = kErsteZeile; r < m_pGrid->GetRows(); ++r) {
        auto* element = static_cast<CPerFinElement*>(const_cast<void*>(m_pGrid->GetRowDataPtr(r)));
        if (element == nullptr) continue;
        PerFinZellenSetzen(*m_pGrid, r, PerFinElementZeichnen(m_Fenster, *element).m_aZellen);
    }
    m_pGrid->SetRedraw(true);
    MarkDokumentGeaendert();
}

void CPerFinRDlg::AuswahlGeaendert()
{
    std::vector<const CPerFinElement*> gewaehlt;
    // The rows marked in the list, else the current range.
    int erste = 0;
    int letzte = -1;
    if (m_pGrid->GetSelectedRows() == 0) m_pGrid->GetSelRowRange(erste, letzte);
    for (int r = kErsteZeile; r < m_pGrid->GetRows(); ++r) {
        if (!m_pGrid->IsRowSelected(r) && (r < erste || r > letzte)) continue;
        gewaehlt.push_back(static_cast<const CPerFinElement*>(m_pGrid->GetRowDataPtr(r)));
    }
    PerFinAuswahlSetzen(m_Fenster, gewaehlt);
    ZeileFolgen();
    if (m_pLinks != nullptr) m_pLinks->Aktualisieren();
}

void CPerFinRDlg::ZeileFolgen()
{
    const int zeile = m_pGrid->GetRow();
    if (zeile < kErsteZeile || zeile >= m_pGrid->GetRows() || m_pGrid->GetRowHidden(zeile)) return;
    const auto* element = static_cast<const CPerFinElement*>(m_pGrid->GetRowDataPtr(zeile));
    if (element == nullptr) return;
    m_pGrid->ShowCell(zeile, m_pGrid->GetCol());
    if (element->m_pElement == nullptr || !PerFinRahmenAktiv(*this)) return;
    CDaten& daten = TheDaten();
    if (daten.GetAktElement(element->m_pElement->m_cArt) == element->m_pElement) return;
    daten.SetAktElement(element->m_pElement);
    AlleAnsichtenAktualisieren(kHintElement);
}

void CPerFinRDlg::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & kHintElement) != 0) {
        const CElement* aktuell = TheDaten().GetAktElement(m_Fenster.m_cArt);
        for (int r = kErsteZeile; r < m_pGrid->GetRows() && aktuell != nullptr; ++r) {
            const auto* element = static_cast<const CPerFinElement*>(m_pGrid->GetRowDataPtr(r));
            if (element == nullptr || element->m_pElement != aktuell) continue;
            m_pGrid->Select(r, 0);
            m_pGrid->ShowCell(r, 0);
            break;
        }
    }
    LayoutHinweisGeben(hint);
}

void CPerFinRDlg::Aktiviert()
{
    TheDaten().m_nHilfeKontext = HilfeKontext();
    ZeileFolgen();
}

int CPerFinRDlg::HilfeKontext() const
{
    return m_Fenster.GetArt() == CFensterPerFin::kJahr ? kHilfeJahr : kHilfeSchwerpunkt;
}

std::string CPerFinRDlg::TippText(int zeile, int spalte) const
{
    return PerFinPeriodenTipp(m_Fenster, zeile, spalte, CPerFinElementBild::kErstePeriode);
}

void CPerFinRDlg::ArtGewaehlt()
{
    const char art = m_pArt->GetArt();
    if (art == m_Fenster.m_cArt || art == ' ') return;
    m_Fenster.m_cArt = art;
    m_Fenster.AnzeigeAufbauen();
    GridAufbauen();
    Aktualisieren();
    if (m_pLinks != nullptr) m_pLinks->Aktualisieren();
}

void CPerFinRDlg::KnopfGedrueckt()
{
    if (m_Fenster.GetArt() == CFensterPerFin::kJahr) {
        if (m_Fenster.AktionZumBilden()) m_Fenster.PeriodenBilden();
        return;
    }
    std::vector<CAuswahlZeile> zeilen = PerFinUebertragZeilen(m_Fenster);
    if (!m_fnUebertragWahl || !m_fnUebertragWahl(zeilen, LinguaText(9005, 1), {LinguaText(71172, 2), LinguaText(71172, 3)})) {
        return;
    }
    PerFinUebertragen(m_Fenster, zeilen);
    if (PerFinRahmen().m_fnSchliessen) PerFinRahmen().m_fnSchliessen(m_Fenster);
}

char CPerFinRDlg::GetArt() const { return m_pArt->GetArt(); }

bool CPerFinRDlg::BefehlAusfuehren(int id)
{
    if (id != kDrucken) return false;
    if (m_fnDrucken) m_fnDrucken(*m_pGrid, PerFinDokumentName(m_Fenster));
    return true;
}

std::optional<bool> CPerFinRDlg::BefehlFrei(int id) const
{
    if (id == kDrucken) return true;
    return std::nullopt;
}

// ---- panes ----

std::unique_ptr<QWidget> PerFinPane(std::string_view pane, int art)
{
    if (pane == "CPerFinLDlg") return std::make_unique<CPerFinLDlg>(ThePerFin(art));
    if (pane == "CPerFinRDlg") return std::make_unique<CPerFinRDlg>(ThePerFin(art));
    return nullptr;
}

void PerFinPanesVerbinden(QWidget& rahmen)
{
    auto* links = rahmen.findChild<CPerFinLDlg*>();
    auto* rechts = rahmen.findChild<CPerFinRDlg*>();
    if (links == nullptr || rechts == nullptr) return;
    links->SetRechteAnsicht(rechts);
    rechts->SetLinkeAnsicht(links);
    links->OnInitialUpdate();
    rechts->OnInitialUpdate();
}

void PerFinPanesAktualisieren(QWidget& rahmen)
{
    auto* links = rahmen.findChild<CPerFinLDlg*>();
    auto* rechts = rahmen.findChild<CPerFinRDlg*>();
    if (rechts != nullptr) {
        rechts->GridAufbauen();
        rechts->Aktualisieren();
    }
    if (links != nullptr) links->Aktualisieren();
}

void PerFinPanesDokument(QWidget& rahmen, CHDoc* doc, const CPerFinPane::LayoutHinweis& hinweis)
{
    for (CPerFinPane* pane : {static_cast<CPerFinPane*>(rahmen.findChild<CPerFinLDlg*>()),
                              static_cast<CPerFinPane*>(rahmen.findChild<CPerFinRDlg*>())}) {
        if (pane == nullptr) continue;
        pane->SetDokument(doc);
        pane->SetLayoutHinweis(hinweis);
    }
}

IBefehlsZiel* PerFinDruckPane(QWidget& rahmen)
{
    auto* rechts = rahmen.findChild<CPerFinRDlg*>();
    if (rechts != nullptr && rechts->isAncestorOf(QApplication::focusWidget())) return rechts;
    return rahmen.findChild<CPerFinLDlg*>();
}
