#include "database/dbelementklale.h"

#include <array>
#include <utility>

namespace {

using KlaLeSpalte = CDbSpalte<CDbElementKlaLe>;
using KL = CDbElementKlaLe;

// The limits in column order; the first nine can be unset.
constexpr std::array kKlaLeSpalten{
    KlaLeSpalte{"MinutBreakMin", DbArt::Int, &KL::m_MinutBreakMin},
    KlaLeSpalte{"LunchBreakMin", DbArt::Byte, &KL::m_LunchBreakMin},
    KlaLeSpalte{"LunchBreakMax", DbArt::Byte, &KL::m_LunchBreakMax},
    KlaLeSpalte{"LssnPerDayMin", DbArt::Byte, &KL::m_LssnPerDayMin},
    KlaLeSpalte{"LssnPerDayMax", DbArt::Byte, &KL::m_LssnPerDayMax},
    KlaLeSpalte{"MinutMinutesPerDayMin", DbArt::Int, &KL::m_MinutMinutesPerDayMin},
    KlaLeSpalte{"MinutMinutesPerDayMax", DbArt::Int, &KL::m_MinutMinutesPerDayMax},
    KlaLeSpalte{"MinutLunchBreakPerDayMin", DbArt::Int, &KL::m_MinutLunchBreakPerDayMin},
    KlaLeSpalte{"MinutLunchBreakPerDayMax", DbArt::Int, &KL::m_MinutLunchBreakPerDayMax},
    KlaLeSpalte{"BlocksNoDays", DbArt::Byte, &KL::m_BlocksNoDays},
    KlaLeSpalte{"BlocksLssnFrom", DbArt::Byte, &KL::m_BlocksLssnFrom},
    KlaLeSpalte{"BlocksLssnTo", DbArt::Byte, &KL::m_BlocksLssnTo},
};
static_assert(kKlaLeSpalten.size() == 12);

}  // namespace

CDbElementKlaLe::CDbElementKlaLe() { SpaltenSetzen(); }

CDbElementKlaLe::CDbElementKlaLe(std::string dsn, CDatabase* db) : CDbElement1(std::move(dsn), db) { SpaltenSetzen(); }

void CDbElementKlaLe::SpaltenSetzen()
{
    m_bTERM_ID = true;
    CountFields();
}

void CDbElementKlaLe::DoFieldExchange(CFeldAustausch& fx)
{
    CDbElement1::DoFieldExchange(fx);
    dbspalten::Austauschen(fx, *this, std::span<const KlaLeSpalte>(kKlaLeSpalten));
}

bool CDbElementKlaLe::IsEqual(const CDbElement0& anderer) const
{
    const auto* klale = dynamic_cast<const CDbElementKlaLe*>(&anderer);
    if (klale == nullptr || !CDbElement1::IsEqual(anderer) || m_NichtGesetzt != klale->m_NichtGesetzt) return false;
    // An unset limit's value is its fixed default, whatever the column holds.
    for (std::size_t i = 0; i < kKlaLeSpalten.size(); ++i) {
        if (i < m_NichtGesetzt.size() && m_NichtGesetzt[i]) continue;
        if (!dbspalten::Gleich(*this, *klale, std::span<const KlaLeSpalte>(&kKlaLeSpalten[i], 1))) return false;
    }
    return true;
}

CDbElement0& CDbElementKlaLe::CopyFrom(const CDbElement0& anderer)
{
    CDbElement1::CopyFrom(anderer);
    if (const auto* klale = dynamic_cast<const CDbElementKlaLe*>(&anderer)) {
        dbspalten::Kopieren(*this, *klale, std::span<const KlaLeSpalte>(kKlaLeSpalten));
        m_NichtGesetzt = klale->m_NichtGesetzt;
    }
    return *this;
}

int CDbElementKlaLe::CountFields()
{
    const int gemeinsam = CDbElement1::CountFields();
    m_NichtGesetzt.fill(false);
    m_nFields = gemeinsam + dbspalten::Leeren(*this, std::span<const KlaLeSpalte>(kKlaLeSpalten));
    return m_nFields;
}
