#include "database/dbmasken.h"

#include <array>
#include <utility>

namespace {

using MaskenSpalte = CDbSpalte<CDbMasken>;
using MS = CDbMasken;

constexpr std::array kMaskenSpalten{
    MaskenSpalte{"PictureData1", DbArt::Text, &MS::m_PictureData1},
    MaskenSpalte{"PictureData2", DbArt::Text, &MS::m_PictureData2},
    MaskenSpalte{"Font", DbArt::Text, &MS::m_Font},
    MaskenSpalte{"Printer", DbArt::Text, &MS::m_Printer},
};

}  // namespace

CDbMasken::CDbMasken() { SpaltenSetzen(); }

CDbMasken::CDbMasken(std::string dsn, CDatabase* db) : CDbElement0(std::move(dsn), db) { SpaltenSetzen(); }

void CDbMasken::SpaltenSetzen()
{
    m_bName = true;
    m_bLongname = true;
    m_bFlags = true;
    CountFields();
}

void CDbMasken::DoFieldExchange(CFeldAustausch& fx)
{
    CDbElement0::DoFieldExchange(fx);
    dbspalten::Austauschen(fx, *this, std::span<const MaskenSpalte>(kMaskenSpalten));
}

bool CDbMasken::IsEqual(const CDbElement0& anderer) const
{
    const auto* maske = dynamic_cast<const CDbMasken*>(&anderer);
    return maske != nullptr && CDbElement0::IsEqual(anderer) &&
           dbspalten::Gleich(*this, *maske, std::span<const MaskenSpalte>(kMaskenSpalten));
}

CDbElement0& CDbMasken::CopyFrom(const CDbElement0& anderer)
{
    CDbElement0::CopyFrom(anderer);
    if (const auto* maske = dynamic_cast<const CDbMasken*>(&anderer))
        dbspalten::Kopieren(*this, *maske, std::span<const MaskenSpalte>(kMaskenSpalten));
    return *this;
}

int CDbMasken::CountFields()
{
    const int gemeinsam = CDbElement0::CountFields();
    m_nFields = gemeinsam + dbspalten::Leeren(*this, std::span<const MaskenSpalte>(kMaskenSpalten));
    return m_nFields;
}
