#pragma once
// Dates of the print dialogs: a day of the school calendar as the date
// controls show it, and back.

#include <QDate>

#include "base/datum.h"

// An invalid date for an empty day.
inline QDate DruckQDate(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    return ymd > 0 ? QDate(ymd / 10000, ymd / 100 % 100, ymd % 100) : QDate();
}

// The day number of the date; 0 for an invalid one.
inline int DruckTagNummer(const QDate& datum)
{
    if (!datum.isValid()) return 0;
    CDatum tag;
    tag.Set(datum.year() * 10000 + datum.month() * 100 + datum.day(), 1);
    return tag.GetTag();
}
