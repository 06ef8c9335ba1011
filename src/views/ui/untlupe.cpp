#include "views/ui/untlupe.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMimeData>
#include <QVBoxLayout>

#include "base/fensternachricht.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/textrand.h"
#include "base/winstil.h"
#include "grid/elementcombotext.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/kopftipps.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/feld.h"
#include "model/landregeln.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untpuffer.h"
#include "views/ansichtenverw.h"
#include "views/editsperre.h"
#include "views/lehrervorschlag.h"
#include "views/mask0.h"
#include "views/maskeunt.h"
#include "views/untmaskenfragen.h"
#include "views/maskspalten.h"
#include "views/ui/koppelndlg.h"
#include "views/ui/untlupefragen.h"

namespace {

// "Dieser Lehrer ist in der Kopplung bereits vorhanden."
constexpr int kLehrerDoppelt = 61362;
// "In der Unterrichtslupe kann nur ein Statistikkennzeichen eingegeben werden."
constexpr int kStatistikEinZeichen = 61451;
// "Kopplungszeile löschen ?"
constexpr int kZeileLoeschen = 61435;
constexpr std::uint32_t kFrageFarbe = 0xDCDCDC;

// "Achtung! Der Raum und der Stammraum haben ein anderes Dislozierungskennzeichen."
constexpr int kRaumStandort = 61364;
constexpr int kSpalte0Breite = 400;
constexpr std::int32_t kHilfeLupe = 0x20000 + 2010;
// The element window's message: show the kind of wParam.
constexpr std::uint32_t kNachrichtElementArt = 0x800C;

int EinstellungLupe(std::string_view schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt("EditSettings", schluessel, vorgabe, 1) : vorgabe;
}

// Columns Light mode does not show.
bool LightVerborgen(int spalte)
{
    return spalte == kLupeMaennlich || spalte == kLupeWeiblich || spalte == kLupeStatistik || spalte == kLupeWert ||
           spalte == kLupeText2 || spalte == kLupeFrage || spalte == kLupeFix;
}

}  // namespace

CUntLupe::CUntLupe(CMaskeUnt& maske, QWidget* parent)
    : QWidget(parent), m_pMaske(&maske), m_pLebt(maske.Lebenszeichen()), m_pFragen(std::make_unique<CUntLupeFragen>())
{
    setObjectName("2010");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGitter = new CVSFlexGridEx(this);
    m_pGitter->setObjectName("12123");
    m_pGitter->InitStandardStyle();
    m_pGitter->SetFixedCols(1);
    layout->addWidget(m_pGitter);
    Kopfzeile();
    m_pGitter->SetRows(2);
    if (const CMask0* def = maske.GetMask0()) m_Layout = LupeLayoutLesen(def->m_aTexte);
    SpaltenOrdnen();
    connect(m_pGitter, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int gitterSpalte, bool& abbrechen) {
        const int spalte = LS(gitterSpalte);
        CMaskeUnt* m = Maske();
        // The check box of the empty last row makes no line.
        if (m == nullptr || m->IsVergleich() || spalte == kLupeFrage || spalte == kLupeNummer ||
            (spalte == kLupeFix && zeile == m_pGitter->GetRows() - 1)) {
            abbrechen = true;
            return;
        }
        m_strAlt = ZellText(zeile, spalte);
        // Kind and type choose from their tables, the reason from those of
        // the line's type.
        if (spalte == kLupeArt || spalte == kLupeTyp || spalte == kLupeGrund) {
            const std::string typ(Getrimmt(m_pGitter->GetTextMatrix(zeile, GS(kLupeTyp))));
            m_pGitter->SetComboList(LupeAuswahlListe(spalte, typ.empty() ? 'n' : typ.front()));
        }
    });
    connect(m_pGitter, &CVSFlexGrid::pruefeBearbeitung, this, [this](int zeile, int gitterSpalte, bool& abbrechen) {
        const int spalte = LS(gitterSpalte);
        const std::string text = m_pGitter->GetEditText();
        if (text != m_pGitter->GetTextMatrix(zeile, GS(spalte)) && m_pUnt != nullptr &&
            CDbTabUser::CheckEdit(*m_pUnt, CDb::kAktionUnt, 0, 2) == 0) {
            abbrechen = true;
            return;
        }
        if (spalte == kLupeStatistik && Getrimmt(text).size() > 1) {
            ShowMeldung(kStatistikEinZeichen);
            abbrechen = true;
        }
    });
    // Element names are completed while they are typed.
    connect(m_pGitter, &CVSFlexGrid::tasteBearbeiten, this, [this](int, int spalte, short& taste, short) {
        const char art = LupeSpaltenArt(LS(spalte));
        if (art != ' ') m_pGitter->OnKeyPressEdit(art, &taste, -1);
    });
    connect(m_pGitter, &CVSFlexGrid::abgelegt, this, [this](const QMimeData*, int&, short, short, float, float) {
        OnDrop(m_pGitter->GetMouseRow(), LS(m_pGitter->GetMouseCol()));
    });
    // A double click fits the current column to its texts.
    connect(m_pGitter, &CVSFlexGrid::doppelklick, this, [this] {
        const int spalte = LS(m_pGitter->GetCol());
        if (spalte <= kLupeNummer) return;
        m_pGitter->AutoSize(GS(spalte), GS(spalte));
        m_Layout.breite[static_cast<std::size_t>(spalte)] = m_pGitter->GetColWidth(GS(spalte));
    });
    // Column 0 keeps its width; the others note theirs.
    connect(m_pGitter, &CVSFlexGrid::nachGroesse, this, [this](int, int gitterSpalte) {
        const int spalte = LS(gitterSpalte);
        if (spalte == kLupeNummer) m_pGitter->SetColWidth(GS(kLupeNummer), kSpalte0Breite);
        else if (spalte > 0 && spalte < kLupeSpalten) m_Layout.breite[static_cast<std::size_t>(spalte)] = m_pGitter->GetColWidth(GS(spalte));
    });
    m_fnMenue = [](QMenu& menue, const QPoint& punkt) {
        const QAction* gewaehlt = menue.exec(punkt);
        return gewaehlt != nullptr ? gewaehlt->data().toInt() : 0;
    };
    // The right button over the heading opens the column menu.
    connect(m_pGitter, &CVSFlexGrid::mausHoch, this, [this](short taste, short, float, float) {
        if (taste == 2 && m_pGitter->GetMouseRow() == 0) OnKontextMenue(QCursor::pos());
    });
    KopfTippsAnbinden(*m_pGitter, [this](int zeile, int spalte) {
        return zeile == 0 && EinstellungLupe("ToolTips", 1) != 0 ? LupeTippText(LS(spalte), LupeBranTexte()) : std::string();
    });
    // Leaving the pane writes pending edits back and checks the lines.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
        const bool vorher = alt != nullptr && isAncestorOf(alt);
        const bool jetzt = neu != nullptr && isAncestorOf(neu);
        if (jetzt && !vorher) {
            m_bAktiv = true;
            m_bGeaendert = false;
            TheDaten().m_nHilfeKontext = kHilfeLupe;
        } else if (vorher && !jetzt && m_bAktiv && neu != nullptr && neu->window() == window()) {
            // Another pane or window of the program; a question box the
            // pane opens itself leaves it active.
            OnDeaktiviert();
        }
    });
    connect(m_pGitter, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) { OnAfterEdit(zeile, LS(spalte)); });
    connect(m_pGitter, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int gitterSpalte) {
        const int spalte = LS(gitterSpalte);
        CMaskeUnt* m = Maske();
        if (m == nullptr || m_bFuellt) return;
        const int feld = LupeSpaltenFeld(spalte);
        m->m_pPaneFeld = feld != 0 ? m->UntFeld(feld) : nullptr;
        m->m_nPaneZeile = zeile;
        // The element window shows the kind of the column.
        if (const char art = LupeSpaltenArt(spalte); art != ' ') NachrichtAnAlle(kNachrichtElementArt, static_cast<unsigned char>(art), 0);
        // The open teacher proposal follows the line.
        if (ILeVorschlagSicht* vorschlag = TheAnsichtenVerw().m_pLeVorschlag) vorschlag->Aktualisieren();
    });
    connect(m_pGitter, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short) {
        constexpr short kEntf = 46;
        if (taste != kEntf || m_pGitter->Editor() != nullptr) return;
        const int zeile = m_pGitter->GetRow();
        const int spalte = LS(m_pGitter->GetCol());
        if (zeile < 1 || spalte < 1 || Maske() == nullptr || Maske()->IsVergleich()) return;
        m_strAlt = ZellText(zeile, spalte);
        SetZellText(zeile, spalte, "");
        OnAfterEdit(zeile, spalte);
    });
    // Rows are dragged by their number; the empty last row stays last, and
    // the comparison is read-only.
    // Columns are dragged by their heading into another order (not the
    // line number); the order is kept with the layout.
    m_pGitter->SetExplorerBar(grid::kKopfZeilenZiehen | grid::kKopfSpaltenZiehen);
    connect(m_pGitter, &CVSFlexGrid::nachSpaltenZug, this, [this](int spalte, int& position) {
        SpalteVerschoben(std::span<int>(m_Layout.position), kLupeSpalten, spalte, position);
    });
    connect(m_pGitter, &CVSFlexGrid::vorZeilenZug, this, [this](int zeile, int& position) {
        const int letzte = m_pGitter->GetRows() - 1;
        const CMaskeUnt* m = Maske();
        if (zeile == letzte || m == nullptr || m->IsVergleich()) position = zeile;
        else if (position >= letzte) position = letzte - 1;
    });
    connect(m_pGitter, &CVSFlexGrid::nachZeilenZug, this, [this](int zeile, int& position) { OnZeileVerschoben(zeile, position); });
    maske.m_pLupe = this;
    SpaltenAnwenden();
    SetUnt(maske.GetAktUnt(), 1);
}

CUntLupe::~CUntLupe()
{
    CMaskeUnt* maske = Maske();
    if (CMask0* def = maske != nullptr ? maske->GetMask0() : nullptr) def->m_aTexte = LupeLayoutTexte(m_Layout);
    if (CMaskeUnt* m = maske; m != nullptr && m->m_pLupe == this) {
        m->m_pLupe = nullptr;
        m->m_pPaneFeld = nullptr;
    }
}

int CUntLupe::GS(int spalte) const
{
    return spalte >= 0 && spalte < kLupeSpalten ? m_Layout.position[static_cast<std::size_t>(spalte)] : spalte;
}

int CUntLupe::LS(int gitterSpalte) const
{
    const auto* stelle = std::find(m_Layout.position.begin(), m_Layout.position.end(), gitterSpalte);
    return stelle != m_Layout.position.end() ? static_cast<int>(stelle - m_Layout.position.begin()) : gitterSpalte;
}

void CUntLupe::SpaltenOrdnen()
{
    // A stored order that is no arrangement of the columns (a column twice,
    // the line number moved) falls back to the natural order.
    std::array<bool, kLupeSpalten> belegt{};
    bool gueltig = m_Layout.position[0] == 0;
    for (const int p : m_Layout.position) {
        if (p < 0 || p >= kLupeSpalten || belegt[static_cast<std::size_t>(p)]) gueltig = false;
        else belegt[static_cast<std::size_t>(p)] = true;
    }
    if (!gueltig) m_Layout.position = CLupeLayout().position;
    // The grid holds the columns in their natural order: each goes to its
    // place from the left.
    std::array<int, kLupeSpalten> jetzt{};
    for (int i = 0; i < kLupeSpalten; ++i) jetzt[static_cast<std::size_t>(i)] = i;
    for (int ziel = 1; ziel < kLupeSpalten; ++ziel) {
        const auto logisch = static_cast<std::size_t>(LS(ziel));
        const int von = jetzt[logisch];
        if (von == ziel) continue;
        m_pGitter->SetColPosition(von, ziel);
        SpalteVerschoben(std::span<int>(jetzt), kLupeSpalten, von, ziel);
    }
}

CMaskeUnt* CUntLupe::Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

bool CUntLupe::DarfAendern() const
{
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreFeld, 0) != 0) return false;
    return m_pUnt == nullptr || CDbTabUser::CheckEdit(*m_pUnt, CDb::kAktionUnt, 0, 2) != 0;
}

void CUntLupe::Kopfzeile()
{
    m_pGitter->SetCols(kLupeSpalten);
    m_pGitter->SetFixedRows(1);
    if (m_pGitter->GetRows() < 1) m_pGitter->SetRows(1);
    const bool bran = LupeBranTexte();
    for (int spalte = 0; spalte < kLupeSpalten; ++spalte) {
        m_pGitter->SetTextMatrix(0, GS(spalte), LupeKopfText(spalte, bran));
        m_pGitter->SetColAlignment(GS(spalte), grid::kLinks);
    }
    m_pGitter->SetColDataType(GS(kLupeFix), grid::kTypBool);
    m_pGitter->SetColWidth(GS(kLupeNummer), kSpalte0Breite);
}

void CUntLupe::SpaltenAnwenden()
{
    const bool light = CProgModus::IsLightModus();
    for (int spalte = 1; spalte < kLupeSpalten; ++spalte) {
        const auto i = static_cast<std::size_t>(spalte);
        m_pGitter->SetColHidden(GS(spalte), !m_Layout.sichtbar[i] || (light && LightVerborgen(spalte)));
        if (m_Layout.breite[i] != CLupeLayout::kNichtGesetzt) m_pGitter->SetColWidth(GS(spalte), m_Layout.breite[i]);
    }
    m_pGitter->SetColWidth(GS(kLupeNummer), kSpalte0Breite);
}

void CUntLupe::SpalteUmschalten(int befehl)
{
    const int spalte = befehl - kMenueBasis;
    if (spalte < 1 || spalte >= kLupeSpalten) return;
    auto& sichtbar = m_Layout.sichtbar[static_cast<std::size_t>(spalte)];
    sichtbar = !sichtbar;
    SpaltenAnwenden();
}

void CUntLupe::OnKontextMenue(const QPoint& punkt)
{
    QMenu menue(this);
    const bool bran = LupeBranTexte();
    for (int spalte = 1; spalte < kLupeSpalten; ++spalte) {
        QAction* eintrag = menue.addAction(QString::fromStdString(LupeKopfText(spalte, bran)));
        eintrag->setData(kMenueBasis + spalte);
        eintrag->setCheckable(true);
        eintrag->setChecked(m_Layout.sichtbar[static_cast<std::size_t>(spalte)]);
    }
    if (const int gewaehlt = m_fnMenue ? m_fnMenue(menue, punkt) : 0; gewaehlt != 0) SpalteUmschalten(gewaehlt);
}

void CUntLupe::SetUnt(CUnt* unt, int force)
{
    if (unt == m_pUnt && (force & 1) == 0) return;
    m_pUnt = unt;
    m_Kopie.reset();
    Reload(0, 0);
    if (isVisible()) AdjustPaneHeight();
}

void CUntLupe::Reload(int /*vergleich*/, int nurEigene)
{
    CMaskeUnt* m = Maske();
    m_bFuellt = true;
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) m_pGitter->SetRowHidden(zeile, false);
    if (m == nullptr || m_pUnt == nullptr || m_pUnt->IsGeloescht() || m->GetPuffer() == nullptr) {
        m_pGitter->SetRows(1);
        m_pGitter->SetRows(2);
        for (int spalte = 0; spalte < kLupeSpalten; ++spalte) m_pGitter->SetTextMatrix(1, GS(spalte), "");
        m_bFuellt = false;
        return;
    }
    m->GetPuffer()->Load(m_pUnt, 0);
    // The rows start anew, without the marks of an earlier comparison.
    m_pGitter->SetRows(1);
    if (m->IsVergleich()) {
        m_pGitter->SetEditable(0);
        if (nurEigene == 0) {
            Vergleichen();
        } else {
            // Only the lesson's own lines, all in the other period's colour.
            Fuellen();
            m_pGitter->SetRows(m_pGitter->GetRows() - 1);
            for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) {
                for (int spalte = 1; spalte < kLupeSpalten; ++spalte) VglZelleMarkieren(zeile, spalte, m->m_nFarbeDort);
            }
        }
    } else {
        m_pGitter->SetEditable(2);
        Fuellen();
    }
    // The first fill of a layout never set fits the columns to their texts
    // and keeps the result, also as "UNT_LUPE" of the views settings.
    if (m_Layout.NieGesetzt()) {
        m_pGitter->AutoSize(1, kLupeSpalten - 1);
        std::array<int, kLupeSpalten> reihenfolge{};
        for (int spalte = 0; spalte < kLupeSpalten; ++spalte) {
            const auto i = static_cast<std::size_t>(spalte);
            m_Layout.breite[i] = spalte == kLupeNummer ? kSpalte0Breite : m_pGitter->GetColWidth(GS(spalte));
            reihenfolge[i] = m_Layout.position[i];
        }
        CSpaltenLayout("UNT_LUPE").Save(kLupeSpalten, reihenfolge, m_Layout.breite);
    }
    SpaltenAnwenden();
    m_bFuellt = false;
}

void CUntLupe::SchreibeZeile(int zeile, const CLupeZeile& texte)
{
    for (int spalte = 0; spalte < kLupeSpalten; ++spalte) SetZellText(zeile, spalte, texte[static_cast<std::size_t>(spalte)]);
}

std::string CUntLupe::ZellText(int zeile, int spalte) const
{
    if (spalte == kLupeFix && zeile >= 1) return m_pGitter->GetCellCheckedAt(zeile, GS(spalte)) == grid::kHakenGesetzt ? "x" : " ";
    return m_pGitter->GetTextMatrix(zeile, GS(spalte));
}

void CUntLupe::SetZellText(int zeile, int spalte, const std::string& text)
{
    m_pGitter->SetTextMatrix(zeile, GS(spalte), text);
    if (spalte == kLupeFix && zeile >= 1) {
        m_pGitter->SetCellPropertyAt(grid::Zelle::Haken, zeile, GS(spalte),
                                     Getrimmt(text) == "x" ? grid::kHakenGesetzt : grid::kHakenLeer);
    }
}

CLupeZeile CUntLupe::LiesZeile(int zeile) const
{
    CLupeZeile texte;
    for (int spalte = 0; spalte < kLupeSpalten; ++spalte) texte[static_cast<std::size_t>(spalte)] = ZellText(zeile, spalte);
    return texte;
}

void CUntLupe::Fuellen()
{
    const CUntPuffer& puffer = *Maske()->GetPuffer();
    const int n = puffer.GetZeilenZahl();
    m_pGitter->SetRows(n + 2);
    for (int i = 0; i < n; ++i) {
        SchreibeZeile(i + 1, LupeZeileTexte(*puffer.GetZeile(i), i + 1));
        m_pGitter->SetCellPropertyAt(grid::Zelle::Hintergrund, i + 1, GS(kLupeFrage), static_cast<int>(kFrageFarbe));
    }
    SchreibeZeile(n + 1, CLupeZeile{});
    const bool listen = TheDaten().m_bStammdatComboBoxes != 0;
    for (const int spalte : {kLupeLehrer, kLupeFach, kLupeRaum, kLupeStammraum}) {
        m_pGitter->SetColComboList(GS(spalte), listen ? ElementComboListText(LupeSpaltenArt(spalte), 1) : std::string());
    }
    // An open coupling dialog offers the lesson shown.
    if (CKoppelnDlg* dialog = CKoppelnDlg::Offen()) dialog->TakeAktUnt();
}

void CUntLupe::Vergleichen()
{
    CMaskeUnt& m = *Maske();
    CUntPuffer& puffer = *m.GetPuffer();
    std::vector<CLupeZeile> eigene;
    for (int i = 0; i < puffer.GetZeilenZahl(); ++i) eigene.push_back(LupeZeileTexte(*puffer.GetZeile(i), i + 1));
    std::vector<CLupeZeile> andere;
    if (CUnt* dort = m.FindVglUnt(m_pUnt)) {
        CUntPuffer vgl;
        vgl.Load(dort, 0);
        for (int i = 0; i < vgl.GetZeilenZahl(); ++i) {
            CLupeZeile texte = LupeZeileTexte(*vgl.GetZeile(i), i + 1);
            texte[kLupeNummer] = "*" + texte[kLupeNummer];
            andere.push_back(std::move(texte));
        }
    }
    std::vector<CLupeZeile> zeilen;
    for (std::size_t i = 0; i < std::max(eigene.size(), andere.size()); ++i) {
        if (i < eigene.size()) zeilen.push_back(eigene[i]);
        if (i < andere.size()) zeilen.push_back(andere[i]);
    }
    m_pGitter->SetRows(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) SchreibeZeile(static_cast<int>(i) + 1, zeilen[i]);
    // Differing cells of a pair of the same line number in the mask's
    // comparison colours; a last row without partner is marked whole.
    const int letzte = m_pGitter->GetRows() - 1;
    for (int zeile = 1; zeile <= letzte; zeile += 2) {
        const CLupeZeile a = LiesZeile(zeile);
        if (zeile == letzte) {
            for (int spalte = 1; spalte < kLupeSpalten; ++spalte) VglZelleMarkieren(zeile, spalte, m.m_nFarbeHier);
            continue;
        }
        const CLupeZeile b = LiesZeile(zeile + 1);
        const auto nummer = [](const std::string& text) { return text.starts_with("*") ? text.substr(1) : text; };
        if (nummer(b[kLupeNummer]) != nummer(a[kLupeNummer])) continue;
        for (int spalte = 1; spalte < kLupeSpalten; ++spalte) {
            if (a[static_cast<std::size_t>(spalte)] == b[static_cast<std::size_t>(spalte)]) continue;
            VglZelleMarkieren(zeile, spalte, m.m_nFarbeHier);
            VglZelleMarkieren(zeile + 1, spalte, m.m_nFarbeDort);
        }
    }
}

void CUntLupe::VglZelleMarkieren(int zeile, int spalte, std::uint32_t farbe)
{
    const CMaskeUnt& m = *Maske();
    // As text colour, or as back colour under the standard text colour;
    // bold when the comparison asks for it.
    m_pGitter->SetCellPropertyAt(m.m_bHintergrund ? grid::Zelle::Hintergrund : grid::Zelle::Vordergrund, zeile, GS(spalte),
                                 static_cast<int>(farbe));
    if (m.m_bFett) m_pGitter->SetCellPropertyAt(grid::Zelle::Fett, zeile, GS(spalte), 1);
}

void CUntLupe::HideZeilen()
{
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) m_pGitter->SetRowHidden(zeile, true);
}

bool CUntLupe::PruefeElement(int spalte, std::string& text)
{
    CMaskeUnt* m = Maske();
    CFeld* feld = m != nullptr ? m->UntFeld(LupeSpaltenFeld(spalte)) : nullptr;
    if (feld == nullptr || text.empty()) return true;
    const std::string alt = feld->m_strAlt;
    const std::string neu = feld->m_strNeu;
    feld->m_strAlt = m_strAlt;
    feld->m_strNeu = text;
    const bool gut = feld->CheckEingabe() != 0;
    if (gut) text = feld->m_strNeu;
    feld->m_strAlt = alt;
    feld->m_strNeu = neu;
    return gut;
}

void CUntLupe::OnAfterEdit(int zeile, int spalte)
{
    CMaskeUnt* m = Maske();
    if (m == nullptr || m_bFuellt || zeile < 1) return;
    std::string neu(Getrimmt(ZellText(zeile, spalte)));
    // A chosen drop-down item gives its name.
    if (LupeSpaltenArt(spalte) != ' ' || spalte == kLupeArt || spalte == kLupeTyp || spalte == kLupeGrund) {
        neu = LupeAuswahlName(neu);
        if (spalte == kLupeTyp && neu.size() > 1) neu.resize(1);
        m_pGitter->SetTextMatrix(zeile, GS(spalte), neu);
    }
    if (neu == std::string(Getrimmt(m_strAlt))) return;
    if (!DarfAendern()) {
        SetZellText(zeile, spalte, m_strAlt);
        return;
    }
    // The line texts obey the region's rules.
    if ((spalte == kLupeText || spalte == kLupeText2) &&
        CheckRegionalRule(spalte == kLupeText ? 12636 : 12690, neu, m_pUnt) == 0) {
        m_pGitter->SetTextMatrix(zeile, GS(spalte), m_strAlt);
        neu = std::string(Getrimmt(m_strAlt));
    }
    m_bGeaendert = true;
    if (LupeSpaltenArt(spalte) != ' ') {
        if (!PruefeElement(spalte, neu)) {
            m_pGitter->SetTextMatrix(zeile, GS(spalte), m_strAlt);
        } else {
            m_pGitter->SetTextMatrix(zeile, GS(spalte), spalte == kLupeKlassen ? KlassenText(neu) : neu);
            ElementFolgen(zeile, spalte, neu);
            m_strAlt = neu;
        }
    }
    if (zeile == m_pGitter->GetRows() - 1) {
        m_pGitter->SetRows(zeile + 2);
        m_pGitter->SetTextMatrix(zeile, GS(kLupeNummer), std::to_string(zeile));
        SchreibeZeile(zeile + 1, CLupeZeile{});
        for (int z = 1; z <= zeile; ++z) m_pGitter->SetCellPropertyAt(grid::Zelle::Hintergrund, z, GS(kLupeFrage), static_cast<int>(kFrageFarbe));
    }
    WriteBack(0);
}

void CUntLupe::ElementFolgen(int zeile, int spalte, const std::string& neu)
{
    CMaskeUnt& m = *Maske();
    // The element's own room fills an empty room or home-room cell.
    if (const auto [ziel, raum] = LupeVorgabeRaum(spalte, neu); ziel > 0 && Getrimmt(m_pGitter->GetTextMatrix(zeile, GS(ziel))).empty()) {
        m_pGitter->SetTextMatrix(zeile, GS(ziel), raum);
    }
    if (spalte == kLupeLehrer) {
        const auto* le = static_cast<const CLe*>(neu.empty() ? nullptr : TheDaten().FindElement(neu, "L", 0));
        bool doppelt = false;
        for (int z = 1; z < m_pGitter->GetRows(); ++z) {
            if (z != zeile && !neu.empty() && m_pGitter->GetTextMatrix(z, GS(kLupeLehrer)) == neu) doppelt = true;
        }
        if (doppelt && !m_bDroppt && !IsLePlatzhalter(le)) {
            m_pFragen->lehrerDoppelt.Ask(kLehrerDoppelt);
        }
        // A real teacher ends the line's second-teacher mark; a placeholder
        // keeps the position open and the mark with it.
        if (!IsLePlatzhalter(le)) m_pGitter->SetTextMatrix(zeile, GS(kLupeFrage), "");
    }
    if (spalte == kLupeRaum || spalte == kLupeStammraum) {
        const auto raum = [this, zeile](int s) -> const CRaum* {
            const std::string name(Getrimmt(m_pGitter->GetTextMatrix(zeile, GS(s))));
            return static_cast<const CRaum*>(name.empty() ? nullptr : TheDaten().FindElement(name, "R", 0));
        };
        const CRaum* a = raum(kLupeRaum);
        const CRaum* b = raum(kLupeStammraum);
        if (a != nullptr && b != nullptr && a != b && a->m_cDisloz != b->m_cDisloz) m.Fragen().standort.Ask(kRaumStandort);
    }
}

void CUntLupe::WriteBack(int art)
{
    CMaskeUnt* m = Maske();
    if (m == nullptr || m->GetPuffer() == nullptr || m_pUnt == nullptr || m->GetAktUnt() != m_pUnt) return;
    CUntPuffer& puffer = *m->GetPuffer();
    std::vector<std::unique_ptr<CUntZeileText>> alte = std::move(puffer.m_apZeilen);
    puffer.m_apZeilen.clear();
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) {
        const CLupeZeile texte = LiesZeile(zeile);
        if (IstLeereLupeZeile(texte)) continue;
        auto neu = std::make_unique<CUntZeileText>();
        // A row keeps what the pane does not show of the line its number
        // names (moved rows keep their number until the next fill).
        const int nummer = std::atoi(texte[kLupeNummer].c_str());
        const auto index = static_cast<std::size_t>(nummer - 1);
        if (nummer > 0 && index < alte.size() && alte[index] != nullptr) neu->CopyFrom(*alte[index]);
        neu->m_pPuffer = &puffer;
        neu->m_pUnt = m_pUnt;
        LupeZeileSetzen(*neu, texte);
        puffer.m_apZeilen.push_back(std::move(neu));
    }
    puffer.SetGeaendert(true);
    m->SaveUnt(art == 4 ? CMaskeUnt::kSaveOhnePane : 0);
    m->FeldInhalte(0);
    m->WriteZeile();
    // The sum row follows the changed lesson.
    m->FormatZeilen();
    m_bGeaendert = false;
}

void CUntLupe::DeleteZeile()
{
    CMaskeUnt* m = Maske();
    const int zeile = m_pGitter->GetRow();
    if (m == nullptr || m->IsVergleich() || m_pUnt == nullptr || m->GetPuffer() == nullptr) return;
    CUntPuffer& puffer = *m->GetPuffer();
    if (zeile < 1 || zeile > puffer.GetZeilenZahl() || !DarfAendern()) return;
    // The only line goes with its lesson.
    if (puffer.GetZeilenZahl() == 1) {
        m->DeleteSelected();
        return;
    }
    std::string nummer(" ");
    nummer += std::to_string(zeile);
    if (ShowMeldung(kZeileLoeschen, nummer, 0, {}, 0, MB_YESNO) != IDYES) return;
    puffer.m_apZeilen.erase(puffer.m_apZeilen.begin() + zeile - 1);
    m_bFuellt = true;
    Fuellen();
    m_bFuellt = false;
    WriteBack(0);
}

bool CUntLupe::ZeileAusschneiden()
{
    if (!isAncestorOf(QApplication::focusWidget())) return false;
    Kopieren();
    DeleteZeile();
    return true;
}

void CUntLupe::Kopieren()
{
    const int zeile = m_pGitter->GetRow();
    if (zeile < 1 || zeile >= m_pGitter->GetRows() - 1) return;
    m_Kopie = LiesZeile(zeile);
}

void CUntLupe::Einfuegen()
{
    CMaskeUnt* m = Maske();
    const int zeile = m_pGitter->GetRow();
    if (!m_Kopie || m == nullptr || m->IsVergleich() || zeile < 1 || zeile > m_pGitter->GetRows() - 1) return;
    if (!DarfAendern()) return;
    std::vector<CLupeZeile> zeilen;
    for (int z = 1; z < m_pGitter->GetRows() - 1; ++z) zeilen.push_back(LiesZeile(z));
    zeilen.insert(zeilen.begin() + (zeile - 1), *m_Kopie);
    m_bFuellt = true;
    m_pGitter->SetRows(static_cast<int>(zeilen.size()) + 2);
    for (std::size_t i = 0; i < zeilen.size(); ++i) SchreibeZeile(static_cast<int>(i) + 1, zeilen[i]);
    SchreibeZeile(static_cast<int>(zeilen.size()) + 1, CLupeZeile{});
    m_bFuellt = false;
    WriteBack(0);
    Reload(0, 0);
}

void CUntLupe::OnZeileVerschoben(int zeile, int position)
{
    CMaskeUnt* m = Maske();
    if (m == nullptr || m->IsVergleich() || zeile == position || m->GetPuffer() == nullptr) return;
    if (!DarfAendern()) {
        Reload(0, 0);
        return;
    }
    WriteBack(4);
    Reload(0, 0);
}

int CUntLupe::ZeilenHoehe() const
{
    int hoehe = 0;
    for (int zeile = 0; zeile < m_pGitter->GetRows(); ++zeile) {
        if (!m_pGitter->GetRowHidden(zeile)) hoehe += CVSFlexGrid::TwipsToPixelY(m_pGitter->GetRowHeight(zeile));
    }
    return hoehe;
}
