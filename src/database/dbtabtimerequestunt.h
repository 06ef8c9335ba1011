#pragma once
// CDbTabTimeRequestUnt: the accessor of the lessons' time requests (table
// TimeRequest, code 155, rows of Type 200), read together with its owner
// lesson, never by the full load: the full load of CDbTabTimeRequest reads
// every row of the table and hands the lessons' rows to the lessons. The
// lesson accessor names the lesson whose rows are built or read back
// (SetCurUnt); its rows are written as one of the lesson accessor's
// sub-tables.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabzeitwunsch.h"

class CUnt;

class CDbTabTimeRequestUnt final : public CDbTabTimeRequest {
public:
    static constexpr int kCode = 155;

    explicit CDbTabTimeRequestUnt(CDbSitzung& sitzung) : CDbTabTimeRequest(sitzung) { m_bLoadedWithOwner = true; }

    // The lesson whose rows are built, written or read back.
    void SetCurUnt(CUnt* unt) { m_pCurUnt = unt; }
    [[nodiscard]] CUnt* GetCurUnt() const { return m_pCurUnt; }

    // 1 the lessons' code 200, 2 the lesson's database number, 3 its term.
    [[nodiscard]] std::int32_t GetKeyValue(int i) override;
    [[nodiscard]] std::int32_t GetElementId() override;
    // The login's rows of the lessons (Type 200).
    void SetFilter(std::int32_t counterLimit, int flags) override;
    int BuildSubSaetze() override;
    [[nodiscard]] bool HasSubRows() const override;
    void EndSubRows() override;
    // The lesson of the row becomes the current lesson.
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    // In the re-read: the row's lesson when it is in the model and not
    // deleted.
    const void* FindOwnerObjekt(const CDbElement0& satz) override;

    // The term of a lesson's rows: its term index + 1 with several terms,
    // else 0.
    [[nodiscard]] static std::int32_t UntTerm(const CUnt& unt);
    // Whether two lessons' time requests are equal.
    [[nodiscard]] static bool IsEqualUnt(const CUnt& a, const CUnt& b);

private:
    CUnt* m_pCurUnt = nullptr;
};
