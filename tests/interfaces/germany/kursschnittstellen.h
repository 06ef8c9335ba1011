#pragma once
// The German fixture school with what the course interfaces of
// Baden-Württemberg carry: lesson 1 (4 periods) and the coupled lesson 2
// are courses with placed periods, student Tom of 1a (number 42) chose
// lesson 2's MA with lesson 1's DE as alternative, the course band "B1"
// holds both courses and a sequence of another kind holds lesson 3; and the
// lessons the teaching load sums (see XxlToolsUnterrichte).

#include "deutschschule.h"

class CStudent;

class KursSchnittstellenTest : public DeutschSchulTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Lesson 7: Schmidt's SP for 2a and 1b (3 periods), summed with lesson
    // 2's line; lesson 8: two lines of Maier's MA for 2a; lesson 9: one
    // line of 5b, 5a and 5b again; lesson 10: Hugo's DE for 1a suspended.
    void XxlToolsUnterrichte();

    CStudent* m_pTom = nullptr;
};
