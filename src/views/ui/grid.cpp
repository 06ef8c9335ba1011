#include "views/ui/grid.h"

#include <charconv>
#include <string>
#include <vector>

#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "base/ui/schriftqt.h"
#include "calendar/kalender.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "grid/griderweiterung.h"
#include "grid/spaltenbefehle.h"
#include "substitution/substitutionbefehle.h"
#include "grid/ui/kopftipps.h"
#include "grid/ui/untvgldlg.h"
#include "grid/ui/vsflexgrid.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "model/periodenverw.h"
#include "views/editsperre.h"
#include "substitution/tavero.h"
#include "substitution/ui/absmaskendlg.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maske_abs.h"
#include "views/maske_abseinstellungen.h"
#include "views/maske_va.h"
#include "views/maske_vtr.h"
#include "views/maske_vtreinstellungen.h"
#include "views/maske_zeitraum.h"
#include "views/maskeunt.h"
#include "views/untlupezeilen.h"
#include "views/ui/vtrmaskendlg.h"
#include "views/maskspalten.h"
#include "views/ui/serienaenderungdlg.h"
#include "views/ui/unteinstellungendlg.h"
#include "views/ui/vtrwahl.h"

namespace {

// The column-width commands of the main window and of the heading's menu.
constexpr int kGridSpalteAnpassen = befehl::kSpalteEinpassen;
constexpr int kGridAlleAnpassen = befehl::kAlleSpaltenEinpassen;
constexpr int kGridAlleAnInhalt = befehl::kAlleSpaltenOhneKopf;

// The commands of a substitution row in its context menu.
struct SVtrBefehl {
    int id;
    int text;
};
constexpr SVtrBefehl kVtrBefehle[]{{befehl::kVorschlagMenue, 22105}, {32053, 22200}, {32054, 16108}, {32057, 22202}};

// The type letter of the current lesson's current coupling line in the
// mask's edit buffer; empty without one.
std::string AktZeilenTyp(const CMaskeUnt& maske)
{
    const CUnt* unt = maske.GetAktUnt();
    const CUntPuffer* puffer = maske.GetPuffer();
    const CUntZeileText* zeile = unt != nullptr && puffer != nullptr ? puffer->GetZeile(unt->m_nAktKoppZeile) : nullptr;
    return zeile != nullptr ? std::string(1, zeile->m_cModus) : std::string();
}

}  // namespace

CGrid::CGrid(CMaske& maske, QWidget* parent)
    : QWidget(parent), m_pMaske(&maske), m_pLebt(maske.Lebenszeichen())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGitter = new CVSFlexGrid(this);
    layout->addWidget(m_pGitter);
    maske.SetGrid(m_pGitter);
    m_pGitter->SetEditable(2);
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    if (maske.GetTyp() == CMaske::kStammdaten) m_pGitter->SetFrozenCols(1);
    connect(m_pGitter, &CVSFlexGrid::nachZellwechsel, this, [this](int alteZeile, int alteSpalte, int neueZeile, int) {
        // The cell left first: text typed into the input row of the masks
        // over absences, events and reductions makes their new record.
        if (CMaske* ziel = GetMaske(); ziel != nullptr && !m_bBeschaeftigt) ziel->OnLeaveCell(alteZeile, alteSpalte);
        OnEnterCell(neueZeile);
    });
    connect(m_pGitter, &CVSFlexGrid::beginnBearbeiten, this,
            [this](int zeile, int spalte, bool& abbrechen) { OnStartEdit(zeile, spalte, abbrechen); });
    connect(m_pGitter, &CVSFlexGrid::nachBearbeiten, this,
            [this](int zeile, int spalte) { OnCellEdited(zeile, spalte); });
    connect(m_pGitter, &CVSFlexGrid::doppelklick, this, &CGrid::OnDblClick);
    // Elements dropped from the element window, cells and headings dragged
    // within the grid.
    connect(m_pGitter, &CVSFlexGrid::abgelegt, this, [this](const QMimeData*, int&, short, short, float, float) {
        CMaske* ziel = GetMaske();
        if (ziel == nullptr) return;
        m_bBeschaeftigt = true;
        ziel->OnDrop(m_pGitter->GetMouseRow(), m_pGitter->GetMouseCol());
        m_bBeschaeftigt = false;
    });
    // A cell dragged onto another cell or heading of a mask.
    m_fnZiehen = [this] { m_pGitter->OLEDrag(); };
    connect(m_pGitter, &CVSFlexGrid::vorMausDruck, this,
            [this](short taste, short shift, float x, float y, bool&) { OnZellZugDruck(taste, shift, x, y); });
    connect(m_pGitter, &CVSFlexGrid::mausBewegt, this, &CGrid::OnZellZugBewegung);
    connect(m_pGitter, &CVSFlexGrid::mausHoch, this, [this](short, short, float, float) { m_ZellZug.ResetDrag(); });
    // Rows dragged to another place move their elements in the list.
    connect(m_pGitter, &CVSFlexGrid::vorZeilenZug, this, [this](int zeile, int& position) {
        if (CMaske* ziel = GetMaske()) position = ziel->VorZeilenZug(zeile, position);
    });
    connect(m_pGitter, &CVSFlexGrid::nachZeilenZug, this, [this](int zeile, int& position) {
        CMaske* ziel = GetMaske();
        if (ziel == nullptr) return;
        m_bBeschaeftigt = true;
        ziel->NachZeilenZug(zeile, position);
        m_bBeschaeftigt = false;
    });
    m_fnDialog = [](QDialog& dialog) { return dialog.exec(); };
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    KopfTippsAnbinden(*m_pGitter, [this](int /*zeile*/, int spalte) {
        const CHApp* app = CHApp::Get();
        const bool an = app == nullptr || app->GetSettingInt("EditSettings", "ToolTips", 1, 1) != 0;
        return an ? KopfTipp(spalte) : std::string();
    });
    m_fnSchriftWahl = [this](CSchrift& schrift) {
        CQtSchriftKontext kontext(*this);
        return schrift.ChooseFont(kontext);
    };
    SchriftAnwenden();
    m_fnMenue = [](QMenu& menue, const QPoint& punkt) {
        const QAction* gewaehlt = menue.exec(punkt);
        return gewaehlt != nullptr ? gewaehlt->data().toInt() : 0;
    };
    // The right button releases the context menu.
    connect(m_pGitter, &CVSFlexGrid::mausHoch, this, [this](short taste, short, float, float) {
        if (taste == 2) OnContextMenu(QCursor::pos());
    });
    m_bBeschaeftigt = false;
}

CGrid::~CGrid()
{
    // The document outlives the masks it holds; a view whose mask is gone
    // leaves the document only while that is still the current one.
    if (m_pDoc != nullptr && (!m_pLebt.expired() || CHDoc::GetAktuell() == m_pDoc)) m_pDoc->RemoveView(this);
    if (CMaske* maske = GetMaske()) maske->SetGrid(nullptr);
}

CFeld* CGrid::GetSpaltenFeld(int spalte) const
{
    const CMaske* maske = GetMaske();
    const CMaskSpalten* spalten = maske != nullptr ? maske->GetSpalten() : nullptr;
    if (spalten == nullptr || spalte < 0 || spalte >= spalten->GetAnzahl()) return nullptr;
    return spalten->GetSpalten()[static_cast<std::size_t>(spalte)];
}

int CGrid::ElementSpalte() const
{
    const CMaske* maske = GetMaske();
    const CMaskSpalten* spalten = maske != nullptr ? maske->GetSpalten() : nullptr;
    if (spalten == nullptr) return -1;
    for (const CFeld* feld : spalten->GetSpalten()) {
        if (feld->m_nId == 12001) return feld->m_nSpalte - 1;
    }
    return -1;
}

void CGrid::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt)
{
    CMaske* maske = GetMaske();
    if (maske == nullptr || m_bBeschaeftigt) return;
    m_bBeschaeftigt = true;
    maske->OnUpdate(hint, static_cast<CElement*>(objekt), sender == this,
                    sender != nullptr ? sender->GetAnsichtsArt() : IHDocAnsicht::AnsichtsArt::Andere);
    // The absences, events and substitutions list the calendar's day; a
    // substitution list without a selection pane lists that day alone.
    if ((hint & CKalender::kHintTag) != 0) {
        if (auto* zeitraum = dynamic_cast<CMaskeZeitraum*>(maske); zeitraum != nullptr && zeitraum->m_pWahl != nullptr) {
            zeitraum->m_pWahl->KalenderTagFolgen();
        } else if (auto* vtr = dynamic_cast<CMaskeVtr*>(maske)) {
            vtr->KalenderTagFolgen();
        }
    }
    // A committed absence makes or drops substitutions: the substitution
    // lists show them at once, not first when they are clicked into.
    if ((hint & 0xFFFFU) == CKalender::kHintAbsenzen && dynamic_cast<CMaskeVtr*>(maske) != nullptr) maske->FillZeilen(0);
    m_bBeschaeftigt = false;
}

void CGrid::RefillRows(int flags)
{
    CMaske* maske = GetMaske();
    if (maske == nullptr) return;
    m_bBeschaeftigt = true;
    maske->FillZeilen(flags);
    m_bBeschaeftigt = false;
}

void CGrid::OnZellZugDruck(short taste, short shift, float x, float y)
{
    m_ZellZug.ResetDrag();
    const CGridKern& g = *m_pGitter;
    if (GetMaske() == nullptr || m_bBeschaeftigt) return;
    // only the current cell of a data row: a press elsewhere selects
    if (g.GetMouseRow() < g.GetFixedRows() || g.GetMouseRow() != g.GetRow() || g.GetMouseCol() != g.GetCol()) return;
    m_ZellZug.OnMouseDownDrag(g, taste, shift, x, y, -1);
}

void CGrid::OnZellZugBewegung(short taste, short /*shift*/, float x, float y)
{
    if (!m_ZellZug.OnMouseMoveDrag(taste, x, y)) return;
    const int zeile = m_ZellZug.GetDragStartRow();
    const int spalte = m_ZellZug.GetDragStartCol();
    m_ZellZug.ResetDrag();
    CMaske* maske = GetMaske();
    if (maske == nullptr || !maske->StartZellZug(zeile, spalte)) return;
    if (m_fnZiehen) m_fnZiehen();
    // The drag is over, dropped or not: the column list works again and the
    // current row shows its fields.
    if (CMaske* nachher = GetMaske(); nachher != nullptr && nachher->GetSpalten() != nullptr) {
        nachher->GetSpalten()->m_bBeschaeftigt = false;
        nachher->GetSpalten()->WriteZeile(0);
    }
}

void CGrid::OnEnterCell(int zeile)
{
    CMaske* maske = GetMaske();
    if (m_bBeschaeftigt || maske == nullptr) return;
    m_bBeschaeftigt = true;
    maske->OnEnterZeile(zeile);
    m_bBeschaeftigt = false;
}

void CGrid::OnStartEdit(int zeile, int spalte, bool& abbrechen)
{
    const CMaske* maske = GetMaske();
    if (maske == nullptr) {
        abbrechen = true;
        return;
    }
    // In a master-data mask the element column takes a name only on the
    // new-entry row; a name is changed through the rename dialog.
    const bool neueZeile = maske->ZeilenElement(zeile) == nullptr;
    if (maske->GetTyp() == CMaske::kStammdaten && spalte == ElementSpalte() && !neueZeile) {
        abbrechen = true;
        return;
    }
    const CFeld* feld = GetSpaltenFeld(spalte);
    if (const auto* untMaske = dynamic_cast<const CMaskeUnt*>(maske)) {
        // A comparison of two periods is only read; the lesson code fields
        // offer the region's codes, the reasons those of the current line's type.
        if (untMaske->IsVergleich()) {
            abbrechen = true;
            return;
        }
        // The column key is the field id.
        const std::string schluessel = m_pGitter->GetColKey(spalte);
        int feldId = 0;
        std::from_chars(schluessel.data(), schluessel.data() + schluessel.size(), feldId);
        m_pGitter->SetComboList(UntCodeListe(feldId, feldId == 18439 ? AktZeilenTyp(*untMaske) : std::string(" ")));
    }
    if (feld != nullptr && feld->m_bNurLesen) {
        abbrechen = true;
        return;
    }
    m_strEditText = m_pGitter->GetTextMatrix(zeile, spalte);
}

void CGrid::OnCellEdited(int zeile, int spalte)
{
    CMaske* maske = GetMaske();
    if (m_bBeschaeftigt || maske == nullptr) return;
    CMaskSpalten* spalten = maske->GetSpalten();
    if (spalten == nullptr) return;
    m_bBeschaeftigt = true;
    const std::string text = m_pGitter->GetTextMatrix(zeile, spalte);
    if (spalte == ElementSpalte() && maske->ZeilenElement(zeile) == nullptr && maske->GetTyp() == CMaske::kStammdaten) {
        // A name typed into the new-entry row makes a new element.
        CElListe* liste = TheDaten().GetListe(maske->GetArt());
        const bool doppelt = TheDaten().FindElement(text, std::string(1, maske->GetArt()), 0) != nullptr;
        if (!text.empty() && liste != nullptr && !doppelt && CheckEditLock(3, 10005, kSperreVerarbeitung, 0) == 0) {
            if (CElement* neu = liste->GetOrCreate(text, 0, nullptr)) {
                maske->m_pAktElement = neu;
                maske->m_bNeuAufbau = true;
                maske->FillZeilen(2);
            }
        } else if (doppelt) {
            ShowMeldung(7);
            m_pGitter->SetTextMatrix(zeile, spalte, m_strEditText);
        }
        m_bBeschaeftigt = false;
        return;
    }
    // The edited row's element is the one that takes the value.
    if (CElement* element = maske->ZeilenElement(zeile); element != nullptr && element != maske->m_pAktElement) {
        maske->OnEnterZeile(zeile);
    }
    m_bBeschaeftigt = false;
    spalten->OnAfterEdit(zeile, spalte);
}

// ---- Commands -------------------------------------------------------------------

void CGrid::OnNeu()
{
    CMaske* maske = GetMaske();
    if (maske == nullptr) return;
    if (maske->GetTyp() != CMaske::kStammdaten) {
        // The masks over absences, events and reductions add their own row.
        maske->OnNeu();
        return;
    }
    if (!(CProgModus::IsLightModus() && maske->GetArt() == 'W') && CheckEditLock(3, 10005, kSperreVerarbeitung, 0) != 0) return;
    const int spalte = ElementSpalte();
    if (spalte < 0) return;
    m_pGitter->SetRow(m_pGitter->GetRows() - 1);
    m_pGitter->SetCol(spalte);
    m_pGitter->EditCell();
}

void CGrid::OnSerienAenderung()
{
    CMaske* maske = GetMaske();
    if (maske == nullptr) return;
    CFeld* feld = GetSpaltenFeld(m_pGitter->GetCol());
    if (feld == nullptr) return;
    if (feld->m_nId == 12001) {
        m_Nachfrage.Ask(61360);
        return;
    }
    CSerienAenderungDlg dialog(this);
    dialog.m_strAlt = m_pGitter->GetTextMatrix(m_pGitter->GetRow(), m_pGitter->GetCol());
    if (dialog.m_strAlt.empty() && feld->m_nArt == CFeld::kCheck) dialog.m_strAlt = " ";
    if (m_fnDialog(dialog) == QDialog::Accepted) {
        maske->m_strSerieAlt = dialog.m_strAlt;
        maske->m_strSerieNeu = dialog.m_strNeu;
        m_bBeschaeftigt = true;
        maske->OnZeileEdit(*feld, dialog.m_bGanzeDatei, dialog.m_bNurMarkierte, dialog.m_bZwUebernehmen,
                           dialog.m_bZwLoeschen);
        m_bBeschaeftigt = false;
    }
    // The current row of master data gets its marker, OK or not.
    if (maske->GetTyp() == CMaske::kStammdaten) maske->ZeileAbhaken();
}

void CGrid::OnSortieren()
{
    CMaske* maske = GetMaske();
    if (maske == nullptr) return;
    int erste = 0;
    int letzte = 0;
    CGridErweiterung::GetSelRowRange(*m_pGitter, erste, letzte);
    m_bBeschaeftigt = true;
    maske->SortiereSpalte(m_pGitter->GetCol(), erste, letzte);
    m_bBeschaeftigt = false;
}

void CGrid::OnLoeschen()
{
    CMaske* maske = GetMaske();
    if (maske == nullptr) return;
    m_bBeschaeftigt = true;
    maske->DeleteSelected();
    m_bBeschaeftigt = false;
}

void CGrid::OnSonderfarbe()
{
    CMaske* maske = GetMaske();
    if (maske == nullptr) return;
    CSonderfarbeDlg dialog(this);
    if (const auto* untMaske = dynamic_cast<const CMaskeUnt*>(maske)) {
        // A lesson mask starts from the current lesson's colours.
        if (CDbTabUser::CheckRecht(231, 0) == 0) return;
        const CUnt* unt = untMaske->GetAktUnt();
        const bool eigene = unt != nullptr && (unt->m_nFlags2 & CUnt::kEigeneFarben) != 0;
        dialog.m_bKeineFarbe = !eigene;
        dialog.m_nVordergrund = eigene ? unt->m_nVordergrund : 0;
        dialog.m_nHintergrund = eigene ? unt->m_nHintergrund : 0xFFFFFF;
    } else {
        if (CheckEditLock(3, 10005, 2, 0) != 0) return;
        const CElement* element = maske->m_pAktElement;
        const bool eigene = element != nullptr && (element->m_nFlags1 & CElement::kEigeneFarben) != 0;
        dialog.m_bKeineFarbe = !eigene;
        dialog.m_nHintergrund = element != nullptr ? element->m_nHintergrund : 0;
        dialog.m_nVordergrund = eigene ? element->m_nVordergrund : 0xFFFFFF;
    }
    maske->m_bBeschaeftigt = true;
    const int antwort = m_fnDialog(dialog);
    maske->m_bBeschaeftigt = false;
    if (antwort != QDialog::Accepted) return;
    m_bBeschaeftigt = true;
    maske->SetZeilenFarbe(dialog.m_bKeineFarbe, dialog.m_nHintergrund, dialog.m_nVordergrund);
    m_bBeschaeftigt = false;
}

void CGrid::OnFelderMitInhalt()
{
    CMaske* maske = GetMaske();
    if (maske == nullptr) return;
    m_bBeschaeftigt = true;
    maske->OnNurGefuellte();
    m_bBeschaeftigt = false;
}

void CGrid::OnFilter()
{
    CMaske* maske = GetMaske();
    if (maske == nullptr) return;
    m_bBeschaeftigt = true;
    maske->OnFilter(m_pGitter->GetRow(), m_pGitter->GetCol());
    m_bBeschaeftigt = false;
}

void CGrid::OnDblClick()
{
    const CMaske* aktuell = GetMaske();
    if (aktuell == nullptr) return;
    if (aktuell->GetTyp() == CMaske::kStammdaten) {
        if (m_pGitter->GetCol() == ElementSpalte() && aktuell->ZeilenElement(m_pGitter->GetRow()) != nullptr) OnUmbenennen();
        return;
    }
    // Lesson masks: only the lesson number in column 0 of a data row, and
    // not while two periods are compared.
    const auto* untMaske = dynamic_cast<const CMaskeUnt*>(aktuell);
    const int zeile = m_pGitter->GetMouseRow();
    if (untMaske == nullptr || untMaske->IsVergleich() || m_pGitter->GetMouseCol() != 0 ||
        zeile < m_pGitter->GetFixedRows() || zeile >= m_pGitter->GetRows()) {
        return;
    }
    if (const CFeld* feld = GetSpaltenFeld(0); feld != nullptr && feld->m_nId == CMask0::kMarkierFeld) return;
    m_pGitter->SetRow(zeile);
    const std::string text = m_pGitter->GetTextMatrix(zeile, 0);
    const auto anfang = text.find_first_not_of(' ');
    int nummer = 0;
    if (anfang == std::string::npos ||
        std::from_chars(text.data() + anfang, text.data() + text.size(), nummer).ec != std::errc()) {
        return;
    }
    CUnt* unt = TheUntListe().FindByNr(nummer, 0);
    if (unt == nullptr) return;
    TheDaten().m_pAktUnt = unt;
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kHintUntGewaehlt);
}

void CGrid::OnUmbenennen()
{
    CMaske* maske = GetMaske();
    if (maske == nullptr || maske->m_pAktElement == nullptr) return;
    CElement* element = maske->m_pAktElement;
    CKurznameDlg dialog(this, {});
    dialog.m_strKurzname = element->m_strName;
    dialog.m_strLangname = element->m_strLangname;
    maske->m_bBeschaeftigt = true;
    const int antwort = m_fnDialog(dialog);
    maske->ShowElement(element, 0, 1);
    if (antwort != QDialog::Accepted) {
        maske->m_bBeschaeftigt = false;
        return;
    }
    m_bBeschaeftigt = true;
    maske->Umbenennen(dialog.m_strKurzname, dialog.m_strLangname);
    m_bBeschaeftigt = false;
}

void CGrid::OnContextMenu(const QPoint& punkt)
{
    CMaske* maske = GetMaske();
    if (maske == nullptr) return;
    QMenu menue(this);
    const auto eintrag = [&menue](int id, const std::string& text) {
        if (id == 0) {
            menue.addSeparator();
            return;
        }
        menue.addAction(QtText(text))->setData(id);
    };
    const bool kopf = m_pGitter->GetMouseRow() == 0 && maske->GetTyp() == CMaske::kStammdaten;
    if (kopf) {
        eintrag(kGridSpalteAnpassen, LinguaText(61705, 1));
        eintrag(kGridAlleAnpassen, LinguaText(61706, 1) + "\tStrg+E");
        eintrag(kGridAlleAnInhalt, LinguaText(61717, 1) + "\tStrg+F");
    } else {
        // In the substitution mode the substitution manager's menu takes
        // the place of the views manager's.
        const bool info = HDocUmgebung().IsInfoModus();
        // A substitution's own commands first: its proposals, its
        // cancellation, a room, a split.
        if (maske->GetTyp() == masktyp::kVt && !info) {
            for (const SVtrBefehl& befehl : kVtrBefehle) eintrag(befehl.id, LinguaText(befehl.text, 1));
            eintrag(0, {});
        }
        if (TheTavero().m_bVtrModus) {
            for (const auto& punktEintrag : CTavero::ContextMenu(info)) eintrag(punktEintrag.id, punktEintrag.text);
        } else {
            for (const auto& punktEintrag : TheAnsichtenVerw().ContextMenu(info)) {
                eintrag(punktEintrag.id, punktEintrag.text);
            }
        }
    }
    if (menue.isEmpty()) return;
    const int id = m_fnMenue(menue, punkt);
    if (id == 0) return;
    if (!SpaltenEinpassen(id) && m_fnBefehl) m_fnBefehl(id);
}

bool CGrid::SpaltenEinpassen(int befehl)
{
    if (befehl != kGridSpalteAnpassen && befehl != kGridAlleAnpassen && befehl != kGridAlleAnInhalt) return false;
    CMaske* maske = GetMaske();
    const int von = befehl == kGridSpalteAnpassen ? m_pGitter->GetCol() : 0;
    const int bis = befehl == kGridSpalteAnpassen ? von : m_pGitter->GetCols() - 1;
    // Without the headings: their texts leave the fixed rows while the
    // widths are taken.
    std::vector<std::string> koepfe;
    const int kopfZeilen = befehl == kGridAlleAnInhalt ? m_pGitter->GetFixedRows() : 0;
    for (int z = 0; z < kopfZeilen; ++z) {
        for (int s = von; s <= bis; ++s) {
            koepfe.push_back(m_pGitter->GetTextMatrix(z, s));
            m_pGitter->SetTextMatrix(z, s, "");
        }
    }
    m_pGitter->AutoSize(von, bis);
    auto kopf = koepfe.begin();
    for (int z = 0; z < kopfZeilen; ++z) {
        for (int s = von; s <= bis; ++s) m_pGitter->SetTextMatrix(z, s, *kopf++);
    }
    if (maske != nullptr) maske->SaveLayout();
    return true;
}

std::string CGrid::KopfTipp(int spalte) const
{
    const CFeld* feld = GetSpaltenFeld(spalte);
    if (feld == nullptr) return {};
    if (feld->m_nId == 18207) return LinguaText(11066, 1);
    const int text = feld->m_nUeberschrift > 0 ? feld->m_nUeberschrift : -feld->m_nUeberschrift / 100;
    return text != 0 ? LinguaText(text, 3) : std::string();
}

void CGrid::SchriftAnwenden()
{
    const CMaske* maske = GetMaske();
    const CMask0* def = maske != nullptr ? maske->GetMask0() : nullptr;
    if (def == nullptr) return;
    const CSchrift& schrift = def->m_GridSchrift;
    if (!schrift.m_sFaceName.empty()) m_pGitter->SetFontName(schrift.m_sFaceName);
    if (schrift.m_nGroesse > 0) m_pGitter->SetFontSize(static_cast<float>(schrift.m_nGroesse) / 10.0F);
}

void CGrid::OnEinstellungen()
{
    CMaske* maske = GetMaske();
    CMask0* def = maske != nullptr ? maske->GetMask0() : nullptr;
    if (auto* unt = dynamic_cast<CMaskeUnt*>(maske); unt != nullptr && def != nullptr) {
        UntEinstellungen(*unt, *def);
        return;
    }
    if (auto* zeitraum = dynamic_cast<CMaskeZeitraum*>(maske);
        zeitraum != nullptr && def != nullptr && (dynamic_cast<CMaskeAbs*>(maske) != nullptr || dynamic_cast<CMaskeVA*>(maske) != nullptr)) {
        AbsEinstellungen(*zeitraum, *def);
        return;
    }
    if (auto* vtr = dynamic_cast<CMaskeVtr*>(maske); vtr != nullptr && def != nullptr) {
        VtrEinstellungen(*vtr, *def);
        return;
    }
    if (def == nullptr || !m_fnSchriftWahl) return;
    maske->m_bBeschaeftigt = true;
    const bool gewaehlt = m_fnSchriftWahl(def->m_GridSchrift);
    maske->m_bBeschaeftigt = false;
    if (!gewaehlt) return;
    SchriftAnwenden();
    // The row marker of a master-data mask takes the new font size too.
    if (maske->GetTyp() == CMaske::kStammdaten) maske->ZeileAbhaken();
    m_pGitter->AutoSize(0, m_pGitter->GetCols() - 1);
}

bool CGrid::ZeitraumDialog(CMaskeZeitraum& maske, CMask0& def, QDialog& dialog, std::function<void()>& schrift)
{
    schrift = [this, &def]() {
        if (m_fnSchriftWahl && m_fnSchriftWahl(def.m_GridSchrift)) SchriftAnwenden();
    };
    maske.m_bEinstellungBusy = true;
    const int ergebnis = m_fnDialog(dialog);
    maske.m_bEinstellungBusy = false;
    return ergebnis == QDialog::Accepted;
}

void CGrid::AbsEinstellungen(CMaskeZeitraum& maske, CMask0& def)
{
    CAbsMaskenWerte werte = AbsMaskenWerte(maske);
    CAbsMaskenDlg dialog(werte, this);
    AbsMaskenWerteAnwenden(maske, werte, ZeitraumDialog(maske, def, dialog, dialog.m_fnSchrift));
}

void CGrid::VtrEinstellungen(CMaskeVtr& maske, CMask0& def)
{
    CVtrMaskenWerte werte = VtrMaskenWerte(maske);
    CVtrMaskenDlg dialog(werte, this);
    VtrMaskenWerteAnwenden(maske, werte, ZeitraumDialog(maske, def, dialog, dialog.m_fnSchrift));
}

void CGrid::UntEinstellungen(CMaskeUnt& maske, CMask0& def)
{
    CUntEinstellungenDlg dialog(this);
    dialog.m_bWoche = maske.m_bWoche;
    dialog.m_bVererbte = maske.m_bVererbteKz;
    dialog.m_bSummenzeile = maske.m_bSummenzeile;
    dialog.m_fnSchrift = [this, &def]() {
        if (m_fnSchriftWahl && m_fnSchriftWahl(def.m_GridSchrift)) SchriftAnwenden();
    };
    maske.m_bBeschaeftigt = true;
    const int ergebnis = m_fnDialog(dialog);
    maske.m_bBeschaeftigt = false;
    if (ergebnis != QDialog::Accepted) return;
    maske.SetEinstellungen(dialog.m_bWoche, dialog.m_bVererbte, dialog.m_bSummenzeile);
}

void CGrid::OnUnterrichtsVergleich()
{
    auto* maske = dynamic_cast<CMaskeUnt*>(GetMaske());
    if (maske == nullptr) return;
    if (maske->IsVergleich()) {
        m_bBeschaeftigt = true;
        maske->EndeVergleich();
        m_bBeschaeftigt = false;
        return;
    }
    // Every period but the current one.
    const CPeriodenVerw& verw = ThePeriodenVerw();
    std::vector<const CPeriode*> liste;
    std::vector<int> indexe;
    for (int i = 0; i < static_cast<int>(verw.m_apPerioden.size()); ++i) {
        const CPeriode* periode = verw.GetPeriode(i);
        if (i == AktuellePeriode() || periode == nullptr || periode->IsGeloescht()) continue;
        liste.push_back(periode);
        indexe.push_back(i);
    }
    if (indexe.empty()) return;
    CUntVglDlg dialog(true, this);
    dialog.SetPerioden(liste, 0);
    maske->m_bBeschaeftigt = true;
    const int antwort = m_fnDialog(dialog);
    maske->m_bBeschaeftigt = false;
    const int wahl = dialog.GetPeriode();
    if (antwort != QDialog::Accepted || wahl < 0 || wahl >= static_cast<int>(indexe.size())) return;
    maske->SetVglFarben(dialog.m_nFarbeA, dialog.m_nFarbeB, dialog.m_bFett, dialog.m_bHintergrund);
    m_bBeschaeftigt = true;
    maske->StartVergleich(indexe[static_cast<std::size_t>(wahl)], dialog.m_bNurZeilen, dialog.m_bNurFelder);
    m_bBeschaeftigt = false;
}

void CGrid::OnLehrerLoeschen()
{
    auto* maske = dynamic_cast<CMaskeUnt*>(GetMaske());
    if (maske == nullptr) return;
    m_bBeschaeftigt = true;
    maske->OnLehrerLoeschen();
    m_bBeschaeftigt = false;
}
