#pragma once
// The small Irish school of the returns tests: school number 12345,
// classes of curriculum 021, a
// time grid of 5 days of 6 periods of 40 minutes from 8:00 (45 minutes
// apart), and these lessons:
//   1  DE (code 3) for 1a and 1b, Hugo, 20 + 5 students, code letter g,
//      placed Monday period 1 and Wednesday period 2;
//   2  SP (non-class contact, activity 5) for 1a, Hugo, text "Club; A",
//      placed Tuesday periods 1 and 2;
//   3  SP for Schmidt, unplaced, time text "TU 1:30", line text "Duty";
//   4  DE for 2a, Maier (no reference number).
// Hugo has reference 7, Schmidt 12, Maier none.

#include <filesystem>
#include <memory>

#include "support/fixture.h"

class CHApp;
class CUnt;


class TlrSchulTest : public SchulTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Mends every problem the checks find: a valid roll number, students
    // in lesson 4, complete teachers (reference numbers 7, 12 and 3), and
    // the master list `stammliste` (written) under [TLR] mastersubjects.
    void FehlerBeheben(const std::filesystem::path& stammliste);
    // The slot of day and period.
    static int Slot(int tag, int periode) { return (tag - 1) * 6 + periode; }

    CFa* m_pQma = nullptr;  // qualification subject
    CUnt* m_apUnt[4] = {};
};

// The school with an application object whose settings live in a fresh
// folder, and the school year 2006/07.
class TlrAppTest : public TlrSchulTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void Bereinigen() { FehlerBeheben(m_Ordner / "mastersu.txt"); }

    std::filesystem::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
};
