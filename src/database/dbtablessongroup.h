#pragma once
// CDbTabLessonGroup: the accessor of the lesson groups (CGru, kind letter
// G): the element columns, the validity dates with their blank letters, the
// week types and the interruption ranges as two parallel lists of dates.

#include "database/dbtabstamm.h"
#include "database/dbunterrichtsaetze.h"

class CDbTabLessonGroup final : public CDbTabStamm {
public:
    static constexpr int kCode = 2;
    // A row holds at most this many interruptions.
    static constexpr int kMaxUnterbrechungen = 100;

    explicit CDbTabLessonGroup(CDbSitzung& sitzung);

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;

private:
    CDbLessonGroup m_Puffer;
};
