#include "grid/ui/spaltengrid.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QResizeEvent>

#include "base/happ.h"
#include "base/statusleiste.h"
#include "model/daten.h"
#include "model/modellglobale.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "grid/gridbericht.h"
#include "grid/einstellungsliste.h"
#include "grid/ui/einstellungnamedlg.h"
#include "grid/ui/grideinstellungendlg.h"
#include "grid/ui/spaltenauswahldlg.h"
#include "grid/ui/vsflexgridex.h"

namespace {

QRect SgRechteck(const CRect& r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

CRect SgAusRechteck(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

CSpaltenGrid::CSpaltenGrid(QWidget* parent) : CGridSicht(parent)
{
    SetGrid(GetGrid());
    Verbinden();
}

CSpaltenGrid::~CSpaltenGrid()
{
    if (m_bEingerichtet) AllesSpeichern();
}

void CSpaltenGrid::Verbinden()
{
    CVSFlexGridEx& g = GetGrid();
    connect(&g, &CVSFlexGrid::nachGroesse, this, [this](int zeile, int spalte) { OnAfterUserResize(zeile, spalte); });
    connect(&g, &CVSFlexGrid::nachSpaltenZug, this, [this](int spalte, int& position) { OnAfterMoveColumn(spalte, position); });
    connect(&g, &CVSFlexGrid::vorZeilenZug, this, [this](int zeile, int& position) { OnBeforeMoveRow(zeile, position); });
    connect(&g, &CVSFlexGrid::nachZeilenZug, this, [this](int zeile, int& position) { OnAfterMoveRow(zeile, position); });
    connect(&g, &CVSFlexGrid::nachSortieren, this, [this](int, short&) { OnAfterSort(); });
    connect(&g, &CVSFlexGrid::vorMausDruck, this, [this](short taste, short, float, float, bool& abbrechen) {
        if (taste == 1 && OnBeforeMouseDown(Grid().GetMouseRow(), Grid().GetMouseCol())) abbrechen = true;
    });
    connect(&g, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        CanEditCell(zeile, spalte, abbrechen);
    });
    connect(&g, &CVSFlexGrid::tasteBearbeiten, this, [this](int, int spalte, short& taste, short) {
        const char art = GetColumnKind(spalte);
        if (art != ' ') GetGrid().OnKeyPressEdit(art, &taste, -1);
    });
    connect(&g, &CVSFlexGrid::vorZellwechsel, this, [this](int alteZeile, int alteSpalte, int, int, bool&) {
        OnBeforeRowColChange(alteZeile, alteSpalte);
    });
    connect(&g, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int neueZeile, int neueSpalte) {
        if (!OnCurrentCellChanged(neueZeile, neueSpalte)) return;
        const int feld = FieldOfColumn(neueSpalte);
        if (feld < 0) return;
        int nr = 0;
        int zeile = 0;
        StatusTextNr(feld, nr, zeile);
        const bool negativ = m_aKopf[static_cast<std::size_t>(feld)] < 0;
        if (CStatusLeiste* leiste = GetModellStatusLeiste()) leiste->SetPaneTextId(nr, negativ ? zeile - 1 : 1, 0);
        TheDaten().m_nHilfeKontext = m_aHilfe[static_cast<std::size_t>(feld)] + 0x20000;
    });
    connect(&g, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short shift) { HandleCellKey(taste, shift); });
    connect(&g, &CVSFlexGrid::abgelegt, this, [this](const QMimeData*, int&, short, short, float, float) {
        AssignElements(Grid().GetMouseRow(), Grid().GetMouseCol());
    });
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { OnContextMenu(GetGrid().mapToGlobal(pos)); });
}

void CSpaltenGrid::OnInitialUpdate()
{
    Aufbauen();
    m_bEingerichtet = true;
    if (GetRahmen() != nullptr && (m_nOptionen & kOptionFuellen) == 0) {
        Speicher().LoadWindowRect(SgAusRechteck(GetRahmen()->geometry()));
        FensterWiederherstellen();
    } else {
        FitGridToClient();
    }
}

void CSpaltenGrid::FensterWiederherstellen()
{
    if (GetRahmen() == nullptr || (m_nOptionen & kOptionFuellen) != 0) return;
    const CRect& r = Speicher().m_Fenster;
    if (r.right > r.left && r.bottom > r.top) GetRahmen()->setGeometry(SgRechteck(r));
}

void CSpaltenGrid::resizeEvent(QResizeEvent* ereignis)
{
    CGridSicht::resizeEvent(ereignis);
    if (m_bEingerichtet && GetRahmen() != nullptr) Speicher().m_Fenster = SgAusRechteck(GetRahmen()->geometry());
}

void CSpaltenGrid::OnContextMenu(const QPoint& global)
{
    if (Grid().GetMouseRow() >= m_nErsteZeile || Grid().GetMouseRow() < 0) return;
    delete m_pMenue;
    m_pMenue = new QMenu(this);
    for (const MenuEintrag& eintrag : SpaltenMenue()) {
        QAction* aktion = m_pMenue->addAction(QString::fromStdString(eintrag.strText));
        aktion->setData(eintrag.nId);
        if (eintrag.nId < m_nErsteMenueId + m_nFelder) {
            aktion->setCheckable(true);
            aktion->setChecked(eintrag.bHaken);
        }
        const int id = eintrag.nId;
        connect(aktion, &QAction::triggered, this, [this, id] { OnColumnMenuBefehl(id); });
    }
    if (!global.isNull() && isVisible()) m_pMenue->popup(global);
}

void CSpaltenGrid::OnColumnMenuBefehl(int id)
{
    if (OnColumnMenu(id) != MenuAktion::Auswahl) return;
    CSpaltenAuswahlDlg dialog(this);
    const int erstes = m_bMarker ? 1 : 0;
    dialog.SetColumns(m_aKopf.data(), m_aFormat.data(), m_aGezeigt.data(), m_aVerfuegbar.data(), erstes, m_nFelder - 1,
                      [this](const std::vector<CSchrift>& formate, const std::vector<int>& gezeigt) {
                          ApplyColumnFormats(formate, gezeigt);
                      });
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.GetFormats(m_aFormat.data(), erstes, m_nFelder - 1);
    dialog.GetShown(m_aGezeigt.data(), erstes, m_nFelder - 1);
    ApplyFormats();
}

void CSpaltenGrid::OnViewSettings()
{
    CGridEinstellungenDlg dialog(this);
    dialog.SetOwner(*this, m_strAbschnitt, Speicher().m_nAnzahl, Speicher().m_strAktName);
    dialog.exec();
}

void CSpaltenGrid::OnSaveSettingAs(const std::function<int(QDialog&)>& ausfuehren)
{
    CEinstellungsListe liste;
    liste.LoadList(m_strAbschnitt, Speicher().m_nAnzahl);
    liste.m_strAktName = Speicher().m_strAktName;
    EinstellungSpeichernUnter(*this, liste, ausfuehren, this);
}

void CSpaltenGrid::OnNormalSize()
{
    QWidget* rahmen = GetRahmen();
    if (rahmen == nullptr) return;
    const CVSFlexGridEx& g = GetGrid();
    const int h = g.GetVisibleRowsHeight() - 4;
    const int w = g.GetVisibleColsWidth(false) - 4;
    constexpr int kLinie = 1;
    QRect r = rahmen->geometry();
    int unten = r.bottom() + (h + 5 * kLinie) - g.height();
    if (const QWidget* eltern = rahmen->parentWidget()) unten = std::min(unten, eltern->rect().bottom() - 2);
    const int rechts = r.left() + 5 * kLinie + (r.width() - g.width()) + w;
    r.setBottom(unten);
    r.setRight(rechts);
    rahmen->setGeometry(r);
}

void CSpaltenGrid::ElementeGewaehlt(char art)
{
    const int spalte = GetKindColumn(art);
    if (spalte < 0) return;
    if (Grid().GetRow() >= m_nErsteZeile && spalte >= m_nErsteSpalte) AssignElements(Grid().GetRow(), spalte);
}

bool CSpaltenGrid::BefehlAusfuehren(int id)
{
    // The main window's column-width commands: the current column, every
    // column, every column without its heading.
    if (id == kIdSpalteEinpassen) {
        FitColumn(GetGrid().GetCol(), false);
        return true;
    }
    if (id == kIdAlleEinpassen || id == kIdAlleOhneKopf) {
        FitAllColumns(id == kIdAlleOhneKopf);
        return true;
    }
    if (id == kIdNeu) {
        OnNew();
        GetGrid().EditCell();
        return true;
    }
    if (id == kIdLoeschen) {
        OnDelete();
        return true;
    }
    if (id == kIdEinstellungen) {
        OnViewSettings();
        return true;
    }
    if (id == kIdFenstergroesse) {
        OnNormalSize();
        return true;
    }
    if (m_nErsteMenueId > 0 && id >= m_nErsteMenueId && id <= m_nErsteMenueId + m_nFelder + 3) {
        OnColumnMenuBefehl(id);
        return true;
    }
    return CGridSicht::BefehlAusfuehren(id);
}

std::optional<bool> CSpaltenGrid::BefehlFrei(int id) const
{
    if (id == kIdNeu || id == kIdLoeschen || id == kIdEinstellungen || id == kIdFenstergroesse) return true;
    return CGridSicht::BefehlFrei(id);
}

bool CSpaltenGrid::RunPrintDialog(CSeitenLayout* seite, CSchrift* schrift, char art, GridDruckLayout& layout)
{
    const char gemerkt = m_Liste1.GetArt();
    m_Liste1.SetArt(art);
    m_Liste2.SetArt(art);
    layout = DruckLayoutVorbereiten();
    if (!DruckDialogZeigen(gemerkt == art ? 'M' : 'A', seite, schrift, layout, m_bDruckOption != 0, false))
        return false;
    DruckLayoutUebernehmen(layout);
    return true;
}

std::unique_ptr<CBericht> CSpaltenGrid::NeuerBericht(const CSeitenLayout* seite, const CSchrift* schrift)
{
    return std::make_unique<CGridBericht>(*this, seite, schrift);
}
