#include "app/ui/difbefehle_ui.h"

#include <optional>

#include <QString>
#include <QWidget>

#include "document/befehlsweg.h"
#include "app/difbefehle.h"
#include "document/vorlagen.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "interfaces/difschnittstelle.h"
#include "interfaces/diftrennzeichen.h"
#include "interfaces/ui/trennzeichendlg.h"

namespace {

// The generic interface's command of a kind: delimiter dialog, file
// dialog, transfer; a failure shows "Fehler: " and the file error.
void DifArtBefehl(const SDifArtBefehl& befehl, QWidget* owner)
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    const SDifArt* art = FindDifArt(befehl.art);
    if (manager == nullptr || art == nullptr) return;
    const SDifTrennzeichen gespeichert = ReadDifTrennzeichen();
    CTrennzeichenDlg dialog(gespeichert.trenner, gespeichert.begrenzer, owner);
    dialog.setWindowTitle(QString::fromStdString(DifArtBeschriftung(*art, befehl.modus)));
    if (dialog.exec() != QDialog::Accepted) return;
    char trenner = ',';
    char begrenzer = '"';
    dialog.GetTrennzeichen(trenner, begrenzer);
    WriteDifTrennzeichen(trenner, begrenzer);
    const std::optional<std::filesystem::path> pfad =
        manager->Umgebung().DateiDialog(DifArtDateiAuswahl(*art, befehl.modus));
    if (!pfad) return;
    manager->Umgebung().Sanduhr(true);
    const SDifErgebnis ergebnis = DifArtAusfuehren(befehl.art, befehl.modus, *pfad, trenner, begrenzer);
    manager->Umgebung().Sanduhr(false);
    if (ergebnis.ergebnis < 0) ShowMeldungText(LinguaText(6072, 3) + ": " + ergebnis.fehler, MB_ICONERROR);
}

void DifBefehl(const SDifBefehl& befehl, QWidget* owner)
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (manager == nullptr) return;
    // With the Ctrl key held the timetable goes through the generic
    // interface, in its own layout.
    if (befehl.befehl == kDifStundenplanStrg.befehl && manager->Umgebung().IsStrgGehalten()) {
        DifArtBefehl(kDifStundenplanStrg, owner);
        return;
    }
    const SDifTrennzeichen gespeichert = ReadDifTrennzeichen();
    CTrennzeichenDlg dialog(gespeichert.trenner, gespeichert.begrenzer, owner);
    dialog.setWindowTitle(QString::fromStdString(DifBeschriftung(befehl)));
    if (dialog.exec() != QDialog::Accepted) return;
    char trenner = ',';
    char begrenzer = '"';
    dialog.GetTrennzeichen(trenner, begrenzer);
    WriteDifTrennzeichen(trenner, begrenzer);
    const std::optional<std::filesystem::path> pfad = manager->Umgebung().DateiDialog(DifDateiAuswahl(befehl));
    if (!pfad) return;
    manager->Umgebung().Sanduhr(true);
    DifBefehlAusfuehren(befehl, *pfad, trenner, begrenzer);
    manager->Umgebung().Sanduhr(false);
}

}  // namespace

void DifBefehleAnmelden(CBefehlsWeg& weg, std::function<QWidget*()> owner)
{
    for (const SDifBefehl& befehl : DifBefehle()) {
        weg.Registrieren(befehl.befehl, [&befehl, owner](int) { DifBefehl(befehl, owner()); });
    }
    for (const SDifArtBefehl& befehl : DifArtBefehle()) {
        weg.Registrieren(befehl.befehl, [&befehl, owner](int) { DifArtBefehl(befehl, owner()); });
    }
}
