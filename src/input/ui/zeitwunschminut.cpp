#include "input/ui/zeitwunschminut.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "base/elementbefehle.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/minutentext.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/fenster_zeitwunschminut.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "input/ui/zeitwminutdialoge.h"
#include "input/zeitwunschkopie.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "model/zeitspannen.h"
#include "model/zrtagdef.h"
#include "views/editsperre.h"

namespace {

constexpr std::string_view kMinutAbschnitt = "TimeRequestMinut";
constexpr std::uint32_t kWeiss = 0xFFFFFF;
// The kinds of the kind box and their texts.
constexpr std::array<std::pair<char, std::pair<int, int>>, 4> kArten{
    {{'K', {6020, 1}}, {'L', {1052, 2}}, {'R', {1054, 2}}, {'F', {6023, 1}}}};

std::string Uhrzeit(int minuten)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d.%.2d", minuten / 60, minuten % 60);
    return text;
}

}  // namespace

CZeitwunschMinut::CZeitwunschMinut(char art, QWidget* parent) : CZeilenGrid(parent), m_cArt(art)
{
    if (const CHApp* app = CHApp::Get()) {
        m_nSchritt = app->GetSettingInt(kMinutAbschnitt, "Schrittweite", 15, 3);
        m_nZellBreite = app->GetSettingInt(kMinutAbschnitt, "Zellgroesse", 200, 3);
    }
    if (m_nSchritt <= 0 || 60 % m_nSchritt != 0) m_nSchritt = 15;
    m_pKopf = new QWidget(this);
    auto* kopf = new QGridLayout(m_pKopf);
    m_pArtCombo = new QComboBox(m_pKopf);
    m_pArtCombo->setObjectName("18408");
    for (const auto& [buchstabe, text] : kArten) m_pArtCombo->addItem(QtText(LinguaText(text.first, text.second)), QChar(buchstabe));
    m_pElementCombo = new QComboBox(m_pKopf);
    m_pElementCombo->setObjectName("18409");
    m_pElementCombo->setMinimumWidth(90);
    m_pZeit = new QLabel(QtText(LinguaText(61708, 1)), m_pKopf);
    m_pZeit->setObjectName("18411");
    m_pSpanne = new QLabel(QtText(LinguaText(61709, 1)), m_pKopf);
    m_pSpanne->setObjectName("18413");
    kopf->addWidget(m_pArtCombo, 0, 0);
    kopf->addWidget(m_pElementCombo, 0, 1);
    kopf->addWidget(m_pZeit, 1, 0, 1, 2);
    kopf->addWidget(m_pSpanne, 1, 2);
    kopf->setColumnStretch(3, 1);
    CVSFlexGridEx& grid = GetGrid();
    grid.setObjectName("18234");
    // The row grid's heading press would sort the days: the rows stay the
    // days in their order (the selection gives the span either way round).
    disconnect(&grid, &CVSFlexGrid::vorMausDruck, this, nullptr);
    connect(m_pArtCombo, &QComboBox::activated, this, [this](int index) {
        ArtWaehlen(m_pArtCombo->itemData(index).toChar().toLatin1());
    });
    connect(m_pElementCombo, &QComboBox::activated, this, [this](int index) {
        ElementWaehlen(static_cast<CElement*>(m_pElementCombo->itemData(index).value<void*>()));
    });
    connect(&grid, &CVSFlexGrid::nachZellwechsel, this, [this] { OnAuswahl(); });
    connect(&grid, &CVSFlexGrid::mausBewegt, this, [this] { OnMausBewegt(); });
    connect(&grid, &CVSFlexGrid::mausHoch, this, [this](short taste) {
        constexpr short kRechts = 2;
        if (taste == kRechts) {
            SpanneAendern(GetGrid().GetMouseRow(), GetGrid().GetMouseCol());
        } else if (m_bSperren || m_bLoeschen) {
            AuswahlAnwenden();
        }
    });
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    // The row grid's set-up: its column layout under the kind, the grid
    // built; then the boxes, the time columns and the spans.
    OnInitialUpdate();
    grid.SetEditable(0);
    grid.SetExplorerBar(0);
    grid.SetAllowUserResizing(0);
    grid.SetFocusRect(3);
    m_nAuswahlFarbe = grid.GetBackColorSel();
    ArtWaehlen(art);
    KopfPlatzieren();
}

CZeitwunschMinut::~CZeitwunschMinut()
{
    // The document may have gone before its windows.
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
    // The frame's rectangle as the last resize saw it: the frame may be
    // going already.
    if (m_Fenster.right > m_Fenster.left) CZeilenGridBasis::SaveWindowLayout(m_Fenster);
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kMinutAbschnitt, "DefaultArt", std::string(1, m_cArt), 3);
        app->WriteSettingInt(kMinutAbschnitt, "Schrittweite", m_nSchritt, 3);
        app->WriteSettingInt(kMinutAbschnitt, "Zellgroesse", m_nZellBreite, 3);
    }
}

void CZeitwunschMinut::InitFields()
{
    m_strAbschnitt = std::string(kMinutAbschnitt);
    m_strName = std::string(1, m_cArt);
    m_strTitel = LinguaText(61591, 1);
    m_nSpaltenFelder = 1;
    m_nZeilenFelder = 0;
    m_nErsteZeile = 1;
    m_nErsteSpalte = 1;
    m_bMarker = 0;
}

char CZeitwunschMinut::GetRowKind(int /*zeile*/) const { return ' '; }

void CZeitwunschMinut::AssignElements(int /*zeile*/, int /*spalte*/) {}

int CZeitwunschMinut::GetKindRow(char /*art*/) const { return -1; }

void CZeitwunschMinut::OnCellChanged(int zeile, int spalte)
{
    // The cells carry no text: a deleted or pasted text is taken back.
    if (zeile >= 1 && spalte >= m_Spalten.ersteSpalte) GetGrid().SetTextMatrix(zeile, spalte, "");
}

void CZeitwunschMinut::resizeEvent(QResizeEvent* ereignis)
{
    CZeilenGrid::resizeEvent(ereignis);
    KopfPlatzieren();
}

void CZeitwunschMinut::KopfPlatzieren()
{
    if (m_pKopf == nullptr) return;
    m_pKopf->setGeometry(0, 0, width(), kKopfHoehe);
    GetGrid().setGeometry(0, kKopfHoehe, width(), std::max(0, height() - kKopfHoehe));
}

void CZeitwunschMinut::RahmenAnpassen()
{
    QWidget* rahmen = GetRahmen();
    if (rahmen == nullptr) return;
    const CVSFlexGridEx& grid = GetGrid();
    int breite = 0;
    for (int spalte = 0; spalte < grid.GetCols(); ++spalte) breite += CVSFlexGrid::TwipsToPixelX(grid.GetColWidth(spalte));
    int hoehe = 0;
    for (int zeile = 0; zeile < grid.GetRows(); ++zeile) hoehe += CVSFlexGrid::TwipsToPixelY(grid.GetRowHeight(zeile));
    // A shown frame grows or shrinks by what the grid lacks or has too
    // much; before it is shown, by the usual room of its bars and borders.
    const int zuBreit = grid.isVisible() ? rahmen->width() - grid.width() : 60;
    const int zuHoch = grid.isVisible() ? rahmen->height() - grid.height() : kKopfHoehe + 110;
    rahmen->resize(std::clamp(breite + 4 + zuBreit, 400, 1600), std::clamp(hoehe + 4 + zuHoch, 250, 1000));
}

void CZeitwunschMinut::FilePrint() { Print(&TheZeitwunschMinutFenster().m_Layout, &TheZeitwunschMinutFenster().m_DruckSchrift, m_cArt); }

void CZeitwunschMinut::FilePrintPreview()
{
    Preview(&TheZeitwunschMinutFenster().m_Layout, &TheZeitwunschMinutFenster().m_DruckSchrift, m_cArt);
}

void CZeitwunschMinut::ArtWaehlen(char art)
{
    if (art != m_cArt) {
        // The column layout is kept per kind.
        SaveColSettings();
        m_cArt = art;
        m_strName = std::string(1, m_cArt);
        LoadColSettings();
    }
    for (int i = 0; i < m_pArtCombo->count(); ++i) {
        if (m_pArtCombo->itemData(i).toChar().toLatin1() == art) m_pArtCombo->setCurrentIndex(i);
    }
    ElementeFuellen();
    SpaltenBauen();
    SpannenZeigen();
}

void CZeitwunschMinut::ElementeFuellen()
{
    m_pElementCombo->clear();
    m_pElement = nullptr;
    const CElListe* liste = m_cArt == 'U' ? nullptr : TheDaten().GetListe(m_cArt);
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        if (element->IsGeloescht()) continue;
        // Neither the teacher "?" nor a placeholder teacher has blocks.
        if (m_cArt == 'L' && (element->m_strName == "?" ||
                              (static_cast<const CLe&>(*element).m_nLeFlagsA & CLe::kPlatzhalter) != 0)) {
            continue;
        }
        m_pElementCombo->addItem(QtText(element->m_strName), QVariant::fromValue(static_cast<void*>(element.get())));
    }
    if (m_pElementCombo->count() == 0) return;
    // The program's current element of the kind, found by its short name.
    const CElement* aktuell = TheDaten().GetAktElement(m_cArt);
    const int index = aktuell != nullptr && aktuell->m_cArt == m_cArt ? m_pElementCombo->findText(QtText(aktuell->m_strName)) : -1;
    m_pElementCombo->setCurrentIndex(std::max(0, index));
    m_pElement = static_cast<CElement*>(m_pElementCombo->currentData().value<void*>());
}

void CZeitwunschMinut::ElementWaehlen(CElement* element)
{
    const int index = m_pElementCombo->findData(QVariant::fromValue(static_cast<void*>(element)));
    if (element == nullptr || index < 0) return;
    m_pElementCombo->setCurrentIndex(index);
    m_pElement = element;
    SpannenZeigen();
}

void CZeitwunschMinut::Navigieren(int id)
{
    const int anzahl = m_pElementCombo->count();
    if (anzahl == 0) return;
    const int index = m_pElementCombo->currentIndex();
    int ziel = index;
    if (id == befehl::kErstesElement) ziel = 0;
    if (id == befehl::kLetztesElement) ziel = anzahl - 1;
    if (id == befehl::kNaechstesElement) ziel = std::min(anzahl - 1, index + 1);
    if (id == befehl::kVorherigesElement) ziel = std::max(0, index - 1);
    if (ziel != index) ElementWaehlen(static_cast<CElement*>(m_pElementCombo->itemData(ziel).value<void*>()));
}

void CZeitwunschMinut::SpaltenBauen()
{
    m_Tage = CMinutTage::Aus(TheZeitraster());
    m_Spalten = CMinutSpalten::Aus(m_Tage, m_nSchritt);
    CVSFlexGridEx& grid = GetGrid();
    grid.SetRows(1 + m_Tage.Anzahl());
    grid.SetCols(m_Spalten.ersteSpalte + m_Spalten.anzahl);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetMergeCells(1);
    grid.SetMergeRow(0, true);
    grid.SetColWidth(0, 700);
    for (int tag = 1; tag <= m_Tage.Anzahl(); ++tag) {
        const CZrTagDef* def = TheZeitraster().GetTagDef(tag);
        grid.SetTextMatrix(tag, 0, def != nullptr ? def->m_strName : std::string{});
    }
    for (int spalte = m_Spalten.ersteSpalte; spalte < grid.GetCols(); ++spalte) {
        grid.SetColWidth(spalte, m_nZellBreite);
        grid.SetTextMatrix(0, spalte, Uhrzeit(m_Spalten.Beginn(spalte) / 60 * 60));
    }
    grid.AutoSize(0, 0, false, 100);
}

void CZeitwunschMinut::SetRaster(int schritt, int zellBreite)
{
    if (schritt > 0 && 60 % schritt == 0) m_nSchritt = schritt;
    if (zellBreite > 0) m_nZellBreite = zellBreite;
    SpaltenBauen();
    SpannenZeigen();
}

void CZeitwunschMinut::SpannenZeigen()
{
    CVSFlexGridEx& grid = GetGrid();
    const int letzte = grid.GetCols() - 1;
    const int zeilen = grid.GetRows() - 1;
    if (zeilen < 1 || letzte < m_Spalten.ersteSpalte) return;
    const auto farbe = [&grid](int r1, int c1, int r2, int c2, std::uint32_t f) {
        grid.SetCell(grid::Zelle::Hintergrund, r1, c1, r2, c2, CGridWert(static_cast<std::int32_t>(f)));
    };
    farbe(1, m_Spalten.ersteSpalte, zeilen, letzte, kWeiss);
    grid.SetCell(grid::Zelle::FlutProzent, 1, m_Spalten.ersteSpalte, zeilen, letzte, CGridWert(static_cast<std::int32_t>(0)));
    for (int tag = 1; tag <= zeilen; ++tag) {
        const CMinutTage::STag& t = m_Tage.Tag(tag);
        for (int spalte = m_Spalten.ersteSpalte; spalte <= letzte; ++spalte) {
            const int von = m_Spalten.Beginn(spalte);
            if (von + m_Spalten.schritt <= t.beginn || von >= t.ende) farbe(tag, spalte, tag, spalte, kAusserhalb);
        }
    }
    if (m_pElement == nullptr || m_pElement->m_pZeitSpannen == nullptr) return;
    for (const CZeitSpanne& spanne : m_pElement->m_pZeitSpannen->m_aSpannen) {
        const int zeile = spanne.m_nTag;
        if (zeile < 1 || zeile > zeilen) continue;
        const SMinutZellen zellen = MinutSpanneZellen(m_Spalten, spanne.m_nBeginn, spanne.Ende());
        if (zellen.bis >= zellen.von) {
            farbe(zeile, std::max(1, zellen.von), zeile, std::min(letzte, zellen.bis), kSperrFarbe);
        }
        for (const auto& [zelle, prozent] : {std::pair{zellen.flutVonZelle, zellen.flutVonProzent},
                                             std::pair{zellen.flutBisZelle, zellen.flutBisProzent}}) {
            if (prozent == 0 || zelle < 1 || zelle > letzte) continue;
            grid.SetCell(grid::Zelle::FlutFarbe, zeile, zelle, zeile, zelle, CGridWert(static_cast<std::int32_t>(kSperrFarbe)));
            grid.SetCell(grid::Zelle::FlutProzent, zeile, zelle, zeile, zelle, CGridWert(static_cast<std::int32_t>(prozent)));
        }
    }
}

bool CZeitwunschMinut::DarfAendern() const
{
    if (m_pElement == nullptr) return false;
    if (CheckEditLock(3, 0, kSperreVerarbeitung, 0) != 0) return false;
    return CDbTabUser::CheckEdit(m_pElement, CDb::kAktionElement, kZwUnterMinuten, 2) != 0;
}

void CZeitwunschMinut::Geaendert()
{
    MarkDokumentGeaendert();
    SpannenZeigen();
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(this, kHintZeitwuensche);
}

void CZeitwunschMinut::OnSperren()
{
    if (!DarfAendern()) return;
    m_bSperren = !m_bSperren;
    m_bLoeschen = false;
    GetGrid().SetBackColorSel(m_bSperren ? kSperrFarbe : m_nAuswahlFarbe);
    if (m_fnModusGewechselt) m_fnModusGewechselt();
    if (m_bSperren) AuswahlAnwenden();
}

void CZeitwunschMinut::OnLoeschen()
{
    if (!DarfAendern()) return;
    m_bLoeschen = !m_bLoeschen;
    m_bSperren = false;
    GetGrid().SetBackColorSel(m_bLoeschen ? kLoeschFarbe : m_nAuswahlFarbe);
    if (m_fnModusGewechselt) m_fnModusGewechselt();
    if (m_bLoeschen) AuswahlAnwenden();
}

void CZeitwunschMinut::AuswahlAnwenden()
{
    if ((!m_bSperren && !m_bLoeschen) || !DarfAendern()) return;
    const int r1 = std::min(GetGrid().GetRow(), GetGrid().GetRowSel());
    const int r2 = std::max(GetGrid().GetRow(), GetGrid().GetRowSel());
    const int c1 = std::min(GetGrid().GetCol(), GetGrid().GetColSel());
    const int c2 = std::max(GetGrid().GetCol(), GetGrid().GetColSel());
    if (r1 < 1 || c1 < 1 || r2 < r1) return;
    if (m_pElement->m_pZeitSpannen == nullptr) m_pElement->m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    CZeitSpannen& spannen = *m_pElement->m_pZeitSpannen;
    for (int zeile = r1; zeile <= std::min(r2, m_Tage.Anzahl()); ++zeile) {
        const int von = m_bExakt ? m_nAuswahlVon : m_Spalten.Beginn(c1);
        const int bis = m_bExakt ? m_nAuswahlBis : m_Spalten.Beginn(c2 + 1);
        MinutSperrenAnwenden(spannen, m_Tage, zeile, von, bis, m_bSperren);
    }
    Geaendert();
}

int CZeitwunschMinut::SpanneAn(int zeile, int spalte) const
{
    if (m_pElement == nullptr || m_pElement->m_pZeitSpannen == nullptr || spalte < m_Spalten.ersteSpalte) return -1;
    const int von = m_Spalten.Beginn(spalte);
    const int bis = von + m_Spalten.schritt;
    const auto& liste = m_pElement->m_pZeitSpannen->m_aSpannen;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const CZeitSpanne& s = liste[i];
        if (s.m_nTag != zeile) continue;
        if ((von >= s.m_nBeginn && von < s.Ende()) || (s.m_nBeginn < bis && bis <= s.Ende())) return static_cast<int>(i);
    }
    return -1;
}

bool CZeitwunschMinut::SpanneSetzen(int zeile, int spalte, int beginn, int ende)
{
    const int index = SpanneAn(zeile, spalte);
    if (index < 0 || !DarfAendern()) return false;
    CZeitSpannen& spannen = *m_pElement->m_pZeitSpannen;
    spannen.m_aSpannen[static_cast<std::size_t>(index)] = CZeitSpanne::VonBis(zeile, beginn, ende);
    // Through the map: the spans of the day merge and align again.
    CMinutKarte karte(m_Tage.Anzahl());
    karte.AusSpannen(spannen);
    karte.NachSpannen(spannen, m_Tage);
    Geaendert();
    return true;
}

void CZeitwunschMinut::SpanneAendern(int zeile, int spalte)
{
    if (m_pElement == nullptr || zeile < 1 || zeile > m_Tage.Anzahl() || spalte < m_Spalten.ersteSpalte) return;
    const CMinutTage::STag& tag = m_Tage.Tag(zeile);
    const int index = SpanneAn(zeile, spalte);
    if (index >= 0) {
        const CZeitSpanne spanne = m_pElement->m_pZeitSpannen->m_aSpannen[static_cast<std::size_t>(index)];
        CSperrAendernDlg dialog(spanne.m_nBeginn, spanne.Ende(), tag.beginn, tag.ende, this);
        if (dialog.exec() == QDialog::Accepted && (dialog.Beginn() != spanne.m_nBeginn || dialog.Ende() != spanne.Ende())) {
            SpanneSetzen(zeile, spalte, dialog.Beginn(), dialog.Ende());
        }
        return;
    }
    const int r1 = std::min(GetGrid().GetRow(), GetGrid().GetRowSel());
    const int r2 = std::max(GetGrid().GetRow(), GetGrid().GetRowSel());
    const int c1 = std::min(GetGrid().GetCol(), GetGrid().GetColSel());
    const int c2 = std::max(GetGrid().GetCol(), GetGrid().GetColSel());
    if (zeile < r1 || zeile > r2 || spalte < c1 || spalte > c2) {
        ShowMeldung(61716);
        return;
    }
    CSperrAendernDlg dialog(m_nAuswahlVon, m_nAuswahlBis, tag.beginn, tag.ende, this);
    if (dialog.exec() == QDialog::Accepted && (dialog.Beginn() != m_nAuswahlVon || dialog.Ende() != m_nAuswahlBis)) {
        m_nAuswahlVon = dialog.Beginn();
        m_nAuswahlBis = dialog.Ende();
        m_bExakt = true;
    }
}

void CZeitwunschMinut::OnAuswahl()
{
    m_bExakt = false;
    const int c1 = std::min(GetGrid().GetCol(), GetGrid().GetColSel());
    const int c2 = std::max(GetGrid().GetCol(), GetGrid().GetColSel());
    if (c1 < m_Spalten.ersteSpalte || GetGrid().GetRow() < 1) {
        m_pSpanne->setText(QtText(LinguaText(61709, 1)));
        return;
    }
    m_nAuswahlVon = m_Spalten.Beginn(c1);
    m_nAuswahlBis = m_Spalten.Beginn(c2 + 1);
    m_pSpanne->setText(QtText(LinguaText(61709, 1) + " " + Uhrzeit(m_nAuswahlVon) + " - " + Uhrzeit(m_nAuswahlBis)));
}

void CZeitwunschMinut::OnMausBewegt()
{
    const int zeile = GetGrid().GetMouseRow();
    const int spalte = GetGrid().GetMouseCol();
    if (zeile < 1 || spalte < m_Spalten.ersteSpalte) {
        m_pZeit->setText(QtText(LinguaText(61708, 1)));
        return;
    }
    m_pZeit->setText(QtText(LinguaText(61708, 1) + " " + Uhrzeit(m_Spalten.Beginn(spalte))));
    if (const int index = SpanneAn(zeile, spalte); index >= 0) {
        const CZeitSpanne& s = m_pElement->m_pZeitSpannen->m_aSpannen[static_cast<std::size_t>(index)];
        m_pSpanne->setText(QtText(LinguaText(61709, 1) + " " + MinutesToText16(static_cast<std::int16_t>(s.m_nBeginn)) +
                               " - " + MinutesToText16(static_cast<std::int16_t>(s.Ende()))));
        return;
    }
    // Inside the selection the selected span shows.
    const CVSFlexGridEx& grid = GetGrid();
    const bool inAuswahl = zeile >= std::min(grid.GetRow(), grid.GetRowSel()) && zeile <= std::max(grid.GetRow(), grid.GetRowSel()) &&
                           spalte >= std::min(grid.GetCol(), grid.GetColSel()) && spalte <= std::max(grid.GetCol(), grid.GetColSel());
    if (inAuswahl && m_nAuswahlBis > m_nAuswahlVon) {
        m_pSpanne->setText(QtText(LinguaText(61709, 1) + " " + MinutesToText16(static_cast<std::int16_t>(m_nAuswahlVon)) +
                               " - " + MinutesToText16(static_cast<std::int16_t>(m_nAuswahlBis))));
    }
}

void CZeitwunschMinut::OnEinstellungen()
{
    CZeitwMinutEinstellungen dialog(m_nSchritt, m_nZellBreite, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.Geaendert()) return;
    SetRaster(dialog.Schritt(), dialog.ZellBreite());
    RahmenAnpassen();
}

bool CZeitwunschMinut::BefehlAusfuehren(int id)
{
    switch (id) {
    case 32028: OnSperren(); return true;
    case 32029: OnLoeschen(); return true;
    case 32042: OnEinstellungen(); return true;
    case befehl::kErstesElement:
    case befehl::kLetztesElement:
    case befehl::kNaechstesElement:
    case befehl::kVorherigesElement: Navigieren(id); return true;
    // The cells hold no text to copy, cut or paste.
    case kIdKopieren:
    case kIdAusschneiden:
    case kIdEinfuegen: return false;
    default: return CZeilenGrid::BefehlAusfuehren(id);
    }
}

std::optional<bool> CZeitwunschMinut::BefehlFrei(int id) const
{
    if (id == 32028 || id == 32029) return m_pElement != nullptr;
    if (id == 32042 || (id >= befehl::kErstesElement && id <= befehl::kVorherigesElement)) return true;
    if (id == kIdKopieren || id == kIdAusschneiden || id == kIdEinfuegen) return false;
    return CZeilenGrid::BefehlFrei(id);
}

void CZeitwunschMinut::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this) return;
    constexpr std::uint32_t kHintElement = 4;
    constexpr std::uint32_t kHintLayout = 0x40;
    if ((hint & kHintLayout) != 0 && m_fnLayoutHint) m_fnLayoutHint(hint);
    // Another view made an element current: one of the view's kind is
    // shown; one of another kind with blocks switches the kind.
    if ((hint & kHintElement) != 0) {
        CElement* element = TheDaten().GetAktElemente()[0];
        if (element != nullptr && element != m_pElement && std::string_view("FKLR").find(element->m_cArt) != std::string_view::npos) {
            if (element->m_cArt != m_cArt) ArtWaehlen(element->m_cArt);
            ElementWaehlen(element);
        }
    }
    if ((hint & kHintZeitwuensche) != 0) SpannenZeigen();
}
