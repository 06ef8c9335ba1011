#pragma once
// ReadKalenderRecord: hands a calendar day record ("0K") of a data file to
// the school-year calendar. The readers of record files that carry calendar
// days call it (the substitution-planning data import among them).
//
// Gap: waits for the school-year calendar's own record reader
// (`CKalender::ReadRecord`: the day found by the date at column 2 becomes
// current and parses the rest). Until the calendar registers it here, a
// day record is passed over, as the data file's reader does.

#include <functional>
#include <string_view>

using KalenderSatzLeser = std::function<void(std::string_view line)>;

// The calendar's reader; an empty function removes it.
void SetKalenderSatzLeser(KalenderSatzLeser leser);

void ReadKalenderRecord(std::string_view line);
