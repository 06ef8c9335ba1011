#include "app/ui/difbefehle_ui.h"

#include <optional>

#include <QString>
#include <QWidget>

#include "app/befehlsweg.h"
#include "app/difbefehle.h"
#include "app/vorlagen.h"
#include "interfaces/diftrennzeichen.h"
#include "interfaces/ui/trennzeichendlg.h"

namespace {

void DifBefehl(const SDifBefehl& befehl, QWidget* owner)
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (manager == nullptr) return;
    const SDifTrennzeichen gespeichert = ReadDifTrennzeichen();
    CTrennzeichenDlg dialog(gespeichert.trenner, gespeichert.begrenzer, owner);
    dialog.setWindowTitle(QString::fromStdString(DifBeschriftung(befehl)));
    if (dialog.exec() != QDialog::Accepted) return;
    char trenner = ',';
    char begrenzer = '"';
    dialog.GetTrennzeichen(trenner, begrenzer);
    WriteDifTrennzeichen(trenner, begrenzer);
    // Gap: with the Ctrl key held, 30046 belongs to the generic DIF
    // interface's timetable file; until that interface is built the classic
    // timetable file is written.
    const std::optional<std::filesystem::path> pfad = manager->Umgebung().DateiDialog(DifDateiAuswahl(befehl));
    if (!pfad) return;
    manager->Umgebung().Sanduhr(true);
    DifBefehlAusfuehren(befehl, *pfad, trenner, begrenzer);
    manager->Umgebung().Sanduhr(false);
}

}  // namespace

void DifBefehleAnmelden(CBefehlsWeg& weg, QWidget* owner)
{
    for (const SDifBefehl& befehl : DifBefehle()) {
        weg.Registrieren(befehl.befehl, [&befehl, owner](int) { DifBefehl(befehl, owner); });
    }
}
