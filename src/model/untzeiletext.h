#pragma once
// CUntZeileText: one coupling line of a lesson in its editable text form,
// as the lesson edit buffer holds it while a grid or form edits the lesson:
// the short names of the line's subject, classes, teacher and rooms as
// texts, and copies of the line's own values. The three index bytes and the
// class indexes are positions (from 1, 0 = none) in the owning buffer's
// lists, so that lines of several lessons can share one buffer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/untraumzeile.h"
#include "model/wertcode.h"

class CElement;
class CFa;
class CKla;
class CLe;
class CUnt;

// The element lists of a lesson edit buffer that its line texts refer to.
// The lesson input's buffer derives from it.
struct CUntPufferListen {
    std::vector<CFa*> m_apFa;
    std::vector<CKla*> m_apKla;
    std::vector<CLe*> m_apLe;
    std::vector<CUntRaumZeile> m_aRaumZeilen;
};

class CUntZeileText {
public:
    // Texts empty, mode letter "n", value code blank, indexes, flags and
    // values 0, no buffer and no lesson.
    CUntZeileText() = default;

    // Takes everything but the class indexes and the lesson link.
    void CopyFrom(const CUntZeileText& quelle);
    // Empties the five element texts and the class indexes; teacher,
    // subject and room-row index 0.
    void Clear();
    // The class indexes hold the value.
    [[nodiscard]] bool HatKlaIndex(int index) const;
    // The buffer's element: F subject, K the class at the first class index,
    // L teacher, R the planned and r the wanted room of the room row; null
    // for index 0, an index beyond the list, no class index, no buffer or
    // another letter.
    [[nodiscard]] CElement* GetElement(char art) const;
    // The class text anew: the short names of the lesson's classes at the
    // class indexes, joined by ","; indexes outside the lesson's classes are
    // passed over.
    void BuildKlaText();
    // With `langname` the long name of the lesson's element (F subject, L
    // teacher, R planned and S wanted room of the room row); when that is
    // empty, the stored text of the letter (F, K, L, R, S).
    [[nodiscard]] std::string GetText(char art, bool langname) const;
    // The element fits the texts: L and F by equal short name, K when the
    // class text contains the short name (also inside another name); any
    // other letter fits.
    [[nodiscard]] bool Passt(char art, const CElement* element) const;
    // The element of the name in the list of kind F or K (K: the name up to
    // the first ","): when it has a room of its own that no room row of the
    // buffer plans, the room's short name becomes the room text (F) or the
    // wanted-room text (K).
    void SetRaumVonElement(char art, std::string_view name);

    std::string m_strFach;
    std::string m_strKlassen;    // joined by ","
    std::string m_strLehrer;
    std::string m_strRaum;       // empty when it equals the wanted room
    std::string m_strWunschRaum;
    std::string m_strText1;
    std::string m_strText2;
    std::string m_strText3;
    char m_cModus = 'n';         // the line letter; "n" when new
    std::string m_strText4;
    std::vector<std::uint8_t> m_aKlaIndex;
    CUntPufferListen* m_pPuffer = nullptr;  // the buffer that holds the record; not owned
    CUnt* m_pUnt = nullptr;                 // the lesson whose line this is; not owned
    bool m_bSchueler1Leer = false;          // the line's first student count was not given
    std::int16_t m_nSchueler1 = 0;
    bool m_bSchueler2Leer = false;
    std::int16_t m_nSchueler2 = 0;
    WertCode m_szWert = kWertCodeLeer;  // the line's value code
    char m_cCode = 0;                   // the line's code character
    std::uint8_t m_nLeIndex = 0;
    std::uint8_t m_nFaIndex = 0;
    std::uint8_t m_nRaumIndex = 0;
    // Bit 0: the line's teacher lock (flag bit 5); bit 1: its class range
    // flag (flag bit 3).
    std::uint8_t m_nFlagsC = 0;
    std::int32_t m_nWertC = 0;  // the line's 32-bit value
    // The line's second teacher (the one the teacher assignment replaced);
    // carried through the buffer unchanged; null for none.
    CLe* m_pLe2 = nullptr;
};
