// The print of a lesson mask that compares two periods: the pre-dialog
// with the column width and the comparison report.

#include <algorithm>
#include <memory>

#include "base/happ.h"
#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "grid/griddrucklayout.h"
#include "grid/gridkern.h"
#include "views/mask0.h"
#include "views/maskdruckwahl.h"
#include "views/maskeunt.h"
#include "views/untvglbericht.h"

namespace {

constexpr const char* kUvdAbschnitt = "LessonComparisonPrint";
constexpr int kUvdProfil = 1;
constexpr int kUvdAlleSpalten = 9999;
constexpr int kUvdStandardBreite = 10;

}  // namespace

bool CMaskeUnt::DruVordialog()
{
    if (!m_bVergleich) return CMaske::DruVordialog();
    CHApp* app = CHApp::Get();
    m_bDruckLaeuft = 1;
    if (m_bDirektDruck == 0) {
        // The dialog offers the column width alone; the other values are
        // those of every comparison print.
        GridDruckLayout werte;
        werte.nSpaltenBreite = static_cast<std::int16_t>(app != nullptr ? app->GetSettingInt(kUvdAbschnitt, "SpaltenBreite", 0, kUvdProfil) : 0);
        werte.nAnzahlSpalten = kUvdAlleSpalten;
        CMaskDruckAnfrage anfrage;
        anfrage.pMaske = GetMask0();
        anfrage.pGridWerte = &werte;
        if (!MaskDruckDialogZeigen(anfrage)) {
            m_bDruckLaeuft = 0;
            return false;
        }
        m_nVglDruckBreite = std::max<int>(werte.nSpaltenBreite, 0);
        m_nVglDruckAnzahl = werte.nAnzahlSpalten;
        m_nVglDruckMehrzeilig = werte.bExtendedCell;
        m_nVglDruckFixe = werte.bFixeSpalten;
    }
    if (app != nullptr) {
        app->WriteSettingInt(kUvdAbschnitt, "SpaltenBreite", m_nVglDruckBreite, kUvdProfil);
        app->WriteSettingInt(kUvdAbschnitt, "SpaltenAnzahl", m_nVglDruckAnzahl, kUvdProfil);
        app->WriteSettingInt(kUvdAbschnitt, "FixeSpAufjederSeite", m_nVglDruckFixe, kUvdProfil);
    }
    UntVglDruck();
    return true;
}

void CMaskeUnt::Drucken(int art, int argument)
{
    if (!m_bVergleich) {
        CMaske::Drucken(art, argument);
        return;
    }
    UntVglDruck();
}

void CMaskeUnt::UntVglDruck()
{
    CMask0* def = GetMask0();
    CGridKern* grid = GetGrid();
    if (def == nullptr || grid == nullptr) return;
    int anzahl = m_nVglDruckAnzahl;
    if (anzahl <= 0) {
        // As many columns of the width as fit the page.
        const auto kontext = def->m_DruckSchrift.CreateInfoDC();
        anzahl = GridDruckMaxSpalten(def->m_Layout.GetSeitenBreite(), def->m_DruckSchrift.m_nZeichenBreite, m_nVglDruckBreite,
                                     kUvdStandardBreite);
        // Nothing measured: the page width decides.
        if (anzahl <= 0) anzahl = kUvdAlleSpalten;
    }
    GridDruckLayout optionen;
    optionen.nAnzahlSpalten = static_cast<std::int16_t>(std::min(anzahl, kUvdAlleSpalten));
    optionen.nSpaltenBreite = static_cast<std::int16_t>(m_nVglDruckBreite);
    optionen.bExtendedCell = m_nVglDruckMehrzeilig;
    optionen.bFixeSpalten = m_nVglDruckFixe;
    // The previous report goes before the new one is made.
    SetDruckListe(nullptr);
    auto bericht = std::make_unique<CUntVglBericht>(*this, &def->m_Layout, &def->m_DruckSchrift);
    bericht->SetOptionen(optionen);
    bericht->SetGrid(grid);
    m_nVglDruckErsteZeile = 1;
    m_nVglDruckErsteSpalte = 0;
    m_nVglDruckLetzteZeile = grid->GetRows() - 1;
    m_nVglDruckLetzteSpalte = grid->GetCols() - 1;
    bericht->Erstellen();
    SetDruckListe(std::move(bericht));
}
