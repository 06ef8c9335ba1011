#pragma once
// The accessors of the master-data sub-rows: the lines of a curriculum
// (code 57, owner the curricula), a teacher's address (164) and a teacher's
// teaching qualifications (165). Their rows belong to the owner accessor's
// current element. While the session is open, the lines and qualifications
// of a re-read owner are collected in a scratch element and copied to the
// owner after its last row.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/dbtabstamm.h"

class CDbPerTabElement;
class CDbTeachQuali;
class CLbef;
class CLe;
class CStTafel;
class CSttFach;

class CDbTabPerTabElement final : public CDbTabUnterzeilen {
public:
    explicit CDbTabPerTabElement(CDbSitzung& sitzung);
    ~CDbTabPerTabElement() override;

    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    [[nodiscard]] bool HasSubRows() const override;
    // Numbers the lines first: each gets its position as sort number, and
    // a line without number the next one above the highest in use.
    int BuildSubSaetze() override;
    bool ReadSatz() override;
    void BeginSubRows() override;
    // The owner's lines become the scratch lines, in their order.
    void EndSubRows() override;
    // Before a row read is compared: its blank indicators from BlankFlags.
    void ExchangeFields(CDbElement0& satz, int flags) override;

    // The line's own columns: kElementZuSatz, kSatzZuElement, or (neither)
    // the blank indicators from BlankFlags.
    static void ExchangeSubFields(CDbPerTabElement& satz, CSttFach* zeile, int flags);

private:
    [[nodiscard]] CStTafel* OwnerTafel() const;

    std::unique_ptr<CStTafel> m_pScratch;
};

class CDbTabAddress final : public CDbTabUnterzeilen {
public:
    explicit CDbTabAddress(CDbSitzung& sitzung);

    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    // The login's rows of the owner's table code.
    [[nodiscard]] std::vector<CDbBedingung> GetFilterBedingungen(std::int32_t counterLimit) const override;
    [[nodiscard]] bool HasSubRows() const override;
    int BuildSubSaetze() override;
    bool ReadSatz() override;
    [[nodiscard]] bool IsEqualElementData(const CElement0* a, const CElement0* b) const override;

private:
    [[nodiscard]] CLe* OwnerLehrer() const;
};

class CDbTabTeachQuali final : public CDbTabUnterzeilen {
public:
    explicit CDbTabTeachQuali(CDbSitzung& sitzung);
    ~CDbTabTeachQuali() override;

    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    [[nodiscard]] bool HasSubRows() const override;
    int BuildSubSaetze() override;
    bool ReadSatz() override;
    void BeginSubRows() override;
    // The owner's list becomes copies of the scratch entries, in order.
    void EndSubRows() override;
    [[nodiscard]] bool IsEqualElementData(const CElement0* a, const CElement0* b) const override;
    // Before a row read is compared: its blank indicators from BlankFlags.
    void ExchangeFields(CDbElement0& satz, int flags) override;

    static void ExchangeSubFields(CDbTeachQuali& satz, CLbef* eintrag, int flags);

private:
    [[nodiscard]] CLe* OwnerLehrer() const;

    std::unique_ptr<CLe> m_pScratch;
    std::int32_t m_nScratchTerm = 0;  // the term of the rows the scratch teacher holds
};
