// The accessor base: the filters of the login's rows, removing the rows of a
// school, running a statement and the box of a database error.

#include <algorithm>
#include <stdexcept>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "database/datenbank.h"
#include "database/dbelement0.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/recordset.h"
#include "model/aktuelleperiode.h"

std::vector<CDbBedingung> CDbTab::GetFilterBedingungen(std::int32_t counterLimit) const
{
    std::vector<CDbBedingung> filter{
        {"SCHOOL_ID", DbVergleich::Gleich, m_Sitzung.m_SchoolId},
        {"SCHOOLYEAR_ID", DbVergleich::Gleich, m_Sitzung.m_SchoolYearId},
        {"VERSION_ID", DbVergleich::Gleich, m_Sitzung.m_Version},
    };
    if (counterLimit > 0) filter.push_back({"Counter", DbVergleich::Kleiner, counterLimit});
    // The current term's rows: only a table whose rows name their term has
    // them (an action's owner table may have none).
    if (m_Sitzung.m_State == CDbSitzung::kOffen && GetPeriodenZahl() > 1 && m_bNurAktuellePeriode && HatTermSpalte()) {
        filter.push_back({"TERM_ID", DbVergleich::Gleich, static_cast<std::int32_t>(AktuellePeriode()) + 1});
    }
    return filter;
}

bool CDbTab::HatTermSpalte() const
{
    if (m_pRecord == nullptr) return false;
    const auto spalten = m_pRecord->Spalten();
    return std::any_of(spalten.begin(), spalten.end(), [](const CDbSpaltenInfo& s) { return s.name == "TERM_ID"; });
}

std::string CDbTab::GetFilter(std::int32_t counterLimit) const { return FilterText(GetFilterBedingungen(counterLimit)); }

std::string CDbTab::GetKeyColumn(int /*i*/) const { return {}; }

std::vector<std::string> CDbTab::GetOrderBy() const { return {"SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID"}; }

void CDbTab::SetFilter(std::int32_t counterLimit, int /*flags*/)
{
    if (m_pRecord == nullptr) return;
    m_pRecord->m_Filter = GetFilterBedingungen(counterLimit);
    m_pRecord->m_Sort = GetOrderBy();
}

void CDbTab::SetKeyFilter(CElement* element)
{
    AusfuehrenOderMelden([&] {
        CDbTab* ziel = this;
        if (m_bIsSubTable) {
            if (m_pCurOwner != nullptr) ziel = m_pCurOwner;
            else if (!m_aOwners.empty()) ziel = m_aOwners.front();
        }
        ziel->SetCurrentElement(element);
        SetFilter(0, 0);
        if (m_pRecord == nullptr) return;
        for (int i = 1; i <= 5; ++i) {
            const std::string spalte = GetKeyColumn(i);
            if (spalte.empty()) break;
            m_pRecord->m_Filter.push_back({spalte, DbVergleich::Gleich, GetKeyValue(i)});
        }
    }, kFehlerKeyFilterDb, kFehlerKeyFilter, kMitElement);
}

void CDbTab::SetSchoolFilter(std::int32_t school, std::int32_t year, std::int32_t version)
{
    if (m_pRecord == nullptr) return;
    auto& filter = m_pRecord->m_Filter;
    filter = {{"SCHOOL_ID", DbVergleich::Gleich, school}};
    if (year != 0) filter.push_back({"SCHOOLYEAR_ID", DbVergleich::Gleich, year});
    if (version != 0) filter.push_back({"VERSION_ID", DbVergleich::Gleich, version});
}

bool CDbTab::DeleteRows(std::int32_t school, std::int32_t year, std::int32_t version)
{
    if (m_pRecord == nullptr) return false;
    SetSchoolFilter(school, year, version);
    std::vector<CDbWert> parameter;
    const std::string sql =
        "DELETE FROM " + SqlBezeichner(m_pRecord->TabellenName()) + SqlBedingungen(m_pRecord->m_Filter, parameter);
    return ExecuteSql(sql, parameter);
}

bool CDbTab::ExecuteSql(const std::string& sql, const std::vector<CDbWert>& parameter)
{
    // The connection is the session's and stays open for the recordsets.
    CDatabase* db = m_pRecord != nullptr ? m_pRecord->GetDatabase() : nullptr;
    if (db == nullptr || !db->IsOpen()) return false;
    try {
        db->ExecuteSQL(sql, parameter);
    } catch (const CDbFehler&) {
        return false;
    }
    return true;
}

void CDbTab::ShowDbError(std::string_view message, std::string_view detail, int code, int flags)
{
    std::string text(message);
    text += "\n" + std::to_string(code) + " ";
    if (m_pRecord != nullptr) text += m_pRecord->GetDefaultSQL();
    text += " - ";
    text += detail;
    if ((flags & kMitElement) != 0) text += "\n\n" + GetElementText();
    if ((flags & kNochmalsOk) != 0) text += "\n\n" + LinguaText(10161);
    ShowMeldungText(text);
}

void CDbTab::ShowDbError(const CDbFehler& fehler, int code, int flags)
{
    // A lost connection is told once, by the timer that seeks it again.
    if (m_Sitzung.VerbindungVerloren(fehler)) return;
    ShowDbError(fehler.Text(), fehler.StateNativeOrigin(), code, flags);
}

void CDbTab::ShowDbError(const std::exception& fehler, int code, int flags) { ShowDbError(fehler.what(), {}, code, flags); }

bool CDbTab::AusfuehrenOderMelden(const std::function<void()>& schritte, int codeDb, int code, int flags, Auch auch)
{
    try {
        schritte();
        return true;
    } catch (const CDbFehler& fehler) {
        ShowDbError(fehler, codeDb, flags);
    } catch (const std::logic_error& fehler) {
        if (auch == Auch::Keine) throw;
        ShowDbError(fehler, code, flags);
    } catch (const std::exception& fehler) {
        if (auch != Auch::Alle) throw;
        ShowDbError(fehler, code, flags);
    }
    return false;
}

bool CDbTab::SchreibenOderMelden(const std::function<void()>& schritte, int codeDb, int code)
{
    const bool ok = AusfuehrenOderMelden(schritte, codeDb, code);
    if (m_pRecord != nullptr) m_pRecord->Close();
    return ok;
}
