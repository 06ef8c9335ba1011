#pragma once
// The database session in the shell: the login command, the whole-model
// write, the logout, the login by a recent-file entry "DB~..." and the
// logout before the school closes or another one opens, and the user
// administration's commands. CDbShell gives the session what it asks of the
// shell.

#include <memory>
#include <span>
#include <string>

#include "database/dbsitzungdienste.h"

class CHorixDocManager;
struct SBefehl;

namespace befehl {
inline constexpr int kDbLogin = 30258;
inline constexpr int kDbModellSchreiben = 30260;
inline constexpr int kDbLogout = 30301;
inline constexpr int kAngemeldeteBenutzer = 30309;  // 30309..30311: user administration
inline constexpr int kBenutzergruppen = 30310;
inline constexpr int kBenutzer = 30311;
}  // namespace befehl

// The records of these commands, which CAppModul hands over.
[[nodiscard]] std::span<const SBefehl> DbBefehle();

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

// The login command: closes the current school and logs in. True when a
// session is open afterwards; a connection that fails is reported.
bool DbLoginBefehl(CHorixDocManager& manager);
// A recent-file entry or the autoloaded name "DB~school~year~version":
// the last login becomes that one, then the login runs as the login command.
bool DbEintragAnmelden(CHorixDocManager& manager, const std::string& eintrag);
// The whole-model write: writes the open school into the database.
bool DbModellSchreibenBefehl();
// The logout command.
bool DbLogoutBefehl();
