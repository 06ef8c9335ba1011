// The User table's rows: the user list, the login and logout of the
// session's user, the forced log-off, the periodic checks of the timer
// and the period a user may work in.

#include "database/dbtabuser.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "base/happ.h"
#include "base/lokalzeit.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "database/dbelement0.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtabterms.h"
#include "database/dbtabusergroup.h"
#include "database/dbtabversion.h"
#include "database/dbuser.h"
#include "database/passwort.h"
#include "model/daten.h"
#include "model/periode.h"
#include "model/periodenverw.h"

namespace db {
namespace tabuser_zeilen {

constexpr int kFehlerLesenDb = 903;
constexpr int kFehlerLesen = 904;
constexpr int kFehlerHerzschlagDb = 905;
constexpr int kFehlerHerzschlag = 906;
constexpr int kFehlerAbmeldenDb = 907;
constexpr int kFehlerAbmelden = 908;
constexpr int kFehlerZeileDb = 915;
constexpr int kFehlerZeile = 916;
constexpr int kFehlerLoginDb = 919;
constexpr int kFehlerLogin = 920;
constexpr int kFehlerLadenDb = 921;
constexpr int kFehlerLaden = 922;

constexpr int kMeldungPasswort = 210003;
constexpr int kMeldungEingeloggt = 10526;
constexpr int kMeldungAusgeloggt = 10272;
constexpr int kMeldungKeinErsterUser = 10264;
constexpr int kErsterUser = 1;

int JetztHhmm()
{
    const auto teile = LokaleZeitteile(std::time(nullptr));
    return teile ? teile->tm_hour * 100 + teile->tm_min : 0;
}

}  // namespace tabuser_zeilen

using namespace tabuser_zeilen;

CDbTabUser::CDbTabUser(CDbSitzung& sitzung)
    : CDbTab(sitzung, 0), m_pSatz(std::make_unique<CDbUser>(kDbDsn, &sitzung.m_Database))
{
    Init(m_pSatz.get(), nullptr, {});
}

CDbTabUser::~CDbTabUser() = default;

std::string CDbTabUser::GetUserName(std::int32_t userId) const
{
    if (userId == m_Sitzung.m_UserId && !m_Sitzung.m_strUser.empty()) return m_Sitzung.m_strUser;
    if (const CDbUser* user = FindUserById(userId)) return user->m_Name;
    return std::to_string(userId);
}

bool CDbTabUser::LoadUsers()
{
    std::vector<CDbUser> zeilen;
    if (!ReadAllRows(*m_pSatz, zeilen, {"USER_ID"})) return false;
    m_aUsers = std::move(zeilen);
    if (m_aUsers.empty()) ErsterUser();
    return true;
}

// The first user is made only with a password: a table whose first
// administrator anyone could log in as without one is not made.
bool CDbTabUser::ErsterUser()
{
    std::string passwort;
    if (IDbErstesPasswort* abfrage = GetDbErstesPasswort()) {
        if (!abfrage->Abfragen(passwort)) passwort.clear();
    } else if (const CHApp* app = CHApp::Get()) {
        passwort = app->GetSettingString(CDbSitzung::kSektion, kErstesPasswortSchluessel, "", 1);
    }
    if (passwort.empty()) {
        ShowMeldung(kMeldungKeinErsterUser);
        return false;
    }
    CDbUser& satz = *m_pSatz;
    satz.m_Filter.clear();
    satz.m_Sort.clear();
    if (!OpenRecordset(0)) return false;
    return SchreibenOderMelden(
        [&] {
            CDbUser neu;
            neu.m_USER_ID = kErsterUser;
            neu.m_USER_GROUP_ID = CDbUserGroup::kAdministrator;
            neu.m_Name = LinguaText(202002, 3);
            neu.m_PasswordHash = PasswordHash(passwort, neu.m_Name);
            neu.m_Password = 1;
            satz.AddNew();
            satz.CopyFrom(neu);
            Stempeln(kCodeErsterUser);
            m_aUsers.push_back(satz);
        },
        kFehlerLadenDb, kFehlerLaden);
}

const CDbUser* CDbTabUser::FindUser(std::string_view name) const
{
    const auto it = std::find_if(m_aUsers.begin(), m_aUsers.end(), [name](const CDbUser& u) { return u.m_Name == name; });
    return it != m_aUsers.end() ? &*it : nullptr;
}

const CDbUser* CDbTabUser::FindUser(std::string_view name, bool rechte)
{
    const CDbUser* user = std::as_const(*this).FindUser(name);
    if (user != nullptr && rechte) CalcGroupRights(*user);
    return user;
}

const CDbUser* CDbTabUser::FindUserById(std::int32_t id) const
{
    const auto it = std::find_if(m_aUsers.begin(), m_aUsers.end(), [id](const CDbUser& u) { return u.m_USER_ID == id; });
    return it != m_aUsers.end() ? &*it : nullptr;
}

bool CDbTabUser::CheckPassword(std::string_view passwort) const
{
    const CDbUser* user = FindUser(m_Sitzung.m_strUser);
    return user != nullptr && PasswordPasst(user->m_PasswordHash, passwort, user->m_Name);
}

bool CDbTabUser::LeseAngemeldete(std::vector<CDbUser>& zeilen, bool version, int codeDb, int code)
{
    CDbUser& satz = *m_pSatz;
    satz.m_Filter = {{"LoggedIn", DbVergleich::Gleich, 1}};
    if (version) {
        satz.m_Filter.push_back({"SCHOOL_ID", DbVergleich::Gleich, m_Sitzung.m_SchoolId});
        satz.m_Filter.push_back({"SCHOOLYEAR_ID", DbVergleich::Gleich, m_Sitzung.m_SchoolYearId});
        satz.m_Filter.push_back({"VERSION_ID", DbVergleich::Gleich, m_Sitzung.m_Version});
    }
    satz.m_Sort.clear();
    zeilen.clear();
    return AusfuehrenOderMelden([&] {
        const CSatzSchliessen schliessen(satz);
        satz.Open(CRecordset::forwardOnly, CRecordset::readOnly);
        for (; !satz.IsEOF(); satz.MoveNext()) zeilen.push_back(satz);
    }, codeDb, code);
}

bool CDbTabUser::EigeneZeile(std::int32_t userId)
{
    CDbUser& satz = *m_pSatz;
    satz.m_Filter = {{"USER_ID", DbVergleich::Gleich, userId}};
    satz.m_Sort.clear();
    if (!OpenRecordset(0)) return false;
    if (satz.IsEOF()) {
        satz.Close();
        return false;
    }
    return true;
}

void CDbTabUser::Stempeln(int code)
{
    // The writer is this accessor's session's user, whichever school is
    // current.
    m_pSatz->StampUser2Text(code, m_Sitzung.m_UserId, m_CounterHistory.front(), m_nHeartbeat);
    m_pSatz->Update();
}

std::int32_t CDbTabUser::AktuellerZaehler()
{
    CDbTabVersion& version = m_Sitzung.VersionTab();
    if (!version.ReadVersions()) return 0;
    const CDbVersion* zeile = version.FindVersion(m_Sitzung.m_SchoolId, m_Sitzung.m_SchoolYearId, m_Sitzung.m_Version);
    return zeile != nullptr ? zeile->m_UserCounterLast : 0;
}

int CDbTabUser::IsLoggedIn(std::string_view name, bool fragen)
{
    CDbUser& satz = *m_pSatz;
    // The name is bound as a value: a name with a quote selects its row.
    satz.m_Filter = {{"Name", DbVergleich::Gleich, std::string(name)}};
    satz.m_Sort.clear();
    bool angemeldet = false;
    const bool gelesen = AusfuehrenOderMelden([&] {
        const CSatzSchliessen schliessen(satz);
        satz.Open(CRecordset::forwardOnly, CRecordset::readOnly);
        angemeldet = !satz.IsEOF() && satz.m_LoggedIn;
    }, kFehlerLesenDb, 0, 0, Auch::Keine);
    if (!gelesen) return 1;
    if (!angemeldet) return 0;
    if (!fragen) return 1;
    return ShowMeldung(kMeldungEingeloggt, {}, 0, {}, 0, MB_OKCANCEL) == IDOK ? 0 : 1;
}

int CDbTabUser::LoginUser(std::string_view name, std::string_view passwort)
{
    if (!CheckPassword(passwort)) {
        ShowMeldung(kMeldungPasswort);
        return 0;
    }
    const bool angemeldet = IsLoggedIn(name, false) != 0;
    if (angemeldet) {
        const CDbUser* user = FindUser(name);
        // The same user logged in by this copy: a refresh.
        if (user != nullptr && user->m_USER_ID == m_nAngemeldet) {
            WriteLogin(*user, kRefresh);
            m_Sitzung.m_DbMode = true;
            ResetRecht();
            return 1;
        }
        if (ShowMeldung(kMeldungEingeloggt, {}, 0, {}, 0, MB_OKCANCEL) != IDOK) return 0;
    }
    const CDbUser* user = FindUser(name, true);
    if (user == nullptr) return 0;
    const CDbUser gewaehlt = *user;
    // Another user logged in by this copy is logged out first.
    if (m_nAngemeldet != 0 && m_nAngemeldet != gewaehlt.m_USER_ID) {
        CDbUser vorher;
        vorher.m_USER_ID = m_nAngemeldet;
        WriteLogin(vorher, kLogout);
        m_nAngemeldet = 0;
    }
    m_Sitzung.m_UserId = gewaehlt.m_USER_ID;
    m_Sitzung.m_strUser = gewaehlt.m_Name;
    WriteLogin(gewaehlt, kLogin | kRefresh);
    m_Sitzung.m_DbMode = true;
    ResetRecht();
    return 1;
}

void CDbTabUser::WriteLogin(const CDbUser& user, int flags)
{
    std::int32_t zaehler = 0;
    if ((flags & kLogin) != 0) zaehler = AktuellerZaehler();
    if (!EigeneZeile(user.m_USER_ID)) return;
    CDbUser& satz = *m_pSatz;
    SchreibenOderMelden(
        [&] {
            satz.Edit();
            const std::int32_t heute = CurrentYmd();
            const std::int32_t jetzt = JetztHhmm();
            if ((flags & kLogin) != 0) {
                // A second login of a user still logged in elsewhere takes
                // the row over: a value the other copy did not write tells
                // it to log out.
                if (satz.m_LoggedIn && zaehler <= satz.m_UserCounterLast) zaehler = satz.m_UserCounterLast + 1;
                satz.m_LoggedIn = true;
                satz.m_LogInDate = heute;
                satz.m_LogInTime = jetzt;
                satz.m_SCHOOL_ID = m_Sitzung.m_SchoolId;
                satz.m_SCHOOLYEAR_ID = m_Sitzung.m_SchoolYearId;
                satz.m_VERSION_ID = static_cast<std::uint8_t>(m_Sitzung.m_Version);
                satz.m_UserCounterLast = zaehler;
                m_nEigenerZaehler = zaehler;
                m_nAngemeldet = satz.m_USER_ID;
                m_nLetzteZeile = m_nLetzterHerzschlag = m_nLetzterLeerlauf = 0;
                m_bTimerLaeuft = false;
            }
            if ((flags & kLogout) != 0) {
                satz.m_LoggedIn = false;
                satz.m_LogOutDate = heute;
                satz.m_LogOutTime = jetzt;
            }
            if ((flags & kRefresh) != 0) {
                satz.m_RefreshDate = heute;
                satz.m_RefreshTime = jetzt;
                m_bTimerLaeuft = false;
            }
            satz.m_Mode = TheDaten().GetModus();
            Stempeln(kCodeEigen);
        },
        kFehlerLoginDb, kFehlerLogin);
}

void CDbTabUser::LoginUebernehmen(CDbTabUser& von)
{
    if (&von == this) return;
    m_aUsers = von.m_aUsers;
    m_CounterHistory = von.m_CounterHistory;
    m_nHeartbeat = von.m_nHeartbeat;
    m_Recht = von.m_Recht;
    m_nViewMask = von.m_nViewMask;
    m_nEditMask = von.m_nEditMask;
    m_nLevel4Mask = von.m_nLevel4Mask;
    m_aErlaubt = von.m_aErlaubt;
    m_nEigenerZaehler = von.m_nEigenerZaehler;
    m_nAngemeldet = std::exchange(von.m_nAngemeldet, 0);
    m_nLetzteZeile = m_nLetzterHerzschlag = m_nLetzterLeerlauf = 0;
    m_bTimerLaeuft = false;
}

void CDbTabUser::LogoutUser()
{
    if (m_nAngemeldet != 0) {
        CDbUser eigen;
        eigen.m_USER_ID = m_nAngemeldet;
        WriteLogin(eigen, kLogout);
    }
    m_nAngemeldet = 0;
    m_Sitzung.m_strUser.clear();
    m_Sitzung.m_UserId = 0;
    m_nEigenerZaehler = 0;
    ClearRecht();
}

int CDbTabUser::LogOffUser(std::int32_t userId)
{
    if (!EigeneZeile(userId)) return 0;
    CDbUser& satz = *m_pSatz;
    return SchreibenOderMelden(
               [&] {
                   satz.Edit();
                   satz.m_LoggedIn = false;
                   satz.m_LogOutDate = CurrentYmd();
                   satz.m_LogOutTime = JetztHhmm();
                   Stempeln(kCodeAbgemeldet);
               },
               kFehlerAbmeldenDb, kFehlerAbmelden)
               ? 1
               : 0;
}

bool CDbTabUser::OnTimer(std::int64_t tick)
{
    if (m_bTimerLaeuft) return true;
    m_bTimerLaeuft = true;
    if (m_bEditCheck) m_nHeartbeat = m_CounterHistory.front();
    // Only a row this copy logged in can be taken from it.
    if (m_nAngemeldet != 0 && tick - m_nLetzteZeile > kZeilenPruefung) {
        m_nLetzteZeile = tick;
        CDbUser& satz = *m_pSatz;
        satz.m_Filter = {{"USER_ID", DbVergleich::Gleich, m_nAngemeldet}};
        satz.m_Sort.clear();
        bool abgemeldet = false;
        std::int32_t von = 0;
        AusfuehrenOderMelden([&] {
            const CSatzSchliessen schliessen(satz);
            satz.Open(CRecordset::forwardOnly, CRecordset::readOnly);
            // Logged off by another user, or the row taken over by a
            // second login of the same user.
            abgemeldet = !satz.IsEOF() && (!satz.m_LoggedIn || satz.m_UserCounterLast != m_nEigenerZaehler);
            von = satz.IsEOF() ? 0 : satz.m_USER_ID2;
        }, kFehlerLesenDb, 0, 0, Auch::Keine);
        if (abgemeldet) {
            ShowMeldung(kMeldungAusgeloggt, GetUserName(von));
            m_bTimerLaeuft = false;
            // The row is no longer this copy's: the logout leaves it alone.
            m_nAngemeldet = 0;
            m_nEigenerZaehler = 0;
            // The session may go with its document: nothing of it is
            // touched after the logout.
            m_Sitzung.Logout();
            return false;
        }
    }
    if (tick - m_nLetzterHerzschlag > kHerzschlag) {
        Heartbeat();
        m_nLetzterHerzschlag = tick;
    }
    if (tick - m_nLetzterLeerlauf > kLeerlauf) {
        ReleaseIdleRecht();
        m_nLetzterLeerlauf = tick;
    }
    m_bTimerLaeuft = false;
    return true;
}

void CDbTabUser::Heartbeat()
{
    const std::int32_t neu = m_Sitzung.VersionTab().IncrementCounter(CDbTabVersion::kUserCounterLast);
    if (neu == 0) return;
    if (EigeneZeile(m_Sitzung.m_UserId)) {
        CDbUser& satz = *m_pSatz;
        const bool ok = SchreibenOderMelden(
            [&] {
                satz.Edit();
                satz.m_UserCounterLast = neu;
                Stempeln(kCodeHerzschlag);
            },
            kFehlerHerzschlagDb, kFehlerHerzschlag);
        if (ok) m_nEigenerZaehler = neu;
    }
    std::rotate(m_CounterHistory.rbegin(), m_CounterHistory.rbegin() + 1, m_CounterHistory.rend());
    m_CounterHistory.front() = neu;
    const std::int32_t grenze = m_CounterHistory.back();
    if (grenze == 0) return;
    std::vector<CDbUser> zeilen;
    if (!LeseAngemeldete(zeilen, true, kFehlerHerzschlagDb, kFehlerHerzschlag)) return;
    for (const CDbUser& zeile : zeilen) {
        // Five heartbeats without a sign of life.
        if (zeile.m_USER_ID != m_Sitzung.m_UserId && zeile.m_UserCounterLast < grenze) LogOffUser(zeile.m_USER_ID);
    }
}

void CDbTabUser::WriteRecht()
{
    if (!EigeneZeile(m_Sitzung.m_UserId)) return;
    CDbUser& satz = *m_pSatz;
    SchreibenOderMelden(
        [&] {
            satz.Edit();
            satz.m_Process = static_cast<std::uint8_t>(m_Recht.m_nItem);
            Stempeln(kCodeRecht);
        },
        kFehlerZeileDb, kFehlerZeile);
}

void CDbTabUser::WriteTerm(std::int32_t term)
{
    if (EigeneZeile(m_Sitzung.m_UserId)) {
        CDbUser& satz = *m_pSatz;
        SchreibenOderMelden(
            [&] {
                satz.Edit();
                satz.m_TERM_ID = term;
                Stempeln(kCodePeriode);
            },
            kFehlerZeileDb, kFehlerZeile);
    }
    if (m_Sitzung.m_DbMode) {
        ClearRecht();
        WriteRecht();
    }
}

int CDbTabUser::WritePeriode()
{
    const CPeriodenVerw& verw = ThePeriodenVerw();
    const CPeriode* aktiv = verw.GetPeriode(verw.m_nAktivIndex);
    if (aktiv == nullptr) return 0;
    std::int32_t id = 0;
    if (const auto* terms = dynamic_cast<const CDbTabTerms*>(m_Sitzung.FindTab(CDbSitzung::kTermsCode))) {
        for (const CDbNamensZeile& zeile : terms->Zeilen()) {
            if (zeile.m_Name == aktiv->m_strName) {
                id = zeile.m_Id;
                break;
            }
        }
    }
    if (id == 0) id = aktiv->m_nDbNr;
    if (id == 0) return 0;
    WriteTerm(id);
    return 1;
}

int CDbTabUser::ChoosePeriode()
{
    if (!m_Sitzung.m_DbMode) return 1;
    if (GetPeriodenZahl() <= 1) {
        WriteTerm(0);
        return 1;
    }
    CPeriodenVerw& verw = ThePeriodenVerw();
    const CPeriode* aktiv = verw.GetPeriode(verw.m_nAktivIndex);
    if (aktiv != nullptr && CheckSchuleJahrVersion(aktiv->m_strName, 1, false) != 0) {
        WritePeriode();
        return 1;
    }
    for (int i = 0; const CPeriode* periode = verw.GetPeriode(i); ++i) {
        if (CheckSchuleJahrVersion(periode->m_strName, 1, false) == 0) continue;
        ShowMeldungText(LinguaText(10268, 1) + "\n" + (aktiv != nullptr ? aktiv->m_strName : std::string()) + "\n" +
                        LinguaText(10268, 2) + "\n" + LinguaText(10268, 3) + "\n" + periode->m_strName + "\n" +
                        LinguaText(10267, 1));
        TheDaten().RefreshViews(0);
        verw.SetAktivePeriode(i);
        TheDaten().OpenStartWindows();
        WritePeriode();
        return 1;
    }
    ShowMeldungText(LinguaText(10269, 1) + "\n" + LinguaText(10267, 1));
    return 0;
}

int CDbTabUser::SetPassword(const std::string& hash)
{
    if (!EigeneZeile(m_Sitzung.m_UserId)) return 0;
    CDbUser& satz = *m_pSatz;
    return SchreibenOderMelden(
               [&] {
                   satz.Edit();
                   satz.m_PasswordHash = hash;
                   satz.m_Password = hash.empty() ? 0 : 1;
                   Stempeln(kCodePasswort);
               },
               kFehlerZeileDb, kFehlerZeile)
               ? 1
               : 0;
}

}  // namespace db
