#pragma once
// CFerien: a holiday, a named date range of the school year kept in the
// holiday list. So far it holds what finding a holiday by name reads: the
// short name and the deleted flag of the element.

#include <memory>
#include <string_view>
#include <vector>

#include "model/element.h"

class CFerien : public CElement {};

// The holiday list of the program; it owns its holidays.
using CFerienListe = std::vector<std::unique_ptr<CFerien>>;
CFerienListe& TheFerienListe();

// FindOrCreateFerien flag: a deleted holiday of the name comes back.
inline constexpr int kFerienWiederbeleben = 0x04;

// The holiday with the (trimmed) short name. With flag 4 a deleted one of
// that name is revived first; when there is none that is not deleted, a new
// holiday of that name is appended. Null for an empty name.
CFerien* FindOrCreateFerien(std::string_view name, int flags);
