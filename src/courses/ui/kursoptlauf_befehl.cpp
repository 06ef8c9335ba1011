#include "courses/ui/kursoptlauf_befehl.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>

#include "base/ui/broadcast.h"
#include "courses/coursesbefehle.h"
#include "courses/kursoptlauf_einst.h"
#include "courses/ui/kursoptlauf_einstdlg.h"
#include "courses/ui/kursoptlauf_fortschrittdlg.h"
#include "document/befehlsfreigabe.h"
#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/kursplanung.h"

namespace {

constexpr int kKursOptRecht = 251;

}  // namespace

bool StartKursOptimierung(IHauptfenster& haupt, const CKursOptEinstellungen& einstellungen,
                          std::unique_ptr<CDbAktionsKlammer> aktion)
{
    if (CheckCommandAllowed(haupt.BefehlsLage(), befehl::kMeldungZeigen) != 0) return false;
    // The worker posts the two update messages to the main window; it
    // outlives the run (it refuses to close while the run goes on).
    QPointer<QWidget> ziel(&haupt.Fenster());
    auto posten = [ziel](int wParam, std::uint32_t lParam) {
        if (ziel.isNull()) return;
        QCoreApplication::postEvent(ziel.data(), new CFensterNachricht(CDaten::kUpdateNachricht,
                                                                       static_cast<std::uintptr_t>(wParam),
                                                                       static_cast<std::intptr_t>(lParam)));
    };
    auto* fenster = new CKursOptFortschrittDlg(TheKursPlanung(), posten, &haupt.Fenster());
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->SetDbAktion(std::move(aktion));
    fenster->show();
    if (!fenster->Starten(einstellungen)) {
        fenster->close();
        return false;
    }
    return true;
}

void KursOptBefehlRegistrieren(CBefehlsWeg& weg)
{
    // The command's row has the command path test right 251 quietly, then
    // with its message, before the handler runs.
    weg.Registrieren(befehl::kKursOptBefehl, [](int) {
        IHauptfenster* haupt = Hauptfenster();
        if (haupt == nullptr) return;
        CKursOptEinstDlg dlg(TheKursPlanung(), &haupt->Fenster());
        if (dlg.exec() != QDialog::Accepted) return;
        auto aktion = std::make_unique<CDbAktionsKlammer>(kKursOptRecht);
        if (!aktion->Erlaubt()) return;
        StartKursOptimierung(*haupt, dlg.Werte().FuerLauf(), std::move(aktion));
    });
}
