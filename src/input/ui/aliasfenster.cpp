#include "input/ui/aliasfenster.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>

#include "base/skalierung.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "base/ui/qttext.h"
#include "base/ziehinfo.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/kopftipps.h"
#include "grid/ui/vsflexgridex.h"
#include "input/aliasregeln.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/untdatenbank.h"
#include "views/ansichtenverw.h"
#include "views/editsperre.h"
#include "views/mask0.h"

namespace {

constexpr int kRechtAlias = 226;
constexpr int kRechtStufe = 130;
constexpr std::uint32_t kHinweisStammdaten = 0x20;
constexpr std::uint8_t kBeideFlags = CAlias::kBehoerde | CAlias::kStundenplan;

// The kinds of the chooser: text number and kind letter.
constexpr std::array<std::pair<int, char>, 4> kAliasArten{
    {{6030, 'K'}, {6031, 'L'}, {6033, 'F'}, {6034, 'U'}}};

std::string AliasGetrimmt(std::string text)
{
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

bool FensterErlaubt(const CAlias* alias) { return CDbTabUser::CheckEdit(alias, CDb::kAktionAlias, 0, 0) != 0; }

void AliasGeaendert(CAlias& alias)
{
    MarkDokumentGeaendert();
}

void AliasFlagSetzen(CAlias& alias, std::uint8_t bit, bool an)
{
    alias.m_nFlags = static_cast<std::uint8_t>(an ? alias.m_nFlags | bit : alias.m_nFlags & ~bit);
}

}  // namespace

// ---- CAliasForm -----------------------------------------------------------

CAliasForm::CAliasForm(QWidget* parent) : QWidget(parent)
{
    auto* raster = new QGridLayout(this);
    m_pArt = new QComboBox(this);
    m_pArt->setObjectName(QString::number(kIdArt));
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(kIdName));
    m_pElement = new QLineEdit(this);
    m_pElement->setObjectName(QString::number(kIdElement));
    m_pBehoerde = new QCheckBox(this);
    m_pBehoerde->setObjectName(QString::number(kIdBehoerde));
    m_pStundenplan = new QCheckBox(this);
    m_pStundenplan->setObjectName(QString::number(kIdStundenplan));
    auto* nameLabel = new QLabel(this);
    nameLabel->setObjectName("18041");
    auto* elementLabel = new QLabel(this);
    elementLabel->setObjectName("18044");
    raster->addWidget(m_pArt, 0, 0, 1, 2);
    raster->addWidget(nameLabel, 1, 0);
    raster->addWidget(m_pName, 1, 1);
    raster->addWidget(elementLabel, 2, 0);
    raster->addWidget(m_pElement, 2, 1);
    raster->addWidget(m_pBehoerde, 3, 0);
    raster->addWidget(m_pStundenplan, 3, 1);
    raster->setColumnStretch(1, 1);
    m_pName->installEventFilter(this);
    m_pElement->installEventFilter(this);
    connect(m_pArt, &QComboBox::activated, this, [this](int index) { ArtWaehlen(index); });
    connect(m_pBehoerde, &QCheckBox::clicked, this, [this] { OnFlagKlick(kIdBehoerde); });
    connect(m_pStundenplan, &QCheckBox::clicked, this, [this] { OnFlagKlick(kIdStundenplan); });
    m_Vorlage.m_cArt = ' ';
    AliasVorlageZuruecksetzen(m_Vorlage);
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

CAliasForm::~CAliasForm()
{
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
}

void CAliasForm::Mitteilen()
{
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kHinweisStammdaten);
}

void CAliasForm::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    // Before the windows close nothing is shown any more.
    if (sender == this || (hint & 0x8000U) != 0 || m_pGrid == nullptr) return;
    m_pGrid->Refresh(0);
    LoadForm();
}

void CAliasForm::OnInitialUpdate()
{
    m_pArt->clear();
    for (const auto& [text, art] : kAliasArten) m_pArt->addItem(QtLinguaText(text, 1), QChar(art));
    m_pArt->setCurrentIndex(0);
    findChild<QLabel*>("18041")->setText(QtLinguaText(1501, 3));
    findChild<QLabel*>("18044")->setText(QtLinguaText(1502, 3));
    m_pBehoerde->setText(QtLinguaText(1503, 3));
    m_pStundenplan->setText(QtLinguaText(1504, 3));
    m_cArt = 'K';
    m_Vorlage.m_cArt = m_cArt;
    m_nRecht = IsUntDbModus() ? CDbTabUser::HatRecht(kRechtAlias, 0, 2) : 1;
    (void)kRechtStufe;
    LoadForm();
}

std::string CAliasForm::Text(const QLineEdit& edit) const { return edit.text().toStdString(); }

void CAliasForm::LoadForm()
{
    const CAlias& alias = Ziel();
    m_strName = alias.m_strName;
    m_strElement = AliasElementText(&alias);
    m_pName->setText(QtText(m_strName));
    m_pElement->setText(QtText(m_strElement));
    m_pBehoerde->setChecked((alias.m_nFlags & CAlias::kBehoerde) != 0);
    m_pStundenplan->setChecked((alias.m_nFlags & CAlias::kStundenplan) != 0);
}

void CAliasForm::ArtWaehlen(int index)
{
    if (index < 0 || index >= static_cast<int>(kAliasArten.size())) return;
    m_cArt = kAliasArten[static_cast<std::size_t>(index)].second;
    AliasVorlageZuruecksetzen(m_Vorlage);
    m_Vorlage.m_cArt = m_cArt;
    m_pAktuell = nullptr;
    if (m_pGrid != nullptr) m_pGrid->Refresh(1);
    LoadForm();
}

void CAliasForm::OnFeldVerlassen(int id)
{
    const bool name = id == kIdName;
    const std::string alt = name ? m_strName : m_strElement;
    const std::string neu = Text(name ? *m_pName : *m_pElement);
    bool ok = AliasWertPruefen(Ziel(), m_cArt, name ? AliasSpalte::Name : AliasSpalte::Element, neu);
    if (ok && neu != alt) ok = FensterErlaubt(m_pAktuell);
    if (!ok) (name ? m_pName : m_pElement)->setText(QtText(alt));
    ApplyForm();
}

void CAliasForm::OnFlagKlick(int id)
{
    QCheckBox* box = id == kIdBehoerde ? m_pBehoerde : m_pStundenplan;
    const AliasSpalte spalte = id == kIdBehoerde ? AliasSpalte::Behoerde : AliasSpalte::Stundenplan;
    bool ok = AliasWertPruefen(Ziel(), m_cArt, spalte, box->isChecked() ? "1" : "2");
    ok = ok && FensterErlaubt(m_pAktuell);
    if (!ok) box->setChecked(!box->isChecked());
    ApplyForm();
}

void CAliasForm::ApplyForm()
{
    using Art = CAliasAenderung::Art;
    const std::string name = AliasGetrimmt(Text(*m_pName));
    const std::string elementText = Text(*m_pElement);
    if (m_pAktuell != nullptr) {
        CAlias& alias = *m_pAktuell;
        const std::string alterName = alias.m_strName;
        const std::uint8_t alteFlags = alias.m_nFlags;
        AliasFlagSetzen(alias, CAlias::kBehoerde, m_pBehoerde->isChecked());
        AliasFlagSetzen(alias, CAlias::kStundenplan, m_pStundenplan->isChecked());
        alias.m_strName = name;
        // The set is read again only when its text was changed: the text
        // of a teacher, subject or lesson alias shows only its first
        // element, and a text naming nothing keeps the set.
        bool elementeNeu = false;
        if (elementText != m_strElement) {
            CAlias neu;
            neu.CopyFrom(alias);
            if (AliasElementeLesen(neu, m_cArt, elementText)) {
                alias.m_apElemente = neu.m_apElemente;
                alias.m_apUnt = neu.m_apUnt;
                elementeNeu = true;
            }
        }
        bool geaendert = elementeNeu;
        if (alias.m_strName != alterName) {
            AliasInPeriodenUebertragen(alias, {Art::Name, alias.m_strName, false});
            geaendert = true;
        }
        for (const auto& [bit, art] : {std::pair{CAlias::kBehoerde, Art::Behoerde},
                                       std::pair{CAlias::kStundenplan, Art::Stundenplan}}) {
            if ((alias.m_nFlags & bit) != (alteFlags & bit)) {
                AliasInPeriodenUebertragen(alias, {art, {}, (alias.m_nFlags & bit) != 0});
                geaendert = true;
            }
        }
        if (elementeNeu) AliasInPeriodenUebertragen(alias, {Art::Elemente, {}, false});
        if (geaendert) {
            AliasGeaendert(alias);
            Mitteilen();
        }
        LoadForm();
        if (m_pGrid != nullptr) m_pGrid->Refresh(0);
        return;
    }
    AliasFlagSetzen(m_Vorlage, CAlias::kBehoerde, m_pBehoerde->isChecked());
    AliasFlagSetzen(m_Vorlage, CAlias::kStundenplan, m_pStundenplan->isChecked());
    m_Vorlage.m_strName = name;
    CAlias probe(m_cArt);
    probe.m_nFlags = m_Vorlage.m_nFlags;
    if (!elementText.empty() && AliasElementeLesen(probe, m_cArt, elementText)) {
        m_Vorlage.m_apElemente = probe.m_apElemente;
        m_Vorlage.m_apUnt = probe.m_apUnt;
        if (AliasVollstaendig(m_Vorlage)) {
            m_pAktuell = AliasAnlegen(m_Vorlage, m_cArt);
            Mitteilen();
            if (m_pGrid != nullptr) m_pGrid->Refresh(0);
            LoadForm();
            return;
        }
    } else {
        m_Vorlage.m_apElemente.clear();
        m_Vorlage.m_apUnt.clear();
    }
    m_strName = m_Vorlage.m_strName;
    m_strElement = elementText;
    if (m_pGrid != nullptr) m_pGrid->WriteRow(m_pGrid->AliasAnzahl() + 1);
}

bool CAliasForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusOut) {
        if (objekt == m_pName) OnFeldVerlassen(kIdName);
        if (objekt == m_pElement) OnFeldVerlassen(kIdElement);
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// ---- CAliasGrid -----------------------------------------------------------

CAliasGrid::CAliasGrid(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGitter = new CVSFlexGridEx(this);
    m_pGitter->setObjectName("18000");
    layout->addWidget(m_pGitter);
    m_pGitter->installEventFilter(this);
    // The order holds the grid column of each of the four columns.
    CSpaltenLayout("ALIAS").Load(kSpalten, m_aPosition, m_aBreite, kStandardBreite);
    // The headings' tips, while tips are switched on.
    KopfTippsAnbinden(*m_pGitter, [this](int zeile, int spalte) {
        static constexpr std::array<int, kSpalten> kTipp{1501, 1503, 1504, 1502};
        const int logisch = LogischeSpalte(spalte);
        if (zeile != 0 || logisch < 0 || TheDaten().m_nToolTips == 0) return std::string();
        return LinguaText(kTipp[static_cast<std::size_t>(logisch)], 1);
    });
    connect(m_pGitter, &CVSFlexGrid::vorBearbeiten, this,
            [this](int zeile, int spalte, bool&) { OnVorBearbeiten(zeile, spalte); });
    connect(m_pGitter, &CVSFlexGrid::nachBearbeiten, this, &CAliasGrid::OnNachBearbeiten);
    connect(m_pGitter, &CVSFlexGrid::pruefeBearbeitung, this, &CAliasGrid::OnPruefen);
    connect(m_pGitter, &CVSFlexGrid::nachZellwechsel, this, &CAliasGrid::OnZellwechsel);
    connect(m_pGitter, &CVSFlexGrid::nachSortieren, this, [this](int, short&) { OnSortiert(); });
    connect(m_pGitter, &CVSFlexGrid::nachSpaltenZug, this,
            [this](int spalte, int& position) { OnSpalteVerschoben(spalte, position); });
    connect(m_pGitter, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) {
        const int logisch = LogischeSpalte(spalte);
        if (logisch >= 0) m_aBreite[static_cast<std::size_t>(logisch)] = m_pGitter->GetColWidth(spalte);
    });
    connect(m_pGitter, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) {
        if (taste == grid::kTasteEntf && m_pGitter->GetEditText().empty()) OnLoeschen();
    });
    connect(m_pGitter, &CVSFlexGrid::tasteBearbeiten, this, [this](int, int spalte, short& taste, short) {
        if (m_pForm != nullptr && LogischeSpalte(spalte) == static_cast<int>(AliasSpalte::Element))
            m_pGitter->OnKeyPressEdit(m_pForm->GetArt(), &taste, -1);
    });
    connect(m_pGitter, &CVSFlexGrid::abgelegt, this, [this](const QMimeData*, int&, short, short, float, float) {
        OnAbgelegt(m_pGitter->GetMouseRow(), m_pGitter->GetMouseCol());
    });
}

CAliasGrid::~CAliasGrid()
{
    CSpaltenLayout("ALIAS").Save(kSpalten, m_aPosition, m_aBreite);
}

void CAliasGrid::OnInitialUpdate()
{
    CVSFlexGridEx& g = *m_pGitter;
    g.SetCols(kSpalten);
    g.SetFixedRows(1);
    g.InitStandardStyle();
    g.SetEditable(2);
    g.SetFixedCols(0);
    g.SetFillStyle(0);
    g.SetProp99(1);
    g.SetProp100(1);
    for (int s = 0; s < kSpalten; ++s) g.SetColAlignment(s, grid::kLinks);
    for (const AliasSpalte spalte : {AliasSpalte::Behoerde, AliasSpalte::Stundenplan})
        g.SetColDataType(m_aPosition[static_cast<std::size_t>(spalte)], grid::kTypBool);
    g.SetExplorerBar(7);
    Refresh(1);
    if (m_pForm != nullptr) m_pForm->SetAktuell(ZeilenAlias(1));
    g.ZelleWaehlen(1, 0);
    if (m_pForm != nullptr) m_pForm->LoadForm();
}

int CAliasGrid::LogischeSpalte(int gridSpalte) const
{
    for (int i = 0; i < kSpalten; ++i) {
        if (m_aPosition[static_cast<std::size_t>(i)] == gridSpalte) return i;
    }
    return -1;
}

CAlias* CAliasGrid::ZeilenAlias(int zeile) const
{
    return zeile >= 1 && zeile <= AliasAnzahl() ? m_apZeilen[static_cast<std::size_t>(zeile - 1)] : nullptr;
}

void CAliasGrid::FillRows(int flag)
{
    m_apZeilen.clear();
    const char art = m_pForm != nullptr ? m_pForm->GetArt() : 'K';
    CAliasIter iter(art, CAliasIter::kAktuellePeriode, 0);
    for (CAlias* alias = iter.Restart(); alias != nullptr; alias = iter.Next()) {
        m_apZeilen.push_back(alias);
        if (flag == 1 && alias->GetAnzahl() == 0) alias->m_nFlags |= CAlias::kGeloescht;
    }
    m_pGitter->SetRows(AliasAnzahl() + 2);
    for (int r = 1; r <= AliasAnzahl(); ++r) m_pGitter->SetRowData(r, CGridWert(static_cast<const void*>(ZeilenAlias(r))));
    m_pGitter->SetRowData(AliasAnzahl() + 1, CGridWert());
}

bool CAliasGrid::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_pGitter && ereignis->type() == QEvent::FocusIn) OnActivateView();
    return QWidget::eventFilter(objekt, ereignis);
}

void CAliasGrid::OnActivateView()
{
    TheDaten().m_nHilfeKontext = kHilfeAktiv;
    // Aliases changed elsewhere (in a mask) since the last fill, or, in
    // database mode, the window is newly registered with the alias table
    // (its rows may be older than the table).
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    int zaehler = 0;
    const bool neuAngemeldet =
        IsUntDbModus() && CDb::QueueElement(&verw.GetAnsicht(masktyp::kAl), zaehler, CDb::kAktionAlias) == 1;
    if (verw.m_bAliasGeaendert || neuAngemeldet) Refresh(0);
}

void CAliasGrid::Refresh(int flag)
{
    m_bFuellen = true;
    const int zeile = m_pGitter->GetRow();
    FillRows(flag);
    static constexpr std::array<std::pair<int, int>, kSpalten> kKopf{{{1501, 2}, {1503, 2}, {1504, 2}, {1502, 2}}};
    for (int i = 0; i < kSpalten; ++i) {
        const int spalte = m_aPosition[static_cast<std::size_t>(i)];
        m_pGitter->SetTextMatrix(0, spalte, LinguaText(kKopf[static_cast<std::size_t>(i)].first, 2));
        m_pGitter->SetColWidth(spalte, m_aBreite[static_cast<std::size_t>(i)]);
    }
    for (int r = 1; r <= AliasAnzahl() + 1; ++r) WriteRow(r);
    if (AliasAnzahl() > 0) {
        const int neu = std::clamp(zeile, 1, AliasAnzahl());
        if (m_pForm != nullptr && m_pForm->GetAktuell() != nullptr) {
            const auto stelle = std::find(m_apZeilen.begin(), m_apZeilen.end(), m_pForm->GetAktuell());
            m_pGitter->SetRow(stelle != m_apZeilen.end() ? static_cast<int>(stelle - m_apZeilen.begin()) + 1 : neu);
        } else if (zeile <= AliasAnzahl()) {
            m_pGitter->SetRow(neu);
        }
        if (m_pForm != nullptr) m_pForm->SetAktuell(ZeilenAlias(m_pGitter->GetRow()));
    } else if (m_pForm != nullptr) {
        m_pForm->SetAktuell(nullptr);
        m_pGitter->SetRow(1);
    }
    TheAnsichtenVerw().m_bAliasGeaendert = false;
    m_bFuellen = false;
}

void CAliasGrid::WriteRow(int zeile)
{
    if (zeile < 1 || zeile >= m_pGitter->GetRows()) return;
    const CAlias* alias = ZeilenAlias(zeile);
    if (alias == nullptr && m_pForm != nullptr) alias = &m_pForm->Vorlage();
    if (alias == nullptr) return;
    const auto pos = [this](AliasSpalte s) { return m_aPosition[static_cast<std::size_t>(s)]; };
    m_pGitter->SetTextMatrix(zeile, pos(AliasSpalte::Name), alias->m_strName);
    m_pGitter->SetTextMatrix(zeile, pos(AliasSpalte::Element), AliasElementText(alias));
    for (const auto& [spalte, bit] : {std::pair{AliasSpalte::Behoerde, CAlias::kBehoerde},
                                       std::pair{AliasSpalte::Stundenplan, CAlias::kStundenplan}}) {
        const int haken = (alias->m_nFlags & bit) != 0 ? grid::kHakenGesetzt : grid::kHakenLeer;
        m_pGitter->SetCell(grid::Zelle::Haken, zeile, pos(spalte), zeile, pos(spalte),
                           CGridWert(static_cast<std::int32_t>(haken)));
    }
}

void CAliasGrid::OnVorBearbeiten(int zeile, int spalte)
{
    m_strElementVorher.clear();
    if (LogischeSpalte(spalte) == static_cast<int>(AliasSpalte::Element))
        m_strElementVorher = m_pGitter->GetTextMatrix(zeile, spalte);
}

void CAliasGrid::OnPruefen(int zeile, int spalte, bool& abbrechen)
{
    if (m_pForm == nullptr) return;
    const std::string neu = m_pGitter->GetEditText();
    CAlias* alias = ZeilenAlias(zeile);
    m_pForm->SetAktuell(alias);
    CAlias& ziel = alias != nullptr ? *alias : m_pForm->Vorlage();
    if (neu != m_pGitter->GetTextMatrix(zeile, spalte) && !FensterErlaubt(alias)) {
        abbrechen = true;
        return;
    }
    const int logisch = LogischeSpalte(spalte);
    if (logisch < 0) return;
    if (!AliasWertPruefen(ziel, m_pForm->GetArt(), static_cast<AliasSpalte>(logisch), neu)) abbrechen = true;
}

void CAliasGrid::OnNachBearbeiten(int zeile, int spalte)
{
    using Art = CAliasAenderung::Art;
    if (m_pForm == nullptr || m_bFuellen) return;
    const int logisch = LogischeSpalte(spalte);
    CAlias* alias = ZeilenAlias(zeile);
    m_pForm->SetAktuell(alias);
    CAlias& ziel = alias != nullptr ? *alias : m_pForm->Vorlage();
    const std::string text = m_pGitter->GetTextMatrix(zeile, spalte);
    bool geaendert = false;
    switch (static_cast<AliasSpalte>(logisch)) {
    case AliasSpalte::Name:
        if (text != ziel.m_strName) {
            const std::string alt = ziel.m_strName;
            ziel.m_strName = AliasGetrimmt(text);
            if (ziel.m_strName != alt && alias != nullptr) AliasInPeriodenUebertragen(ziel, {Art::Name, ziel.m_strName});
            geaendert = true;
        }
        break;
    case AliasSpalte::Behoerde:
    case AliasSpalte::Stundenplan: {
        // A click toggles the box without the text check: the same rules
        // are asked here, and a refused click is taken back.
        const bool an = m_pGitter->GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsInt() ==
                        grid::kHakenGesetzt;
        const std::uint8_t bit = logisch == static_cast<int>(AliasSpalte::Behoerde) ? CAlias::kBehoerde
                                                                                     : CAlias::kStundenplan;
        if (!FensterErlaubt(alias) ||
            !AliasWertPruefen(ziel, m_pForm->GetArt(), static_cast<AliasSpalte>(logisch), an ? "1" : "2")) {
            WriteRow(zeile);
            return;
        }
        int r1 = zeile;
        int r2 = zeile;
        int s1 = 0;
        int s2 = 0;
        m_pGitter->GetSelection(r1, s1, r2, s2);
        if (r1 > r2) std::swap(r1, r2);
        if (r1 == r2 || zeile < r1 || zeile > r2) r1 = r2 = zeile;
        for (int r = r1; r <= r2; ++r) {
            CAlias* z = ZeilenAlias(r);
            CAlias& zz = z != nullptr ? *z : m_pForm->Vorlage();
            if (((zz.m_nFlags & bit) != 0) == an) continue;
            if (z != nullptr) {
                AliasInPeriodenUebertragen(zz, {bit == CAlias::kBehoerde ? Art::Behoerde : Art::Stundenplan, {}, an});
            }
            AliasFlagSetzen(zz, bit, an);
            if (z != nullptr && z != alias) AliasGeaendert(zz);
            WriteRow(r);
            geaendert = true;
        }
        break;
    }
    case AliasSpalte::Element:
        if (text != m_strElementVorher) {
            CAlias neu;
            neu.CopyFrom(ziel);
            if (AliasElementeLesen(neu, m_pForm->GetArt(), text)) {
                ziel.m_apElemente = neu.m_apElemente;
                ziel.m_apUnt = neu.m_apUnt;
                if (alias != nullptr) AliasInPeriodenUebertragen(ziel, {Art::Elemente, {}, false});
                geaendert = true;
            }
        }
        break;
    }
    if (alias == nullptr) {
        NeuWennVollstaendig(zeile);
        return;
    }
    if (geaendert) {
        AliasGeaendert(*alias);
        m_pForm->Mitteilen();
    }
    WriteRow(zeile);
    m_pForm->LoadForm();
}

void CAliasGrid::NeuWennVollstaendig(int zeile)
{
    CAlias& vorlage = m_pForm->Vorlage();
    if (AliasVollstaendig(vorlage)) {
        CAlias* neu = AliasAnlegen(vorlage, m_pForm->GetArt());
        m_pForm->SetAktuell(neu);
        m_pForm->Mitteilen();
        Refresh(0);
    } else {
        WriteRow(zeile);
    }
    m_pForm->LoadForm();
}

void CAliasGrid::OnZellwechsel(int alteZeile, int /*alteSpalte*/, int neueZeile, int /*neueSpalte*/)
{
    if (m_bFuellen || m_pForm == nullptr) return;
    if (alteZeile == AliasAnzahl() + 1 && alteZeile != neueZeile) {
        AliasVorlageZuruecksetzen(m_pForm->Vorlage());
        m_pForm->Vorlage().m_cArt = m_pForm->GetArt();
    }
    m_pForm->SetAktuell(ZeilenAlias(neueZeile));
    m_pForm->LoadForm();
    WriteRow(alteZeile);
}

void CAliasGrid::OnSortiert()
{
    std::vector<CAlias*> reihenfolge;
    for (int r = 1; r < m_pGitter->GetRows(); ++r) {
        auto* alias = static_cast<CAlias*>(const_cast<void*>(m_pGitter->GetRowData(r).AlsZeiger()));
        if (alias != nullptr) reihenfolge.push_back(alias);
    }
    AliasesOrdnen(reihenfolge);
    MarkDokumentGeaendert();
    if (m_pForm != nullptr) m_pForm->Mitteilen();
    Refresh(1);
}

void CAliasGrid::OnSpalteVerschoben(int spalte, int position)
{
    for (int& p : m_aPosition) {
        if (p == spalte) {
            p = position;
        } else if (spalte < position && p > spalte && p <= position) {
            --p;
        } else if (spalte > position && p >= position && p < spalte) {
            ++p;
        }
    }
}

void CAliasGrid::OnAbgelegt(int zeile, int spalte)
{
    using Art = CAliasAenderung::Art;
    const CDragInfo* ziehen = GetCurrentDrag();
    if (m_pForm == nullptr || ziehen == nullptr || ziehen->GetObjects().empty()) return;
    const char art = m_pForm->GetArt() == ' ' ? 'K' : m_pForm->GetArt();
    if (ziehen->GetKind() != art || LogischeSpalte(spalte) != static_cast<int>(AliasSpalte::Element)) return;
    if (zeile < 1 || zeile >= m_pGitter->GetRows()) return;
    std::string text;
    for (const auto& [objekt, name] : ziehen->GetObjects()) {
        if (art != 'K') {
            text = name;
            break;
        }
        text += name + ",";
    }
    CAlias* alias = ZeilenAlias(zeile);
    CAlias& ziel = alias != nullptr ? *alias : m_pForm->Vorlage();
    CAlias neu;
    neu.CopyFrom(ziel);
    if (AliasElementeLesen(neu, art, text) && text != m_pGitter->GetTextMatrix(zeile, spalte)) {
        ziel.m_apElemente = neu.m_apElemente;
        ziel.m_apUnt = neu.m_apUnt;
        if (alias != nullptr) {
            AliasInPeriodenUebertragen(ziel, {Art::Elemente, {}, false});
            AliasGeaendert(ziel);
            m_pForm->Mitteilen();
        }
    }
    m_pGitter->SetRow(zeile);
    m_pForm->SetAktuell(alias);
    if (alias == nullptr) {
        NeuWennVollstaendig(zeile);
        return;
    }
    WriteRow(zeile);
    m_pForm->LoadForm();
}

void CAliasGrid::OnNeu()
{
    if (m_pForm == nullptr || !FensterErlaubt(nullptr)) return;
    AliasVorlageZuruecksetzen(m_pForm->Vorlage());
    m_pForm->Vorlage().m_cArt = m_pForm->GetArt();
    m_pForm->SetAktuell(nullptr);
    m_bFuellen = true;
    m_pGitter->ZelleWaehlen(AliasAnzahl() + 1, 0);
    m_bFuellen = false;
    WriteRow(AliasAnzahl() + 1);
    m_pForm->LoadForm();
}

void CAliasGrid::OnLoeschen()
{
    if (m_pForm == nullptr) return;
    CAlias* alias = m_pForm->GetAktuell();
    if (alias == nullptr) {
        AliasVorlageZuruecksetzen(m_pForm->Vorlage());
        m_pForm->Vorlage().m_cArt = m_pForm->GetArt();
        m_pForm->LoadForm();
        WriteRow(AliasAnzahl() + 1);
        return;
    }
    if (!AliasLoeschen(*alias)) return;
    m_pForm->SetAktuell(nullptr);
    m_pForm->Mitteilen();
    Refresh(1);
    m_pForm->LoadForm();
}

void CAliasGrid::OnSerienAenderung()
{
    if (m_pForm == nullptr || !m_fnSerienDialog) return;
    const int zeile = m_pGitter->GetRow();
    const int spalte = m_pGitter->GetCol();
    const int logisch = LogischeSpalte(spalte);
    if (logisch < 0) return;
    const bool check = logisch == static_cast<int>(AliasSpalte::Behoerde) ||
                       logisch == static_cast<int>(AliasSpalte::Stundenplan);
    const auto zellWert = [&](int r) {
        if (!check) return m_pGitter->GetTextMatrix(r, spalte);
        const bool an = m_pGitter->GetCell(grid::Zelle::Haken, r, spalte, r, spalte).AlsInt() == grid::kHakenGesetzt;
        return std::string(an ? "x" : " ");
    };
    const std::optional<CSerienWahl> wahl = m_fnSerienDialog(zellWert(zeile));
    if (wahl) {
        CAlias probe(m_pForm->GetArt());
        const bool elementOk = logisch != static_cast<int>(AliasSpalte::Element) ||
                               AliasElementeLesen(probe, m_pForm->GetArt(), wahl->neu);
        const int feld = logisch == 0 ? CAliasForm::kIdName
                         : logisch == 3 ? CAliasForm::kIdElement
                         : logisch == 1 ? CAliasForm::kIdBehoerde
                                        : CAliasForm::kIdStundenplan;
        int r1 = 1;
        int r2 = AliasAnzahl();
        if (wahl->nurMarkierte) {
            int s1 = 0;
            int s2 = 0;
            m_pGitter->GetSelection(r1, s1, r2, s2);
            if (r1 > r2) std::swap(r1, r2);
            r2 = std::min(r2, AliasAnzahl());
        }
        if (elementOk && CheckEditLock(kSperreBefehle | kSperreVertretung, 10005, kSperreFeld, feld) == 0 && r1 <= r2 && FensterErlaubt(ZeilenAlias(r1))) {
            for (int r = std::max(r1, 1); r <= r2; ++r) {
                CAlias* alias = ZeilenAlias(r);
                if (alias == nullptr) continue;
                const CAliasSerienWert wert = AliasSerienWert(zellWert(r), wahl->alt, wahl->neu, check);
                if (AliasSerienAendern(*alias, m_pForm->GetArt(), static_cast<AliasSpalte>(logisch), wert))
                    AliasGeaendert(*alias);
            }
        }
    }
    Refresh(1);
    MarkDokumentGeaendert();
    m_pForm->Mitteilen();
    m_pGitter->SetRow(std::min(zeile, m_pGitter->GetRows() - 1));
    m_pGitter->SetCol(spalte);
    m_pForm->SetAktuell(ZeilenAlias(m_pGitter->GetRow()));
    m_pForm->LoadForm();
}

QSize CAliasGrid::NormalGroesse() const
{
    const int zeilen = m_pGitter->GetRows() <= 3 ? m_pGitter->GetRows() + 2 : m_pGitter->GetRows();
    int breite = 0;
    for (int s = 0; s < m_pGitter->GetCols(); ++s) breite += m_pGitter->GetColWidth(s);
    const int hoehe = m_pGitter->GetRowHeight(0) * zeilen;
    // In pixels of the screen, with room for five frame borders.
    const int rand = 5 * AnzeigeRahmenBreite();
    return {CVSFlexGrid::TwipsToPixelX(breite) + rand, CVSFlexGrid::TwipsToPixelY(hoehe) + rand};
}
