// The rights and edit checks of db::CDbTabUser: the group's masks against
// an activity's required rights, the current right and the other users'
// published rights, the exclusive use of a version and the allowed
// schools, school years, versions, periods and departments.

#include <string>
#include <vector>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "database/dbrechtart.h"
#include "database/dbsitzung.h"
#include "database/dbtabuser.h"
#include "database/dbuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbusergroup.h"
#include "database/rechtebereiche.h"
#include "database/rechtetabelle.h"
#include "model/periode.h"
#include "model/periodenverw.h"

namespace db {
namespace tabuser_rechte {

constexpr std::size_t kListeSchulen = 0;
constexpr std::size_t kListeSchuljahre = 1;
constexpr std::size_t kListeVersionen = 2;
constexpr std::size_t kListePerioden = 3;
constexpr std::size_t kListeAbteilungen = 4;

constexpr int kTextRechte = 10270;
constexpr int kTextKonflikt = 10528;
constexpr int kMeldungAllein = 10259;
constexpr int kFehlerAlleinDb = 923;
constexpr int kFehlerAllein = 924;
constexpr int kFehlerExklusivDb = 901;
constexpr int kFehlerExklusiv = 902;
constexpr int kKonfliktLesenDb = 903;
constexpr int kKonfliktLesen = 904;
// Table codes whose sub-code names no table of its own.
constexpr int kCodeElement = 150;
constexpr int kCodeZeitwunsch = 155;
constexpr int kCodeZeitwunsch2 = 156;
constexpr int kCodeFolge = 8;

std::string_view RechteEintrag(const std::vector<std::string>& liste, std::size_t i)
{
    return i < liste.size() ? std::string_view(liste[i]) : std::string_view();
}

std::string ItemName(std::int32_t item, std::int32_t unter)
{
    const SRechtItem* eintrag = FindRechtItem(static_cast<std::uint32_t>(item), static_cast<std::uint32_t>(unter));
    return eintrag != nullptr ? std::string(eintrag->m_strText) : std::to_string(item);
}

}  // namespace tabuser_rechte

using namespace tabuser_rechte;

bool CDbRecht::Setzen(std::int32_t item, std::int32_t unter)
{
    const SRechtItem* eintrag = FindRechtItem(static_cast<std::uint32_t>(item), static_cast<std::uint32_t>(unter));
    m_nItem = item;
    m_nSubItem = unter;
    // An item the table lacks becomes current without a kind: it needs no
    // rights and excludes nothing, so only the other users' test remains.
    m_nKey = eintrag != nullptr ? eintrag->m_nGruppe : 0;
    m_strName = eintrag != nullptr ? std::string(eintrag->m_strText) : std::to_string(item);
    m_pArt = dbrechte::FindRechtArt(m_nKey);
    return eintrag != nullptr;
}

std::uint64_t CDbRecht::Rechte() const { return m_pArt != nullptr ? m_pArt->m_nRechte : 0; }

std::uint64_t CDbRecht::Konflikte() const { return m_pArt != nullptr ? m_pArt->m_nKonflikte : 0; }

int CDbTabUser::TestMask(std::uint64_t benoetigt, int flags) const
{
    std::uint64_t maske = benoetigt;
    if ((flags & dbrechte::kBearbeiten) != 0) {
        maske = m_nEditMask;
    } else if ((flags & dbrechte::kAnsehen) != 0) {
        maske = m_nViewMask;
    }
    if (dbrechte::MaskPasst(benoetigt, maske)) return 1;
    if ((flags & dbrechte::kStill) != 0) return 0;
    const bool einesVon = (benoetigt & dbrechte::kEinesVon) != 0;
    ShowMeldungText(LinguaText(kTextRechte, einesVon ? 1 : 2) + dbrechte::GetRechteText(benoetigt, flags));
    return 0;
}

int CDbTabUser::HatRecht(std::int32_t item, std::int32_t unter, int flags) const
{
    if (!m_Sitzung.m_DbMode) return 1;
    CDbRecht recht;
    recht.Setzen(item, unter);
    return TestMask(recht.Rechte(), flags);
}

int CDbTabUser::CheckAktionLaeuft() const
{
    if (m_Sitzung.m_AktItem[0] == 0) return 1;
    ShowMeldungText(LinguaText(kTextRechte, 7) + "\n" + ItemName(m_Sitzung.m_AktItem[0], m_Sitzung.m_AktItem[1]));
    return 0;
}

int CDbTabUser::CheckRecht(std::int32_t item, std::int32_t unter, int flags)
{
    if (!m_Sitzung.m_DbMode) return 1;
    if (CheckAktionLaeuft() == 0) return 0;
    if (m_Recht.Ist(item, unter)) return 1;
    SetRecht(item, unter);
    if (CheckKonflikt() == 0) {
        if ((flags & 1) != 0) {
            SetRecht(item, unter);
        } else {
            ResetRecht();
        }
        m_nEditItem = -1;
        return 0;
    }
    if ((flags & 1) == 0) WriteRecht();
    return 1;
}

int CDbTabUser::CheckEdit(int tab, int unter, int flags, int modus, char art, char folgeArt)
{
    if (!m_Sitzung.m_DbMode) return 1;
    m_bEditCheck = true;
    if (tab == kCodeElement) tab = CDb::GetArtNr(art);
    const CDbRecht vorher = m_Recht;
    const bool eigenerCode = unter != 0 && unter != kCodeZeitwunsch && unter != kCodeZeitwunsch2;
    int item = dbrechte::FindEditRecht(eigenerCode ? unter : tab);
    // A sub-table code without a row of its own (the minute time requests'
    // 157, 53, 54, 164, 166) is checked as its table; a code without any
    // row needs no item, like the rows of item 0.
    if (item < 0 && eigenerCode) item = dbrechte::FindEditRecht(tab);
    if (item < 0) item = 0;
    if ((eigenerCode ? unter : tab) == kCodeFolge) item = folgeArt == '2' ? 250 : 232;
    m_nEditItem = item;
    if (CheckAktionLaeuft() == 0) return 0;
    if (item == 0 ? !m_Recht.IsGesetzt() : m_Recht.Ist(item, 0)) return 1;
    // Item 0 keeps the current right and tests its kind.
    if (item != 0) SetRecht(item, 0);
    if (TestMask(m_Recht.Rechte(), flags) == 0 || CheckKonflikt() == 0) {
        if ((modus & 1) != 0) {
            m_Recht = vorher;
        } else {
            ResetRecht();
        }
        m_nEditItem = -1;
        return 0;
    }
    if ((modus & 1) != 0) {
        m_Recht = vorher;
    } else {
        WriteRecht();
    }
    return 1;
}

int CDbTabUser::CheckKonflikt()
{
    const std::uint64_t konflikte = m_Recht.Konflikte();
    if (konflikte == 0) return 1;
    if (konflikte == dbrechte::kAlle) return CheckAlleinBenutzer(0, 0, 1);
    std::vector<CDbUser> zeilen;
    if (!LeseAngemeldete(zeilen, false, kKonfliktLesenDb, kKonfliktLesen)) return 0;
    const CPeriodenVerw& verw = ThePeriodenVerw();
    const CPeriode* aktiv = verw.GetPeriode(verw.m_nAktivIndex);
    const bool mehrerePerioden = GetPeriodenZahl() > 1;
    std::string text = LinguaText(kTextKonflikt, 1) + "\n";
    bool gezaehlt = false;
    for (const CDbUser& zeile : zeilen) {
        if (zeile.m_USER_ID == m_Sitzung.m_UserId || zeile.m_Process == 0) continue;
        if (zeile.m_SCHOOL_ID != m_Sitzung.m_SchoolId || zeile.m_SCHOOLYEAR_ID != m_Sitzung.m_SchoolYearId ||
            zeile.m_VERSION_ID != m_Sitzung.m_Version)
            continue;
        CDbRecht anderer;
        anderer.Setzen(zeile.m_Process, 0);
        if ((konflikte & anderer.m_nKey) == 0 && anderer.Konflikte() != dbrechte::kExklusiv) continue;
        const std::uint8_t scope = anderer.m_pArt != nullptr ? anderer.m_pArt->m_nScope : 0;
        std::string periode;
        if (scope != dbrechte::kScopeImmer) {
            if ((scope & 1) != 0) {
                if (mehrerePerioden) {
                    if (aktiv == nullptr || zeile.m_TERM_ID != aktiv->m_nDbNr) continue;
                    periode = LinguaText(kTextKonflikt, 2) + " " + aktiv->m_strName;
                }
            } else if (mehrerePerioden) {
                continue;
            }
        }
        gezaehlt = true;
        text += "\n" + zeile.m_Name + ": " + anderer.m_strName;
        if (!periode.empty()) text += "; " + periode;
    }
    if (!gezaehlt) return 1;
    ShowMeldungText(text);
    return 0;
}

int CDbTabUser::CheckAlleinBenutzer(std::int32_t item, std::int32_t unter, int flags)
{
    if (!m_Sitzung.m_DbMode) return 1;
    const bool mitItem = unter > 0 || (unter == 0 && item != 0);
    if (mitItem && HatRecht(item, unter, dbrechte::kBearbeiten) == 0) return 0;
    std::vector<CDbUser> zeilen;
    if (!LeseAngemeldete(zeilen, true, kFehlerAlleinDb, kFehlerAllein)) return 0;
    m_Sitzung.m_Alone = false;
    for (std::int32_t& wert : m_Sitzung.m_ReservedAlone) wert = 0;
    std::string namen;
    for (const CDbUser& zeile : zeilen) {
        if (zeile.m_USER_ID != m_Sitzung.m_UserId && zeile.m_LoggedIn) namen += "\n" + zeile.m_Name;
    }
    if (!namen.empty()) {
        if ((flags & 1) != 0) ShowMeldung(kMeldungAllein, namen);
        return 0;
    }
    if (mitItem) {
        m_Sitzung.m_ReservedAlone[0] = 1;
        m_Sitzung.m_ReservedAlone[1] = item;
        m_Sitzung.m_ReservedAlone[2] = unter;
    }
    m_Sitzung.m_Alone = true;
    return 1;
}

int CDbTabUser::CheckSchuleJahrVersion(std::string_view name, int modus, bool meldung) const
{
    if (!m_Sitzung.m_DbMode) return 1;
    const auto& liste = m_aErlaubt[modus == 1 ? kListePerioden : kListeAbteilungen];
    const std::string schule = std::to_string(m_Sitzung.m_SchoolId);
    const std::string jahr = std::to_string(m_Sitzung.m_SchoolYearId);
    const std::string version = std::to_string(m_Sitzung.m_Version);
    for (std::size_t i = 0; i < m_aErlaubt[kListeSchulen].size(); ++i) {
        if (dbrechte::IsInList(schule, RechteEintrag(m_aErlaubt[kListeSchulen], i)) &&
            dbrechte::IsInList(jahr, RechteEintrag(m_aErlaubt[kListeSchuljahre], i)) &&
            dbrechte::IsInList(version, RechteEintrag(m_aErlaubt[kListeVersionen], i)) &&
            dbrechte::IsInList(name, RechteEintrag(liste, i)))
            return 1;
    }
    if (meldung) ShowMeldungText(LinguaText(kTextRechte, modus == 1 ? 4 : 5) + "\n" + std::string(name));
    return 0;
}

int CDbTabUser::CheckLoginSchule(std::int32_t school, std::int32_t year, std::int32_t version, bool meldung)
{
    if (!m_Sitzung.m_DbMode) return 1;
    if (FindUser(m_Sitzung.m_strUser, true) != nullptr) {
        for (std::size_t i = 0; i < m_aErlaubt[kListeSchulen].size(); ++i) {
            if (dbrechte::IsInList(std::to_string(school), RechteEintrag(m_aErlaubt[kListeSchulen], i)) &&
                dbrechte::IsInList(std::to_string(year), RechteEintrag(m_aErlaubt[kListeSchuljahre], i)) &&
                dbrechte::IsInList(std::to_string(version), RechteEintrag(m_aErlaubt[kListeVersionen], i)))
                return 1;
        }
    }
    if (meldung) ShowMeldungText(LinguaText(kTextRechte, 3));
    return 0;
}

int CDbTabUser::IsExklusivBelegt(bool meldung)
{
    if (!m_Sitzung.m_DbMode) return 0;
    std::vector<CDbUser> zeilen;
    if (!LeseAngemeldete(zeilen, true, kFehlerExklusivDb, kFehlerExklusiv)) return 0;
    for (const CDbUser& zeile : zeilen) {
        if (zeile.m_USER_ID == m_Sitzung.m_UserId || zeile.m_Process == 0) continue;
        CDbRecht anderer;
        anderer.Setzen(zeile.m_Process, 0);
        if (anderer.Konflikte() != dbrechte::kAlle) continue;
        if (meldung) ShowMeldungText(LinguaText(kTextRechte, 6) + "\n" + zeile.m_Name);
        return 1;
    }
    return 0;
}

int CDbTabUser::ResetRecht()
{
    if (!m_Sitzung.m_DbMode) return 1;
    ClearRecht();
    WriteRecht();
    return 1;
}

void CDbTabUser::ReleaseIdleRecht()
{
    if (m_bEditCheck) {
        m_bEditCheck = false;
        return;
    }
    if (m_Recht.IsGesetzt() && m_Recht.m_pArt != nullptr &&
        (m_Recht.m_pArt->m_nRelease & dbrechte::kReleaseLeerlauf) != 0 && m_Sitzung.m_DbMode) {
        ClearRecht();
        WriteRecht();
    }
}

void CDbTabUser::CalcGroupRights(const CDbUser& user)
{
    m_nViewMask = m_nEditMask = m_nLevel4Mask = 0;
    for (auto& liste : m_aErlaubt) liste.clear();
    const CDbUserGroup* gruppe = nullptr;
    for (const CDbUserGroup& g : m_Sitzung.UserGroupTab().m_aGruppen) {
        if (g.m_USER_GROUP_ID == user.m_USER_GROUP_ID) {
            gruppe = &g;
            break;
        }
    }
    if (gruppe == nullptr) return;
    m_nViewMask = dbrechte::CalcMask(*gruppe, CDbUserGroup::kAnsehen);
    m_nEditMask = dbrechte::CalcMask(*gruppe, CDbUserGroup::kBearbeiten);
    m_nLevel4Mask = dbrechte::CalcMask(*gruppe, CDbUserGroup::kAlle);
    SplitTildeList(gruppe->m_Schools, m_aErlaubt[kListeSchulen]);
    SplitTildeList(gruppe->m_SchoolYears, m_aErlaubt[kListeSchuljahre]);
    SplitTildeList(gruppe->m_Versions, m_aErlaubt[kListeVersionen]);
    SplitTildeList(gruppe->m_TermNames, m_aErlaubt[kListePerioden]);
    SplitTildeList(gruppe->m_Department, m_aErlaubt[kListeAbteilungen]);
}

}  // namespace db
