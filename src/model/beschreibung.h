#pragma once
// CBeschreibung: a description (kind letter '=') that lessons and elements
// refer to; its text is the long name. It carries two values of its own.
//
// In the old data-file format a description record opens a block: the
// records that follow belong to it (GetBeschreibungAlt).

#include <cstdint>
#include <string>
#include <string_view>

#include "model/element.h"

class CBeschreibung : public CElement {
public:
    CBeschreibung();

    // The element copy and the two values.
    void CopyFrom(const CElement& source, int flags) override;
    // The kind letter; both values cleared.
    void Reset() override;

    // Two values kept as stored; not owned.
    std::int32_t m_nWert = 0;
    std::intptr_t m_nZeiger = 0;

private:
    void ResetBeschreibung();
};

// The reader of an old-format description record that opens a block. The
// block's current description and its count belong to the list being read
// (or, for lesson records, to the lesson list): the caller passes them.
// Trailing blanks of the name are cut. An empty name ends the block: the
// current description becomes null. Otherwise the description of that name
// is looked up in the description list, or made from the text (its long
// name, at most 18 characters) and appended; it becomes the current
// description and the count goes up by one. Returns the current description.
CBeschreibung* GetBeschreibungAlt(std::string_view name, std::string_view text, CBeschreibung*& aktuelle,
                                  std::int32_t& anzahl);

// The text of the element's description entry of the kind; empty when there
// is none or no element is given. Kind 0 is the element's own description
// (its long name).
// Gap: an element keeps one description, so other kinds (0x20000, the interfaces' name, among them) give an empty text.
std::string BeschreibungText(const CElement* element, int art);
