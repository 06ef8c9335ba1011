#pragma once
// The automatic messages: what the model finds while it resolves links,
// reads and recalculates goes to the planning's message collection (shown in
// its message window) instead of a box. The collection lives in a higher
// layer and registers itself here; while none is registered the messages
// are dropped.

#include <cstddef>
#include <span>
#include <string_view>

class CElement;
class CFa;
class CUnt;

class IAutoMeldungen {
public:
    // Message flags: 1 counts as an error, 1 and 2 as a warning; 4 shows a
    // key once, 0x20 twice, 0x40 three times.
    static constexpr int kFehler = 0x01;
    static constexpr int kWarnung = 0x02;
    static constexpr int kSchluessel1 = 0x04;
    static constexpr int kSchluessel2 = 0x20;
    static constexpr int kSchluessel3 = 0x40;
    // The flags of a planning message about a lesson and a subject.
    static constexpr int kPlanungFlags = 0x2b;
    // The most elements a lesson message carries.
    static constexpr std::size_t kMaxElemente = 4;

    virtual ~IAutoMeldungen() = default;
    // Adds the message of text `nr`.
    virtual void AddById(int nr, int flags) = 0;
    // Adds the message of text `nr` followed by `text`.
    virtual void AddIdText(int nr, std::string_view text, int flags) = 0;
    // Adds the message of text `nr` with two texts.
    virtual void AddIdTexts(int nr, std::string_view text1, std::string_view text2, int flags) = 0;
    // Adds the message of text `nr` about a lesson (may be null) with up to
    // four elements and sets the lesson's message bit; nothing for a lesson
    // that has the bit already or has flag letter 'k'.
    virtual void AddUnt(int nr, CUnt* unt, std::span<CElement* const> elemente, int flags) = 0;
    // Adds the planning message of text `nr` about a lesson and a subject
    // (flags 0x2b); nothing for fixed lessons and lessons with the message bit.
    virtual void AddPlanung(int nr, CUnt& unt, CFa* fach) = 0;
};

// Registers the collection (null: none); returns the one registered before.
IAutoMeldungen* SetAutoMeldungen(IAutoMeldungen* meldungen);
// The registered collection, or null.
IAutoMeldungen* GetAutoMeldungen();

// The forms of the registered collection; nothing without one.
void AutoMeldungById(int nr, int flags);
void AutoMeldungIdText(int nr, std::string_view text, int flags);
void AutoMeldungIdTexts(int nr, std::string_view text1, std::string_view text2, int flags);
void AutoMeldungUnt(int nr, CUnt* unt, std::span<CElement* const> elemente, int flags);
void AutoMeldungPlanung(int nr, CUnt& unt, CFa* fach);
