#include "database/dbelement0.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "database/dbsitzung.h"

namespace {

using E0Spalte = CDbSpalte<CDbElement0>;
using E0 = CDbElement0;

// The six always-bound columns, then the optional ones in their order.
constexpr std::array kElement0Spalten{
    E0Spalte{"SCHOOL_ID", DbArt::Long, &E0::m_SCHOOL_ID},
    E0Spalte{"SCHOOLYEAR_ID", DbArt::Long, &E0::m_SCHOOLYEAR_ID},
    E0Spalte{"VERSION_ID", DbArt::Byte, &E0::m_VERSION_ID},
    E0Spalte{"Counter", DbArt::Long, &E0::m_Counter},
    E0Spalte{"USER_ID", DbArt::Int, &E0::m_USER_ID},
    E0Spalte{"Deleted", DbArt::Bool, &E0::m_Deleted},
    E0Spalte{"Type", DbArt::Byte, &E0::m_Type, &E0::m_bType},
    E0Spalte{"Number", DbArt::Int, &E0::m_Number, &E0::m_bNumber},
    E0Spalte{"Number1", DbArt::Int, &E0::m_Number1, &E0::m_bNumber1},
    E0Spalte{"TERM_ID", DbArt::Int, &E0::m_TERM_ID, &E0::m_bTERM_ID},
    E0Spalte{"SortId", DbArt::Int, &E0::m_SortId, &E0::m_bSortId},
    E0Spalte{"Owner", DbArt::Int, &E0::m_Owner, &E0::m_bOwner},
    E0Spalte{"Name", DbArt::Text, &E0::m_Name, &E0::m_bName, 20},
    E0Spalte{"Text", DbArt::Text, &E0::m_Text, &E0::m_bText, 100},
    E0Spalte{"Statistics", DbArt::Text, &E0::m_Statistics, &E0::m_bStatistics},
    E0Spalte{"Longname", DbArt::Text, &E0::m_Longname, &E0::m_bLongname, 100},
    E0Spalte{"Flags", DbArt::Text, &E0::m_Flags, &E0::m_bFlags, 50},
    E0Spalte{"BlankFlags", DbArt::Text, &E0::m_BlankFlags, &E0::m_bBlankFlags},
    E0Spalte{"ROOM_ID", DbArt::Int, &E0::m_ROOM_ID, &E0::m_bROOM_ID},
    E0Spalte{"DESCRIPTION_ID", DbArt::Int, &E0::m_DESCRIPTION_ID, &E0::m_bDESCRIPTION_ID},
    E0Spalte{"ForeColor", DbArt::Long, &E0::m_ForeColor, &E0::m_bColor},
    E0Spalte{"BackColor", DbArt::Long, &E0::m_BackColor, &E0::m_bColor},
    E0Spalte{"Factor", DbArt::Text, &E0::m_Factor, &E0::m_bFactor},
    E0Spalte{"ForeignData", DbArt::Text, &E0::m_ForeignData, &E0::m_bForeignData},
    E0Spalte{"ForeignKey", DbArt::Text, &E0::m_ForeignKey, &E0::m_bForeignKey},
};

}  // namespace

std::span<const CDbSpalte<CDbElement0>> CDbElement0::GemeinsameSpalten() { return kElement0Spalten; }

CDbElement0::CDbElement0(std::string dsn, CDatabase* db) : CRecordset(std::move(dsn), db)
{
    m_nDefaultType = dynaset;
    CountFields();
}

void CDbElement0::DoFieldExchange(CFeldAustausch& fx) { dbspalten::Austauschen(fx, *this, GemeinsameSpalten()); }

bool CDbElement0::IsEqual(const CDbElement0& anderer) const
{
    // Counter and USER_ID say who wrote the row last, not what it holds.
    return m_Id == anderer.m_Id && m_Deleted == anderer.m_Deleted && m_SCHOOL_ID == anderer.m_SCHOOL_ID &&
           m_SCHOOLYEAR_ID == anderer.m_SCHOOLYEAR_ID && m_VERSION_ID == anderer.m_VERSION_ID &&
           dbspalten::Gleich(*this, anderer, GemeinsameSpalten().subspan(6));
}

CDbElement0& CDbElement0::CopyFrom(const CDbElement0& anderer)
{
    m_Id = anderer.m_Id;
    dbspalten::Kopieren(*this, anderer, GemeinsameSpalten());
    return *this;
}

std::size_t CDbElement0::Schnitt(std::string_view spalte)
{
    for (const auto& s : kElement0Spalten) {
        if (spalte == s.name) return s.schnitt;
    }
    return 0;
}

int CDbElement0::CountFields()
{
    m_Id = 0;
    // The bound common columns and the key column.
    m_nFields = dbspalten::Leeren(*this, GemeinsameSpalten()) + 1;
    return m_nFields;
}

std::int32_t CDbElement0::SchreiberJetzt()
{
    std::vector<std::string> schluessel{"SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID"};
    std::size_t gebunden = 0;
    for (const auto& spalte : GemeinsameSpalten()) {
        if (!dbspalten::Gebunden(*this, spalte)) continue;
        ++gebunden;
        const std::string_view name = spalte.name;
        if (name == "Type" || name == "Number" || name == "Number1" || name == "TERM_ID") schluessel.emplace_back(name);
    }
    // The table's key column, where it names none the one after the common
    // columns (a table with shared day limits binds its key after them).
    const auto spalten = Spalten();
    if (!SchluesselSpalte().empty()) schluessel.emplace_back(SchluesselSpalte());
    else if (gebunden < spalten.size()) schluessel.push_back(spalten[gebunden].name);
    const auto wert = WertJetzt("USER_ID", schluessel);
    const auto* user = wert ? std::get_if<std::int32_t>(&*wert) : nullptr;
    return user != nullptr ? *user : 0;
}

bool CDbElement0::DeleteSatz(int flags)
{
    const CDbSitzung& sitzung = TheDbSitzung();
    if (sitzung.m_Alone) {
        Delete();
    } else if (!m_Deleted) {
        Edit();
        if ((flags & kDeleteStempeln) != 0) {
            m_Counter = sitzung.m_CounterNew;
            m_USER_ID = sitzung.m_UserId;
        }
        m_Deleted = true;
        Update();
    }
    if ((flags & kDeleteWeiter) != 0) MoveNext();
    return IsEOF();
}
