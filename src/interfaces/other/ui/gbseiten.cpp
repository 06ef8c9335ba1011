#include "interfaces/other/ui/gbseiten.h"

#include <QLabel>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/imexphoenix.h"
#include "interfaces/other/imexstundenzeilen.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kPhoenixTitel = 1630;
constexpr int kPhoenixImportTitel = 1631;
constexpr int kPhoenixExportTitel = 1632;
constexpr int kBromcomTitel = 40333;
constexpr int kBromcomExportTitel = 40334;
constexpr int kSimsTitel = 1635;
constexpr int kSimsExportTitel = 1637;
constexpr const char* kPhoenixSchluessel = "Phoenix";
constexpr const char* kBromcomSchluessel = "Bromcom";
constexpr const char* kSimsSchluessel = "Sims";
constexpr int kHakenSpalte = 400;  // twips

std::string GbFilter() { return LinguaText(9077, 1) + "|*.TXT"; }

void SheetZeigen(int titel, const char* schluessel, void (*fuellen)(CImExPropertySheet&), QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(titel, 1), owner, CImExPropertySheet::StartSeite(schluessel), schluessel);
    fuellen(sheet);
    sheet.exec();
}

}  // namespace

CImportPhoenixPropertyPage::CImportPhoenixPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(phoenix::ImportDatei());
    InitPage(kPhoenixImportTitel, GbFilter(), "TXT", imexseite::kDatei);
    m_Status.Anlegen(*this);
}

int CImportPhoenixPropertyPage::Transfer()
{
    return PhoenixImport(GetPfad(), SeitenFortschritt(*this),
                         [this](const std::string& text) { m_Status.SetInfo(text); },
                         [this](const std::string& text) { m_Status.SetZeilennummer(text); });
}

CExportPhoenixPropertyPage::CExportPhoenixPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(phoenix::ExportDatei());
    InitPage(kPhoenixExportTitel, GbFilter(), "TXT", imexseite::kDatei);
    FortschrittText().setObjectName(QStringLiteral("16085"));
    FortschrittText().clear();
    m_pGrid = new CVSFlexGrid(this);
    m_pGrid->setObjectName(QStringLiteral("16656"));
    // The page is tall enough for every group.
    m_pGrid->SetGroesseNachInhalt(true);
    Inhalt().addWidget(m_pGrid, 1);
    // Only the check boxes can be changed.
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this, [](int, int spalte, bool& abbrechen) {
        if (spalte != 0) abbrechen = true;
    });

    const std::string auswahl = phoenix::ExportAuswahl();
    CVSFlexGrid& g = *m_pGrid;
    g.SetRedraw(0);
    g.SetRows(phoenix::kPosten);
    g.SetCols(2);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetColWidth(0, kHakenSpalte);
    g.SetColDataType(0, grid::kTypBool);
    g.SetProp88(true);
    g.SetEditable(1);
    g.SetSelectionMode(grid::kAuswahlZeilen);
    for (int zeile = 0; zeile < phoenix::kPosten; ++zeile) {
        g.SetTextMatrix(zeile, 1, phoenix::PostenText(zeile));
        g.SetRow(zeile);
        g.SetCol(0);
        g.SetCellChecked(auswahl[static_cast<std::size_t>(zeile)] == '1' ? grid::kHakenGesetzt : grid::kHakenLeer);
    }
    g.SetRow(0);
    g.SetTopRow(0);
    g.AutoSize(1);
    g.SetRedraw(1);
}

std::string CExportPhoenixPropertyPage::Auswahl() const
{
    std::string auswahl;
    CVSFlexGrid& g = *m_pGrid;
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    for (int r = 0; r < phoenix::kPosten; ++r) {
        g.SetRow(r);
        g.SetCol(0);
        auswahl += g.GetCellChecked() == grid::kHakenGesetzt ? '1' : '0';
    }
    g.SetRow(zeile);
    g.SetCol(spalte);
    return auswahl;
}

int CExportPhoenixPropertyPage::Transfer()
{
    return PhoenixExport(GetPfad(), Auswahl(), SeitenFortschritt(*this), SeitenInfo(*this)) < 0 ? -1 : 0;
}

CExportBromcomPropertyPage::CExportBromcomPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(stundenzeilen::BromcomDatei());
    InitPage(kBromcomExportTitel, GbFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CExportBromcomPropertyPage::Transfer() { return BromcomExport(GetPfad(), SeitenFortschritt(*this)) < 0 ? -1 : 0; }

CExportSimsPropertyPage::CExportSimsPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(stundenzeilen::SimsDatei());
    InitPage(kSimsExportTitel, GbFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CExportSimsPropertyPage::Transfer() { return SimsExport(GetPfad(), SeitenFortschritt(*this)) < 0 ? -1 : 0; }

void PhoenixSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportPhoenixPropertyPage(&sheet), LinguaText(kPhoenixImportTitel));
    sheet.AddPage(new CExportPhoenixPropertyPage(&sheet), LinguaText(kPhoenixExportTitel));
    sheet.Starten();
}

void BromcomSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportBromcomPropertyPage(&sheet), LinguaText(kBromcomExportTitel));
    sheet.Starten();
}

void SimsSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportSimsPropertyPage(&sheet), LinguaText(kSimsExportTitel));
    sheet.Starten();
}

void OnImExPhoenix(QWidget* owner) { SheetZeigen(kPhoenixTitel, kPhoenixSchluessel, PhoenixSheetFuellen, owner); }
void OnExportBromcom(QWidget* owner) { SheetZeigen(kBromcomTitel, kBromcomSchluessel, BromcomSheetFuellen, owner); }
void OnExportSims(QWidget* owner) { SheetZeigen(kSimsTitel, kSimsSchluessel, SimsSheetFuellen, owner); }
