// The session's logout.

#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtabuser.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/schule.h"

namespace {

// The common-data blocks a logout stores.
constexpr std::uint32_t kBlockAnsicht = 140;
constexpr std::uint32_t kBlockBenutzer = 240;

}  // namespace

int CDbSitzung::Logout(bool dokumentBehalten)
{
    if (m_TimerId != 0) {
        if (IDbZeitgeber* zeitgeber = GetDbZeitgeber()) zeitgeber->Kill(m_TimerId);
        m_TimerId = 0;
    }
    if (!m_DbMode) return 0;
    // A logout from inside a timer cycle ends it: the cycle touches nothing
    // afterwards, and a later login starts with a fresh timer state.
    m_CycleRunning = false;
    m_Phase = 0;
    m_Timer = {};
    QueueCommonData(kBlockAnsicht);
    QueueCommonData(kBlockBenutzer);
    CHDoc::SetLetzteDatei({});
    TheDaten().RefreshViews(2);
    // The whole-model write of the menu closes the connection behind it;
    // the pending changes and the user row need it again. A server that
    // cannot be reached leaves both as they are.
    try {
        Verbinden();
    } catch (const CDbFehler&) {
    }
    if (m_Database.IsOpen()) WriteOwnChanges(true);

    // The user row says the user left (a row another copy took over is
    // left alone, db::CDbTabUser::OnTimer).
    if (m_Database.IsOpen()) m_pUserTab->LogoutUser();
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(false);
    // Database mode ends before the document closes: the close, which asks
    // for a logout itself, finds no session then.
    m_DbMode = false;
    m_State = kKeineSitzung;
    DienstAbgleichen();
    if (m_Database.IsOpen()) m_Database.Close();
    const bool gemessen = m_Zeitmessung.Stop(CDbZeitmessung::kGesamt);
    IDbSitzungUmgebung* umgebung = GetDbSitzungUmgebung();
    const bool shift = umgebung != nullptr && umgebung->IsShiftGedrueckt();
    if (gemessen && shift) m_Zeitmessung.DialogZeigen();
    // Last: the document's school, and with it this session, may go with
    // the document.
    if (!dokumentBehalten && CHDoc::GetAktuell() != nullptr && umgebung != nullptr) umgebung->DokumentSchliessen();
    return 1;
}

void DbSitzungBeenden()
{
    CDbSitzung* sitzung = TheSchule().FindeTeil<CDbSitzung>();
    if (sitzung != nullptr && sitzung->m_DbMode && sitzung->m_State != CDbSitzung::kAnmelden) sitzung->Logout();
}
