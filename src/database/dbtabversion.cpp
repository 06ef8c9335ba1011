#include "database/dbtabversion.h"

#include <algorithm>
#include <cstdlib>

#include "base/fixfeld.h"
#include "base/happ.h"
#include "base/lokalzeit.h"
#include "database/datenbank.h"
#include "database/dbelement0.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "model/zeitraster.h"
#include "model/daten.h"

namespace {

// The action that copies the model into a new version.
constexpr int kAktionNeueVersion = 223;

std::int32_t ZahlAusText(std::string_view text) { return std::abs(TextToInt(text)); }

std::string Spalte(const char* name) { return SqlBezeichner(name); }

}  // namespace

CDbTabVersion::CDbTabVersion(CDbSitzung& sitzung)
    : CDbTab(sitzung, 0), m_pSatz(std::make_unique<CDbVersion>(kDbDsn, &sitzung.m_Database))
{
    Init(m_pSatz.get(), nullptr, {});
}

CDbTabVersion::~CDbTabVersion() = default;

void CDbTabVersion::LoginFilter()
{
    SetSchoolFilter(m_Sitzung.m_SchoolId, m_Sitzung.m_SchoolYearId, m_Sitzung.m_Version);
    m_pSatz->m_Sort.clear();
}

bool CDbTabVersion::ZaehlerVersuch(const std::string& sql, std::vector<CDbWert> parameter, int versuch, bool immer)
{
    CDbVersion& satz = *m_pSatz;
    OpenForUpdate();
    if (!satz.IsOpen()) return false;
    try {
        const std::string anweisung = sql + SqlBedingungen(satz.m_Filter, parameter);
        m_Sitzung.m_Database.ExecuteSQL(anweisung, parameter);
    } catch (const CDbFehler& fehler) {
        // A busy database is tried again quietly six times.
        if (!fehler.IstBeschaeftigt() || versuch <= kVersucheStill) {
            satz.Close();
            return false;
        }
        ShowDbError(fehler, kFehlerZaehlerDb, kMitElement);
    } catch (const std::logic_error& fehler) {
        ShowDbError(fehler, kFehlerZaehler, kMitElement);
    }
    try {
        satz.Requery();
    } catch (const CDbFehler&) {
        satz.Close();
        return false;
    }
    return !satz.IsEOF() && (immer || satz.m_USER_IDLast == m_Sitzung.m_UserId);
}

std::string CDbTabVersion::SignalAnweisung(int flags, std::vector<CDbWert>& parameter) const
{
    std::string sql = "UPDATE " + Spalte("Version") + " SET ";
    if ((flags & kReadDb) != 0) {
        sql += Spalte("ReadDb") + " = ?";
        parameter.emplace_back(1);
        return sql;
    }
    sql += Spalte("CounterLast") + " = " + Spalte("CounterLast") + " + 1, " + Spalte("USER_IDLast") + " = ?";
    parameter.emplace_back(m_Sitzung.m_UserId);
    if ((flags & kAction) != 0) {
        sql += ", " + Spalte("Action") + " = ?";
        parameter.emplace_back(1);
    }
    if ((flags & kUpdateDb) != 0) {
        sql += ", " + Spalte("UpdateDb") + " = ?";
        parameter.emplace_back(1);
    }
    return sql;
}

int CDbTabVersion::SignalNehmen(int flags)
{
    LoginFilter();
    CDbVersion& satz = *m_pSatz;
    std::vector<CDbWert> parameter;
    const std::string sql = SignalAnweisung(flags & (kAction | kUpdateDb), parameter);
    std::vector<CDbBedingung> filter = satz.m_Filter;
    filter.push_back({"Action", DbVergleich::Gleich, 0});
    filter.push_back({"UpdateDb", DbVergleich::Gleich, 0});
    const std::string anweisung = sql + SqlBedingungen(filter, parameter);
    long zeilen = -1;
    for (int versuch = 1; versuch <= kVersuche; ++versuch) {
        try {
            zeilen = m_Sitzung.m_Database.ExecuteSQL(anweisung, parameter);
            break;
        } catch (const CDbFehler& fehler) {
            // A busy database is tried again quietly six times.
            if (!fehler.IstBeschaeftigt()) break;
            if (versuch > kVersucheStill) ShowDbError(fehler, kFehlerZaehlerDb, kMitElement);
        }
    }
    if (zeilen <= 0) {
        satz.Close();
        return zeilen == 0 ? 0 : -1;
    }
    // The signal is this user's. The counter it raised is the user's own
    // when the row, read back, names the user as the last to raise one;
    // otherwise another counter was raised meanwhile and the cycle takes
    // the next one.
    std::int32_t zaehler = 0;
    try {
        const bool gelesen = satz.IsOpen() ? (satz.Requery(), true) : OpenRecordset(2);
        if (gelesen && !satz.IsEOF() && satz.m_USER_IDLast == m_Sitzung.m_UserId) zaehler = satz.m_CounterLast;
    } catch (const CDbFehler&) {
        zaehler = 0;
    }
    satz.Close();
    if (zaehler == 0) zaehler = IncrementCounter(kCounterLast);
    if (zaehler == 0) {
        // No counter of its own: the signal goes back at once.
        SignalVersion(kZuruecksetzen);
        return -1;
    }
    m_Sitzung.SetCounterNew(zaehler);
    return 1;
}

std::int32_t CDbTabVersion::IncrementCounter(int flags)
{
    LoginFilter();
    const char* spalte = (flags & kCounterLast) != 0 ? "CounterLast" : "UserCounterLast";
    const std::string sql = "UPDATE " + Spalte("Version") + " SET " + Spalte(spalte) + " = " + Spalte(spalte) + " + 1, " +
                            Spalte("USER_IDLast") + " = ?";
    CDbVersion& satz = *m_pSatz;
    for (int versuch = 1; versuch <= kVersuche; ++versuch) {
        if (!ZaehlerVersuch(sql, {m_Sitzung.m_UserId}, versuch, false)) continue;
        const std::int32_t wert = (flags & kCounterLast) != 0 ? satz.m_CounterLast : satz.m_UserCounterLast;
        satz.Close();
        return wert;
    }
    satz.Close();
    return 0;
}

int CDbTabVersion::SignalVersion(int flags)
{
    LoginFilter();
    CDbVersion& satz = *m_pSatz;
    // Without the version's row there is nothing to signal on; no row is
    // made here.
    if (!OpenForUpdate()) {
        satz.Close();
        return (flags & kZuruecksetzen) != 0 ? 1 : 0;
    }
    if ((flags & kZuruecksetzen) != 0) {
        try {
            if ((flags & kReadDb) != 0) {
                satz.m_ReadDb = false;
            } else {
                satz.m_UpdateDb = false;
                satz.m_Action = false;
            }
            satz.Update();
        } catch (const std::exception&) {
            // Only closed: the next reset tries again.
        }
        satz.Close();
        return 1;
    }

    const bool a = satz.m_Action;
    const bool u = satz.m_UpdateDb;
    const bool r = satz.m_ReadDb;
    if ((flags & kNichtWarten) == 0 && (a || u || r)) {
        const int w = m_nWarten;
        bool weiter = false;
        if ((flags & kAction) != 0) weiter = (a && w > 10) || (u && w > 5) || (r && w > 3);
        else if ((flags & kUpdateDb) != 0) weiter = (a && w > 5) || (u && w > 3) || (r && w > 2);
        else if ((flags & kReadDb) != 0) weiter = (a && w > 3) || (u && w > 2) || (r && !a && !u);
        else weiter = w >= 4;
        if (!weiter) {
            ++m_nWarten;
            satz.Close();
            return 0;
        }
    }

    std::vector<CDbWert> parameter;
    const std::string sql = SignalAnweisung(flags, parameter);
    if ((flags & kReadDb) == 0 && !a && !u) {
        // No write or action held the row when it was read: it is taken by
        // one statement that sets the signal only while none is set, so
        // that of two users who both saw it free only one gets it.
        const int genommen = SignalNehmen(flags);
        if (genommen <= 0) {
            if (genommen == 0) ++m_nWarten;
            return 0;
        }
        m_nWarten = 0;
        return 1;
    }
    m_nWarten = 0;
    for (int versuch = 1; versuch <= kVersuche; ++versuch) {
        if (!ZaehlerVersuch(sql, parameter, versuch, (flags & kReadDb) != 0)) continue;
        m_Sitzung.SetCounterNew(satz.m_CounterLast);
        satz.Close();
        return 1;
    }
    // The counter was never read back as this user's own: the cycle must
    // not stamp its rows with a counter it does not hold.
    satz.Close();
    return 0;
}

int CDbTabVersion::WriteVersionRow(int flags)
{
    LoginFilter();
    CDbVersion& satz = *m_pSatz;
    CDbSitzung& s = m_Sitzung;
    try {
        const bool gefunden = OpenForUpdate();
        if (satz.IsOpen()) {
            satz.m_SCHOOL_ID = s.m_SchoolId;
            satz.m_SCHOOLYEAR_ID = s.m_SchoolYearId;
            satz.m_VERSION_ID = static_cast<std::uint8_t>(s.m_Version);
            satz.m_ProgDate = CHApp::BuildDate();
            if ((flags & kNichtAllein) != 0) satz.m_Only1User = false;
            if ((flags & kAllein) != 0) satz.m_Only1User = true;
            if (!satz.m_Only1User || (flags & kAllein) != 0) {
                satz.m_USER_ID = s.m_UserId;
                satz.m_Mode = TheDaten().GetModus();
                satz.m_Process = s.m_State;
                satz.m_Date = CurrentYmd();
                satz.m_Time = CurrentHhmm();
            }
            if ((flags & kNeuSchreiben) != 0 && s.m_CurAktion.m_nItem == kAktionNeueVersion && s.m_CurAktion.m_nSubItem == 0)
                satz.m_CounterLast = std::min(satz.m_CounterLast, s.m_CounterLoaded);
            // The rows of the version carry counters up to the row's; a row
            // just added holds nothing yet.
            const std::int32_t gestempelt = gefunden ? satz.m_CounterLast : 0;
            s.m_CounterLoaded = std::max({satz.m_CounterLast, s.m_CounterLoaded, s.m_CounterNew});
            if (!gefunden || s.m_NewVersion != 0) {
                s.m_NewVersion = 1;
                s.m_CounterLoaded = 1;
            }
            if ((flags & kNeuSchreiben) != 0) {
                ++s.m_CounterLoaded;
                s.SetCounterNew(s.m_CounterLoaded);
            }
            // The counter never falls below the rows already stamped (the end
            // of a new version's first write would otherwise set it back to
            // the counter before its rows), or the other users would count
            // the next write's rows as read.
            satz.m_CounterLast = std::max(gestempelt, s.m_CounterLoaded);
            satz.Update();
        }
    } catch (const CDbFehler& fehler) {
        if (!fehler.IstBeschaeftigt()) ShowDbError(fehler, kFehlerZeileDb, kMitElement);
    } catch (const std::logic_error& fehler) {
        ShowDbError(fehler, kFehlerZeile, kMitElement);
    }
    satz.Close();
    return 1;
}

bool CDbTabVersion::VersionExists(std::string_view school, std::string_view year, std::string_view version, int flags)
{
    const std::int32_t nummer = ZahlAusText(version);
    if ((flags & 1) != 0) {
        m_Sitzung.m_Version = nummer;
        m_Sitzung.m_strVersion = std::to_string(nummer);
    }
    SetSchoolFilter(ZahlAusText(school), ZahlAusText(year), nummer);
    m_pSatz->m_Sort.clear();
    return HasRow();
}

bool CDbTabVersion::ReadVersions() { return ReadAllRows(*m_pSatz, m_aVersions, {"SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID"}); }

std::string CDbTabVersion::GetVersionList(std::int32_t school, std::int32_t year) const
{
    std::string liste;
    for (const CDbVersion& version : m_aVersions) {
        if (version.m_SCHOOL_ID != school || version.m_SCHOOLYEAR_ID != year) continue;
        if (!liste.empty()) liste += ",";
        liste += std::to_string(version.m_VERSION_ID);
    }
    return liste;
}

const CDbVersion* CDbTabVersion::FindVersion(std::int32_t school, std::int32_t year, std::int32_t version) const
{
    const auto it = std::find_if(m_aVersions.begin(), m_aVersions.end(), [&](const CDbVersion& v) {
        return v.m_SCHOOL_ID == school && v.m_SCHOOLYEAR_ID == year && v.m_VERSION_ID == version;
    });
    return it != m_aVersions.end() ? &*it : nullptr;
}

int CDbTabVersion::CreateVersion(std::int32_t nummer, std::string_view text)
{
    CDbVersion& satz = *m_pSatz;
    CDbSitzung& s = m_Sitzung;
    satz.m_Filter = {{"SCHOOL_ID", DbVergleich::Gleich, s.m_SchoolId},
                     {"SCHOOLYEAR_ID", DbVergleich::Gleich, s.m_SchoolYearId},
                     {"VERSION_ID", DbVergleich::Gleich, nummer}};
    satz.m_Sort.clear();
    if (!OpenRecordset(0)) return 0;
    int ergebnis = 0;
    const bool ok = AusfuehrenOderMelden([&] {
        ergebnis = CheckNewRow(text, kTextLaenge);
        if (ergebnis < 0) {
            satz.AddNew();
            satz.m_VERSION_ID = static_cast<std::uint8_t>(nummer);
            satz.m_Text = text;
            satz.m_SCHOOL_ID = s.m_SchoolId;
            satz.m_SCHOOLYEAR_ID = s.m_SchoolYearId;
            satz.m_Date = CurrentYmd();
            satz.m_Time = CurrentHhmm();
            satz.m_ProgDate = CHApp::BuildDate();
            satz.m_Only1User = s.m_Alone;
            satz.m_CounterLast = s.NextCounter();
            satz.Update();
            ergebnis = 1;
        }
    }, kFehlerNeuDb, kFehlerNeu, kNochmalsOk, Auch::Logikfehler);
    satz.Close();
    return ok ? ergebnis : 0;
}
