#include "database/ui/usergroupverwdlg.h"

#include <array>
#include <string>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"

namespace {

constexpr int kZeilen = 17;
constexpr int kZeileName = 1;
constexpr int kErsteRechtZeile = 2;
constexpr int kErsteStufeZeile = 9;
// The levels the list offers, in its order.
constexpr std::array<std::uint8_t, 3> kAngeboteneStufen = {0, 5, 7};

// The texts of column 0, by row (row 0 only with the edit flag).
constexpr std::array<std::pair<int, int>, kZeilen> kZeilenTexte = {{
    {11620, 4}, {1001, 2}, {11617, 4}, {11618, 4}, {11619, 5}, {201301, 1}, {202002, 3}, {16016, 1}, {49184, 1},
    {8002, 1}, {8090, 1}, {11615, 5}, {6024, 1}, {6018, 3}, {8123, 6}, {16162, 1}, {8122, 7},
}};
constexpr std::array<std::pair<int, int>, CRechteBereiche::kSpalten> kBereichKoepfe = {{
    {11617, 5}, {11618, 5}, {11619, 6}, {16302, 1}, {16150, 1},
}};

std::string LevelListe()
{
    std::string liste;
    for (const std::uint8_t stufe : kAngeboteneStufen) {
        if (!liste.empty()) liste += "|";
        liste += LevelText(stufe);
    }
    return liste;
}

}  // namespace

CDb_UserGroupVerwDlg::CDb_UserGroupVerwDlg(CDbSitzung& sitzung, bool bearbeiten, QWidget* parent)
    : QDialog(parent), m_Sitzung(sitzung), m_Verw(sitzung, bearbeiten)
{
    setWindowTitle(QtText(LinguaText(201990, 1)));
    auto* layout = new QVBoxLayout(this);
    m_pGruppen = new CVSFlexGrid(this);
    m_pBereiche = new CVSFlexGrid(this);
    m_pUeberschrift = new QLabel(this);
    m_pNeu = new QPushButton(QtText(LinguaText(6607, 1)), this);
    m_pLoeschen = new QPushButton(QtText(LinguaText(9036, 3)), this);
    m_pAlle = new QPushButton(QtText(LinguaText(11616, 6)), this);
    m_pZeileLoeschen = new QPushButton(QtText(LinguaText(9036, 3)), this);
    m_pElemente = new QCheckBox(QtText(LinguaText(11620, 3)), this);
    auto* gruppenKnoepfe = new QHBoxLayout;
    gruppenKnoepfe->addWidget(m_pNeu);
    gruppenKnoepfe->addWidget(m_pLoeschen);
    gruppenKnoepfe->addStretch();
    auto* bereichKnoepfe = new QHBoxLayout;
    bereichKnoepfe->addWidget(m_pAlle);
    bereichKnoepfe->addWidget(m_pZeileLoeschen);
    bereichKnoepfe->addWidget(m_pElemente);
    bereichKnoepfe->addStretch();
    layout->addWidget(m_pGruppen);
    layout->addLayout(gruppenKnoepfe);
    layout->addWidget(m_pUeberschrift);
    layout->addWidget(m_pBereiche);
    layout->addLayout(bereichKnoepfe);
    layout->addWidget(OkAbbrechenKnoepfe(*this));
    for (QPushButton* knopf : {m_pNeu, m_pLoeschen, m_pAlle, m_pZeileLoeschen}) knopf->setEnabled(bearbeiten);

    connect(m_pNeu, &QPushButton::clicked, this, &CDb_UserGroupVerwDlg::OnNewGroup);
    connect(m_pLoeschen, &QPushButton::clicked, this, &CDb_UserGroupVerwDlg::OnDeleteGroup);
    connect(m_pAlle, &QPushButton::clicked, this, &CDb_UserGroupVerwDlg::OnAlle);
    connect(m_pZeileLoeschen, &QPushButton::clicked, this, &CDb_UserGroupVerwDlg::OnDeleteZeile);
    connect(m_pElemente, &QCheckBox::toggled, this, &CDb_UserGroupVerwDlg::OnElementeZeigen);
    connect(m_pGruppen, &CVSFlexGrid::klick, this, &CDb_UserGroupVerwDlg::OnGruppenKlick);
    connect(m_pGruppen, &CVSFlexGrid::pruefeBearbeitung, this, &CDb_UserGroupVerwDlg::OnGruppenPruefen);
    connect(m_pGruppen, &CVSFlexGrid::nachBearbeiten, this, &CDb_UserGroupVerwDlg::OnGruppenNachBearbeiten);
    connect(m_pBereiche, &CVSFlexGrid::klick, this, &CDb_UserGroupVerwDlg::OnBereichKlick);
    connect(m_pBereiche, &CVSFlexGrid::pruefeBearbeitung, this, &CDb_UserGroupVerwDlg::OnBereichPruefen);
    connect(m_pBereiche, &CVSFlexGrid::nachBearbeiten, this, &CDb_UserGroupVerwDlg::OnBereichNachBearbeiten);

    m_bGeladen = m_Verw.Laden();
    for (CVSFlexGrid* grid : {m_pGruppen, m_pBereiche}) grid->SetAllowBigSelection(false);
    FillGroupGrid();
    FillScopeGrid();
}

void CDb_UserGroupVerwDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_bGeladen) reject();
}

// ---- the groups grid ------------------------------------------------------------

void CDb_UserGroupVerwDlg::FillGroupGrid()
{
    CVSFlexGrid& g = *m_pGruppen;
    const bool bearbeiten = m_Verw.IsBearbeiten();
    const auto& gruppen = m_Verw.Gruppen();
    const int spalten = static_cast<int>(gruppen.size()) + 1 + (bearbeiten ? 1 : 0);
    g.SetRows(kZeilen);
    g.SetCols(spalten);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetAllowUserResizing(1);
    g.SetEditable(bearbeiten ? 1 : 0);
    for (int zeile = 0; zeile < kZeilen; ++zeile) {
        const auto [nummer, text] = kZeilenTexte[static_cast<std::size_t>(zeile)];
        g.SetTextMatrix(zeile, 0, zeile == 0 && !bearbeiten ? std::string() : LinguaText(nummer, text));
    }
    for (int spalte = 1; spalte < spalten; ++spalte) {
        const auto i = static_cast<std::size_t>(spalte - 1);
        const bool leer = i >= gruppen.size();
        for (int zeile = 0; zeile < kZeilen; ++zeile) {
            g.SetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte, CGridWert(grid::kKeinHaken));
            if (leer) g.SetTextMatrix(zeile, spalte, {});
        }
        if (leer) continue;
        const CDbUserGroup& gruppe = gruppen[i];
        std::string kopf;
        if (m_Verw.IsMarkiert(spalte - 1)) kopf = LinguaText(11632, 4);
        else if (bearbeiten) kopf = std::to_string(m_Verw.AnzahlUser(gruppe.m_USER_GROUP_ID));
        else kopf = LinguaText(201990, 2);
        g.SetTextMatrix(0, spalte, kopf);
        g.SetTextMatrix(kZeileName, spalte, gruppe.m_Name);
        CDbUserGroup werte = gruppe;
        for (int recht = 0; recht < CDbUserGroup::kRechte; ++recht) {
            const int zeile = kErsteRechtZeile + recht;
            g.SetTextMatrix(zeile, spalte, {});
            g.SetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte,
                      CGridWert(werte.Recht(recht) ? grid::kHakenGesetzt : grid::kHakenLeer));
        }
        for (int stufe = 0; stufe < CDbUserGroup::kStufen; ++stufe)
            g.SetTextMatrix(kErsteStufeZeile + stufe, spalte, LevelText(werte.Stufe(stufe)));
    }
    g.AutoSize(0, spalten - 1);
}

void CDb_UserGroupVerwDlg::OnGruppenKlick()
{
    if (!m_Verw.IsBearbeiten()) return;
    CVSFlexGrid& g = *m_pGruppen;
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    g.SetComboList({});
    if (spalte < 1) return;
    const int index = spalte - 1;
    if (static_cast<std::size_t>(index) >= m_Verw.Gruppen().size()) {
        m_Verw.NewGroup();
        FillGroupGrid();
        FillScopeGrid();
        return;
    }
    // A check box's new state arrived already, with the grid's after-edit
    // event of the toggle.
    m_Verw.Waehlen(index);
    if (zeile >= kErsteStufeZeile) {
        g.SetComboList(LevelListe());
        g.EditCell();
    } else if (zeile == kZeileName) {
        g.EditCell();
    }
    FillScopeGrid();
}

void CDb_UserGroupVerwDlg::OnGruppenPruefen(int zeile, int spalte, bool& abbrechen)
{
    if (spalte < 1 || m_pGruppen->GetEditText() == m_pGruppen->GetTextMatrix(zeile, spalte)) return;
    if (!m_Verw.DarfAendern(spalte - 1)) abbrechen = true;
}

void CDb_UserGroupVerwDlg::OnGruppenNachBearbeiten(int zeile, int spalte)
{
    if (spalte < 1) return;
    const int index = spalte - 1;
    if (zeile == kZeileName) {
        m_Verw.SetName(index, m_pGruppen->GetTextMatrix(zeile, spalte));
    } else if (zeile >= kErsteRechtZeile && zeile < kErsteStufeZeile) {
        // A check box the click toggled.
        const bool an =
            m_pGruppen->GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsZahl() == grid::kHakenGesetzt;
        m_Verw.SetRecht(index, zeile - kErsteRechtZeile, an);
    } else if (zeile >= kErsteStufeZeile) {
        const int auswahl = m_pGruppen->GetComboIndex();
        const std::uint8_t wert = auswahl >= 0 && static_cast<std::size_t>(auswahl) < kAngeboteneStufen.size()
                                      ? kAngeboteneStufen[static_cast<std::size_t>(auswahl)]
                                      : LevelFromText(m_pGruppen->GetTextMatrix(zeile, spalte));
        m_Verw.SetStufe(index, zeile - kErsteStufeZeile, wert);
    }
    FillGroupGrid();
    FillScopeGrid();
}

void CDb_UserGroupVerwDlg::OnNewGroup()
{
    m_Verw.NewGroup();
    FillGroupGrid();
    FillScopeGrid();
}

void CDb_UserGroupVerwDlg::OnDeleteGroup()
{
    m_Verw.DeleteGroup();
    FillGroupGrid();
}

// ---- the scope grid ---------------------------------------------------------------

void CDb_UserGroupVerwDlg::FillScopeGrid()
{
    CVSFlexGrid& g = *m_pBereiche;
    const int aktuell = m_Verw.GetAktuell();
    const std::string name = aktuell >= 0 ? m_Verw.Gruppen()[static_cast<std::size_t>(aktuell)].m_Name : std::string();
    m_pUeberschrift->setText(QtText(LinguaText(11616, 9) + ": " + name));
    const int n = aktuell >= 0 ? m_Verw.Bereiche().GetZeilen() : 0;
    const bool bearbeiten = m_Verw.IsBearbeiten();
    g.SetRows(1 + n + (bearbeiten ? 1 : 0));
    g.SetCols(CRechteBereiche::kSpalten);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(bearbeiten ? 1 : 0);
    for (int spalte = 0; spalte < CRechteBereiche::kSpalten; ++spalte) {
        const auto [nummer, text] = kBereichKoepfe[static_cast<std::size_t>(spalte)];
        g.SetTextMatrix(0, spalte, LinguaText(nummer, text));
    }
    for (int zeile = 0; zeile < n; ++zeile) {
        const auto texte = m_Verw.ZeileTexte(zeile, m_bElemente);
        for (int spalte = 0; spalte < CRechteBereiche::kSpalten; ++spalte)
            g.SetTextMatrix(zeile + 1, spalte, texte[static_cast<std::size_t>(spalte)]);
    }
    if (bearbeiten) {
        for (int spalte = 0; spalte < CRechteBereiche::kSpalten; ++spalte) g.SetTextMatrix(n + 1, spalte, {});
    }
    g.AutoSize(0, CRechteBereiche::kSpalten - 1);
}

void CDb_UserGroupVerwDlg::OnBereichKlick()
{
    const int aktuell = m_Verw.GetAktuell();
    if (!m_Verw.IsBearbeiten() || aktuell < 0 ||
        m_Verw.Gruppen()[static_cast<std::size_t>(aktuell)].m_USER_GROUP_ID == CDbUserGroup::kAdministrator)
        return;
    CVSFlexGrid& g = *m_pBereiche;
    const int zeile = g.GetRow();
    if (zeile >= 1 && zeile <= m_Verw.Bereiche().GetZeilen()) {
        g.EditCell();
    } else if (zeile == m_Verw.Bereiche().GetZeilen() + 1 && m_Verw.NeueZeile()) {
        FillScopeGrid();
    }
}

void CDb_UserGroupVerwDlg::OnBereichPruefen(int zeile, int spalte, bool& abbrechen)
{
    if (m_pBereiche->GetEditText() == m_pBereiche->GetTextMatrix(zeile, spalte)) return;
    if (!m_Verw.DarfAendern(m_Verw.GetAktuell())) abbrechen = true;
}

void CDb_UserGroupVerwDlg::OnBereichNachBearbeiten(int zeile, int spalte)
{
    if (zeile < 1) return;
    m_Verw.SetBereich(zeile - 1, spalte, m_pBereiche->GetTextMatrix(zeile, spalte));
    FillScopeGrid();
}

void CDb_UserGroupVerwDlg::OnAlle()
{
    const int zeile = m_pBereiche->GetRow();
    if (zeile >= 1 && m_Verw.SetAlle(zeile - 1, m_pBereiche->GetCol())) FillScopeGrid();
}

void CDb_UserGroupVerwDlg::OnDeleteZeile()
{
    const int zeile = m_pBereiche->GetRow();
    if (zeile >= 1 && m_Verw.DeleteZeile(zeile - 1)) FillScopeGrid();
}

void CDb_UserGroupVerwDlg::OnElementeZeigen()
{
    m_bElemente = m_pElemente->isChecked();
    FillScopeGrid();
}

// ---- closing -----------------------------------------------------------------------

void CDb_UserGroupVerwDlg::accept()
{
    if (m_Verw.Speichern()) QDialog::accept();
}

void CDb_UserGroupVerwDlg::reject()
{
    if (m_bGeladen && m_Verw.IsBearbeiten() && m_Verw.HatAenderungen() &&
        ShowMeldungKurz(CUserGroupVerw::kMeldungVerwerfen, MB_OKCANCEL) == IDCANCEL)
        return;
    QDialog::reject();
}
