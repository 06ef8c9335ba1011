#pragma once
// The user fields of a lesson: six free texts that belong to the country and
// state for which they were entered (the lesson's general statistics record,
// CUnt::CStatistik). Outside that country and state they read empty.

#include <string>
#include <string_view>

#include "model/unt.h"

using CUntUserFelder = CUnt::CStatistik;

// The key of country and state: the country code and the state code, for
// Austria "AT*"; a key shorter than 3 characters gets a "*".
std::string UserFelderSchluessel(std::string_view land, std::string_view bundesland);
void UserFelderSetLand(CUntUserFelder& felder, std::string_view land, std::string_view bundesland);
// The record belongs to the school's current country and state (a key
// ending in "*" after the country: to every state of the country).
[[nodiscard]] bool UserFelderIstAktLand(const CUntUserFelder& felder);
// Field n (1 to 6) in the current country and state, else empty.
[[nodiscard]] std::string GetUserFeld(const CUntUserFelder& felder, int n);
// Stores field n: an empty text or the stored one changes nothing; with
// `neuSchluesseln` a record of another country or state is first keyed for
// the current one and emptied. The record is marked as holding data.
void SetUserFeld(CUntUserFelder& felder, int n, std::string_view text, bool neuSchluesseln);
// Two missing records are equal, a missing and an existing one never; two
// records by key and fields.
[[nodiscard]] bool IsEqualUserFelder(const CUntUserFelder* a, const CUntUserFelder* b);
