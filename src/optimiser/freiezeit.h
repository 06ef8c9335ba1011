#pragma once
// CFreieZeit: classes and teachers ask for free days, free mornings, free
// afternoons, free half-days of either kind and free periods inside a
// window of the day. When the requests become tight the days that cost
// least and lie apart in the week are reserved, so that the placement
// avoids them. The requests are the element's free-day words (one per
// priority class 1 to 3); the window and the state are kept with the
// element's planning values.

#include <cstdint>

class CKlaLe;

class CFreieZeit {
public:
    // Kinds.
    static constexpr int kTag = 1;
    static constexpr int kVormittag = 2;
    static constexpr int kNachmittag = 4;
    static constexpr int kHalbtag = 8;
    static constexpr int kFenster = 0x10;

    static constexpr int kUnmoeglich = 9999;

    // A chosen day: its number (0: none) and for half-days 'V' (morning)
    // or 'N' (afternoon).
    struct CWahl {
        int m_nTag = 0;
        char m_cHalb = 0;
    };

    // With the element's day-code option the day codes follow the placed
    // hours first; then the check.
    void RefreshFreieZeit(CKlaLe& element);
    // Marks half-days that have no hours while the other half has, or that
    // are not wanted, as free.
    static void UpdateDayCodes(CKlaLe& element);
    // Reserves the requested free time when the requests are tight.
    void Check(CKlaLe& element);
    void Reserve(CKlaLe& element, int art);
    CWahl ChooseDay(const CKlaLe& element, int art);
    static void MarkDay(CKlaLe& element, const CWahl& wahl, int code, int art);

    // The last two days chosen.
    int m_nLetzterTag = 0;
    int m_nVorletzterTag = 0;
};

// The free-time object of the current optimiser context.
CFreieZeit& TheFreieZeit();
