#pragma once
// CKursOptLauf: one course optimisation run on a worker thread. The engine
// is made on the interface thread (its running flag refuses other work at
// once); the worker hands the model's parts of the run (the preparation,
// the writing, the engine's end) to the interface thread and waits for
// them, and computes the rest itself. Every report reaches the display on
// the interface thread, the worker waiting until it was shown; the two
// update messages at the end of a completed run are posted without waiting.
// The owner (the progress window) lives until the run has ended.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "courses/kursopt.h"

class CKursPlanung;

// One report of the run as the progress window takes it.
struct SKursOptMeldung {
    static constexpr int kSchritt = 1;   // m_nWert: the step, 0 while seeding
    static constexpr int kBaender = 2;   // m_Block
    static constexpr int kEnde = 3;      // the run has ended
    static constexpr int kZeile = 4;     // m_strZeile
    int m_nCode = 0;
    int m_nWert = 0;
    CKursOptFortschritt m_Block;
    std::string m_strZeile;
};

class CKursOptLauf {
public:
    // Shows a report; called on the interface thread.
    using Anzeige = std::function<void(const SKursOptMeldung&)>;
    // Runs the job on the interface thread and returns once it has run.
    using Uebergabe = std::function<void(std::function<void()>)>;
    // Posts the update message 0x8006 to the main window without waiting.
    using Posten = std::function<void(int wParam, std::uint32_t lParam)>;

    static constexpr std::uint32_t kHinweisKurse = 0xC0000;  // bands and assignments changed

    CKursOptLauf(CKursPlanung& planung, Anzeige anzeige, Uebergabe uebergabe, Posten posten);
    ~CKursOptLauf();
    CKursOptLauf(const CKursOptLauf&) = delete;
    CKursOptLauf& operator=(const CKursOptLauf&) = delete;

    // Starts the run (on the interface thread); false while a course
    // optimisation runs already.
    bool Start(const CKursOptEinstellungen& einstellungen);
    // The engine stops at its next look at the cancel flag.
    void Abbrechen();
    // True from the start until the worker has handed over its last job.
    [[nodiscard]] bool Aktiv() const { return m_bAktiv.load(); }
    void Warten();

private:
    class CMelder;
    void Lauf();
    void Zeigen(const SKursOptMeldung& meldung);

    CKursPlanung& m_Planung;
    Anzeige m_Anzeige;
    Uebergabe m_Uebergabe;
    Posten m_Posten;
    std::unique_ptr<CMelder> m_pMelder;
    std::unique_ptr<CKursOptimierung> m_pEngine;
    std::thread::id m_Oberflaeche;
    std::atomic<bool> m_bAktiv{false};
    std::jthread m_Arbeiter;
};
