#pragma once
// CStTafel: a curriculum (kind letter 'S'): the table of subjects a type of
// class is taught, one subject line (CSttFach) per "TT" record in file
// order. Classes name their curriculum.

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/element.h"
#include "model/sttfach.h"

class CStTafel : public CElement {
public:
    CStTafel();

    // ---- Virtual operations ---------------------------------------------

    // Nothing for the curriculum itself. The element copy (unless flag 1,
    // ClearData first), then copies of the source's subject lines in place
    // of the own, and the two values.
    void CopyFrom(const CElement& source, int flags) override;
    // The element's ClearData, then the subject lines are emptied.
    void ClearData() override;
    // The kind letter; no subject lines, both values 0.
    void Reset() override;

    std::vector<CSttFach> m_aFaecher;  // the subject lines in file order
    std::int32_t m_nWert1 = 0;         // two values; not in the data file
    std::int32_t m_nWert2 = 0;

private:
    void ResetStTafel();
};
