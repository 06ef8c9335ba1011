// The common-data accessor: the load of the rows and the merge write of
// the blocks. The blocks' values are in dbcommondata_*.cpp.

#include "database/dbtabcommondata.h"

#include <array>
#include <stdexcept>
#include <tuple>

#include "database/dbcommondata.h"
#include "database/dbfehler.h"
#include "database/detail/commondataaustausch.h"
#include "database/dbsitzung.h"
#include "document/hdoc.h"
#include "document/kopfsaetze.h"

namespace {

constexpr std::array<CDbTabCommonData::CBlock, 19> kBloecke{{
    {10, 3, 1},   {20, 14, 1}, {30, 50, 1}, {40, 7, 50}, {50, 2, 1},   {60, 2, 1},  {70, 1, 1},
    {80, 2, 1},   {100, 8, 1}, {110, 8, 2}, {120, 2, 1}, {130, 1, 1},  {140, 1, 1}, {150, 60, 1},
    {160, 2, 1},  {170, 2, 1}, {180, 3, 1}, {190, 1, 1}, {CDbTabCommonData::kBlockBenutzer, 1, 1},
}};

}  // namespace

std::span<const CDbTabCommonData::CBlock> CDbTabCommonData::Bloecke() { return kBloecke; }

const CDbTabCommonData::CBlock* CDbTabCommonData::FindBlock(std::uint32_t id)
{
    for (const CBlock& block : kBloecke) {
        if (block.id == id) return &block;
    }
    return nullptr;
}

CDbTabCommonData::CDbTabCommonData(CDbSitzung& sitzung)
    : CDbTab(sitzung, kCode), m_pSatz(std::make_unique<CDbCommonData>(kDbDsn, &sitzung.m_Database)),
      m_pLeseStand(std::make_unique<commondata::CLeseStand>())
{
    Init(m_pSatz.get(), nullptr, {});
    // The rows are written only by WriteCommonData.
    m_bNichtSchreiben = true;
}

CDbTabCommonData::~CDbTabCommonData() = default;

std::vector<std::string> CDbTabCommonData::GetOrderBy() const
{
    return {"SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "ID", "Owner", "Number", "Number1"};
}

bool CDbTabCommonData::ReadSatz()
{
    // The row is applied from a copy: applying may move nothing, but the
    // record stays as read.
    CDbCommonData zeile(*m_pSatz);
    ExchangeBlock(static_cast<std::uint32_t>(zeile.m_Id), kLesen, zeile, zeile.m_Number, zeile.m_Number1, false);
    return true;
}

void CDbTabCommonData::AfterLoginRead()
{
    m_bBenutzerZustandGelesen = false;
    *m_pLeseStand = {};
}

void CDbTabCommonData::AfterRead() { EndOfHeaderRead(); }

int CDbTabCommonData::WriteCommonData(std::int32_t ersterZaehler, std::uint32_t block)
{
    bool fehler = false;
    return WriteCommonData(ersterZaehler, block, fehler);
}

void CDbTabCommonData::VorBlock(const CBlock& block)
{
    const auto id = static_cast<std::int32_t>(block.id);
    while (!IsEndOfTable() && m_pSatz->m_Id < id) MoveNext();
    if (block.id != kBlockBenutzer) return;
    while (!IsEndOfTable() && m_pSatz->m_Id == id && m_pSatz->m_Owner < m_Sitzung.m_UserId) MoveNext();
}

void CDbTabCommonData::NachZeile(const CBlock& block, int nummer, int nummer1)
{
    const auto id = static_cast<std::int32_t>(block.id);
    while (!IsEndOfTable()) {
        const CDbCommonData& zeile = *m_pSatz;
        const bool davor = zeile.m_Id < id;
        const bool fremd = block.id == kBlockBenutzer && zeile.m_Id == id && zeile.m_Owner != m_Sitzung.m_UserId;
        const bool erledigt =
            zeile.m_Id == id && std::tie(zeile.m_Number, zeile.m_Number1) <= std::tie(nummer, nummer1);
        // Rows written in this pass carry a key not above the position
        // just handled, so the key alone finds them: a row of a later block
        // that an earlier pass stamped with the same counter stays.
        if (!davor && !fremd && !erledigt) break;
        MoveNext();
    }
}

int CDbTabCommonData::WriteCommonData(std::int32_t ersterZaehler, std::uint32_t block, bool& fehler)
{
    fehler = false;
    m_bSpeicherFehler = false;
    std::span<const CBlock> bloecke = Bloecke();
    if (block != 0) {
        const CBlock* gefunden = FindBlock(block);
        if (gefunden == nullptr) return 0;
        bloecke = std::span<const CBlock>(gefunden, 1);
    }

    KopfVorbereiten();
    m_pSatz->m_Filter = GetFilterBedingungen(0);
    m_pSatz->m_Filter.push_back({"Counter", DbVergleich::GroesserGleich, ersterZaehler});
    if (block != 0) m_pSatz->m_Filter.push_back({"ID", DbVergleich::Gleich, static_cast<std::int32_t>(block)});
    m_pSatz->m_Sort = GetOrderBy();
    if (!OpenRecordset(0)) {
        fehler = true;
        return 0;
    }

    int geschrieben = 0;
    for (const CBlock& b : bloecke) {
        VorBlock(b);
        for (int nummer = 1; nummer <= b.nummern; ++nummer) {
            for (int nummer1 = 1; nummer1 <= b.nummern1; ++nummer1) {
                CDbCommonData neu;
                geschrieben += ExchangeBlock(b.id, kSchreiben, neu, nummer, nummer1, IsEndOfTable());
                NachZeile(b, nummer, nummer1);
            }
        }
    }
    m_pSatz->Close();
    fehler = m_bSpeicherFehler;
    return geschrieben;
}

int CDbTabCommonData::ExchangeBlock(std::uint32_t block, int richtung, CDbCommonData& satz, int nummer, int nummer1,
                                    bool amEnde)
{
    if (richtung == kLesen) return BlockAustauschen(block, false, satz, nummer, nummer1) ? 1 : 0;

    satz.CountFields();
    satz.m_SCHOOL_ID = m_Sitzung.m_SchoolId;
    satz.m_SCHOOLYEAR_ID = m_Sitzung.m_SchoolYearId;
    satz.m_VERSION_ID = static_cast<std::uint8_t>(m_Sitzung.m_Version);
    satz.m_Id = static_cast<std::int32_t>(block);
    satz.m_Number = nummer;
    satz.m_Number1 = nummer1;
    satz.m_Counter = m_Sitzung.m_CounterNew;
    satz.m_Owner = block == kBlockBenutzer ? m_Sitzung.m_UserId : 0;
    if (!BlockAustauschen(block, true, satz, nummer, nummer1)) return 0;
    return ZeileSpeichern(satz, amEnde);
}

int CDbTabCommonData::ZeileSpeichern(const CDbCommonData& neu, bool amEnde)
{
    CDbCommonData& zeile = *m_pSatz;
    const bool einfuegen = amEnde || IsEndOfTable() || zeile.m_Id > neu.m_Id ||
                           (neu.m_Id == static_cast<std::int32_t>(kBlockBenutzer) && zeile.m_Id == neu.m_Id &&
                            zeile.m_Owner > neu.m_Owner);
    if (!einfuegen && zeile.IsEqualRow(neu)) return 0;
    const bool ok = AusfuehrenOderMelden([&] {
        if (einfuegen) {
            zeile.AddNew();
        } else {
            zeile.Edit();
        }
        zeile.CopyFrom(neu);
        zeile.Update();
    }, kFehlerSpeichernDb, kFehlerSpeichern);
    if (!ok) m_bSpeicherFehler = true;
    return ok ? 1 : 0;
}

bool CDbTabCommonData::BlockAustauschen(std::uint32_t block, bool schreiben, CDbCommonData& satz, int nummer,
                                        int nummer1)
{
    // Only the positions of the block table exist; a row elsewhere is
    // passed over.
    const CBlock* eintrag = FindBlock(block);
    if (eintrag == nullptr || nummer < 1 || nummer > eintrag->nummern || nummer1 < 1 || nummer1 > eintrag->nummern1) {
        return false;
    }

    const commondata::CAustausch austausch{satz, schreiben};
    if (block == kBlockBenutzer) {
        // Each user reads only the own working state.
        if (!schreiben && satz.m_Owner != m_Sitzung.m_UserId) return false;
        commondata::EinstellungsBlock(block, austausch, nummer);
        if (!schreiben) m_bBenutzerZustandGelesen = true;
        return true;
    }
    if (block <= 40) return commondata::RasterBlock(block, austausch, nummer, nummer1, *m_pLeseStand);
    if (block == 80 || block == 100 || block == 110) return commondata::InfoBlock(block, austausch, nummer, nummer1);
    return commondata::EinstellungsBlock(block, austausch, nummer);
}
