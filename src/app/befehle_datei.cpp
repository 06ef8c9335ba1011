#include "app/befehle_datei.h"

#include "app/dbbefehle.h"

#include "base/dateiablage.h"
#include "database/dbsitzung.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"

CDateiAuswahl AltFormatAuswahl()
{
    CDateiAuswahl auswahl;
    auswahl.oeffnen = false;
    auswahl.flags = kOfnUeberschreibenFragen | kOfnPfadMussExistieren;
    auswahl.titel = "kv-Horix 14.x";
    // File names on Linux take the extension in lower case.
    auswahl.filter = {CDateiFilter{"Horix 14.x (*.kvu)", "*.kvu"}};
    auswahl.standardEndung = "kvu";
    auswahl.dateiName = "KVSUL.kvu";
    if (const std::string ordner = GetDateiablagePfad(kAblageDaten); !ordner.empty())
        auswahl.startOrdner = AblageOrdner(ordner);
    return auswahl;
}

bool AltFormatExportieren(CHorixDocManager& manager)
{
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr || !CHDoc::IsDokumentBereit()) return false;
    const std::optional<std::filesystem::path> pfad = manager.Umgebung().DateiDialog(AltFormatAuswahl());
    return pfad && doc->ExportAltFormat(*pfad);
}

bool DokumentSchliessen(CHorixDocManager& manager)
{
    DbSitzungBeenden();
    if (CHDoc* doc = CHDoc::GetAktuell(); doc != nullptr && !doc->IsLeseFehler()) {
        if (!doc->SaveAndClose()) return false;
        manager.DokumenteAufraeumen();
    }
    return CHDoc::GetAktuell() == nullptr;
}
