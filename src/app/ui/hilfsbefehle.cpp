#include "app/ui/hilfsbefehle.h"

#include <QFileDialog>
#include <QGuiApplication>

#include "app/datenpflege.h"
#include "app/raumoptbefehl.h"
#include "app/supportarchiv.h"
#include "app/ui/diverseeinst.h"
#include "app/ui/elementfenster.h"
#include "app/ui/listenauswahl.h"
#include "app/ui/neuesschuljahrdlg.h"
#include "base/standardbefehle.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "optimiser/ui/raumoptdlg.h"

namespace {

constexpr int kSupportDaten = befehl::kSupportDaten;
constexpr int kElementFenster = befehl::kElementFenster;
constexpr int kDiverseEinstellungen = befehl::kDiverseEinstellungen;
constexpr int kNeuesSchuljahr = befehl::kNeuesSchuljahr;
constexpr int kListenAuswahl = befehl::kListenAuswahl;

// The save dialog of the support archive: "support.zip" proposed, zip files
// or all files, the extension "zip" added, an existing file asked about.
std::filesystem::path SupportZielWaehlen(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QtText(LinguaText(9077, 9)), QtText(LinguaText(8048, 2)).replace("*.*", "*")});
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    dialog.selectFile(QStringLiteral("support.zip"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

// The wait cursor of the data-maintenance commands; the previous shape
// comes back afterwards.
void PflegeWarteZeiger(bool an)
{
    if (an) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace

void HilfsBefehleRegistrieren(CBefehlsWeg& weg, const std::function<QWidget*()>& owner)
{
    weg.Registrieren(kSupportDaten, [owner](int) { SupportDatenBefehl([owner] { return SupportZielWaehlen(owner()); }); });
    weg.Registrieren(kDiverseEinstellungen, [owner](int) { CDiverseEinst::Run(owner()); });
    weg.Registrieren(kNeuesSchuljahr, [owner](int) {
        OnNeuesSchuljahr(owner(), [] {
            if (IHauptfenster* haupt = Hauptfenster()) haupt->UpdateToolbars();
        });
    });
    weg.Registrieren(kListenAuswahl, [](int) { ListenAuswahlOeffnen(); });
    weg.Registrieren(raumopt::kBefehl, [owner](int) {
        OnRaumOptimierung([owner] {
            CRaumOptDlg dialog(owner());
            dialog.exec();
        });
    });
    weg.Registrieren(kElementFenster, [](int) {
        ShowElementWin(GetElementWin() == nullptr ? 1 : 0,
                       (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
    });
    weg.Registrieren(datenpflege::kFachgruppeZuAlias, datenpflege::kStudentenzahlenEintragen, [](int id) {
        DatenpflegeBefehl(id, (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0, PflegeWarteZeiger);
    });
}
