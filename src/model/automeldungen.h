#pragma once
// The automatic messages: what the model finds while it resolves links,
// reads and recalculates goes to the planning's message collection (shown in
// its message window) instead of a box. The collection lives in a higher
// layer and registers itself here; while none is registered the messages
// are dropped.

#include <string_view>

class IAutoMeldungen {
public:
    // Message flags: 1 counts as an error, 1 and 2 as a warning; 4 shows a
    // key once, 0x20 twice, 0x40 three times.
    static constexpr int kFehler = 0x01;
    static constexpr int kWarnung = 0x02;

    virtual ~IAutoMeldungen() = default;
    // Adds the message of text `nr` followed by `text`.
    virtual void AddIdText(int nr, std::string_view text, int flags) = 0;
};

// Registers the collection (null: none); returns the one registered before.
IAutoMeldungen* SetAutoMeldungen(IAutoMeldungen* meldungen);
// AddIdText of the registered collection; nothing without one.
void AutoMeldungIdText(int nr, std::string_view text, int flags);
