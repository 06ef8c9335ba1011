#include "base/texttabelle.h"
#include "input/ui/proplbef.h"

#include <algorithm>
#include <array>
#include <string>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "base/fensternachricht.h"
#include "base/happ.h"
#include "base/int64text.h"
#include "base/meldung.h"
#include "base/statusleiste.h"
#include "base/textrand.h"
#include "base/ui/farbdialog.h"
#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "base/ziehinfo.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/lehrbefdlg.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/klammerfeld.h"
#include "model/lbef.h"
#include "model/modellglobale.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/untdatenbank.h"
#include "views/editsperre.h"
#include "views/maske.h"

namespace {

constexpr int kSpalten = 6;       // the columns the layout keeps
constexpr int kAnsichten = 3;     // the settings store of the views file
constexpr int kLbefGrid = 12837;
constexpr int kArtenGrid = 13147;
constexpr char kFachFarbeSchluessel[] = "FARBE-FACH";
constexpr char kGruppenFarbeSchluessel[] = "FARBE-FACHGRUPPE";
constexpr int kRechtStufe = 130;  // the level the command buttons ask

std::uint32_t LbefFarbeLesen(const char* schluessel, std::uint32_t vorgabe)
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return vorgabe;
    const std::string text = app->GetSettingString(kLbefSektion, schluessel, "", kAnsichten);
    return text.empty() ? vorgabe : static_cast<std::uint32_t>(std::atol(text.c_str()));
}

void LbefKnopfFarbe(QPushButton& knopf, std::uint32_t farbe)
{
    knopf.setStyleSheet(QStringLiteral("background-color: %1").arg(FarbeAusWert(farbe).name()));
}

// The page's column layout as the views file keeps it (missing widths -1).
struct CLbefLayout {
    CLbefLayout()
    {
        spalten.SetKeys("ColOrder", "ColWidths", "");
        spalten.Load(kSpalten, reihenfolge, breiten, -1);
    }
    CSpaltenLayout spalten{std::string(kLbefSektion)};
    std::array<int, kSpalten> reihenfolge{};
    std::array<int, kSpalten> breiten{};
};

bool LbefPeriodenWechsel() { return ThePeriodenVerw().m_nBeschaeftigt != 0; }

// Some subject's short name is the text; some subject's group is it.
bool LbefIstFach(std::string_view name, bool gruppe)
{
    const CElListe* liste = TheDaten().GetListe('F');
    if (liste == nullptr) return false;
    return std::any_of(liste->Elemente().begin(), liste->Elemente().end(), [&](const auto& element) {
        const auto* fa = dynamic_cast<const CFa*>(element.get());
        return fa != nullptr && !fa->IsGeloescht() && (gruppe ? fa->m_strFachgruppe : fa->m_strName) == name;
    });
}

}  // namespace

CPropLbef::CPropLbef(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, 'L', QStringLiteral("Lehrbefähig."), parent),
      m_bStatistik(umfeld.land == "DE" && umfeld.bundesland == "BAWU")
{
    auto* layout = new QHBoxLayout(this);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QString::number(kLbefGrid));
    m_pGrid->InitStandardStyle();
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetFocusRect(0);
    layout->addWidget(m_pGrid, 1);
    auto* rechts = new QVBoxLayout;
    auto* ausUnterricht = new QPushButton(Text(16513, 3), this);
    ausUnterricht->setObjectName(QStringLiteral("12288"));
    auto* alleLoeschen = new QPushButton(Text(61431, 2), this);
    alleLoeschen->setObjectName(QStringLiteral("13018"));
    m_pFachFarbe = new QPushButton(Text(1053, 2), this);
    m_pFachFarbe->setObjectName(QStringLiteral("32093"));
    m_pGruppenFarbe = new QPushButton(Text(11100, 3), this);
    m_pGruppenFarbe->setObjectName(QStringLiteral("32094"));
    for (QPushButton* knopf : {ausUnterricht, alleLoeschen, m_pFachFarbe, m_pGruppenFarbe}) rechts->addWidget(knopf);
    if (m_bStatistik) {
        auto* titel = new QLabel(QString::fromUtf8("Lehrbefähigungsarten"), this);
        titel->setObjectName(QStringLiteral("13148"));
        m_pArten = new CVSFlexGridEx(this);
        m_pArten->setObjectName(QString::number(kArtenGrid));
        rechts->addWidget(titel);
        rechts->addWidget(m_pArten, 1);
    } else {
        rechts->addStretch(1);
    }
    layout->addLayout(rechts);

    // The commands over all teachers need the right of teaching qualifications.
    const bool recht = CDbTabUser::HatRecht(kLbefRecht, 0, kRechtStufe) != 0;
    ausUnterricht->setEnabled(recht);
    alleLoeschen->setEnabled(recht);
    connect(ausUnterricht, &QPushButton::clicked, this, &CPropLbef::OnLbefAusUnterricht);
    connect(alleLoeschen, &QPushButton::clicked, this, &CPropLbef::OnAlleLbefLoeschen);
    connect(m_pFachFarbe, &QPushButton::clicked, this, &CPropLbef::OnFachFarbe);
    connect(m_pGruppenFarbe, &QPushButton::clicked, this, &CPropLbef::OnFachgruppeFarbe);
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this, &CPropLbef::OnBeforeEdit);
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this, &CPropLbef::OnValidateEdit);
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, &CPropLbef::OnAfterEdit);
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, &CPropLbef::OnKeyDown);
    connect(m_pGrid, &CVSFlexGrid::abgelegt, this, &CPropLbef::OnDropped);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this,
            [this](int, int, int zeile, int spalte) { OnEnterCell(zeile, spalte); });
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, &CPropLbef::OnMouseUp);
    // Typing in the subject column completes subject short names.
    connect(m_pGrid, &CVSFlexGrid::tasteBearbeiten, this, [this](int /*zeile*/, int spalte, short& taste, short /*shift*/) {
        if (spalte == 0) m_pGrid->OnKeyPressEdit('F', &taste, -1);
    });

    m_fnDialog = [](QDialog& dialog) { return dialog.exec(); };
    m_fnFarbWahl = [this](std::uint32_t farbe) { return ColorDialogInit(farbe, 0, this); };
    m_nFachFarbe = LbefFarbeLesen(kFachFarbeSchluessel, m_nFachFarbe);
    m_nGruppenFarbe = LbefFarbeLesen(kGruppenFarbeSchluessel, m_nGruppenFarbe);
    LbefKnopfFarbe(*m_pFachFarbe, m_nFachFarbe);
    LbefKnopfFarbe(*m_pGruppenFarbe, m_nGruppenFarbe);

    FillGrid(true);
    // The widths the user left; a width under 16 twips becomes 24.
    const CLbefLayout gespeichert;
    for (int spalte = 0; spalte < std::min(kSpalten, m_pGrid->GetCols()); ++spalte) {
        if (const int breite = gespeichert.breiten[static_cast<std::size_t>(spalte)]; breite != -1) m_pGrid->SetColWidth(spalte, breite < 16 ? 24 : breite);
    }
    if (m_pArten != nullptr) {
        m_aArten = LbefEStatListe(LbefListe::Art);
        InitArtenGrid();
        FillArtenGrid();
        BuildArtCombo();
        connect(m_pArten, &CVSFlexGrid::pruefeBearbeitung, this, &CPropLbef::OnValidateEditArten);
        connect(m_pArten, &CVSFlexGrid::nachBearbeiten, this, &CPropLbef::OnAfterEditArten);
        connect(m_pArten, &CVSFlexGrid::bearbeitungGeaendert, this, &CPropLbef::OnChangeEditArten);
        connect(m_pArten, &CVSFlexGrid::tasteRunter, this, &CPropLbef::OnKeyDownArten);
    }
}

CPropLbef::~CPropLbef()
{
    SaveFarben();
    // The order is written back as it was read; the widths as they are now.
    CLbefLayout layout;
    for (int spalte = 0; spalte < std::min(kSpalten, m_pGrid->GetCols()); ++spalte) {
        layout.breiten[static_cast<std::size_t>(spalte)] = m_pGrid->GetColWidth(spalte);
    }
    layout.spalten.Save(kSpalten, layout.reihenfolge, layout.breiten);
}

CLe* CPropLbef::Le() const
{
    CMaske* maske = Maske();
    CElement* element = maske != nullptr ? maske->m_pAktElement : nullptr;
    return element != nullptr && element->m_cArt == 'L' ? static_cast<CLe*>(element) : nullptr;
}

void CPropLbef::Laden()
{
    FillGrid(true);
    if (m_pArten != nullptr) {
        FillArtenGrid();
        BuildArtCombo();
    }
}

int CPropLbef::FillGrid(bool nehmen)
{
    if (nehmen) {
        CLe* le = Le();
        if (le == nullptr) return 0;
        m_pLe = le;
    }
    if (m_pLe == nullptr) return 0;
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    CVSFlexGridEx& g = *m_pGrid;
    const std::span<const CLbefSpalte> spalten = LbefSpalten(m_bStatistik);
    const int anzahl = static_cast<int>(m_pLe->m_aLbef.size());
    g.SetRedraw(false);
    g.SetCols(static_cast<int>(spalten.size()));
    g.SetFixedRows(1);
    g.SetRows(anzahl + 2);
    g.SetFixedCols(0);
    g.Clear(grid::kLoeschenAlles, grid::kLoeschenAlles);
    for (int s = 0; s < static_cast<int>(spalten.size()); ++s) {
        const CLbefSpalte& spalte = spalten[static_cast<std::size_t>(s)];
        g.SetTextMatrix(0, s, spalte.titel != nullptr ? std::string(spalte.titel) : LinguaText(spalte.titelText, spalte.titelZeile));
        g.SetColAlignment(s, spalte.rechnet ? 7 : 1);
    }
    if (m_bStatistik) {
        g.SetColComboList(3, LbefComboText(LbefEStatListe(LbefListe::Lehrfach)));
        g.SetColComboList(4, LbefComboText(LbefEStatListe(LbefListe::Pruefbezug)));
    }
    for (int k = 0; k < anzahl; ++k) {
        const CLbef& lbef = m_pLe->m_aLbef[static_cast<std::size_t>(k)];
        const int zeile = k + 1;
        g.SetTextMatrix(zeile, 0, lbef.m_strFach);
        g.SetTextMatrix(zeile, 1, LbefStufenText(lbef));
        g.SetTextMatrix(zeile, 2, LbefStundenText(*m_pLe, lbef));
        for (int feld = 1; m_bStatistik && feld <= 3; ++feld) {
            g.SetTextMatrix(zeile, feld + 2, std::string(GetKlammerFeld(lbef.m_strText, feld)));
        }
        // Subjects in the subject colour, else subject groups in theirs.
        if (LbefIstFach(lbef.m_strFach, false)) {
            g.SetCellPropertyAt(grid::Zelle::Hintergrund, zeile, 0, static_cast<int>(m_nFachFarbe));
        } else if (LbefIstFach(lbef.m_strFach, true)) {
            g.SetCellPropertyAt(grid::Zelle::Hintergrund, zeile, 0, static_cast<int>(m_nGruppenFarbe));
        }
    }
    g.SetEditable(2);
    g.SetRedraw(true);
    return anzahl;
}

void CPropLbef::OnEnterCell(int zeile, int spalte)
{
    if (m_bFuellt || m_pLe == nullptr || LbefPeriodenWechsel() || zeile < m_pGrid->GetFixedRows()) return;
    if (m_pGrid->GetTextMatrix(zeile, 0).empty()) {
        // A new entry begins with its subject.
        if (spalte != 0) m_pGrid->SetCol(0);
        return;
    }
    // The status bar describes the column; the element window offers subjects.
    const std::span<const CLbefSpalte> spalten = LbefSpalten(m_bStatistik);
    CStatusLeiste* leiste = GetModellStatusLeiste();
    if (leiste != nullptr && spalte >= 0 && spalte < static_cast<int>(spalten.size())) {
        leiste->SetPaneTextId(spalten[static_cast<std::size_t>(spalte)].kopfText, 1, 0);
    }
    NachrichtAnAlle(CDaten::kArtZeigenNachricht, 'F', 0);
}

void CPropLbef::OnMouseUp(short /*taste*/, short /*shift*/, float /*x*/, float /*y*/)
{
    // A click on a single cell opens its editor.
    const int zeile = m_pGrid->GetRow();
    const int spalte = m_pGrid->GetCol();
    if (zeile < m_pGrid->GetFixedRows() || zeile != m_pGrid->GetRowSel() || spalte != m_pGrid->GetColSel()) return;
    if (m_pGrid->GetBearbeitungZeile() < 0) m_pGrid->EditCell();
}

void CPropLbef::OnBeforeEdit(int /*zeile*/, int spalte, bool& abbrechen)
{
    // The weekly periods are computed.
    if (spalte == 2) abbrechen = true;
}

void CPropLbef::OnValidateEdit(int zeile, int spalte, bool& abbrechen)
{
    if (m_pLe == nullptr) return;
    if (m_pGrid->GetTextMatrix(zeile, spalte) == m_pGrid->GetEditText()) return;
    if (CDbTabUser::CheckEdit(m_pLe, kLbefTabelle, kLbefUnterCode, CDb::kModusNeu, 0) == 0 ||
        CheckEditLock(3, 10005, kSperreFeld, 0) != 0) {
        abbrechen = true;
    }
}

void CPropLbef::OnAfterEdit(int zeile, int spalte)
{
    if (m_bFuellt || m_pLe == nullptr || LbefPeriodenWechsel() || zeile < 1) return;
    CLe& le = *m_pLe;
    const std::size_t index = static_cast<std::size_t>(zeile - 1);
    const bool eintrag = index < le.m_aLbef.size();
    std::string name(Getrimmt(m_pGrid->GetTextMatrix(zeile, 0)));
    if (name.empty()) {
        // An emptied subject removes the row's entry.
        if (eintrag) LbefEntfernen(le, index, 1);
        FillGrid(false);
        return;
    }
    // A subject's short name is written as the subject has it.
    if (const CElement* fa = TheDaten().FindElement(name, "F", 0); fa != nullptr) name = fa->m_strName;
    const std::string text = m_pGrid->GetTextMatrix(zeile, spalte);
    if (!eintrag) {
        if (spalte == 0) {
            CLbef neu = LbefNeu(le, name, m_bStatistik);
            LbefAnhaengen(le, neu);
        }
        FillGrid(false);
        return;
    }
    CLbef& lbef = le.m_aLbef[index];
    if (spalte == 0) {
        lbef.m_strFach = name;
    } else if (spalte == 1) {
        LbefStufenSetzen(lbef, text);
    } else if (spalte >= 3) {
        SetKlammerFeld(lbef.m_strText, spalte - 2, text);
    }
    LbefGeaendert(le);
    FillGrid(false);
}

void CPropLbef::OnKeyDown(short& taste, short /*shift*/)
{
    if (taste != grid::kTasteEntf || m_pLe == nullptr || m_pGrid->GetBearbeitungZeile() >= 0) return;
    int erste = 0;
    int letzte = 0;
    m_pGrid->GetSelRowRange(erste, letzte);
    if (erste < 1) erste = 1;
    if (letzte < erste) return;
    if (LbefEntfernen(*m_pLe, static_cast<std::size_t>(erste - 1), static_cast<std::size_t>(letzte - erste + 1)) > 0) {
        FillGrid(false);
    }
}

void CPropLbef::OnDropped(const QMimeData* /*daten*/, int& /*wirkung*/, short /*taste*/, short /*shift*/, float /*x*/,
                          float /*y*/)
{
    OnDrop(m_pGrid->GetMouseRow());
}

void CPropLbef::OnDrop(int zeile)
{
    const CDragInfo* ziehen = GetCurrentDrag();
    if (m_pLe == nullptr || ziehen == nullptr || ziehen->GetKind() != 'F' || ziehen->GetObjects().empty()) return;
    std::vector<std::string> namen;
    for (const auto& [objekt, name] : ziehen->GetObjects()) namen.push_back(name);
    // Before the row dropped on; on the empty last row appended.
    const std::size_t index = zeile >= 1 ? static_cast<std::size_t>(zeile - 1) : m_pLe->m_aLbef.size();
    if (LbefEinfuegen(*m_pLe, index, namen)) FillGrid(false);
}

void CPropLbef::OnLbefAusUnterricht()
{
    if (CDbTabUser::CheckRecht(kLbefRecht, 0) == 0) return;
    LehrbefaehigungAusUnterricht(this, nullptr, m_fnDialog);
    FillGrid(true);
}

void CPropLbef::OnAlleLbefLoeschen()
{
    if (CDbTabUser::CheckRecht(kLbefRecht, 0) == 0) return;
    if (ShowMeldungKurz(-(61440 * 100 + 1), MB_YESNO) != IDYES) return;
    AlleLbefLoeschen();
    FillGrid(true);
}

void CPropLbef::SetFarbe(std::uint32_t& farbe, QPushButton& knopf, std::uint32_t neu)
{
    farbe = neu;
    LbefKnopfFarbe(knopf, neu);
    FillGrid(true);
}

void CPropLbef::OnFachFarbe()
{
    if (const auto farbe = m_fnFarbWahl(m_nFachFarbe)) SetFarbe(m_nFachFarbe, *m_pFachFarbe, *farbe);
}

void CPropLbef::OnFachgruppeFarbe()
{
    if (const auto farbe = m_fnFarbWahl(m_nGruppenFarbe)) SetFarbe(m_nGruppenFarbe, *m_pGruppenFarbe, *farbe);
}

void CPropLbef::SaveFarben() const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    app->WriteSettingString(kLbefSektion, kFachFarbeSchluessel, std::to_string(m_nFachFarbe), kAnsichten);
    app->WriteSettingString(kLbefSektion, kGruppenFarbeSchluessel, std::to_string(m_nGruppenFarbe), kAnsichten);
}

// ---- qualification kinds ----

void CPropLbef::InitArtenGrid()
{
    CVSFlexGridEx& g = *m_pArten;
    g.SetRedraw(false);
    g.SetCols(1);
    g.SetRows(0);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetEditable(2);
    g.SetColComboList(0, LbefComboText(m_aArten));
    g.SetRedraw(true);
}

void CPropLbef::FillArtenGrid()
{
    if (m_pArten == nullptr || m_pLe == nullptr) return;
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    CStatPaarListe paare;
    ReadStatPaare(*m_pLe, paare);
    CVSFlexGridEx& g = *m_pArten;
    g.SetRows(static_cast<int>(paare.size()) + 1);
    g.Clear(grid::kLoeschenBeweglich, grid::kLoeschenAlles);
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const int zeile = static_cast<int>(i);
        g.SetTextMatrix(zeile, 0, Int64ToStr(paare[i].zweites));
        // The first number stays whole: the row keeps it as its text.
        g.SetRowData(zeile, CGridWert(Int64ToStr(paare[i].erstes)));
    }
    g.SetTextMatrix(static_cast<int>(paare.size()), 0, "");
    g.SetRowData(static_cast<int>(paare.size()), CGridWert(std::string("0")));
}

std::vector<CLbefArtZeile> CPropLbef::ArtZeilen() const
{
    std::vector<CLbefArtZeile> zeilen;
    if (m_pArten == nullptr) return zeilen;
    for (int zeile = 0; zeile < m_pArten->GetRows(); ++zeile) {
        zeilen.push_back({std::string(Getrimmt(m_pArten->GetTextMatrix(zeile, 0))),
                          StrToInt64(m_pArten->GetRowData(zeile).AlsText())});
    }
    return zeilen;
}

void CPropLbef::BuildArtCombo()
{
    if (m_pArten == nullptr || m_pGrid->GetCols() < 6) return;
    std::vector<CEStatEintrag> arten;
    for (const CLbefArtZeile& zeile : ArtZeilen()) {
        if (zeile.schluessel.empty()) continue;
        const std::int64_t schluessel = StrToInt64(zeile.schluessel);
        const auto it = std::find_if(m_aArten.begin(), m_aArten.end(),
                                     [schluessel](const CEStatEintrag& e) { return e.id == schluessel; });
        arten.push_back({schluessel, it != m_aArten.end() ? it->text : zeile.schluessel});
    }
    m_pGrid->SetColComboList(5, LbefArtCombo(arten));
}

void CPropLbef::OnValidateEditArten(int zeile, int spalte, bool& abbrechen)
{
    if (spalte != 0) return;
    const int wahl = m_pArten->GetComboIndex();
    std::string schluessel(Getrimmt(m_pArten->GetEditText()));
    if (wahl >= 0) {
        const std::string eintrag = m_pArten->GetComboItem(wahl);
        if (eintrag.starts_with('#')) schluessel = eintrag.substr(1, eintrag.find(';') - 1);
    }
    if (LbefArtVergeben(ArtZeilen(), static_cast<std::size_t>(zeile), schluessel)) {
        ShowMeldungText(kLbefArtDoppelt, MB_OK | MB_ICONEXCLAMATION);
        abbrechen = true;
    }
}

void CPropLbef::OnChangeEditArten(int zeile, int /*spalte*/)
{
    if (m_bFuellt || m_pLe == nullptr || zeile != m_pArten->GetRows() - 1) return;
    // Typing in the empty row: a new one follows at once, and the typed row
    // is one of the page (no number of its own yet).
    m_pArten->SetRowData(zeile, CGridWert(std::string("0")));
    m_pArten->SetRows(zeile + 2);
    m_pArten->SetRowData(zeile + 1, CGridWert(std::string("0")));
}

void CPropLbef::OnAfterEditArten(int zeile, int /*spalte*/)
{
    if (m_bFuellt || m_pLe == nullptr) return;
    // An empty row always follows (also when the text came without typing).
    if (zeile == m_pArten->GetRows() - 1 && !m_pArten->GetTextMatrix(zeile, 0).empty()) {
        m_pArten->SetRows(zeile + 2);
        m_pArten->SetRowData(zeile + 1, CGridWert(std::string("0")));
    }
    LbefArtenSpeichern(*m_pLe, ArtZeilen(), true);
    BuildArtCombo();
}

void CPropLbef::OnKeyDownArten(short& taste, short /*shift*/)
{
    if (taste != grid::kTasteEntf || m_pLe == nullptr || m_pArten->GetBearbeitungZeile() >= 0) return;
    const int zeile = m_pArten->GetRow();
    if (zeile < 0 || zeile >= m_pArten->GetRows() - 1) return;
    m_pArten->RemoveItem(zeile);
    LbefArtenSpeichern(*m_pLe, ArtZeilen(), true);
    BuildArtCombo();
}
