#pragma once
// The database session in the shell: the login command (30258), the
// whole-model write (30260), the logout (30301), the login by a recent-file
// entry "DB~..." and the logout before the school closes or another one
// opens. CDbShell gives the session what it asks of the shell.

#include <memory>
#include <string>

#include "database/dbsitzungdienste.h"

class CHorixDocManager;

// What the session asks of the shell: closing the current document and
// opening the document of a login, through the document manager.
class CDbShell final : public IDbSitzungUmgebung {
public:
    // The Shift key's state at logout; none without a window.
    using ShiftAbfrage = bool (*)();

    void DokumentSchliessen() override;
    CDbSitzung* DatenbankDokumentOeffnen(CDbSitzung& anmeldung, const std::string& name) override;
    [[nodiscard]] bool IsShiftGedrueckt() const override { return m_Shift != nullptr && m_Shift(); }

    void SetShiftAbfrage(ShiftAbfrage abfrage) { m_Shift = abfrage; }

private:
    ShiftAbfrage m_Shift = nullptr;
};

// The school leaves the database for a data file (Save As): its session
// ends as at a logout, the document stays open. True when one ended.
bool DbSitzungFuerDateiBeenden();

// Command 30258: closes the current school and logs in. True when a
// session is open afterwards; a connection that fails is reported.
bool DbLoginBefehl(CHorixDocManager& manager);
// A recent-file entry or the autoloaded name "DB~school~year~version":
// the last login becomes that one, then the login runs as command 30258.
bool DbEintragAnmelden(CHorixDocManager& manager, const std::string& eintrag);
// Command 30260: writes the open school into the database.
bool DbModellSchreibenBefehl();
// Command 30301.
bool DbLogoutBefehl();
