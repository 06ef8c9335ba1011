#include "app/dbbefehle.h"

#include "app/anwendung.h"
#include "app/befehle_datei.h"
#include "document/vorlagen.h"
#include "base/meldung.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "document/hdoc.h"
#include "model/schule.h"

namespace {

// The connection failed: the driver's report (it never names the connect
// string).
bool VerbindungsFehler(const CDbFehler& fehler)
{
    ShowMeldungText(fehler.StateNativeOrigin());
    return false;
}

}  // namespace

void CDbShell::DokumentSchliessen()
{
    if (CHorixDocManager* manager = CHorixDocManager::Get()) ::DokumentSchliessen(*manager);
}

CDbSitzung* CDbShell::DatenbankDokumentOeffnen(CDbSitzung& anmeldung, const std::string& name)
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (manager == nullptr) return nullptr;
    CHDoc* doc = manager->OnFileNew();
    if (doc == nullptr) return nullptr;
    // The new document's school is current now: its session continues the
    // login.
    CDbSitzung& sitzung = TheDbSitzung();
    sitzung.LoginUebernehmen(anmeldung);
    doc->SetTitle(name);
    if (sitzung.LoginRead() == 0) {
        sitzung.Logout();
        ::DokumentSchliessen(*manager);
        return nullptr;
    }
    AddToRecentFileList(name);
    return &sitzung;
}

bool DbSitzungFuerDateiBeenden()
{
    CDbSitzung* sitzung = TheSchule().FindeTeil<CDbSitzung>();
    if (sitzung == nullptr || !sitzung->m_DbMode || sitzung->m_State == CDbSitzung::kAnmelden) return false;
    return sitzung->Logout(true) != 0;
}

bool DbLoginBefehl(CHorixDocManager& manager)
{
    DbSitzungBeenden();
    if (!DokumentSchliessen(manager)) return false;
    try {
        // The school current once the document closed keeps the login.
        return TheDbSitzung().Connect() != 0;
    } catch (const CDbFehler& fehler) {
        return VerbindungsFehler(fehler);
    }
}

bool DbEintragAnmelden(CHorixDocManager& manager, const std::string& eintrag)
{
    DbSitzungBeenden();
    if (!DokumentSchliessen(manager)) return false;
    CDbSitzung& sitzung = TheDbSitzung();
    if (!sitzung.ParseDbName(eintrag)) return false;
    sitzung.SaveLastLogin();
    return DbLoginBefehl(manager);
}

bool DbModellSchreibenBefehl()
{
    try {
        return TheDbSitzung().WriteModel(0) != 0;
    } catch (const CDbFehler& fehler) {
        return VerbindungsFehler(fehler);
    }
}

bool DbLogoutBefehl() { return TheDbSitzung().Logout() != 0; }
