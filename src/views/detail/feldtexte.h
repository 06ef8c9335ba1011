#pragma once
// The text attributes of the kinds' own fields: one table that both the
// field values and the stores read, so that a field shows what it stores.

#include <string>

class CElement;

namespace feldtexte {

// The attribute of the field id for the element's kind; null when the field
// is not a plain text of that kind.
std::string* Text(CElement& element, int feldId);

}  // namespace feldtexte
