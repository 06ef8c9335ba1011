#include "interfaces/austria/ui/upisrapseiten.h"

#include <QVBoxLayout>

#include <string>

#include "base/checkland.h"
#include "base/texttabelle.h"
#include "interfaces/austria/ui/atimexseiten.h"
#include "interfaces/austria/ui/atmdlseiten.h"
#include "interfaces/austria/ui/filetransferdlg.h"
#include "interfaces/austria/upisrap.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kUpisRapTitel = 1610;
constexpr int kSchorgText = 1611;
constexpr int kLfvText = 1612;
constexpr int kFremdlehrerTexte = 13013;
constexpr const char* kAbsenzenTitel = "Abwesenheiten";
constexpr const char* kEndung = "BRZ";
// A transfer that the file-transfer dialog's Cancel ended: the sheet stays.
constexpr int kAbgebrochen = 1;

std::string BrzFilter() { return LinguaText(9077, 2) + "|*.BRZ"; }

void Seite(CImExPage& seite, int ueberschrift, const char* sektion, const char* vorgabe)
{
    seite.SetPfad(upisrap::ExportDatei(sektion, vorgabe));
    seite.InitPage(ueberschrift, BrzFilter(), kEndung, imexseite::kDatei);
    seite.Inhalt().addStretch(1);
}

}  // namespace

CUpisRapSeite::CUpisRapSeite(QWidget* parent) : CExportPropertyPage(parent) {}

int CUpisRapSeite::FiletransferAusfuehren(CFiletransferDlg& dialog) const
{
    return m_fnFiletransfer ? m_fnFiletransfer(dialog) : dialog.exec();
}

CExportSchorgPropertyPage::CExportSchorgPropertyPage(QWidget* parent) : CUpisRapSeite(parent)
{
    Seite(*this, kSchorgText, upisrap::kSektionSchorgLesen, upisrap::kDateiSchorg);
}

int CExportSchorgPropertyPage::Transfer()
{
    upisrap::ExportDateiMerken(upisrap::kSektionSchorg, GetPfad());
    CFiletransferDlg dialog(upisrap::kSektionSchorg, this);
    if (FiletransferAusfuehren(dialog) != QDialog::Accepted) return kAbgebrochen;
    return SchorgTransfer(GetPfad(), dialog.Angaben(), SeitenFortschritt(*this));
}

CExportLfvPropertyPage::CExportLfvPropertyPage(QWidget* parent) : CUpisRapSeite(parent)
{
    Seite(*this, kLfvText, upisrap::kSektionLfv, upisrap::kDateiLfv);
}

int CExportLfvPropertyPage::Transfer()
{
    upisrap::ExportDateiMerken(upisrap::kSektionLfv, GetPfad());
    CFiletransferDlg dialog(upisrap::kSektionLfv, this);
    if (FiletransferAusfuehren(dialog) != QDialog::Accepted) return kAbgebrochen;
    return LfvTransfer(GetPfad(), dialog.Angaben(), SeitenFortschritt(*this));
}

CExportAbsenzPropertyPage::CExportAbsenzPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    // The absence page keeps the teaching assignment's heading.
    Seite(*this, kLfvText, upisrap::kSektionAbsenzen, upisrap::kDateiAbsenzen);
}

int CExportAbsenzPropertyPage::Transfer()
{
    upisrap::ExportDateiMerken(upisrap::kSektionAbsenzen, GetPfad());
    return AbsenzTransfer(GetPfad(), SeitenFortschritt(*this));
}

void UpisRapSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportSchorgPropertyPage(&sheet), LinguaText(kSchorgText, 1));
    sheet.AddPage(new CExportLfvPropertyPage(&sheet), LinguaText(kLfvText, 1));
    sheet.AddPage(new CExportAbsenzPropertyPage(&sheet), kAbsenzenTitel);
    sheet.Starten();
}

void FremdlehrerMdlSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CATFremdlehrerMDLSeite(&sheet), AlsTitel(LinguaText(kFremdlehrerTexte, 3)));
    sheet.Starten();
}

void UpisRapSheetZeigen(QWidget* owner)
{
    if (!CheckLand("AT", 1)) return;
    CImExPropertySheet sheet(kUpisRapTitel, owner, CImExPropertySheet::StartSeite(upisrap::kSheetUpisRap),
                             upisrap::kSheetUpisRap);
    UpisRapSheetFuellen(sheet);
    sheet.exec();
}

void FremdlehrerMdlSheetZeigen(QWidget* owner)
{
    if (!CheckLand("AT", 1)) return;
    // The sheet always opens on its only page.
    CImExPropertySheet sheet(LinguaText(kFremdlehrerTexte, 4), owner, 0, upisrap::kSheetFremdlehrer);
    FremdlehrerMdlSheetFuellen(sheet);
    sheet.exec();
}
