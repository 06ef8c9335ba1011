#pragma once
// CDbTabCommonData: the accessor of the CommonData table. It serves no
// list: the load applies each row to the model's settings as it comes,
// and the write is a pass of its own (WriteCommonData) that builds the rows
// block by block and merges them into the table in key order. The blocks
// carry what the data file keeps in its header records; ExchangeBlock
// moves one row of a block either way.
//
// The whole-model write passes the accessor over: its rows go only through
// WriteCommonData.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "database/dbtab.h"

class CDbCommonData;
namespace commondata {
struct CLeseStand;
}

class CDbTabCommonData final : public CDbTab {
public:
    static constexpr std::uint8_t kCode = 166;
    // Directions of ExchangeBlock.
    static constexpr int kSchreiben = 1;  // model to record
    static constexpr int kLesen = 2;      // record to model
    // Error codes of a row that could not be stored.
    static constexpr int kFehlerSpeichernDb = 100;
    static constexpr int kFehlerSpeichern = 101;
    // The block of a user's own working state (Owner = the user).
    static constexpr std::uint32_t kBlockBenutzer = 240;

    // One block: its id and the counts of Number and Number1 values.
    struct CBlock {
        std::uint32_t id;
        int nummern;
        int nummern1;
    };
    // The blocks in key order.
    static std::span<const CBlock> Bloecke();
    // The block's entry; null for an id not in the table.
    static const CBlock* FindBlock(std::uint32_t id);

    explicit CDbTabCommonData(CDbSitzung& sitzung);
    ~CDbTabCommonData() override;

    // The table's recordset (the session's connection).
    [[nodiscard]] CDbCommonData& Record() const { return *m_pSatz; }

    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    // Applies the current row to the model; always true.
    bool ReadSatz() override;
    // Before the load: no working state read yet, no basic values pending.
    void AfterLoginRead() override;
    // The set-up the data-file reader runs after the header records.
    void AfterRead() override;

    // Writes the blocks (block 0: every block; an id not in the block
    // table: nothing) and answers the rows inserted or changed. Only rows
    // with Counter at least `ersterZaehler` are considered. A row that
    // could not be stored is shown (code 100 database, 101 other), not
    // counted, and reported through `fehler`.
    int WriteCommonData(std::int32_t ersterZaehler, std::uint32_t block);
    int WriteCommonData(std::int32_t ersterZaehler, std::uint32_t block, bool& fehler);

    // Moves one row of a block. kSchreiben fills `satz` from the model and
    // stores it against the table's current row: inserted when `amEnde`,
    // else over the current row unless that holds the same values; 1 when
    // a row was stored. kLesen applies `satz`: 1 when applied. 0 when the
    // block has no row at this position (a day, period, slot or line
    // beyond the data, another user's working state, an unknown block).
    int ExchangeBlock(std::uint32_t block, int richtung, CDbCommonData& satz, int nummer, int nummer1, bool amEnde);

    // Set when the load applied the logged-in user's own working state.
    bool m_bBenutzerZustandGelesen = false;

private:
    // Fills `satz` with the block's values of the row, or reads them back;
    // false when the block has no row at this position.
    bool BlockAustauschen(std::uint32_t block, bool schreiben, CDbCommonData& satz, int nummer, int nummer1);
    // Stores `neu` against the table's current row; 1 stored, 0 unchanged
    // or failed.
    int ZeileSpeichern(const CDbCommonData& neu, bool amEnde);
    // Moves past the table rows that sort before the block.
    void VorBlock(const CBlock& block);
    // Moves past the rows up to the position just handled.
    void NachZeile(const CBlock& block, int nummer, int nummer1);

    std::unique_ptr<CDbCommonData> m_pSatz;
    std::unique_ptr<commondata::CLeseStand> m_pLeseStand;
    // Set when a row could not be stored during the running pass.
    bool m_bSpeicherFehler = false;
};
