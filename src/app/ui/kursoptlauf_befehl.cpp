#include "app/ui/kursoptlauf_befehl.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <utility>

#include "document/befehle.h"
#include "document/befehlsweg.h"
#include "app/ui/mainframe.h"
#include "base/ui/broadcast.h"
#include "courses/kursoptlauf_einst.h"
#include "courses/ui/kursoptlauf_einstdlg.h"
#include "courses/ui/kursoptlauf_fortschrittdlg.h"
#include "model/kursplanung.h"
#include "model/dbaktionsklammer.h"

namespace {

constexpr int kKursOptBefehl = 30135;
constexpr int kKursOptRecht = 251;

}  // namespace

bool StartKursOptimierung(CMainFrame& rahmen, const CKursOptEinstellungen& einstellungen,
                          std::unique_ptr<CDbAktionsKlammer> aktion)
{
    if (CheckCommandAllowed(rahmen.BefehlsLage(), befehl::kMeldungZeigen) != 0) return false;
    // The worker posts the two update messages; the main frame outlives
    // the run (it refuses to close while the run goes on).
    QPointer<CMainFrame> ziel(&rahmen);
    auto posten = [ziel](int wParam, std::uint32_t lParam) {
        if (ziel.isNull()) return;
        QCoreApplication::postEvent(ziel.data(), new CFensterNachricht(CMainFrame::kUpdateNachricht,
                                                                       static_cast<std::uintptr_t>(wParam),
                                                                       static_cast<std::intptr_t>(lParam)));
    };
    auto* fenster = new CKursOptFortschrittDlg(TheKursPlanung(), posten, &rahmen);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->SetDbAktion(std::move(aktion));
    fenster->show();
    if (!fenster->Starten(einstellungen)) {
        fenster->close();
        return false;
    }
    return true;
}

void KursOptBefehlRegistrieren(CBefehlsWeg& weg, CMainFrame* (*hauptrahmen)())
{
    // The command's row has the command path test right 251 quietly, then
    // with its message, before the handler runs.
    weg.Registrieren(kKursOptBefehl, [hauptrahmen](int) {
        CMainFrame* haupt = hauptrahmen();
        if (haupt == nullptr) return;
        CMainFrame& rahmen = *haupt;
        CKursOptEinstDlg dlg(TheKursPlanung(), &rahmen);
        if (dlg.exec() != QDialog::Accepted) return;
        auto aktion = std::make_unique<CDbAktionsKlammer>(kKursOptRecht);
        if (!aktion->Erlaubt()) return;
        StartKursOptimierung(rahmen, dlg.Werte().FuerLauf(), std::move(aktion));
    });
}
