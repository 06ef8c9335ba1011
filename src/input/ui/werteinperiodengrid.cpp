#include "input/ui/werteinperiodengrid.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "base/happ.h"
#include "base/ziehinfo.h"
#include "base/texttabelle.h"
#include "base/ui/aktivierung.h"
#include "base/ui/qttext.h"
#include "input/fenster_werteinperioden.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/kopftipps.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/periodenverw.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"

namespace {

constexpr std::string_view kWpAbschnitt = "ValuesForTermsView";
constexpr std::uint32_t kWpWeiss = 0xFFFFFF;
constexpr int kWpSummenSpalte = 1;
constexpr int kWpErstePeriode = 2;
constexpr int kWpKopfBreite = 1800;  // twips
constexpr std::uint32_t kWpHintUnt = 1;
constexpr std::uint32_t kWpHintElement = 4;
constexpr std::uint32_t kWpHintStammdaten = 32;
constexpr std::uint32_t kWpHintLayout = 0x40;
// The kinds of the kind box and their texts.
constexpr std::array<std::pair<char, std::pair<int, int>>, 4> kWpArten{
    {{'K', {6020, 1}}, {'L', {1052, 2}}, {'R', {1054, 2}}, {'U', {6024, 1}}}};

// The kind box offers K, L, R and U; subjects and students are shown when
// the window's stored kind names them.
bool WpIstArt(char art)
{
    return art == 'K' || art == 'L' || art == 'R' || art == 'U' || art == 'F' || art == 'T';
}

// A teacher not yet chosen ('?') is no entry of the object box.
bool WpIstFragezeichen(const CElement& element)
{
    if (element.m_strName == "?") return true;
    const auto* le = dynamic_cast<const CLe*>(&element);
    return le != nullptr && (le->m_nLeFlagsA & CLe::kPlatzhalter) != 0;
}

}  // namespace

CWerteInPeriodenGrid::CWerteInPeriodenGrid(char art, QWidget* parent) : CZeilenGrid(parent)
{
    if (const CHApp* app = CHApp::Get()) {
        m_Werte.m_bNurUnterschiede = app->GetSettingInt(kWpAbschnitt, "NurUnterschiede", 0, 3) != 0;
    }
    // The descriptor's kind wins over the last kind shown.
    m_Werte.m_cArt = WpIstArt(art) ? art : 'L';
    m_pKopf = new QWidget(this);
    auto* kopf = new QHBoxLayout(m_pKopf);
    kopf->setContentsMargins(4, 2, 4, 2);
    m_pArtCombo = new QComboBox(m_pKopf);
    m_pArtCombo->setObjectName("18337");
    for (const auto& [buchstabe, text] : kWpArten) m_pArtCombo->addItem(QtText(LinguaText(text.first, text.second)), QChar(buchstabe));
    m_pObjektCombo = new QComboBox(m_pKopf);
    m_pObjektCombo->setObjectName("18338");
    m_pObjektCombo->setMinimumWidth(90);
    m_pNurUnterschiede = new QCheckBox(QtText(LinguaText(61590, 1)), m_pKopf);
    m_pNurUnterschiede->setObjectName("18339");
    m_pNurUnterschiede->setChecked(m_Werte.m_bNurUnterschiede);
    m_pSumme = new QToolButton(m_pKopf);
    m_pSumme->setObjectName("18383");
    m_pSumme->setText(QStringLiteral("\u03a3"));
    m_pSumme->setToolTip(QtText(LinguaText(6062, 1)));
    m_pSumme->setCheckable(true);
    m_pKopplungText = new QLabel(QtText(LinguaText(61795, 1)), m_pKopf);
    m_pKopplungText->setObjectName("18489");
    m_pKopplung = new QSpinBox(m_pKopf);
    m_pKopplung->setObjectName("18488");
    m_pKopplung->setMinimum(1);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pArtCombo, m_pObjektCombo, m_pNurUnterschiede, m_pSumme,
                                                     m_pKopplungText, m_pKopplung}) {
        kopf->addWidget(w);
    }
    kopf->addStretch(1);
    connect(m_pArtCombo, &QComboBox::activated, this,
            [this](int index) { ArtWaehlen(m_pArtCombo->itemData(index).toChar().toLatin1()); });
    connect(m_pObjektCombo, &QComboBox::activated, this, [this](int index) { ObjektWaehlen(index); });
    connect(m_pNurUnterschiede, &QCheckBox::toggled, this, [this](bool an) {
        m_Werte.m_bNurUnterschiede = an;
        FillGrid(false);
    });
    connect(m_pSumme, &QToolButton::clicked, this, [this] {
        m_bSummeZeigen = !m_bSummeZeigen;
        m_pSumme->setChecked(m_bSummeZeigen);
        FillGrid(false);
    });
    connect(m_pKopplung, &QSpinBox::valueChanged, this, [this](int wert) {
        if (wert - 1 == m_Werte.m_nKopplungszeile) return;
        m_Werte.m_nKopplungszeile = wert - 1;
        FillGrid(false);
    });
    CVSFlexGridEx& grid = GetGrid();
    grid.setObjectName("18234");
    connect(&grid, &CVSFlexGrid::pruefeBearbeitung, this, [this](int zeile, int spalte, bool& abbrechen) {
        // A changed text needs the database edit check of the period's object.
        if (GetGrid().GetEditText() != Grid().GetTextMatrix(zeile, spalte) && !m_Werte.DarfAendern(spalte - kWpErstePeriode)) {
            abbrechen = true;
        }
    });
    connect(&grid, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) { OnCellChanged(zeile, spalte); });
    // Runs after the base has noted the move: the rows now stand where the user put them.
    connect(&grid, &CVSFlexGrid::nachZeilenZug, this, [this](int, int&) { ZeilenOrdnen(); });
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    ZeilenKopfTippsAnbinden(grid, [this](int zeile, int /*spalte*/) { return ZeilenTipp(zeile); });
    BeiAktivierung(*this, [this] { OnActivateView(); });
    OnInitialUpdate();
    ArtWaehlen(m_Werte.m_cArt);
    KopfPlatzieren();
}

CWerteInPeriodenGrid::~CWerteInPeriodenGrid()
{
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
    if (m_Fenster.right > m_Fenster.left) CZeilenGridBasis::SaveWindowLayout(m_Fenster);
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kWpAbschnitt, "DefaultArt", std::string(1, m_Werte.m_cArt), 3);
        app->WriteSettingInt(kWpAbschnitt, "NurUnterschiede", m_Werte.m_bNurUnterschiede ? 1 : 0, 3);
    }
}

void CWerteInPeriodenGrid::InitFields()
{
    m_strAbschnitt = std::string(kWpAbschnitt);
    m_strName = std::string(1, m_Werte.m_cArt);
    m_strTitel = LinguaText(61591, 1);
    m_nSpaltenFelder = CWerteInPerioden::PeriodenSpalten() + kWpErstePeriode;
    m_nZeilenFelder = CWerteInPerioden::ZeilenZahl(m_Werte.m_cArt);
    m_nErsteZeile = 1;
    m_nErsteSpalte = kWpErstePeriode;
    m_bMarker = 0;
}

void CWerteInPeriodenGrid::ArtWaehlen(char art)
{
    if (!WpIstArt(art)) art = 'L';
    // The layouts of the kind shown so far (none before the first fill).
    if (m_bGefuellt) LayoutSpeichern();
    m_Werte.m_cArt = art;
    // Subjects and students have no entry: the box then shows none.
    m_pArtCombo->setCurrentIndex(m_pArtCombo->findData(QChar(art)));
    ObjekteFuellen();
    FillGrid(true);
}

void CWerteInPeriodenGrid::ObjekteFuellen()
{
    m_pObjektCombo->clear();
    const bool mitGeloeschten = !ThePeriodenVerw().m_apPerioden.empty();
    const char art = m_Werte.m_cArt;
    int auswahl = 0;
    if (art == 'U') {
        m_pObjektCombo->setMinimumWidth(180);
        const CUnt* aktuell = TheDaten().m_pAktUnt;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (unt == nullptr || (!mitGeloeschten && unt->IsGeloescht())) continue;
            if (aktuell != nullptr && unt->m_nNummer == aktuell->m_nNummer) auswahl = m_pObjektCombo->count();
            m_pObjektCombo->addItem(QString::number(unt->m_nNummer), QVariant::fromValue(static_cast<void*>(unt.get())));
        }
    } else if (const CElListe* liste = TheDaten().GetListe(art)) {
        m_pObjektCombo->setMinimumWidth(90);
        const CElement* aktuell = TheDaten().GetAktElement(art);
        for (const auto& element : liste->Elemente()) {
            if (element == nullptr || (!mitGeloeschten && element->IsGeloescht())) continue;
            if (art == 'L' && WpIstFragezeichen(*element)) continue;
            if (element.get() == aktuell) auswahl = m_pObjektCombo->count();
            m_pObjektCombo->addItem(QtText(element->m_strName), QVariant::fromValue(static_cast<void*>(element.get())));
        }
    }
    m_Werte.m_pElement = nullptr;
    m_Werte.m_pUnt = nullptr;
    m_Werte.m_nKopplungszeile = 0;
    if (m_pObjektCombo->count() == 0) return;
    m_pObjektCombo->setCurrentIndex(auswahl);
    void* objekt = m_pObjektCombo->itemData(auswahl).value<void*>();
    if (art == 'U') {
        m_Werte.m_pUnt = static_cast<CUnt*>(objekt);
    } else {
        m_Werte.m_pElement = static_cast<CElement*>(objekt);
    }
}

void CWerteInPeriodenGrid::ObjektWaehlen(int index)
{
    if (index < 0 || index >= m_pObjektCombo->count()) return;
    m_pObjektCombo->setCurrentIndex(index);
    void* objekt = m_pObjektCombo->itemData(index).value<void*>();
    if (m_Werte.m_cArt == 'U') {
        m_Werte.m_pUnt = static_cast<CUnt*>(objekt);
    } else {
        m_Werte.m_pElement = static_cast<CElement*>(objekt);
    }
    m_Werte.m_nKopplungszeile = 0;
    FillGrid(false);
}

void CWerteInPeriodenGrid::FillGrid(bool neuesLayout)
{
    CVSFlexGridEx& grid = GetGrid();
    grid.SetRedraw(0);
    const bool unt = m_Werte.m_cArt == 'U';
    m_pKopplung->setVisible(unt);
    m_pKopplungText->setVisible(unt);
    if (unt) {
        const int zeilen = m_Werte.m_pUnt != nullptr ? static_cast<int>(m_Werte.m_pUnt->m_aKoppZeilen.size()) : 1;
        const QSignalBlocker sperre(m_pKopplung);
        m_pKopplung->setMaximum(std::max(1, zeilen));
        m_pKopplung->setValue(m_Werte.m_nKopplungszeile + 1);
    }
    if (neuesLayout) {
        InitFields();
        LoadColSettings();
        GridEinrichten(m_nSpaltenFelder, m_aSpalte, m_aBreite);
        // Field rows are dragged by their heading; the order is kept per kind.
        grid.SetExplorerBar(grid.GetExplorerBar() | grid::kKopfZeilenZiehen);
        // The headings are wider than a value when no width was stored.
        if (grid.GetColWidth(0) <= kStandardBreite) grid.SetColWidth(0, kWpKopfBreite);
    }
    // The stored row order of the kind is read before the rows are written.
    if (neuesLayout) LoadRowSettings();
    m_Werte.Fuellen();
    ZeilenSchreiben();
    m_bGefuellt = true;
    grid.SetColHidden(kWpSummenSpalte, !m_bSummeZeigen);
    grid.SetRedraw(1);
}

void CWerteInPeriodenGrid::ZeilenSchreiben()
{
    CVSFlexGridEx& grid = GetGrid();
    const int perioden = CWerteInPerioden::PeriodenSpalten();
    grid.SetCols(perioden + kWpErstePeriode);
    grid.SetRows(1 + static_cast<int>(m_Werte.m_aZeilen.size()));
    grid.SetFixedRows(1);
    grid.SetFixedCols(kWpErstePeriode);
    grid.SetTextMatrix(0, 0, LinguaText(9100, 2));
    grid.SetTextMatrix(0, kWpSummenSpalte, LinguaText(6062, 1));
    for (int p = 0; p < perioden; ++p) {
        grid.SetColHidden(kWpErstePeriode + p, false);
        grid.SetTextMatrix(0, kWpErstePeriode + p, CWerteInPerioden::PeriodenTitel(p));
    }
    ZeilenOrdnen();
    for (std::size_t i = 0; i < m_Werte.m_aZeilen.size(); ++i) {
        const SWertePeriodenZeile& zeile = m_Werte.m_aZeilen[i];
        const int r = m_aZeileVonEintrag[i];
        grid.SetRowData(r, CGridWert(static_cast<std::int32_t>(i)));
        grid.SetRowHidden(r, !zeile.bSichtbar);
        grid.SetTextMatrix(r, 0, zeile.strTitel);
        grid.SetTextMatrix(r, kWpSummenSpalte, zeile.strSumme);
        for (int p = 0; p < perioden; ++p) {
            const auto pi = static_cast<std::size_t>(p);
            const int c = kWpErstePeriode + p;
            const bool grau = pi < zeile.aGrau.size() && zeile.aGrau[pi];
            const std::string& text = pi < zeile.aPerioden.size() ? zeile.aPerioden[pi] : std::string();
            if (zeile.nZelle == kZelleHaken) {
                grid.SetTextMatrix(r, c, "");
                grid.SetCell(grid::Zelle::Haken, r, c, r, c,
                             CGridWert(static_cast<std::int32_t>(text == "x" ? grid::kHakenGesetzt : grid::kHakenLeer)));
                grid.SetCell(grid::Zelle::Ausrichtung, r, c, r, c, CGridWert(static_cast<std::int32_t>(4)));
            } else {
                grid.SetCell(grid::Zelle::Haken, r, c, r, c, CGridWert(static_cast<std::int32_t>(0)));
                grid.SetTextMatrix(r, c, text);
                grid.SetCell(grid::Zelle::Ausrichtung, r, c, r, c, CGridWert(static_cast<std::int32_t>(1)));
            }
            grid.SetCell(grid::Zelle::Hintergrund, r, c, r, c,
                         CGridWert(static_cast<std::int32_t>(grau ? kGesperrtFarbe : kWpWeiss)));
        }
    }
}

void CWerteInPeriodenGrid::ZeilenOrdnen()
{
    // Entry i holds field i + 1; the user's row moves say where each field
    // stands. Any map that is not a complete order of the rows (none stored,
    // or the blocks of a printout) leaves the fields in their own order.
    const std::size_t n = m_Werte.m_aZeilen.size();
    m_aZeileVonEintrag.resize(n);
    m_aEintragVonZeile.assign(n + 1, -1);
    bool geordnet = m_aZeileVonFeld.size() == n + 1;
    for (std::size_t i = 0; geordnet && i < n; ++i) {
        const int r = m_aZeileVonFeld[i + 1];
        geordnet = r >= 1 && r <= static_cast<int>(n) && m_aEintragVonZeile[static_cast<std::size_t>(r)] < 0;
        if (geordnet) m_aEintragVonZeile[static_cast<std::size_t>(r)] = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int r = geordnet ? m_aZeileVonFeld[i + 1] : static_cast<int>(i) + 1;
        m_aZeileVonEintrag[i] = r;
        m_aEintragVonZeile[static_cast<std::size_t>(r)] = static_cast<int>(i);
    }
}

int CWerteInPeriodenGrid::EintragVonZeile(int zeile) const
{
    if (zeile < 1 || zeile >= static_cast<int>(m_aEintragVonZeile.size())) return -1;
    const int eintrag = m_aEintragVonZeile[static_cast<std::size_t>(zeile)];
    return eintrag < static_cast<int>(m_Werte.m_aZeilen.size()) ? eintrag : -1;
}

std::string CWerteInPeriodenGrid::ZeilenTipp(int zeile) const
{
    const int eintrag = EintragVonZeile(zeile);
    if (TheDaten().m_nToolTips == 0 || eintrag < 0) return {};
    const std::int32_t kopf = m_Werte.m_aZeilen[static_cast<std::size_t>(eintrag)].nKopf;
    if (kopf >= 0) return {};
    const int nr = -kopf / 100;
    const int textZeile = -kopf % 100;
    return LinguaText(nr, std::max(1, textZeile - 1));
}

void CWerteInPeriodenGrid::OnActivateView()
{
    // A window newly listening may show an object older than its table.
    int zaehler = 0;
    const int aktion = CDb::GetArtNr(m_Werte.m_cArt);
    if (IsUntDbModus() && aktion != 0 && CDb::QueueElement(&TheWerteInPeriodenFenster(), zaehler, aktion) == 1) {
        FillGrid(false);
    }
}

int CWerteInPeriodenGrid::FeldVonZeile(int zeile) const
{
    const int eintrag = EintragVonZeile(zeile);
    return eintrag < 0 ? -1 : m_Werte.m_aZeilen[static_cast<std::size_t>(eintrag)].nFeld;
}

char CWerteInPeriodenGrid::GetRowKind(int zeile) const
{
    const int feld = FeldVonZeile(zeile);
    return feld > 0 ? CWerteInPerioden::FeldArt(m_Werte.m_cArt, feld) : ' ';
}

int CWerteInPeriodenGrid::GetKindRow(char art) const
{
    const int feld = CWerteInPerioden::AblageFeld(m_Werte.m_cArt, art);
    for (std::size_t i = 0; feld > 0 && i < m_Werte.m_aZeilen.size(); ++i) {
        if (m_Werte.m_aZeilen[i].nFeld == feld && i < m_aZeileVonEintrag.size()) return m_aZeileVonEintrag[i];
    }
    return -1;
}

void CWerteInPeriodenGrid::AssignElements(int zeile, int spalte)
{
    CVSFlexGridEx& grid = GetGrid();
    if (zeile < grid.GetFixedRows() || spalte < grid.GetFixedCols() || zeile >= grid.GetRows() - 1) return;
    const CDragInfo* ziehen = GetCurrentDrag();
    if (ziehen == nullptr || ziehen->GetObjects().empty()) return;
    const auto* element = static_cast<const CElement*>(ziehen->GetObjects().front().first);
    // Every field that takes the dragged kind takes the drop, not only the
    // first one (a lesson's home room as well as its room).
    if (element == nullptr) return;
    if (!CWerteInPerioden::NimmtAblage(m_Werte.m_cArt, FeldVonZeile(zeile), element->m_cArt)) return;
    grid.SetTextMatrix(zeile, spalte, element->m_strName);
    OnCellChanged(zeile, spalte);
}

void CWerteInPeriodenGrid::OnCellChanged(int zeile, int spalte)
{
    CVSFlexGridEx& grid = GetGrid();
    const int periode = spalte - kWpErstePeriode;
    const int eintrag = EintragVonZeile(zeile);
    if (periode < 0 || eintrag < 0) return;
    std::string text = grid.GetTextMatrix(zeile, spalte);
    if (m_Werte.m_aZeilen[static_cast<std::size_t>(eintrag)].nZelle == kZelleHaken) {
        text = grid.GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsInt() == grid::kHakenGesetzt ? "x" : " ";
    }
    int z1 = grid.GetRow();
    int z2 = grid.GetRowSel();
    if (z1 > z2) std::swap(z1, z2);
    if (zeile < z1 || zeile > z2) z1 = z2 = zeile;
    if (text == m_strAlterText && z1 == z2) return;
    bool geaendert = false;
    for (int z = z1; z <= z2; ++z) {
        const int feld = FeldVonZeile(z);
        if (feld < 1 || grid.GetRowHidden(z)) continue;
        if (m_Werte.FeldSetzen(feld, periode, text)) geaendert = true;
    }
    FillGrid(false);
    if (geaendert && m_pDoc != nullptr) {
        m_pDoc->UpdateAllViews(this, m_Werte.m_cArt == 'U' ? kWpHintUnt : kWpHintStammdaten, nullptr);
    }
}

void CWerteInPeriodenGrid::Navigieren(int befehl)
{
    const int anzahl = m_pObjektCombo->count();
    if (anzahl == 0) return;
    const int index = m_pObjektCombo->currentIndex();
    int ziel = index;
    if (befehl == kIdErstes) ziel = 0;
    if (befehl == kIdLetztes) ziel = anzahl - 1;
    if (befehl == kIdNaechstes) ziel = std::min(anzahl - 1, index + 1);
    if (befehl == kIdVorheriges) ziel = std::max(0, index - 1);
    if (ziel != index) ObjektWaehlen(ziel);
}

bool CWerteInPeriodenGrid::BefehlAusfuehren(int id)
{
    if (id >= kIdErstes && id <= kIdVorheriges) {
        Navigieren(id);
        return true;
    }
    return CZeilenGrid::BefehlAusfuehren(id);
}

std::optional<bool> CWerteInPeriodenGrid::BefehlFrei(int id) const
{
    if (id >= kIdErstes && id <= kIdVorheriges) return m_pObjektCombo->count() > 0;
    return CZeilenGrid::BefehlFrei(id);
}

void CWerteInPeriodenGrid::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this) return;
    // An element chosen elsewhere: the settings object's current element of
    // the kind the window shows; the window keeps its kind.
    if ((hint & kWpHintElement) != 0 && m_Werte.m_cArt != 'U') {
        if (const CElement* aktuell = TheDaten().GetAktElement(m_Werte.m_cArt)) {
            const int index = m_pObjektCombo->findText(QtText(aktuell->m_strName));
            if (index >= 0) ObjektWaehlen(index);
        }
    }
    if ((hint & kWpHintUnt) != 0 && TheDaten().m_pAktUnt != nullptr) {
        if (m_Werte.m_cArt != 'U') {
            ArtWaehlen('U');
            return;
        }
        const int index = m_pObjektCombo->findText(QString::number(TheDaten().m_pAktUnt->m_nNummer));
        if (index >= 0) ObjektWaehlen(index);
    }
    if ((hint & kWpHintLayout) != 0 && m_fnLayoutHint) m_fnLayoutHint(hint);
}

void CWerteInPeriodenGrid::Drucken(bool vorschau)
{
    CFensterWerteInPerioden& fenster = TheWerteInPeriodenFenster();
    if (m_Werte.m_cArt != 'U') {
        // Every element of the kind, one block after another.
        std::vector<CElement*> elemente;
        for (int i = 0; i < m_pObjektCombo->count(); ++i) {
            elemente.push_back(static_cast<CElement*>(m_pObjektCombo->itemData(i).value<void*>()));
        }
        m_Werte.FuellenAlle(elemente);
        ZeilenSchreiben();
    }
    if (vorschau) {
        Preview(&fenster.m_Layout, &fenster.m_Schrift2, m_Werte.m_cArt);
    } else {
        Print(&fenster.m_Layout, &fenster.m_Schrift2, m_Werte.m_cArt);
    }
    if (m_Werte.m_cArt != 'U') FillGrid(true);
}

void CWerteInPeriodenGrid::FilePrint() { Drucken(false); }

void CWerteInPeriodenGrid::FilePrintPreview() { Drucken(true); }

void CWerteInPeriodenGrid::resizeEvent(QResizeEvent* ereignis)
{
    CZeilenGrid::resizeEvent(ereignis);
    KopfPlatzieren();
}

void CWerteInPeriodenGrid::KopfPlatzieren()
{
    if (m_pKopf == nullptr) return;
    m_pKopf->setGeometry(0, 0, width(), kKopfHoehe);
    GetGrid().setGeometry(0, kKopfHoehe, width(), std::max(0, height() - kKopfHoehe));
}
