#include "values/ui/lelistendlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/rechtecktext.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/vsflexgridex.h"
#include "model/estatlisten.h"
#include "model/le.h"

using namespace lelisten;

namespace {

constexpr const char* kWinSize = "WinSize";
// Wide enough for the eight columns at the widths below.
constexpr CRect kStandardRechteck{200, 200, 900, 600};
constexpr int kBreiteSpalte0 = 200;
// Widths for the columns the user has not sized yet: room for a name and
// a whole date.
constexpr int kBreiteText = 1800;
constexpr int kBreiteGrund = 1440;
constexpr int kBreiteDatum = 1200;
constexpr int kMeldungPflicht = 40048;
constexpr int kMeldungUngueltig = 40049;

QPushButton* Knopf(QWidget* eltern, int id, std::pair<int, int> text)
{
    auto* knopf = new QPushButton(QtText(LinguaText(text.first, text.second)), eltern);
    knopf->setObjectName(QString::number(id));
    knopf->setAutoDefault(false);
    return knopf;
}

}  // namespace

CLeListenDlg::CLeListenDlg(CLe& le, const CLeListenArt& art, std::unique_ptr<CLeListenRegeln> regeln, QWidget* parent)
    : QDialog(parent), m_Le(le), m_Art(art), m_pRegeln(std::move(regeln))
{
    setObjectName(QString::fromUtf8(art.abschnitt));
    if (const CLeListe* liste = (le.*art.liste).get()) m_aEintraege = liste->m_aEintraege;
    SetTitel(art.titel);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QString::number(art.gridId));
    auto* ok = Knopf(this, 1, {9002, 1});
    auto* abbrechen = Knopf(this, 2, {9001, 1});
    auto* neu = Knopf(this, kNeu, {9036, 1});
    auto* loeschen = Knopf(this, kLoeschen, {9036, 3});
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(neu);
    knoepfe->addWidget(loeschen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &CLeListenDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &CLeListenDlg::reject);
    connect(neu, &QPushButton::clicked, this, &CLeListenDlg::OnNeu);
    connect(loeschen, &QPushButton::clicked, this, &CLeListenDlg::OnLoeschen);
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, &CLeListenDlg::OnAfterEdit);
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this, &CLeListenDlg::OnValidateEdit);

    CRect rechteck = kStandardRechteck;
    RectFromText(AnsichtText(art.abschnitt, kWinSize), rechteck);
    if (rechteck.right <= rechteck.left || rechteck.bottom <= rechteck.top) rechteck = kStandardRechteck;
    setGeometry(rechteck.left, rechteck.top, rechteck.right - rechteck.left, rechteck.bottom - rechteck.top);
    CSpaltenLayout(art.abschnitt).Load(kSpalten, m_aReihenfolge, m_aBreiten, -1);
}

CLeListenDlg::~CLeListenDlg()
{
    const QRect r = geometry();
    AnsichtSchreiben(m_Art.abschnitt, kWinSize, RectText(CRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}));
    for (int s = 0; s < kSpalten; ++s) m_aBreiten[static_cast<std::size_t>(s)] = m_pGrid->GetColWidth(s);
    CSpaltenLayout(m_Art.abschnitt).Save(kSpalten, m_aReihenfolge, m_aBreiten);
}

void CLeListenDlg::SetTitel(std::pair<int, int> text) { setWindowTitle(QtText(LinguaText(text.first, text.second))); }

void CLeListenDlg::showEvent(QShowEvent* ereignis)
{
    Einrichten();
    QDialog::showEvent(ereignis);
}

void CLeListenDlg::Einrichten()
{
    if (m_bEingerichtet) return;
    m_bEingerichtet = true;
    SetupGrid();
    FillGrid();
}

void CLeListenDlg::SetupGrid()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRedraw(0);
    g.SetAllowUserResizing(1);
    g.SetExplorerBar(0);
    g.SetEditable(1);
    g.SetCols(kSpalten);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetColWidth(0, kBreiteSpalte0);
    g.SetColWidth(kSpalteText1, kBreiteText);
    g.SetColWidth(kSpalteText2, kBreiteGrund);
    g.SetColWidth(kSpalteVon, kBreiteDatum);
    g.SetColWidth(kSpalteBis, kBreiteDatum);
    g.SetColWidth(kSpalteKommentar, kBreiteText);
    g.SetTextMatrix(0, kSpalteText1, LinguaText(m_Art.spalte1.first, m_Art.spalte1.second));
    if (m_Art.spalte2.first != 0) g.SetTextMatrix(0, kSpalteText2, LinguaText(m_Art.spalte2.first, m_Art.spalte2.second));
    g.SetTextMatrix(0, kSpalteZahl, LinguaText(1000, 2));
    g.SetTextMatrix(0, kSpalteVon, LinguaText(6054, 1));
    g.SetTextMatrix(0, kSpalteBis, LinguaText(6054, 2));
    g.SetTextMatrix(0, kSpalteKommentar, LinguaText(41211, 1));
    g.SetColHidden(kSpalteFlag, true);
    g.SetColAlignment(kSpalteKommentar, grid::kLinks);
    for (int s = 0; s < kSpalten; ++s) {
        const int breite = m_aBreiten[static_cast<std::size_t>(s)];
        if (breite != -1) g.SetColWidth(s, breite < kSchmal ? kMindestBreite : breite);
    }
    g.SetRedraw(1);
}

void CLeListenDlg::FillGrid()
{
    CVSFlexGridEx& g = *m_pGrid;
    const int n = static_cast<int>(m_aEintraege.size());
    g.SetRows(n + 2);
    g.Clear(grid::kLoeschenBeweglich, grid::kLoeschenAlles);
    g.SetRowData(n + 1, CGridWert(std::int32_t{0}));
    for (int i = 0; i < n; ++i) FillZeile(i + 1, static_cast<std::size_t>(i));
    for (int s = 1; s < kSpalten; ++s) {
        if (g.GetColDataType(s) == grid::kTypBool)
            g.SetCell(grid::Zelle::Haken, n + 1, s, n + 1, s, CGridWert(std::int32_t{grid::kHakenLeer}));
    }
    g.SetTextMatrix(n + 1, 0, "*");
}

void CLeListenDlg::FillZeile(int zeile, std::size_t index)
{
    CVSFlexGridEx& g = *m_pGrid;
    const CLeListenEintrag& eintrag = m_aEintraege[index];
    g.SetRowData(zeile, CGridWert(static_cast<std::int32_t>(index + 1)));
    for (int s = 0; s < kSpalten; ++s) {
        const std::string text = m_pRegeln->GetZellText(s, eintrag);
        if (g.GetColDataType(s) == grid::kTypBool) {
            const int haken = text == "x" ? grid::kHakenGesetzt : grid::kHakenLeer;
            g.SetCell(grid::Zelle::Haken, zeile, s, zeile, s, CGridWert(static_cast<std::int32_t>(haken)));
        } else {
            g.SetTextMatrix(zeile, s, text);
        }
    }
}

int CLeListenDlg::Index(int zeile) const
{
    if (zeile < m_pGrid->GetFixedRows() || zeile >= m_pGrid->GetRows()) return -1;
    const int daten = m_pGrid->GetRowData(zeile).AlsInt();
    return daten >= 1 && daten <= static_cast<int>(m_aEintraege.size()) ? daten - 1 : -1;
}

void CLeListenDlg::OnAfterEdit(int zeile, int spalte)
{
    int index = Index(zeile);
    const bool neu = index < 0;
    if (neu) {
        m_aEintraege.emplace_back();
        index = static_cast<int>(m_aEintraege.size()) - 1;
    }
    CVSFlexGridEx& g = *m_pGrid;
    std::string text = g.GetTextMatrix(zeile, spalte);
    if (g.GetColDataType(spalte) == grid::kTypBool)
        text = g.GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsInt() == grid::kHakenGesetzt ? "x" : "";
    const auto i = static_cast<std::size_t>(index);
    m_pRegeln->SetZellWert(spalte, text, m_aEintraege[i]);
    if (neu) {
        FillGrid();  // a new "*" row below
    } else {
        FillZeile(zeile, i);
    }
}

void CLeListenDlg::OnValidateEdit(int /*zeile*/, int spalte, bool& abbrechen)
{
    const std::string text = m_pGrid->GetEditText();
    const int ergebnis = m_pRegeln->PruefeZelle(spalte, text);
    if (ergebnis == kZelleOk) return;
    if (ergebnis == kZellePflicht) {
        ShowMeldung(kMeldungPflicht, {}, 0, {});
    } else if (ergebnis == kZelleDatum || ergebnis == kZelleZahl) {
        ShowMeldung(kMeldungUngueltig, {}, 0, {});
    } else {
        MeldeZelle(ergebnis, text);
    }
    abbrechen = true;
    // The grid closes the editor after a refusal: it opens again on the
    // cell's old text.
    QTimer::singleShot(0, m_pGrid, [g = m_pGrid] { g->EditCell(); });
}

void CLeListenDlg::MeldeZelle(int /*code*/, std::string_view /*text*/) {}

void CLeListenDlg::OnNeu()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.Select(g.GetRows() - 1, kSpalteText1);
    g.EditCell();
}

void CLeListenDlg::OnLoeschen()
{
    const int index = Index(m_pGrid->GetRow());
    if (index < 0) return;
    m_aEintraege.erase(m_aEintraege.begin() + index);
    FillGrid();
}

void CLeListenDlg::accept()
{
    CVSFlexGridEx& g = *m_pGrid;
    if (g.IsBearbeitung() && !g.BearbeitungBeenden(true)) return;
    if (const std::optional<CZeilenFehler> fehler = m_pRegeln->PruefeZeilen(m_aEintraege)) {
        g.Select(fehler->index + 1, fehler->spalte);
        ShowMeldung(kMeldungPflicht, {}, 0, {}, 0, MB_OK | MB_ICONWARNING);
        g.EditCell();
        return;
    }
    std::unique_ptr<CLeListe>& liste = m_Le.*m_Art.liste;
    if (liste == nullptr) {
        liste = std::make_unique<CLeListe>();
    } else {
        liste->DeleteAll();
    }
    liste->m_aEintraege = m_aEintraege;
    QDialog::accept();
}

std::string CLeListenDlg::ComboListe(std::uint32_t selektor, bool leerVorne)
{
    std::string liste = leerVorne ? "#0; " : "";
    for (const CEStatEintrag& e : EStatListe64(selektor)) {
        if (!liste.empty()) liste += '|';
        liste += '#' + std::to_string(e.id) + ';' + e.text;
    }
    return liste;
}
