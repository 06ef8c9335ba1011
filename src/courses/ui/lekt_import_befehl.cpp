#include "courses/ui/lekt_import_befehl.h"

#include <optional>

#include <QApplication>
#include <QWidget>

#include "courses/coursesbefehle.h"
#include "document/befehlsweg.h"
#include "document/vorlagen.h"
#include "courses/kursstud_fenster.h"
#include "courses/lekt_import.h"
#include "courses/ui/lekt_import_dlg.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gru.h"

namespace {


void LektImportBefehl()
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (manager == nullptr) return;
    // The course/student window shows the courses the import replaces.
    if (CFensterKursStud* fenster = GetFensterKursStud()) {
        if (auto* rahmen = dynamic_cast<QWidget*>(fenster->GetRahmen())) rahmen->close();
    }
    const std::optional<std::filesystem::path> pfad = manager->Umgebung().DateiDialog(LektImportAuswahl());
    if (!pfad) return;
    CLektImportDlg dialog(QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return;
    CLektImportOptionen optionen;
    optionen.m_Pfad = *pfad;
    optionen.m_bLoeschen = dialog.m_bLoeschen;
    if (!dialog.m_strGruppe.empty()) {
        if (CElListe* gruppen = TheDaten().GetListe('G')) {
            optionen.m_pGruppe = dynamic_cast<CGru*>(gruppen->GetOrCreate(dialog.m_strGruppe, 0, nullptr));
        }
    }
    manager->Umgebung().Sanduhr(true);
    LektImportAusfuehren(optionen);
    manager->Umgebung().Sanduhr(false);
}

}  // namespace

void LektImportAnmelden(CBefehlsWeg& weg)
{
    weg.Registrieren(befehl::kLektImportBefehl, [](int) { LektImportBefehl(); });
}
