// Printing the school-year calendar: the print dialog, the settings and
// column widths kept in the views file, and what the printouts read of the
// view.

#include <QMdiSubWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "base/datum.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/ui/schuljkalender.h"
#include "calendar/ui/schuljkalender_berichte.h"
#include "document/hdoc.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/vsflexgridex.h"
#include "model/elementptrliste.h"
#include "model/gru.h"
#include "model/unt.h"
#include "model/unthilfen.h"

namespace {

constexpr const char* kSjDruckAbschnitt = "schoolyearcalendar";
constexpr int kSjDruckStandardBreite = 320;
constexpr int kSjDruckJahrBreite = 500;
constexpr int kSjDruckMonatBreite = 900;
constexpr int kSjDruckSpaltenAlle = 9999;
constexpr int kSjDruckNotSpalten = 21;

// A stored number; a missing or empty key keeps the default.
int SjDruckZahl(const char* schluessel, int vorgabe)
{
    const std::string text = AnsichtText(kSjDruckAbschnitt, schluessel);
    if (text.find_first_not_of(' ') == std::string::npos) return vorgabe;
    return static_cast<int>(AnsichtTextAlsZahl(text));
}

}  // namespace

void CSchuljKalender::DruckEinstellungenLesen()
{
    m_Druck.m_nSpaltenbreite = SjDruckZahl("SPALTENBREITE", 0);
    m_Druck.m_nAnzSpalten = SjDruckZahl("ANZ-SPALTEN", 0);
    const int oben = SjDruckZahl("RAND-OBEN", 10);
    const int unten = SjDruckZahl("RAND-UNTEN", 10);
    const int links = SjDruckZahl("RAND-LINKS", 5);
    const int rechts = SjDruckZahl("RAND-RECHTS", 5);
    m_Seite.SetRaender(links, oben, rechts, unten);
    m_Seite.SetOrientierung(SjDruckZahl("QUERFORMAT", 1) != 0 ? CSeitenLayout::kQuerformat : CSeitenLayout::kHochformat);
    m_Druck.m_nSchraeg = SjDruckZahl("SCHRAEGDRUCK", 0);
    m_Druck.m_bFixWh = SjDruckZahl("ANZSPALTENWH", 0);
    m_Druck.m_bAufSeite = SjDruckZahl("RESTRICTTOPAGE", 0);
}

void CSchuljKalender::DruckEinstellungenSchreiben() const
{
    const std::array<std::pair<const char*, int>, 10> werte{{
        {"SPALTENBREITE", m_Druck.m_nSpaltenbreite},
        {"ANZ-SPALTEN", m_Druck.m_nAnzSpalten},
        {"RAND-OBEN", m_Seite.GetRandOben()},
        {"RAND-UNTEN", m_Seite.GetRandUnten()},
        {"RAND-LINKS", m_Seite.GetRandLinks()},
        {"RAND-RECHTS", m_Seite.GetRandRechts()},
        {"QUERFORMAT", m_Seite.IsQuerformat() ? 1 : 0},
        {"SCHRAEGDRUCK", m_Druck.m_nSchraeg},
        {"ANZSPALTENWH", m_Druck.m_bFixWh},
        {"RESTRICTTOPAGE", m_Druck.m_bAufSeite},
    }};
    for (const auto& [schluessel, wert] : werte) AnsichtSchreibenZahl(kSjDruckAbschnitt, schluessel, wert);
}

void CSchuljKalender::SpaltenLaden()
{
    CSpaltenLayout layout(kSjDruckAbschnitt);
    std::array<int, 3> reihenfolge{0, 1, 2};
    std::array<int, 3> breiten{};
    layout.Load(3, reihenfolge, breiten, kSjDruckStandardBreite);
    // The stored default of the year and month columns is too narrow for
    // their texts.
    m_nBreiteJahr = breiten[0] == kSjDruckStandardBreite ? kSjDruckJahrBreite : breiten[0];
    m_nBreiteMonat = breiten[1] == kSjDruckStandardBreite ? kSjDruckMonatBreite : breiten[1];
    m_nBreiteTag = breiten[2];
}

void CSchuljKalender::SpaltenSpeichern() const
{
    CSpaltenLayout layout(kSjDruckAbschnitt);
    const std::array<int, 3> reihenfolge{0, 1, 2};
    const std::array<int, 3> breiten{m_nBreiteJahr, m_nBreiteMonat, m_nBreiteTag};
    layout.Save(3, reihenfolge, breiten);
}

bool CSchuljKalender::DruckDialog()
{
    CElementPtrListe gruppen('G');
    CElementPtrListe klassen('K');
    CGridDruckDlg dialog('S', this);
    dialog.DisableOption1();
    dialog.DisableOption2();
    dialog.DisableOption3();
    dialog.m_pListe1 = &gruppen;
    dialog.m_pListe2 = &klassen;
    dialog.m_pSeite = &m_Seite;
    dialog.m_pSchrift = &m_Schrift;
    dialog.SetSpaltenBreite(3);
    dialog.m_Layout.nSpaltenBreite = static_cast<std::int16_t>(m_Druck.m_nSpaltenbreite);
    dialog.m_Layout.nAnzahlSpalten = kSjDruckSpaltenAlle;
    dialog.m_Layout.nBeschriftung = m_Druck.m_nSchraeg;
    dialog.m_Layout.bFixeSpalten = m_Druck.m_bFixWh;
    dialog.m_Layout.bAufSeitenbreite = m_Druck.m_bAufSeite;
    const bool ok = m_fnDruckDialogLauf ? m_fnDruckDialogLauf(dialog) : dialog.exec() == QDialog::Accepted;
    if (!ok) return false;

    const int passen = dialog.GetMaxSpalten();
    int spalten = dialog.m_Layout.nAnzahlSpalten;
    if (spalten <= 0) spalten = passen < 2 ? kSjDruckNotSpalten : passen;
    m_Druck.m_nAnzSpalten = spalten;
    m_Druck.m_nSpaltenbreite = std::max(0, static_cast<int>(dialog.m_Layout.nSpaltenBreite));
    m_Druck.m_nSchraeg = dialog.m_Layout.nBeschriftung;
    m_Druck.m_bFixWh = dialog.m_Layout.bFixeSpalten;
    m_Druck.m_bAufSeite = dialog.m_Layout.bAufSeitenbreite;
    if (m_pDoc != nullptr) m_pDoc->SetModifiedFlag();
    m_nLetzteSpalte = LetzteSpalte();

    switch (dialog.m_nListenArt) {
    case 0: SetBericht(std::make_unique<CSjKalenderGitterBericht>(*this)); return true;
    case 1: SetBericht(std::make_unique<CSjKalenderTageBericht>(*this)); return true;
    case 2: SetBericht(std::make_unique<CSjKalenderFreieTageBericht>(*this)); return true;
    default: return false;
    }
}

void CSchuljKalender::FilePrint()
{
    if (DruckDialog()) CReportView::FilePrint();
}

void CSchuljKalender::FilePrintPreview()
{
    if (DruckDialog()) CReportView::FilePrintPreview();
}

int CSchuljKalender::LetzteSpalte() const
{
    const CVSFlexGridEx& g = *m_pGrid;
    for (int s = g.GetCols() - 1; s >= 32; --s)
        for (int z = CSchuljKalRaster::kFesteZeilen; z < g.GetRows(); ++z)
            if (!DatumVonZelle(z, s).IsEmpty()) return s + 1;
    return 31;
}

void CSchuljKalender::GetBereich(CDatum& von, CDatum& bis) const
{
    von = m_Kal.m_AnsichtVon;
    bis = m_Kal.m_AnsichtBis;
}

std::string CSchuljKalender::GetDruckTitel() const
{
    const CVSFlexGridEx& g = *m_pGrid;
    const std::string erstesJahr = g.GetRows() > 1 ? g.GetTextMatrix(1, 0) : std::string();
    const std::string letztesJahr = g.GetRows() > 1 ? g.GetTextMatrix(g.GetRows() - 1, 0) : std::string();
    if (m_pGruppe != nullptr) return LinguaText(11062, 4) + ": " + m_pGruppe->m_strName;
    if (m_Kal.m_bFerienModus) return LinguaText(6058, 1) + " " + erstesJahr + "/" + letztesJahr;
    return LinguaText(6024, 1) + ": " + std::to_string(UntNummer(Unterricht()));
}

std::string CSchuljKalender::GetFensterTitel() const
{
    for (const QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (const auto* rahmen = qobject_cast<const QMdiSubWindow*>(w)) return rahmen->windowTitle().toStdString();
    return windowTitle().toStdString();
}

bool CSchuljKalender::ZelleMarkiert(const CDatum& datum) const
{
    if (datum.IsEmpty()) return false;
    const int z = ZeileVonDatum(datum);
    const int s = SpalteVonDatum(datum);
    if (z < CSchuljKalRaster::kFesteZeilen || z >= m_pGrid->GetRows()) return false;
    return static_cast<std::uint32_t>(m_pGrid->GetCellPropertyAt(grid::Zelle::Hintergrund, z, s)) == m_Farben.m_nMarkiert;
}

bool CSchuljKalender::IstMarkiert(const CDatum& datum) const
{
    if (ZelleMarkiert(datum)) return true;
    if (!WochenendeFolgtSchultag() || datum.IsEmpty()) return false;
    const int wochentag = datum.GetWochentag();
    const int tag = datum.GetTag();
    if (wochentag == 7) return ZelleMarkiert(CDatum::FromTag(m_bSechsterTagFrei ? tag - 2 : tag - 1));
    if (wochentag == 6 && m_bSechsterTagFrei) return ZelleMarkiert(CDatum::FromTag(tag - 1));
    return false;
}
