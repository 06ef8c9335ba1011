#pragma once
// A date of the system as the date pickers show it and back.

#include <QDate>

#include "base/datum.h"

// An invalid QDate for no date.
inline QDate QDateVonDatum(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    return ymd == 0 ? QDate() : QDate(ymd / 10000, ymd / 100 % 100, ymd % 100);
}

// No date for an invalid QDate.
inline CDatum DatumVonQDate(const QDate& datum)
{
    if (!datum.isValid()) return {};
    return CDatum::FromTag(TagFromParts(datum.day(), datum.month(), datum.year(), 0));
}
