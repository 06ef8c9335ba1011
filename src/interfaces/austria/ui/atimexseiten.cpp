#include "interfaces/austria/ui/atimexseiten.h"

#include <QVBoxLayout>

#include <string>

#include "base/texttabelle.h"
#include "interfaces/austria/imexjanos.h"
#include "interfaces/austria/imexzeus.h"
#include "interfaces/austria/pdakdatei.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kPdakTitel = 1610;
constexpr int kPdakSeite = 1612;
constexpr int kJanosTitel = 49548;
constexpr int kJanosSeite = 49549;
constexpr int kZeusTitel = 49657;
// The action buttons' texts name the pages of the Zeus sheet.
constexpr int kKnopfTexte = 9072;
constexpr const char* kPdakSchluessel = "AT-PDAK";
constexpr const char* kJanosSchluessel = "Janos";
constexpr const char* kZeusSchluessel = "Zeus";

std::string TextDateiFilter() { return LinguaText(9077, 1) + "|*.TXT"; }

void SheetZeigen(QWidget* owner, int titel, const char* schluessel, void (*fuellen)(CImExPropertySheet&))
{
    CImExPropertySheet sheet(AlsTitel(LinguaText(titel, 1)), owner, CImExPropertySheet::StartSeite(schluessel), schluessel);
    fuellen(sheet);
    sheet.exec();
}

}  // namespace

CPPPdakImport::CPPPdakImport(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(pdak::ImportDatei());
    InitPage(kPdakSeite, TextDateiFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CPPPdakImport::Transfer() { return PdakImport(GetPfad(), SeitenFortschritt(*this)); }

CPPJanosImport::CPPJanosImport(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(janos::ImportOrdner());
    InitPage(kJanosSeite, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CPPJanosImport::Transfer() { return JanosImport(GetPfad(), SeitenFortschritt(*this)); }

CImportZeusPropertyPage::CImportZeusPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(zeus::ImportDatei());
    InitPage(kZeusTitel, TextDateiFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CImportZeusPropertyPage::Transfer() { return ZeusImport(GetPfad(), SeitenFortschritt(*this), SeitenInfo(*this)); }

CExportZeusPropertyPage::CExportZeusPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(zeus::ExportDatei());
    InitPage(kZeusTitel, TextDateiFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CExportZeusPropertyPage::Transfer() { return ZeusExport(GetPfad(), SeitenFortschritt(*this), SeitenInfo(*this)); }

std::string AlsTitel(std::string text)
{
    std::erase(text, '&');
    return text;
}

void PdakSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CPPPdakImport(&sheet), LinguaText(kPdakSeite, 1));
    sheet.Starten();
}

void JanosSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CPPJanosImport(&sheet), LinguaText(kJanosSeite, 1));
    sheet.Starten();
}

void ZeusSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportZeusPropertyPage(&sheet), AlsTitel(LinguaText(kKnopfTexte, 3)));
    sheet.AddPage(new CExportZeusPropertyPage(&sheet), AlsTitel(LinguaText(kKnopfTexte, 4)));
    sheet.Starten();
}

void PdakSheetZeigen(QWidget* owner) { SheetZeigen(owner, kPdakTitel, kPdakSchluessel, PdakSheetFuellen); }
void JanosSheetZeigen(QWidget* owner) { SheetZeigen(owner, kJanosTitel, kJanosSchluessel, JanosSheetFuellen); }
void ZeusSheetZeigen(QWidget* owner) { SheetZeigen(owner, kZeusTitel, kZeusSchluessel, ZeusSheetFuellen); }
