#include "input/ui/zitwugrid.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <QSplitter>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "grid/farbtabelle.h"
#include "grid/gridcodes.h"
#include "grid/ui/farbtabdlg.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ui/erfhilfe.h"
#include "input/zeitwunschkopie.h"
#include "input/zeitwunschunt.h"
#include "model/untliste.h"
#include "base/happ.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "model/zeitwunschaenderung.h"
#include "model/zrstundendef.h"
#include "model/zrtagdef.h"
#include "views/editsperre.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

constexpr std::uint32_t kLeer = 0xFFFFFF;
constexpr std::string_view kAbschnitt = "TimeRequest";
// The colour table entry of each weight -3 .. +3 (weight 0 is white).
constexpr std::array<int, 7> kFarbEintrag{0, 1, 2, -1, 6, 5, 4};
// The weight of each pen.
constexpr std::array<int, 7> kPenGewicht{-3, -2, -1, 0, 1, 2, 3};

}  // namespace

CZitWuGrid::CZitWuGrid(CMaske& maske, QWidget* parent) : QWidget(parent), m_Maske(maske)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGrid(this);
    layout->addWidget(m_pGrid);
    m_pGrid->SetEditable(2);
    m_nAuswahlFarbe = m_pGrid->GetBackColorSel();
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this, &CZitWuGrid::OnVorBearbeiten);
    connect(m_pGrid, &CVSFlexGrid::vorZellwechsel, this,
            [this](int, int, int zeile, int spalte, bool& abbrechen) { OnVorZellwechsel(zeile, spalte, abbrechen); });
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this, &CZitWuGrid::OnPruefeBearbeitung);
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, &CZitWuGrid::OnNachBearbeiten);
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, [this] { ApplyPen(); });
    connect(m_pGrid, &CVSFlexGrid::tasteHoch, this, &CZitWuGrid::OnTasteHoch);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this,
            [this](int alteZeile, int, int neueZeile, int) { OnZellwechsel(alteZeile, neueZeile); });
    // The lesson view chosen last, when it was a combined one.
    if (const CHApp* app = CHApp::Get()) {
        const std::string ansicht = app->GetSettingString(kAbschnitt, "Settings", "", 3);
        m_bAlleElemente = ansicht == "ZwEl";
        m_bOhneRaeume = ansicht == "ZwOR";
    }
    if (IstUnterricht() && TheDaten().m_pAktUnt == nullptr) {
        TheUntListe().NaeUnt(1);
        TheDaten().m_pAktUnt = TheUntListe().NaeUnt(2);
    }
    LadeFarben();
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    Fill();
}

CZitWuGrid::~CZitWuGrid()
{
    if (const CHApp* app = CHApp::Get()) {
        if (m_bAlleElemente || m_bOhneRaeume) {
            app->WriteSettingString(kAbschnitt, "Settings", m_bOhneRaeume ? "ZwOR" : "ZwEl", 3);
        }
        // The heights of the form and the grid in the window's splitter.
        if (const auto* splitter = qobject_cast<const QSplitter*>(parentWidget()); splitter != nullptr && splitter->count() >= 2) {
            const QList<int> hoehen = splitter->sizes();
            app->WriteSettingInt(kAbschnitt, "HeightForm", hoehen.at(0), 3);
            app->WriteSettingInt(kAbschnitt, "HeightGrid", hoehen.at(1), 3);
        }
    }
    // The document may have gone before its windows.
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
}

bool CZitWuGrid::IstUnterricht() const { return m_Maske.GetArt() == 'U'; }

CElement* CZitWuGrid::Element() const { return IstUnterricht() ? nullptr : m_Maske.m_pAktElement; }

CUnt* CZitWuGrid::Unterricht() const { return IstUnterricht() ? TheDaten().m_pAktUnt : nullptr; }

std::uint32_t CZitWuGrid::GetFarbe(int gewicht) const
{
    return m_Farbe.at(static_cast<std::size_t>(std::clamp(gewicht, -3, 3) + 3));
}

void CZitWuGrid::LadeFarben()
{
    const CFarbTabelle tabelle = CFarbTabelle::Zeitwunsch(7);
    for (std::size_t i = 0; i < m_Farbe.size(); ++i) {
        m_Farbe[i] = kFarbEintrag[i] < 0 ? kLeer : tabelle.GetFarbe(kFarbEintrag[i]);
    }
}

void CZitWuGrid::Fill() { Fill(m_bAlleElemente, m_bOhneRaeume); }

void CZitWuGrid::Fill(bool alle, bool ohneRaeume)
{
    m_bAlleElemente = alle;
    m_bOhneRaeume = ohneRaeume && !alle;
    m_Raster = CZwRaster::Aus(TheZeitraster());
    // The mask's column fields say whether the day columns exist.
    const bool tagesFelder = static_cast<int>(m_Maske.m_aFelder.size()) > m_Raster.perioden + 1;
    if (CUnt* unt = Unterricht(); unt != nullptr && KombiAnsicht()) {
        const CZeitwunschArray kombi = ZwKombiniereUnt(*unt, m_bOhneRaeume, m_Raster.GetSlots());
        const CTagesWerte kombiTage = ZwKombiniereUntTage(*unt, m_Raster.tage);
        m_Zellen = CZwZellen(m_Raster, tagesFelder);
        m_Zellen.Fuellen(m_Raster, &kombi, tagesFelder ? &kombiTage : nullptr);
    } else if (unt != nullptr) {
        m_Zellen = CZwZellen(m_Raster, false);
        m_Zellen.Fuellen(m_Raster, &unt->m_Zeitwunsch, nullptr);
    } else {
        CElement* element = Element();
        CTagesWerte* tage = element != nullptr && tagesFelder && (m_Maske.GetArt() == 'K' || m_Maske.GetArt() == 'L')
                                ? element->GetTagesWerteZumAendern()
                                : nullptr;
        m_Zellen = CZwZellen(m_Raster, tage != nullptr);
        CZeitwunschArray* werte = element != nullptr ? &element->m_Zeitwunsch : nullptr;
        if (werte != nullptr && tage != nullptr) ZwClearUeberdeckte(*werte, *tage, m_Raster);
        m_Zellen.Fuellen(m_Raster, werte, tage);
        m_Maske.m_pGezeigt = element;
    }
    WriteZellen();
}

void CZitWuGrid::EigeneAnsicht()
{
    if (!KombiAnsicht()) return;
    if (m_fnEigeneAnsicht) m_fnEigeneAnsicht();
    if (KombiAnsicht()) Fill(false, false);
}

void CZitWuGrid::OnZellwechsel(int alteZeile, int neueZeile)
{
    if (m_bFuellen || alteZeile == neueZeile) return;
    m_nAktZeile = neueZeile;
    if (IstUnterricht() && m_fnTagGewechselt) m_fnTagGewechselt(neueZeile);
}

void CZitWuGrid::WriteZellen()
{
    m_bFuellen = true;
    CVSFlexGrid& grid = *m_pGrid;
    const int w = m_Raster.perioden;
    grid.SetCols(m_Zellen.Spalten());
    grid.SetRows(std::max(1, m_Zellen.Zeilen()));
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 1550);
    for (int spalte = 1; spalte < m_Zellen.Spalten(); ++spalte) grid.SetColWidth(spalte, spalte > w ? 800 : 400);
    const CZeitraster& raster = TheZeitraster();
    for (int periode = 1; periode <= w; ++periode) grid.SetTextMatrix(0, periode, raster.GetStundenLabel(periode));
    if (m_Zellen.TagesSpalten()) {
        grid.SetTextMatrix(0, w + 1, LinguaText(16509, 2));
        grid.SetTextMatrix(0, w + 2, LinguaText(16506, 2));
        grid.SetTextMatrix(0, w + 3, LinguaText(16507, 2));
    }
    for (int tag = 1; tag < m_Zellen.Zeilen(); ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        grid.SetTextMatrix(tag, 0, def != nullptr ? def->m_strName : std::string{});
        for (int spalte = 1; spalte < m_Zellen.Spalten(); ++spalte) {
            const CZwZellen::SZelle& zelle = m_Zellen.Zelle(tag, spalte);
            grid.SetTextMatrix(tag, spalte, zelle.text);
            const std::uint32_t farbe = zelle.grau ? kGrau : GetFarbe(zelle.gewicht);
            grid.SetCell(grid::Zelle::Hintergrund, tag, spalte, tag, spalte, CGridWert(static_cast<std::int32_t>(farbe)));
        }
    }
    // A line 2 wide parts the periods from the day requests; the current
    // cell and the selection stay.
    if (m_Zellen.TagesSpalten() && m_Zellen.Zeilen() > 0) {
        const int zeile = grid.GetRow();
        const int spalte = grid.GetCol();
        const int zeileSel = grid.GetRowSel();
        const int spalteSel = grid.GetColSel();
        grid.Select(0, w + 1, grid.GetRows() - 1, w + 1);
        grid.CellBorder(0, 2, -1, -1, -1, -1, -1);
        if (zeile >= 0 && spalte >= 0) grid.Select(zeile, spalte, zeileSel, spalteSel);
    }
    m_bFuellen = false;
}

bool CZitWuGrid::DarfAendern() const
{
    if (CheckEditLock(3, 0, kSperreVerarbeitung, 0) != 0) return false;
    if (CUnt* unt = Unterricht()) return CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, ZwUnterCode(), 2) != 0;
    CElement* element = Element();
    return element != nullptr && CDbTabUser::CheckEdit(element, CDb::kAktionElement, ZwUnterCode(), 2) != 0;
}

void CZitWuGrid::StoreElement(CElement* element, bool fix)
{
    if (element == nullptr) return;
    const SZeitwunschVorher vorher = ZeitwunschAenderung(*element);
    CTagesWerte* tage = m_Maske.GetArt() == 'K' || m_Maske.GetArt() == 'L' ? element->GetTagesWerteZumAendern() : nullptr;
    if (!m_Zellen.TagesSpalten()) tage = nullptr;
    const bool nachmittag = m_Zellen.Speichern(m_Raster, element->m_Zeitwunsch, tage);
    if (nachmittag && m_bUserStore) {
        ShowMeldung(61760);
        m_bUserStore = false;
    }
    if (tage != nullptr && fix) {
        if (ZwCheckUnbestimmte(*tage, m_Raster) && m_bNotification) {
            ShowMeldung(61366);
            m_bNotification = false;
        }
        ZwClearUeberdeckte(element->m_Zeitwunsch, *tage, m_Raster);
    }
    ZeitwunschAenderung(*element, vorher);
}

void CZitWuGrid::StoreUnt(CUnt* unt)
{
    // The combined view's cells are not the lesson's own.
    if (unt == nullptr || KombiAnsicht()) return;
    m_Zellen.Speichern(m_Raster, unt->m_Zeitwunsch, nullptr);
}

void CZitWuGrid::StoreAndQueue()
{
    if (CUnt* unt = Unterricht()) {
        const CZeitwunschArray vorher = unt->m_Zeitwunsch;
        StoreUnt(unt);
        if (!vorher.IsEqual(unt->m_Zeitwunsch)) {
            MarkDokumentGeaendert();
        }
        return;
    }
    CElement* element = Element();
    if (element == nullptr) return;
    const CZeitwunschArray vorher = element->m_Zeitwunsch;
    StoreElement(element, false);
    if (!vorher.IsEqual(element->m_Zeitwunsch)) {
        MarkDokumentGeaendert();
    }
}

void CZitWuGrid::StoreAktuell()
{
    if (IstUnterricht()) {
        StoreUnt(Unterricht());
    } else {
        StoreElement(Element(), true);
    }
}

void CZitWuGrid::NachAenderung()
{
    if (CElement* element = Element()) element->MarkChanged(0x40);
    m_bNotification = true;
    m_bUserStore = true;
    StoreAktuell();
    m_bNotification = false;
    m_bUserStore = false;
    Fill();
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(this, kHintZeitwuensche);
    if (CUnt* unt = Unterricht()) {
    } else if (CElement* element = Element()) {
    }
    MarkDokumentGeaendert();
    if (m_fnGespeichert) m_fnGespeichert();
    if (IstUnterricht() && m_fnTagGewechselt) m_fnTagGewechselt(std::max(1, m_nAktZeile));
}

int CZitWuGrid::ArmedPen() const
{
    for (std::size_t i = 0; i < m_Pen.size(); ++i) {
        if (m_Pen[i]) return static_cast<int>(i);
    }
    return -1;
}

void CZitWuGrid::OnPenCommand(int befehl)
{
    const auto it = std::find(kPenBefehle.begin(), kPenBefehle.end(), befehl);
    if (it == kPenBefehle.end()) return;
    const int pen = static_cast<int>(it - kPenBefehle.begin());
    if (pen == 6 && IstUnterricht()) return;
    const int armiert = ArmedPen();
    if (armiert == pen) ApplyWert(kPenGewicht[static_cast<std::size_t>(pen)]);
    m_Pen.fill(false);
    if (armiert == pen) {
        m_pGrid->SetBackColorSel(m_nAuswahlFarbe);
    } else {
        m_Pen[static_cast<std::size_t>(pen)] = true;
        m_pGrid->SetBackColorSel(pen == 3 ? kGrau : GetFarbe(kPenGewicht[static_cast<std::size_t>(pen)]));
    }
    if (m_fnPenGewechselt) m_fnPenGewechselt();
}

void CZitWuGrid::ApplyPen()
{
    const int pen = ArmedPen();
    if (pen >= 0) ApplyWert(kPenGewicht[static_cast<std::size_t>(pen)]);
}

void CZitWuGrid::ApplyWert(int gewicht)
{
    if (m_Maske.GetTyp() != masktyp::kZw || !DarfAendern()) return;
    const int zeile1 = m_pGrid->GetRow();
    const int spalte1 = m_pGrid->GetCol();
    const int zeile2 = m_pGrid->GetRowSel();
    const int spalte2 = m_pGrid->GetColSel();
    EigeneAnsicht();
    if (m_Zellen.Malen(zeile1, spalte1, zeile2, spalte2, gewicht) == 0) return;
    NachAenderung();
}

void CZitWuGrid::OnFarbe()
{
    CZwFarbDlg dialog(7, CFarbTabelle::kZeitwunschAbschnitt, this);
    dialog.exec();
    LadeFarben();
    Fill();
}

void CZitWuGrid::OnKopierenInPerioden()
{
    if (m_Maske.GetTyp() != masktyp::kZw) return;
    StoreAndQueue();
    if (CUnt* unt = Unterricht()) {
        ZeitwuenscheInPeriodenKopieren(*unt);
    } else if (CElement* element = Element()) {
        ZeitwuenscheInPeriodenKopieren(*element);
    }
}

void CZitWuGrid::OnVorBearbeiten(int zeile, int spalte, bool& abbrechen)
{
    if (zeile < 1 || spalte < 1 || zeile >= m_Zellen.Zeilen() || spalte >= m_Zellen.Spalten()) return;
    if (m_Zellen.Zelle(zeile, spalte).grau || (KombiAnsicht() && spalte > m_Raster.perioden)) abbrechen = true;
}

void CZitWuGrid::OnVorZellwechsel(int zeile, int spalte, bool& abbrechen)
{
    if (m_bFuellen || zeile < 1 || spalte < 1 || zeile >= m_Zellen.Zeilen() || spalte >= m_Zellen.Spalten()) return;
    if (m_Zellen.Zelle(zeile, spalte).grau || (KombiAnsicht() && spalte > m_Raster.perioden)) abbrechen = true;
}

void CZitWuGrid::OnPruefeBearbeitung(int /*zeile*/, int /*spalte*/, bool& abbrechen)
{
    const int ablehnung = ZwPruefeEingabe(m_pGrid->GetEditText(), IstUnterricht());
    if (ablehnung == 0) return;
    ShowMeldung(ablehnung);
    abbrechen = true;
}

void CZitWuGrid::OnNachBearbeiten(int zeile, int spalte)
{
    if (zeile < 1 || spalte < 1 || zeile >= m_Zellen.Zeilen() || spalte >= m_Zellen.Spalten()) return;
    if (!DarfAendern()) {
        Fill();
        return;
    }
    const std::string text = m_pGrid->GetTextMatrix(zeile, spalte);
    EigeneAnsicht();
    m_Zellen.SetWert(zeile, spalte, ZwGewicht(ZwZellCode(text)));
    NachAenderung();
}

void CZitWuGrid::OnTasteHoch(short& taste, short /*shift*/)
{
    constexpr short kShift = 16;
    constexpr short kEntf = 46;
    if (taste == kShift) ApplyPen();
    if (taste == kEntf) {
        const int zeile = m_pGrid->GetRow();
        const int spalte = m_pGrid->GetCol();
        if (zeile < 1 || spalte < 1 || zeile >= m_Zellen.Zeilen() || spalte >= m_Zellen.Spalten()) return;
        if (m_Zellen.Zelle(zeile, spalte).grau) return;
        m_pGrid->SetTextMatrix(zeile, spalte, "");
        OnNachBearbeiten(zeile, spalte);
    }
}

void CZitWuGrid::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    // Time requests changed elsewhere, or master data (pasted, cut, or
    // copied by the serial change): the grid and the form show them again.
    constexpr std::uint32_t kHintStammdaten = 32;
    constexpr std::uint32_t kHintUnterricht = 1;
    constexpr std::uint32_t kHintUntMaskeWeg = 0x1000000;
    if (sender == this) return;
    constexpr std::uint32_t kHintLayout = 0x40;
    if ((hint & kHintLayout) != 0 && m_fnLayoutHint) m_fnLayoutHint(hint);
    if ((hint & kHintUntMaskeWeg) != 0) m_Maske.SetUntVerknuepfung(nullptr);
    // A lesson window follows the lesson made current elsewhere, unless its
    // view is fixed.
    constexpr std::uint32_t kHintElement = 4;
    bool folgen = IstUnterricht() && (hint & kHintUnterricht) != 0 && m_Maske.m_nFixiert != 2;
    // An element window follows the element of its kind made current
    // elsewhere, unless its view is fixed.
    if (!IstUnterricht() && (hint & kHintElement) != 0 && m_Maske.m_nFixiert != 2) {
        CElement* aktuell = TheDaten().GetAktElement(m_Maske.GetArt());
        if (aktuell != nullptr && aktuell != m_Maske.m_pAktElement && !aktuell->IsGeloescht()) {
            m_Maske.m_pAktElement = aktuell;
            folgen = true;
        }
    }
    if (!folgen && (hint & (kHintZeitwuensche | kHintStammdaten)) == 0) return;
    Fill();
    if (m_fnGespeichert) m_fnGespeichert();
    if (IstUnterricht() && m_fnTagGewechselt) m_fnTagGewechselt(std::max(1, m_nAktZeile));
}

void CZitWuGrid::keyPressEvent(QKeyEvent* ereignis)
{
    if (!ErfHilfeTaste(*this, *ereignis, [](int) { return kZwHilfeThema; })) QWidget::keyPressEvent(ereignis);
}
