#pragma once
// CDbTabTimeRequestUnt: the accessor of the lessons' time requests (table
// TimeRequest, code 155, rows of the lesson table's owner), read together
// with its owner lesson, never by the full load.
//
// Gap: the time-request rows of a lesson (its recordset, its columns and
// its sub-rows) and its registration among the lesson's sub-tables.

#include "database/dbtab.h"

class CDbTabTimeRequestUnt final : public CDbTab {
public:
    static constexpr int kCode = 155;

    explicit CDbTabTimeRequestUnt(CDbSitzung& sitzung) : CDbTab(sitzung, kCode) { m_bLoadedWithOwner = true; }
};
