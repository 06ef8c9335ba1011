#include "input/ui/zeitwunschminut.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/minutentext.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ui/zeitwminutdialoge.h"
#include "input/zeitwunschkopie.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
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

CZeitwunschMinut::CZeitwunschMinut(char art, QWidget* parent) : QWidget(parent), m_cArt(art)
{
    if (const CHApp* app = CHApp::Get()) {
        m_nSchritt = app->GetSettingInt(kMinutAbschnitt, "Schrittweite", 15, 3);
        m_nZellBreite = app->GetSettingInt(kMinutAbschnitt, "Zellgroesse", 200, 3);
    }
    if (m_nSchritt <= 0 || 60 % m_nSchritt != 0) m_nSchritt = 15;
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout();
    m_pArtCombo = new QComboBox(this);
    m_pArtCombo->setObjectName("18408");
    for (const auto& [buchstabe, text] : kArten) m_pArtCombo->addItem(QtText(LinguaText(text.first, text.second)), QChar(buchstabe));
    m_pElementCombo = new QComboBox(this);
    m_pElementCombo->setObjectName("18409");
    m_pElementCombo->setMinimumWidth(90);
    m_pZeit = new QLabel(QtText(LinguaText(61708, 1)), this);
    m_pZeit->setObjectName("18411");
    m_pSpanne = new QLabel(QtText(LinguaText(61709, 1)), this);
    m_pSpanne->setObjectName("18413");
    kopf->addWidget(m_pArtCombo);
    kopf->addWidget(m_pElementCombo);
    kopf->addWidget(m_pZeit);
    kopf->addWidget(m_pSpanne, 1);
    layout->addLayout(kopf);
    m_pGrid = new CVSFlexGrid(this);
    m_pGrid->setObjectName("18234");
    layout->addWidget(m_pGrid, 1);
    m_nAuswahlFarbe = m_pGrid->GetBackColorSel();
    connect(m_pArtCombo, &QComboBox::activated, this, [this](int index) {
        ArtWaehlen(m_pArtCombo->itemData(index).toChar().toLatin1());
    });
    connect(m_pElementCombo, &QComboBox::activated, this, [this](int index) {
        ElementWaehlen(static_cast<CElement*>(m_pElementCombo->itemData(index).value<void*>()));
    });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this] { OnAuswahl(); });
    connect(m_pGrid, &CVSFlexGrid::mausBewegt, this, [this] { OnMausBewegt(); });
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, [this](short taste) {
        constexpr short kRechts = 2;
        if (taste == kRechts) {
            SpanneAendern(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol());
        } else if (m_bSperren || m_bLoeschen) {
            AuswahlAnwenden();
        }
    });
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    ArtWaehlen(art);
}

CZeitwunschMinut::~CZeitwunschMinut()
{
    // The document may have gone before its windows.
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kMinutAbschnitt, "DefaultArt", std::string(1, m_cArt), 3);
        app->WriteSettingInt(kMinutAbschnitt, "Schrittweite", m_nSchritt, 3);
        app->WriteSettingInt(kMinutAbschnitt, "Zellgroesse", m_nZellBreite, 3);
    }
}

void CZeitwunschMinut::ArtWaehlen(char art)
{
    m_cArt = art;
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
        if (element->IsGeloescht() || (m_cArt == 'L' && element->m_strName == "?")) continue;
        m_pElementCombo->addItem(QtText(element->m_strName), QVariant::fromValue(static_cast<void*>(element.get())));
    }
    if (m_pElementCombo->count() == 0) return;
    CElement* aktuell = TheDaten().GetAktElement(m_cArt);
    const int index = aktuell != nullptr ? m_pElementCombo->findData(QVariant::fromValue(static_cast<void*>(aktuell))) : -1;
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

void CZeitwunschMinut::Navigieren(int befehl)
{
    const int anzahl = m_pElementCombo->count();
    if (anzahl == 0) return;
    const int index = m_pElementCombo->currentIndex();
    int ziel = index;
    if (befehl == 30000) ziel = 0;
    if (befehl == 30001) ziel = anzahl - 1;
    if (befehl == 30002) ziel = std::min(anzahl - 1, index + 1);
    if (befehl == 30003) ziel = std::max(0, index - 1);
    if (ziel != index) ElementWaehlen(static_cast<CElement*>(m_pElementCombo->itemData(ziel).value<void*>()));
}

void CZeitwunschMinut::SpaltenBauen()
{
    m_Tage = CMinutTage::Aus(TheZeitraster());
    m_Spalten = CMinutSpalten::Aus(m_Tage, m_nSchritt);
    CVSFlexGrid& grid = *m_pGrid;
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
    CVSFlexGrid& grid = *m_pGrid;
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
    CDb::UpdateDb(*m_pElement, CDb::kAktionElement, kZwUnterMinuten, CDb::kModusAendern, 0);
    MarkDokumentGeaendert();
    SpannenZeigen();
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(this, kHintZeitwuensche);
}

void CZeitwunschMinut::OnSperren()
{
    if (!DarfAendern()) return;
    m_bSperren = !m_bSperren;
    m_bLoeschen = false;
    m_pGrid->SetBackColorSel(m_bSperren ? kSperrFarbe : m_nAuswahlFarbe);
    if (m_bSperren) AuswahlAnwenden();
}

void CZeitwunschMinut::OnLoeschen()
{
    if (!DarfAendern()) return;
    m_bLoeschen = !m_bLoeschen;
    m_bSperren = false;
    m_pGrid->SetBackColorSel(m_bLoeschen ? kLoeschFarbe : m_nAuswahlFarbe);
    if (m_bLoeschen) AuswahlAnwenden();
}

void CZeitwunschMinut::AuswahlAnwenden()
{
    if ((!m_bSperren && !m_bLoeschen) || !DarfAendern()) return;
    const int r1 = std::min(m_pGrid->GetRow(), m_pGrid->GetRowSel());
    const int r2 = std::max(m_pGrid->GetRow(), m_pGrid->GetRowSel());
    const int c1 = std::min(m_pGrid->GetCol(), m_pGrid->GetColSel());
    const int c2 = std::max(m_pGrid->GetCol(), m_pGrid->GetColSel());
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
    const int r1 = std::min(m_pGrid->GetRow(), m_pGrid->GetRowSel());
    const int r2 = std::max(m_pGrid->GetRow(), m_pGrid->GetRowSel());
    const int c1 = std::min(m_pGrid->GetCol(), m_pGrid->GetColSel());
    const int c2 = std::max(m_pGrid->GetCol(), m_pGrid->GetColSel());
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
    const int c1 = std::min(m_pGrid->GetCol(), m_pGrid->GetColSel());
    const int c2 = std::max(m_pGrid->GetCol(), m_pGrid->GetColSel());
    if (c1 < m_Spalten.ersteSpalte || m_pGrid->GetRow() < 1) {
        m_pSpanne->setText(QtText(LinguaText(61709, 1)));
        return;
    }
    m_nAuswahlVon = m_Spalten.Beginn(c1);
    m_nAuswahlBis = m_Spalten.Beginn(c2 + 1);
    m_pSpanne->setText(QtText(LinguaText(61709, 1) + " " + Uhrzeit(m_nAuswahlVon) + " - " + Uhrzeit(m_nAuswahlBis)));
}

void CZeitwunschMinut::OnMausBewegt()
{
    const int zeile = m_pGrid->GetMouseRow();
    const int spalte = m_pGrid->GetMouseCol();
    if (zeile < 1 || spalte < m_Spalten.ersteSpalte) {
        m_pZeit->setText(QtText(LinguaText(61708, 1)));
        return;
    }
    m_pZeit->setText(QtText(LinguaText(61708, 1) + " " + Uhrzeit(m_Spalten.Beginn(spalte))));
    if (const int index = SpanneAn(zeile, spalte); index >= 0) {
        const CZeitSpanne& s = m_pElement->m_pZeitSpannen->m_aSpannen[static_cast<std::size_t>(index)];
        m_pSpanne->setText(QtText(LinguaText(61709, 1) + " " + MinutesToText16(static_cast<std::int16_t>(s.m_nBeginn)) +
                               " - " + MinutesToText16(static_cast<std::int16_t>(s.Ende()))));
    }
}

void CZeitwunschMinut::OnEinstellungen()
{
    CZeitwMinutEinstellungen dialog(m_nSchritt, m_nZellBreite, this);
    if (dialog.exec() == QDialog::Accepted && dialog.Geaendert()) SetRaster(dialog.Schritt(), dialog.ZellBreite());
}

bool CZeitwunschMinut::BefehlAusfuehren(int id)
{
    switch (id) {
    case 32028: OnSperren(); return true;
    case 32029: OnLoeschen(); return true;
    case 32042: OnEinstellungen(); return true;
    case 30000:
    case 30001:
    case 30002:
    case 30003: Navigieren(id); return true;
    default: return false;
    }
}

std::optional<bool> CZeitwunschMinut::BefehlFrei(int id) const
{
    if (id == 32028 || id == 32029) return m_pElement != nullptr;
    if (id == 32042 || (id >= 30000 && id <= 30003)) return true;
    return std::nullopt;
}

void CZeitwunschMinut::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this) return;
    // Another view made an element of the kind current.
    if ((hint & 4U) != 0) {
        if (CElement* element = TheDaten().GetAktElement(m_cArt); element != nullptr && element != m_pElement) {
            ElementWaehlen(element);
        }
    }
    if ((hint & kHintZeitwuensche) != 0) SpannenZeigen();
}
