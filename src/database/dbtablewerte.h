#pragma once
// The accessors of the teacher values: the reductions (CountValue, code 23,
// an element table of kind C without per-term rows) and, as sub-rows of the
// teachers, the value corrections (ValueCorrection, 52) and the smoothing
// entries (Glaettung, 51). A teacher's values are written once, not per
// term copy; rows read back add to the teacher's values directly, after
// the teacher's list was cleared at the start of its rows.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabstamm.h"
#include "database/dbzeitwunschsaetze.h"

class CLe;
struct CLeGlaettung;

class CDbTabCountValue final : public CDbTabStamm {
public:
    static constexpr std::uint8_t kCode = kCodeAnrechnung;

    explicit CDbTabCountValue(CDbSitzung& sitzung);

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;
    // The reduction's number; a reduction without one takes it first.
    [[nodiscard]] std::int32_t GetElementId() override;

private:
    CDbCountValue m_Puffer;
};

// What the two teacher-value accessors share: the owner is the teacher
// (TEACHER_ID), whose database number is the key.
class CDbTabLehrerWerte : public CDbTabUnterzeilen {
public:
    CDbTabLehrerWerte(CDbSitzung& sitzung, std::uint8_t tabCode);

    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    [[nodiscard]] std::int32_t GetKeyValue(int i) override;
    [[nodiscard]] std::int32_t GetElementId() override;
    CElement* FindOwnerElement(const CDbElement0& satz) override;

protected:
    // The owner's current teacher when its values are to be written: not
    // deleted and not written already under another term's copy.
    [[nodiscard]] CLe* SchreibLehrer();
    [[nodiscard]] CLe* OwnerLehrer() const;
    // The teacher of the row, null when none.
    CLe* LeseLehrer(const CDbElement0& satz);
    // The values of the teacher whose rows are read back; null when none.
    [[nodiscard]] CLeGlaettung* ReReadWerte() const;
};

class CDbTabValueCorrection final : public CDbTabLehrerWerte {
public:
    static constexpr std::uint8_t kCode = 52;

    explicit CDbTabValueCorrection(CDbSitzung& sitzung);

    bool ReadSatz() override;
    int BuildSubSaetze() override;
    [[nodiscard]] bool HasSubRows() const override;
    // Rows read back: the teacher's corrections are made anew from all its
    // rows, also when none is left.
    void BeginSubRows() override;
};

class CDbTabGlaettung final : public CDbTabLehrerWerte {
public:
    static constexpr std::uint8_t kCode = 51;

    explicit CDbTabGlaettung(CDbSitzung& sitzung);

    bool ReadSatz() override;
    // Only under the country rule "AT"; rows are read under any.
    int BuildSubSaetze() override;
    [[nodiscard]] bool HasSubRows() const override;
    void BeginSubRows() override;
};
