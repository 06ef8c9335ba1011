#include "input/ui/erfsttafel.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "base/texttabelle.h"
#include "base/ui/farbdialog.h"
#include "base/ui/zeichenfenster.h"
#include "base/ziehinfo.h"
#include "base/statusleiste.h"
#include "grid/spaltenlayout.h"
#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/kopftipps.h"
#include "grid/ui/vsflexgridex.h"
#include "input/lehrplanstunden.h"
#include "input/sttafeldruck.h"
#include "input/sttafelzeilen.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/modellglobale.h"
#include "model/stundentafelbilden.h"
#include "model/sttafel.h"
#include "model/untdatenbank.h"
#include "report/ui/reportview.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/rasterdruckeinst.h"
#include "views/ui/grid.h"
#include "views/ui/unterrichtbildendlg.h"

namespace {

constexpr int kRechtStTafel = 232;
// The database action that brackets filling curricula from lessons.
constexpr int kAktionStundentafelBilden = 17;
constexpr int kBreiteMarke = 250;
constexpr int kBreiteStandard = 1200;
constexpr std::string_view kLayoutAbschnitt = "lessontable";
constexpr std::array<std::string_view, 2> kFarbSchluessel{"SubjectColour", "SubjectGrpColour"};
constexpr std::uint32_t kZellHintergrund = 0xFFFFFF;

// The headings of the fixed columns 1 to 5: text number and line.
constexpr std::array<std::pair<int, int>, 5> kKopf{{{1053, 2}, {1000, 2}, {11051, 2}, {11050, 2}, {41200, 1}}};
// The field ids of the fixed columns 1 to 5; their help topics follow them.
constexpr std::array<int, 5> kFeldId{12122, 12117, 12021, 12099, 18392};
constexpr int kHilfeFeldBasis = 131072;
// "Bitte ordnen Sie der Stundentafel eine Klasse zu, ..."
constexpr int kSttEStatOhneKlasse = 4191;
constexpr int kSttEStatOhneKlasseZeile = 17;

bool IstBawu()
{
    return TheDaten().GetLandCode() == "DE" && GetBundeslandKz() == "BAWU";
}

}  // namespace

CErfStTafel::CErfStTafel(CMaske& maske, CGrid* liste, QWidget* parent)
    : QWidget(parent), m_pMaske(&maske), m_pLebt(maske.Lebenszeichen()), m_pListe(liste)
{
    setObjectName("5003");
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QGridLayout;
    haupt->addLayout(kopf);
    const auto knopf = [this](int id, int text, int zeile) {
        auto* k = new QPushButton(QtLinguaText(text, zeile), this);
        k->setObjectName(QString::number(id));
        return k;
    };
    auto* nameLabel = new QLabel(QtLinguaText(6520, 1), this);
    nameLabel->setObjectName("12044");
    auto* langLabel = new QLabel(QtLinguaText(6520, 2), this);
    langLabel->setObjectName("12045");
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("12013");
    m_pName->setReadOnly(true);
    m_pLangname = new QLineEdit(this);
    m_pLangname->setObjectName("12018");
    QPushButton* aendern = knopf(12106, 9036, 2);
    QPushButton* loeschen = knopf(12107, 9036, 3);
    QPushButton* hilfe = knopf(18036, 8083, 1);
    QPushButton* unterricht = knopf(18048, 9036, 4);
    QPushButton* bilden = knopf(18168, 49105, 1);
    const auto farbKnopf = [this](int id, int text, int zeile) {
        auto* k = new CFarbButton(this);
        k->setObjectName(QString::number(id));
        k->SetText(QtLinguaText(text, zeile), false);
        return k;
    };
    CFarbButton* fachFarbe = farbKnopf(18165, 1053, 2);
    CFarbButton* gruppenFarbe = farbKnopf(18167, 11100, 3);
    m_aFarbKnoepfe = {fachFarbe, gruppenFarbe};
    kopf->addWidget(nameLabel, 0, 0);
    kopf->addWidget(m_pName, 0, 1);
    kopf->addWidget(aendern, 0, 2);
    kopf->addWidget(loeschen, 0, 3);
    kopf->addWidget(hilfe, 0, 4);
    kopf->addWidget(langLabel, 1, 0);
    kopf->addWidget(m_pLangname, 1, 1);
    kopf->addWidget(unterricht, 1, 2);
    kopf->addWidget(bilden, 1, 3, 1, 2);
    kopf->addWidget(fachFarbe, 2, 2);
    kopf->addWidget(gruppenFarbe, 2, 3);
    kopf->setColumnStretch(1, 1);
    m_aRechtKnoepfe = {aendern, loeschen, unterricht, bilden};
    hilfe->setEnabled(false);
    // The colours: the plain cell background unless set.
    if (const CHApp* app = CHApp::Get()) {
        for (std::size_t i = 0; i < m_aFarben.size(); ++i) {
            const std::string text = app->GetSettingString(kLayoutAbschnitt, kFarbSchluessel[i], "", 3);
            m_aFarben[i] = text.empty() ? kZellHintergrund : static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
        }
    } else {
        m_aFarben = {kZellHintergrund, kZellHintergrund};
    }
    for (std::size_t i = 0; i < m_aFarben.size(); ++i) {
        m_aFarbKnoepfe[i]->SetFarbe(m_aFarben[i], true);
        connect(m_aFarbKnoepfe[i], &QPushButton::clicked, this, [this, i] { OnFarbe(static_cast<int>(i)); });
    }
    std::array<int, 7> reihenfolge{};
    CSpaltenLayout layout{std::string(kLayoutAbschnitt)};
    layout.Load(7, reihenfolge, m_aBreiten, kBreiteStandard);
    layout.LoadActive(static_cast<int>(m_aAktiv.size()), m_aAktiv, 0);
    // The marker and the four line columns are always on; the statistics
    // column only where its exchange exists.
    for (int s = 0; s < kSttSpalteEStat; ++s) m_aAktiv[static_cast<std::size_t>(s)] = 1;
    m_aAktiv[static_cast<std::size_t>(kSttSpalteEStat)] = IstBawu() ? 1 : 0;
    m_aBreiten[0] = kBreiteMarke;

    m_pGitter = new CVSFlexGridEx(this);
    m_pGitter->setObjectName("18051");
    m_pGitter->setMinimumHeight(160);
    haupt->addWidget(m_pGitter, 1);
    CVSFlexGridEx& g = *m_pGitter;
    g.InitStandardStyle();
    g.SetEditable(2);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetProp99(0);
    g.SetProp100(1);
    g.SetExplorerBar(13);
    g.SetAllowUserResizing(1);

    connect(aendern, &QPushButton::clicked, this, [this] {
        if (m_pListe) m_pListe->OnUmbenennen();
        ElementZeigen();
    });
    connect(loeschen, &QPushButton::clicked, this, [this] {
        if (m_pListe) m_pListe->OnLoeschen();
        ElementZeigen();
    });
    connect(unterricht, &QPushButton::clicked, this, &CErfStTafel::OnBuildLessons);
    connect(bilden, &QPushButton::clicked, this, &CErfStTafel::OnBuildCurriculum);
    connect(m_pLangname, &QLineEdit::editingFinished, this, &CErfStTafel::OnLangname);
    // The headings' tips of the name, hours, double-period and block
    // columns, while tips are switched on.
    KopfTippsAnbinden(g, [](int zeile, int spalte) {
        if (zeile != 0 || TheDaten().m_nToolTips == 0) return std::string();
        const std::string nurBeimBilden = ". " + LinguaText(61495, 1);
        switch (spalte) {
        case kSttSpalteName: return LinguaText(1053, 1);
        case kSttSpalteWst: return LinguaText(1000, 1);
        case kSttSpalteDopp: return LinguaText(11051, 1) + nurBeimBilden;
        case kSttSpalteBlock: return LinguaText(11050, 1) + nurBeimBilden;
        default: return std::string();
        }
    });
    connect(&g, &CVSFlexGrid::vorBearbeiten, this, &CErfStTafel::OnVorBearbeiten);
    // Only in Baden-Wuerttemberg: the fixed columns open the line's E-Stat
    // properties, a class column the lessons the export counts for it
    // (Ctrl: at the dialog's default place).
    connect(&g, &CVSFlexGrid::doppelklick, this, [this] {
        if (!IstBawu()) return;
        if (m_pGitter->GetCol() < kSttFesteSpalten) {
            OpenEStatProperties(m_pGitter->GetRow());
        } else {
            OpenEStatLessons(m_pGitter->GetRow(), (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
        }
    });
    connect(&g, &CVSFlexGrid::pruefeBearbeitung, this, &CErfStTafel::OnPruefen);
    connect(&g, &CVSFlexGrid::nachBearbeiten, this, &CErfStTafel::OnNachBearbeiten);
    connect(&g, &CVSFlexGrid::nachZellwechsel, this, [this](int alteZeile, int alteSpalte, int, int) {
        OnZelleVerlassen(alteZeile, alteSpalte);
        Marken();
        OnZelleBetreten();
    });
    connect(&g, &CVSFlexGrid::vorSortieren, this, [this](int, short&) {
        const int letzte = m_pGitter->GetRows() - 1;
        if (letzte >= 1 && m_pGitter->GetTextMatrix(letzte, kSttSpalteName).empty()) m_pGitter->SetRows(letzte);
    });
    connect(&g, &CVSFlexGrid::nachSortieren, this, [this](int, short&) { ReihenfolgeUebernehmen(); });
    connect(&g, &CVSFlexGrid::nachZeilenZug, this, [this](int, int&) { ReihenfolgeUebernehmen(); });
    connect(&g, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) { OnTaste(taste); });
    connect(&g, &CVSFlexGrid::tasteBearbeiten, this, [this](int, int spalte, short& taste, short) {
        if (spalte == kSttSpalteName) m_pGitter->OnKeyPressEdit('F', &taste, -1);
    });
    connect(&g, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) {
        const int breite = m_pGitter->GetColWidth(spalte);
        if (spalte < kSttFesteSpalten) {
            if (spalte >= 0) m_aBreiten[static_cast<std::size_t>(spalte)] = breite;
            return;
        }
        m_aBreiten[6] = breite;
        for (int s = kSttFesteSpalten; s < m_pGitter->GetCols(); ++s) m_pGitter->SetColWidth(s, breite);
    });
    connect(&g, &CVSFlexGrid::abgelegt, this, [this](const QMimeData*, int&, short, short, float, float) {
        OnAbgelegt(m_pGitter->GetMouseRow());
    });
    auto* kopieren = new QShortcut(QKeySequence::Copy, m_pGitter, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(kopieren, &QShortcut::activated, this, &CErfStTafel::OnCopy);
    auto* einfuegen = new QShortcut(QKeySequence::Paste, m_pGitter, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(einfuegen, &QShortcut::activated, this, &CErfStTafel::OnPaste);

    m_bRecht = CDbTabUser::HatRecht(kRechtStTafel, 0, 130) != 0;
    for (QPushButton* k : m_aRechtKnoepfe) k->setEnabled(m_bRecht);
    m_pLangname->setEnabled(m_bRecht);
    m_pDruckSicht = new CReportView(this);
    m_pDruckSicht->hide();
    if (liste != nullptr) {
        connect(&liste->Gitter(), &CVSFlexGrid::nachZellwechsel, this, [this] { ElementZeigen(); });
        connect(&liste->Gitter(), &CVSFlexGrid::nachBearbeiten, this, [this] { ElementZeigen(); });
    }
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    ElementZeigen();
}

CErfStTafel::~CErfStTafel()
{
    if (const CHApp* app = CHApp::Get()) {
        for (std::size_t i = 0; i < m_aFarben.size(); ++i)
            app->WriteSettingString(kLayoutAbschnitt, kFarbSchluessel[i], std::to_string(m_aFarben[i]), 3);
    }
    const std::array<int, 7> reihenfolge{0, 1, 2, 3, 4, 5, 6};
    CSpaltenLayout layout{std::string(kLayoutAbschnitt)};
    layout.Save(7, reihenfolge, m_aBreiten);
    layout.SaveActive(static_cast<int>(m_aAktiv.size()), m_aAktiv);
    if (m_pDoc != nullptr && (!m_pLebt.expired() || CHDoc::GetAktuell() == m_pDoc)) m_pDoc->RemoveView(this);
}

CMaske* CErfStTafel::Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

void CErfStTafel::ElementZeigen()
{
    CMaske* maske = Maske();
    CElement* element = maske != nullptr ? maske->m_pAktElement : nullptr;
    m_pTafel = element != nullptr && element->m_cArt == 'S' ? static_cast<CStTafel*>(element) : nullptr;
    m_pName->setText(m_pTafel != nullptr ? QtText(m_pTafel->m_strName) : QString());
    m_pLangname->setText(m_pTafel != nullptr ? QtText(m_pTafel->m_strLangname) : QString());
    if (m_pTafel != nullptr) {
        // Lines that name a subject group rather than a subject are group
        // lines.
        for (CSttFach& zeile : m_pTafel->m_aFaecher) {
            if (SttZeilenArt(zeile.m_strFach) == CSttFach::kGruppenZeile) zeile.m_cArt = CSttFach::kGruppenZeile;
        }
    }
    FillGrid();
}

void CErfStTafel::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & 0x8000U) != 0 || sender == this) return;
    ElementZeigen();
}

void CErfStTafel::OpenEStatProperties(int zeile)
{
    const int index = ZeilenIndex(zeile);
    if (index < 0) return;
    if (m_apKlassen.empty()) {
        ShowMeldungText(LinguaText(kSttEStatOhneKlasse, kSttEStatOhneKlasseZeile));
        return;
    }
    if (SttEStatOeffnen(*this, m_pTafel->m_aFaecher[static_cast<std::size_t>(index)], *m_apKlassen.front())) FillGrid();
}

void CErfStTafel::OpenEStatLessons(int zeile, bool standardRechteck)
{
    const int index = ZeilenIndex(zeile);
    if (index < 0 || m_pTafel == nullptr) return;
    SttUntOeffnen(*this, m_pTafel->m_aFaecher[static_cast<std::size_t>(index)], *m_pTafel, standardRechteck);
}

CSttFach* CErfStTafel::SttZeileBewegen(int schritt)
{
    const int neu = m_pGitter->GetRow() + schritt;
    if (neu < 1 || neu >= m_pGitter->GetRows()) return nullptr;
    m_pGitter->SetRow(neu);
    const int index = ZeilenIndex(neu);
    return index >= 0 ? &m_pTafel->m_aFaecher[static_cast<std::size_t>(index)] : nullptr;
}

int CErfStTafel::ZeilenIndex(int zeile) const
{
    if (m_pTafel == nullptr) return -1;
    const auto* daten = static_cast<const CSttFach*>(m_pGitter->GetRowData(zeile).AlsZeiger());
    for (std::size_t i = 0; i < m_pTafel->m_aFaecher.size(); ++i) {
        if (&m_pTafel->m_aFaecher[i] == daten) return static_cast<int>(i);
    }
    return -1;
}

void CErfStTafel::ZeileSchreiben(int zeile, int index)
{
    const CSttFach& fach = m_pTafel->m_aFaecher[static_cast<std::size_t>(index)];
    m_pGitter->SetRowData(zeile, CGridWert(static_cast<const void*>(&fach)));
    const CSttZeilenTexte texte = SttZeileTexte(fach);
    const std::string feste[] = {texte.name, texte.wochenstunden, texte.doppelstunden, texte.bloecke, texte.estat};
    for (int s = kSttSpalteName; s < kSttFesteSpalten; ++s)
        m_pGitter->SetTextMatrix(zeile, s, feste[static_cast<std::size_t>(s - 1)]);
    if (fach.m_cArt == CSttFach::kFachZeile || fach.m_cArt == CSttFach::kGruppenZeile) {
        const std::uint32_t farbe = m_aFarben[fach.m_cArt == CSttFach::kFachZeile ? 0 : 1];
        m_pGitter->SetCellPropertyAt(grid::Zelle::Hintergrund, zeile, kSttSpalteName, static_cast<int>(farbe));
    }
    for (std::size_t k = 0; k < m_apKlassen.size(); ++k) {
        const int spalte = kSttFesteSpalten + static_cast<int>(k);
        const int zehntel = KlassenZeilenStunden(*m_apKlassen[k], fach);
        m_pGitter->SetTextMatrix(zeile, spalte, ZehntelText(zehntel));
        m_pGitter->SetCellPropertyAt(grid::Zelle::Hintergrund, zeile, spalte,
                                     static_cast<int>(StundenFarbe(fach, zehntel)));
    }
}

int CErfStTafel::FillGrid()
{
    const int n = m_pTafel != nullptr ? static_cast<int>(m_pTafel->m_aFaecher.size()) : 0;
    m_apKlassen = m_pTafel != nullptr ? SttKlassen(*m_pTafel) : std::vector<CKla*>{};
    CVSFlexGridEx& g = *m_pGitter;
    m_bFuellen = true;
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    g.SetRedraw(0);
    g.SetRows(n + 1);
    g.SetCols(kSttFesteSpalten + static_cast<int>(m_apKlassen.size()));
    for (int s = 0; s < g.GetCols(); ++s) g.SetColAlignment(s, grid::kLinks);
    g.SetTextMatrix(0, 0, "");
    for (int s = kSttSpalteName; s < kSttFesteSpalten; ++s) {
        const auto& [text, z] = kKopf[static_cast<std::size_t>(s - 1)];
        g.SetTextMatrix(0, s, LinguaText(text, z));
        g.SetColWidth(s, m_aBreiten[static_cast<std::size_t>(s)]);
    }
    g.SetColHidden(kSttSpalteEStat, m_aAktiv[static_cast<std::size_t>(kSttSpalteEStat)] == 0);
    for (std::size_t k = 0; k < m_apKlassen.size(); ++k) {
        const int s = kSttFesteSpalten + static_cast<int>(k);
        g.SetTextMatrix(0, s, m_apKlassen[k]->m_strName);
        g.SetColWidth(s, m_aBreiten[6]);
    }
    g.SetColWidth(0, kBreiteMarke);
    for (int i = 0; i < n; ++i) ZeileSchreiben(i + 1, i);
    g.SetRows(n + 2);
    g.SetRowData(n + 1, CGridWert());
    for (int s = 0; s < g.GetCols(); ++s) g.SetTextMatrix(n + 1, s, "");
    g.SetRow(zeile >= 1 && zeile <= n + 1 ? zeile : 1);
    g.SetCol(spalte >= 1 && spalte < g.GetCols() ? spalte : kSttSpalteName);
    Marken();
    g.SetRedraw(1);
    m_bFuellen = false;
    return n;
}

void CErfStTafel::OnZelleBetreten()
{
    if (m_bFuellen) return;
    CVSFlexGridEx& g = *m_pGitter;
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    if (zeile < 1) return;
    // A row without a name (the empty row for a new line) is entered at its
    // name: a line starts with its subject.
    if (g.GetTextMatrix(zeile, kSttSpalteName).empty()) {
        if (spalte != kSttSpalteName) {
            g.SetFixedCols(1);
            g.SetCol(kSttSpalteName);
        }
        return;
    }
    if (spalte < kSttSpalteName || spalte >= kSttFesteSpalten) return;
    const auto i = static_cast<std::size_t>(spalte - kSttSpalteName);
    if (CStatusLeiste* leiste = GetModellStatusLeiste()) leiste->SetPaneTextId(kKopf[i].first, 1, 0);
    TheDaten().m_nHilfeKontext = kHilfeFeldBasis + kFeldId[i];
}

void CErfStTafel::Marken()
{
    CVSFlexGridEx& g = *m_pGitter;
    for (int r = 1; r < g.GetRows(); ++r) g.SetTextMatrix(r, 0, "");
    if (g.GetRows() >= 2) g.SetTextMatrix(g.GetRows() - 1, 0, "*");
    if (g.GetRow() >= 1 && g.GetRow() < g.GetRows() - 1) g.SetTextMatrix(g.GetRow(), 0, "\u25B6");
}

void CErfStTafel::OnVorBearbeiten(int /*zeile*/, int spalte, bool& abbrechen)
{
    if (spalte >= kSttFesteSpalten || spalte == kSttSpalteEStat || m_pTafel == nullptr || !m_bRecht) abbrechen = true;
}

void CErfStTafel::OnPruefen(int zeile, int spalte, bool& abbrechen)
{
    const std::string text = m_pGitter->GetEditText();
    if (spalte == kSttSpalteBlock && !SttBlockPruefen(text)) {
        abbrechen = true;
        return;
    }
    if (spalte != kSttSpalteName || text.empty() || SttZeilenArt(text) != 0) return;
    // An unknown name: the subject is made after the question.
    CElListe* faecher = TheDaten().GetListe('F');
    CElement* neu = faecher != nullptr ? faecher->GetOrCreate(text, CElListe::kAnlegenFragen, nullptr) : nullptr;
    if (neu == nullptr) {
        abbrechen = true;
    } else if (m_pDoc != nullptr) {
        m_pDoc->UpdateAllViews(this, 0x20);
    }
    (void)zeile;
}

void CErfStTafel::OnNachBearbeiten(int zeile, int spalte)
{
    if (m_pTafel == nullptr || spalte >= kSttFesteSpalten) return;
    CVSFlexGridEx& g = *m_pGitter;
    if (spalte == kSttSpalteName) {
        const std::string text = g.GetTextMatrix(zeile, spalte);
        if (CElement* fach = TheDaten().FindElement(text, "F", 0); fach != nullptr && fach->m_strName != text)
            g.SetTextMatrix(zeile, spalte, fach->m_strName);
    }
    CSttZeilenTexte texte{g.GetTextMatrix(zeile, kSttSpalteName), g.GetTextMatrix(zeile, kSttSpalteWst),
                          g.GetTextMatrix(zeile, kSttSpalteDopp), g.GetTextMatrix(zeile, kSttSpalteBlock), {}};
    const int index = ZeilenIndex(zeile);
    if (index >= 0) {
        if (texte.name.empty()) return;  // leaving the cell removes the line
        SttZeileAendern(*m_pTafel, index, texte);
        m_bFuellen = true;
        ZeileSchreiben(zeile, index);
        m_bFuellen = false;
        return;
    }
    if (zeile != g.GetRows() - 1 || spalte != kSttSpalteName || texte.name.empty()) return;
    if (CDbTabUser::CheckEdit(m_pTafel, CDb::kAktionLehrplan, CDb::kUnterLehrplanWert, CDb::kModusNeu) == 0) {
        g.SetTextMatrix(zeile, spalte, "");
        return;
    }
    CSttFach& neu = SttZeileAnfuegen(*m_pTafel, texte.name);
    const char art = neu.m_cArt;
    SttTexteInZeile(texte, neu);
    neu.m_cArt = art;
    FillGrid();
}

void CErfStTafel::OnZelleVerlassen(int zeile, int /*spalte*/)
{
    if (m_bFuellen || m_pTafel == nullptr || zeile < 1 || zeile >= m_pGitter->GetRows()) return;
    if (!m_pGitter->GetTextMatrix(zeile, kSttSpalteName).empty()) return;
    const int index = ZeilenIndex(zeile);
    if (index < 0) return;
    if (SttZeilenLoeschen(*m_pTafel, {index}) > 0) FillGrid();
}

void CErfStTafel::ReihenfolgeUebernehmen()
{
    if (m_pTafel == nullptr) return;
    CVSFlexGridEx& g = *m_pGitter;
    std::vector<int> reihenfolge;
    for (int r = 1; r < g.GetRows(); ++r) {
        const int index = ZeilenIndex(r);
        if (index >= 0) reihenfolge.push_back(index);
    }
    SttZeilenOrdnen(*m_pTafel, reihenfolge);
    FillGrid();
}

std::vector<int> CErfStTafel::MarkierteZeilen() const
{
    int r1 = m_pGitter->GetRow();
    int r2 = m_pGitter->GetRowSel();
    if (r1 > r2) std::swap(r1, r2);
    std::vector<int> indizes;
    for (int r = std::max(r1, 1); r <= r2; ++r) {
        const int index = ZeilenIndex(r);
        if (index >= 0) indizes.push_back(index);
    }
    return indizes;
}

void CErfStTafel::OnTaste(short& taste)
{
    if (taste != grid::kTasteEntf || m_pTafel == nullptr || m_pGitter->IsBearbeitung()) return;
    const int spalte = m_pGitter->GetCol();
    if (spalte == kSttSpalteName) {
        OnDelete();
    } else if (spalte == kSttSpalteEStat) {
        if (SttEStatLeeren(*m_pTafel, MarkierteZeilen()) > 0) FillGrid();
    } else if (spalte > kSttSpalteName && spalte < kSttFesteSpalten) {
        m_pGitter->SetTextMatrix(m_pGitter->GetRow(), spalte, "");
        OnNachBearbeiten(m_pGitter->GetRow(), spalte);
    }
    taste = 0;
}

void CErfStTafel::OnDelete()
{
    if (m_pTafel == nullptr) return;
    const int zeile = m_pGitter->GetRow();
    const int spalte = m_pGitter->GetCol();
    if (SttZeilenLoeschen(*m_pTafel, MarkierteZeilen()) == 0) return;
    FillGrid();
    m_pGitter->SetRow(std::min(zeile, m_pGitter->GetRows() - 1));
    m_pGitter->SetCol(std::min(spalte, m_pGitter->GetCols() - 1));
    Marken();
}

void CErfStTafel::OnAbgelegt(int zeile)
{
    const CDragInfo* ziehen = GetCurrentDrag();
    if (m_pTafel == nullptr || ziehen == nullptr || ziehen->GetKind() != 'F' || !m_bRecht) return;
    if (CDbTabUser::CheckEdit(m_pTafel, CDb::kAktionLehrplan, CDb::kUnterLehrplanWert, CDb::kModusNeu) == 0) return;
    const int index = ZeilenIndex(zeile);
    int position = index >= 0 ? index : -1;
    for (const auto& [objekt, name] : ziehen->GetObjects()) {
        SttZeileAnfuegen(*m_pTafel, name, position);
        if (position >= 0) ++position;
    }
    if (zeile >= 1) m_pGitter->SetRow(zeile);
    FillGrid();
}

void CErfStTafel::OnFarbe(int welche)
{
    const std::size_t i = static_cast<std::size_t>(welche);
    const std::optional<std::uint32_t> farbe = ColorDialogInit(m_aFarben[i], 0, this);
    if (!farbe) return;
    m_aFarben[i] = *farbe;
    m_aFarbKnoepfe[i]->SetFarbe(*farbe, true);
    FillGrid();
}

void CErfStTafel::OnCopy()
{
    if (m_pTafel != nullptr) m_aPuffer = m_pTafel->m_aFaecher;
}

void CErfStTafel::OnPaste()
{
    if (m_pTafel != nullptr && SttEinfuegen(*m_pTafel, m_aPuffer)) FillGrid();
}

void CErfStTafel::OnSetLineKind(int befehl, int zeile)
{
    const int index = ZeilenIndex(zeile);
    if (index < 0) return;
    bool geaendert = false;
    if (SttZeilenArtSetzen(*m_pTafel, index, befehl == kArtFach ? CSttFach::kFachZeile : CSttFach::kGruppenZeile,
                           geaendert)) {
        FillGrid();
    }
}

void CErfStTafel::contextMenuEvent(QContextMenuEvent* ereignis)
{
    const QPoint punkt = m_pGitter->mapFrom(this, ereignis->pos());
    if (!m_pGitter->rect().contains(punkt)) return;
    const int zeile = m_pGitter->GetMouseRow() > 0 ? m_pGitter->GetMouseRow() : m_pGitter->GetRow();
    const int index = ZeilenIndex(zeile);
    if (index < 0) return;
    const char art = m_pTafel->m_aFaecher[static_cast<std::size_t>(index)].m_cArt;
    QMenu menue(this);
    QAction* fach = menue.addAction(QtLinguaText(1053, 2));
    QAction* gruppe = menue.addAction(QtLinguaText(1101, 1));
    fach->setCheckable(true);
    gruppe->setCheckable(true);
    fach->setChecked(art == CSttFach::kFachZeile);
    gruppe->setChecked(art == CSttFach::kGruppenZeile);
    fach->setEnabled(m_bRecht);
    gruppe->setEnabled(m_bRecht);
    QAction* gewaehlt = menue.exec(ereignis->globalPos());
    if (gewaehlt == fach) OnSetLineKind(kArtFach, zeile);
    if (gewaehlt == gruppe) OnSetLineKind(kArtGruppe, zeile);
}

void CErfStTafel::OnLangname()
{
    if (m_pTafel == nullptr) return;
    const std::string text = m_pLangname->text().toStdString();
    if (text == m_pTafel->m_strLangname) return;
    if (CDbTabUser::CheckEdit(m_pTafel, CDb::kAktionElement, 0, CDb::kModusNeu) == 0) {
        m_pLangname->setText(QtText(m_pTafel->m_strLangname));
        return;
    }
    m_pTafel->m_strLangname = text;
    MarkDokumentGeaendert();
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, 0x20);
}

void CErfStTafel::OnAssignClasses()
{
    if (m_pTafel == nullptr || CDbTabUser::CheckRecht(kRechtStTafel, 0) == 0) return;
    std::optional<std::vector<CKla*>> wahl;
    if (m_fnKlassenWahl) {
        wahl = m_fnKlassenWahl(m_KlassenWahl);
    } else {
        CElementAuswahlDlg dlg(m_KlassenWahl, 0, this);
        dlg.Vorbereiten();
        if (dlg.exec() == QDialog::Accepted) {
            wahl.emplace();
            for (CElement* el : m_KlassenWahl.m_apElemente) {
                if (el != nullptr && el->m_cArt == 'K') wahl->push_back(static_cast<CKla*>(el));
            }
        }
    }
    if (!wahl) return;
    if (SttKlassenZuordnen(*m_pTafel, *wahl) > 0) {
        FillGrid();
        if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(nullptr, 0x20);
    }
}

void CErfStTafel::OnRemoveClasses()
{
    if (m_pTafel == nullptr) return;
    int s1 = m_pGitter->GetCol();
    int s2 = m_pGitter->GetColSel();
    if (s1 > s2) std::swap(s1, s2);
    std::vector<CKla*> klassen;
    for (int s = std::max(s1, kSttFesteSpalten); s <= s2; ++s) {
        const std::size_t k = static_cast<std::size_t>(s - kSttFesteSpalten);
        if (k < m_apKlassen.size()) klassen.push_back(m_apKlassen[k]);
    }
    if (SttKlassenEntfernen(klassen) > 0) {
        FillGrid();
        if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(nullptr, 0x20);
    }
}

void CErfStTafel::OnBuildLessons()
{
    if (CDbTabUser::CheckRecht(kRechtStTafel, 0) == 0) return;
    if (!m_fnBildenDialoge && !m_pDialoge) m_pDialoge = std::make_unique<CUnterrichtBildenDialoge>();
    {
        const CDbAktionsKlammer aktion(CDb::kAktionLehrplan);
        UnterrichtBilden(m_pTafel, m_fnBildenDialoge ? m_fnBildenDialoge() : *m_pDialoge);
    }
    FillGrid();
}

void CErfStTafel::OnBuildCurriculum()
{
    if (CDbTabUser::CheckRecht(kRechtStTafel, 0) == 0) return;
    if (!m_fnBildenDialoge && !m_pDialoge) m_pDialoge = std::make_unique<CUnterrichtBildenDialoge>();
    {
        const CDbAktionsKlammer aktion(kAktionStundentafelBilden);
        StundentafelBilden(m_pTafel, m_fnBildenDialoge ? m_fnBildenDialoge() : *m_pDialoge);
    }
    FillGrid();
}

bool CErfStTafel::Drucken(bool vorschau, bool strg)
{
    const CVSFlexGridEx& g = *m_pGitter;
    int z1 = 0;
    int s1 = 0;
    int z2 = 0;
    int s2 = 0;
    g.GetSelection(z1, s1, z2, s2);
    const CSttDruckBereich bereich = SttDruckBereich(g.GetRows(), g.GetCols(), z1, s1, z2, s2);
    // The print settings of the views manager; the dialog edits copies, so
    // that the document changes only when the settings did.
    CMask0& einstellungen = TheAnsichtenVerw().GetGridDruck();
    einstellungen.m_nLehrplan1 = 9999;
    GridDruckLayout layout = RasterDruckWerte(einstellungen);
    CSeitenLayout seite = einstellungen.m_Layout;
    CSchrift schrift = einstellungen.m_DruckSchrift;
    bool ok = false;
    if (m_fnDruckDialog) {
        ok = m_fnDruckDialog(layout, m_DruckFaecher, m_DruckKlassen);
    } else {
        CGridDruckDlg dlg('M', nullptr);
        dlg.m_pListe1 = &m_DruckFaecher;
        dlg.m_pListe2 = &m_DruckKlassen;
        dlg.m_Layout = layout;
        dlg.m_pSeite = &seite;
        dlg.m_pSchrift = &schrift;
        dlg.DisableOption1();
        ok = dlg.exec() == QDialog::Accepted;
        layout = dlg.m_Layout;
    }
    if (!ok) return false;
    if (layout.nAnzahlSpalten < 1) layout.nAnzahlSpalten = 10;
    if (layout.nSpaltenBreite < 0) layout.nSpaltenBreite = 0;
    if (!RasterDruckWerteGleich(layout, RasterDruckWerte(einstellungen)) ||
        seite.RecordText() != einstellungen.m_Layout.RecordText() || !schrift.IsEqual(&einstellungen.m_DruckSchrift)) {
        RasterDruckWerteSetzen(layout, einstellungen);
        einstellungen.m_Layout = seite;
        einstellungen.m_DruckSchrift = schrift;
        MarkDokumentGeaendert();
    }
    const GridDruckLayout werte = RasterDruckWerte(einstellungen);
    const std::string& name = einstellungen.m_strName;
    std::unique_ptr<CBericht> bericht;
    if (strg) {
        bericht = std::make_unique<CStTafelListeBericht>(name, werte, &einstellungen.m_Layout,
                                                         &einstellungen.m_DruckSchrift);
    } else {
        CSttDruckRaster raster;
        for (int r = 0; r < g.GetRows(); ++r) {
            std::vector<std::string> zeile;
            for (int s = 0; s < g.GetCols(); ++s) zeile.push_back(g.GetTextMatrix(r, s));
            raster.zellen.push_back(std::move(zeile));
        }
        for (int s = 0; s < g.GetCols(); ++s) {
            raster.versteckt.push_back(g.GetColHidden(s));
            raster.breite.push_back(g.GetColWidth(s));
        }
        const auto gewaehlt = [](const CElementPtrListe& liste) {
            return [&liste](std::string_view name) {
                if (liste.m_apElemente.empty()) return true;
                return std::any_of(liste.m_apElemente.begin(), liste.m_apElemente.end(),
                                   [name](const CElement* el) { return el != nullptr && el->m_strName == name; });
            };
        };
        CSttDruckPlan plan = SttDruckPlanen(raster, bereich, gewaehlt(m_DruckFaecher), gewaehlt(m_DruckKlassen),
                                            static_cast<int>(m_apKlassen.size()), werte.nAnzahlSpalten);
        const std::string titel = name + ": " + (m_pTafel != nullptr ? m_pTafel->m_strName : std::string()) + " " +
                                  m_pLangname->text().toStdString();
        bericht = std::make_unique<CStTafelGridBericht>(titel, std::move(raster), std::move(plan), werte,
                                                        &einstellungen.m_Layout, &einstellungen.m_DruckSchrift);
    }
    CBericht& gesetzt = *m_pDruckSicht->SetBericht(std::move(bericht));
    if (m_fnBerichtAusgabe)
        m_fnBerichtAusgabe(gesetzt, vorschau);
    else
        vorschau ? m_pDruckSicht->FilePrintPreview() : m_pDruckSicht->FilePrint();
    return true;
}

bool CErfStTafel::BefehlAusfuehren(int id)
{
    const bool imGitter = m_pGitter->isAncestorOf(QApplication::focusWidget()) ||
                          QApplication::focusWidget() == m_pGitter;
    switch (id) {
    case kKlassenZuordnen: OnAssignClasses(); return true;
    case kKlassenEntfernen: OnRemoveClasses(); return true;
    case kUnterrichtBilden: OnBuildLessons(); return true;
    case kStundentafelBilden: OnBuildCurriculum(); return true;
    case kArtFach:
    case kArtGruppe: OnSetLineKind(id, m_pGitter->GetRow()); return true;
    case kDrucken:
    case kVorschau:
        Drucken(id == kVorschau, (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
        return true;
    case kLoeschen:
        if (!imGitter) return false;
        OnDelete();
        return true;
    case kKopieren:
        if (!imGitter) return false;
        OnCopy();
        return true;
    case kEinfuegen:
        if (!imGitter) return false;
        OnPaste();
        return true;
    default: return false;
    }
}

std::optional<bool> CErfStTafel::BefehlFrei(int id) const
{
    switch (id) {
    case kKlassenZuordnen:
    case kKlassenEntfernen:
    case kUnterrichtBilden:
    case kStundentafelBilden:
    case kArtFach:
    case kArtGruppe: return m_bRecht;
    case kDrucken:
    case kVorschau: return true;
    default: return std::nullopt;
    }
}
