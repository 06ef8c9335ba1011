// The login road of the session: the dialog, the connection and the full
// load of the model.

#include <algorithm>
#include <iterator>
#include <string>

#include "base/dbtimerpause.h"
#include "base/logdatei.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtab.h"
#include "database/dbtabuser.h"
#include "database/dbverwaltung.h"
#include "database/recordset.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/vtreinstellungen.h"
#include "substitution/tavero.h"

namespace {

// The header that prepares the model as for a data file just read.
constexpr const char* kKopfzeile = "AA01 kv-Horix";
// The data version of this program's model.
constexpr std::int32_t kProgrammVersion = 2007;
// The item whose edit right substitution planning needs.
constexpr int kRechtVertretung = 244;
constexpr int kRechtBearbeitenStill = 0x82;

// The common-data blocks of the settings a load may have converted.
constexpr std::uint32_t kBlockEinstellungen = 50;
constexpr std::uint32_t kBlockSchuldaten = 10;

}  // namespace

int CDbSitzung::RunLoginDialog(int modus)
{
    IDbLoginDialog* dialog = GetDbLoginDialog();
    // Without a dialog nobody can log in: the login counts as cancelled.
    if (dialog == nullptr) {
        m_State = kKeineSitzung;
        return 0;
    }
    const int alt = g_nDbTimerPause.exchange(1);
    const int ergebnis = dialog->Run(*this, modus);
    g_nDbTimerPause = alt;
    DienstAbgleichen();
    return ergebnis != 0 ? 1 : 0;
}

// The caller closes the current document first (the main frame's Close):
// the session belongs to the school current after that close.
int CDbSitzung::Connect()
{
    IDbSitzungUmgebung* umgebung = GetDbSitzungUmgebung();
    if (CHDoc::GetAktuell() != nullptr) {
        if (umgebung != nullptr) umgebung->DokumentSchliessen();
        // The user kept the document (the save question was cancelled).
        if (CHDoc::GetAktuell() != nullptr) return 0;
    }
    Verbinden();
    InitSession();
    NeueAnmeldung();
    m_State = kAnmelden;
    if (RunLoginDialog(1) == 0) return 0;
    // The document of the name continues the login and loads the model.
    CDbSitzung* sitzung = nullptr;
    if (umgebung != nullptr) {
        sitzung = umgebung->DatenbankDokumentOeffnen(*this, GetDbName());
    } else if (LoginRead() != 0) {
        sitzung = this;
    }
    if (sitzung == nullptr) {
        // An aborted or failed load leaves no session behind a model that
        // is only half there.
        Logout();
        m_State = kKeineSitzung;
        return 0;
    }
    sitzung->m_State = kOffen;
    const CDaten& daten = TheDaten();
    if (daten.m_nDatenRevision != daten.m_nDatenRevisionGelesen) {
        sitzung->QueueCommonData(kBlockEinstellungen);
        sitzung->QueueCommonData(kBlockSchuldaten);
    }
    return 1;
}

void CDbSitzung::NeueAnmeldung()
{
    // What an earlier login of this program left behind belongs to another
    // school or version: an empty version's mark would make the next
    // finished action write the empty model over the school logged in to.
    m_NewVersion = 0;
    m_CounterLoaded = 1;
    SetCounterNew(0);
    m_Aktionen.clear();
    m_CommonDataIds.clear();
    for (CDbTab* tab : m_PendingTabs) {
        tab->m_aPending.clear();
        tab->m_aPendingOwners.clear();
    }
    m_PendingTabs.clear();
    m_ReadTabs.clear();
    m_CurAktion = {};
    std::fill(std::begin(m_AktItem), std::end(m_AktItem), 0);
    std::fill(std::begin(m_ExclusiveAktion), std::end(m_ExclusiveAktion), 0);
    std::fill(std::begin(m_ReservedAlone), std::end(m_ReservedAlone), 0);
    m_DiscardAktion = false;
    m_LogoffRequest = false;
    m_Timer = {};
    m_Verbindung = {};
}

void CDbSitzung::LoginUebernehmen(CDbSitzung& von)
{
    if (&von == this) return;
    InitSession();
    m_strSchoolNo = von.m_strSchoolNo;
    m_strSchoolId = von.m_strSchoolId;
    m_strSchoolYearNo = von.m_strSchoolYearNo;
    m_strSchoolYearId = von.m_strSchoolYearId;
    m_strUser = von.m_strUser;
    m_strVersion = von.m_strVersion;
    m_UserId = von.m_UserId;
    m_SchoolYearId = von.m_SchoolYearId;
    m_Version = von.m_Version;
    m_SchoolId = von.m_SchoolId;
    m_CounterLoaded = von.m_CounterLoaded;
    m_strVerbindung = von.m_strVerbindung;
    m_State = von.m_State;
    m_DbMode = von.m_DbMode;
    von.m_DbMode = false;
    von.m_State = kKeineSitzung;
    von.DienstAbgleichen();
    von.m_Database.Close();
    DienstAbgleichen();
    // The user row this copy logged in is the new session's now.
    m_pUserTab->LoginUebernehmen(*von.m_pUserTab);
}

int CDbSitzung::LoginRead()
{
    Verbinden();
    DienstAbgleichen();
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc != nullptr) {
        doc->ResetLoadState();
        doc->CheckFileHeader(kKopfzeile);
    }
    TheDaten().m_nDatenVersion = kProgrammVersion;

    m_AloneAtLogin = CheckAlleinBenutzer(0, 0, 0) != 0;
    m_Alone = false;
    m_NewVersion = 0;

    const IDbSitzungUmgebung* umgebung = GetDbSitzungUmgebung();
    int gesamt = 0;
    for (std::size_t i = 0; i < m_Tabs.size(); ++i) {
        CDbTab* tab = m_Tabs[i];
        m_CurTab = tab;
        tab->m_aPending.clear();
        if (!tab->m_bLoadedWithOwner) {
            if (doc != nullptr && doc->HatFortschritt() && tab->GetRecord() != nullptr) {
                HDocUmgebung().FortschrittSetzen(static_cast<std::int64_t>(i + 1), tab->GetRecord()->GetDefaultSQL());
            }
            tab->AfterLoginRead();
            gesamt += tab->ReadTable();
            tab->AfterRead();
        }
        if (umgebung != nullptr && umgebung->IsLadenAbgebrochen()) {
            m_CurTab = nullptr;
            m_AloneAtLogin = false;
            return 0;
        }
    }
    m_CurTab = nullptr;

    DbTableInfoAktualisieren(*this);
    DbStudentenVerknuepfen(*this);
    // Classes, teachers and rooms already show the active period: each
    // accessor took the period's row into the list element as it read it
    // (MakeTermCopy).
    if (gesamt > 0 && doc != nullptr) doc->KvsulGelesen();

    m_AloneAtLogin = false;
    m_pUserTab->ChoosePeriode();
    FingerabdrueckeErfassen();

    if (IDbZeitgeber* zeitgeber = GetDbZeitgeber(); zeitgeber != nullptr && m_TimerId == 0) {
        m_TimerId = zeitgeber->Start(kTimerId, kTimerMillisekunden, [this] { TimerTick(); });
    }
    WriteLogLine("User:" + m_strUser + " LoginRead" + std::string(13, ' ') + std::string(67, '!'));

    if (TheVtrEinstellungen().m_bVertretungsModus &&
        CDbTabUser::HatRecht(kRechtVertretung, 0, kRechtBearbeitenStill) == 0) {
        TheTavero().SetVtrModus(false);
    }
    m_Zeitmessung.Start(CDbZeitmessung::kGesamt);
    if (gesamt > 0) return 1;

    // An empty version: the school starts as a new document.
    if (doc != nullptr) doc->CloseProgress();
    m_NewVersion = 1;
    TheDaten().NewDocDefaults();
    TheDaten().m_strSchulNummer = m_strSchoolNo;
    if (doc != nullptr) {
        doc->SetSpeichernUnter(false);
        // The defaults get the post-load steps a new school gets.
        doc->KvsulGelesen();
    }
    return 1;
}
