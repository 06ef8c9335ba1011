#pragma once
// The descriptors of the Austrian extra-duty window (CFensterATMDL, section
// "AT-MDL") and salary window (CFensterBesoldung, "AT-BS" or "AT-HS"): type
// code "MA", the placement read from the section's `Window` when made and
// written back when the window goes. Every command makes a new descriptor;
// the window it opens owns it. The salary descriptor keeps the report font
// and writes it as `ReportFont` when it is deleted.

#include <functional>
#include <string>
#include <string_view>

#include "base/schrift.h"
#include "document/fenster.h"

// A placement as `Window` stores it: up to four comma-separated numbers
// (x, y, width, height), each the leading integer of its piece; one below
// 16 counts as 0, a missing one takes 100, 100, 600, 460.
struct SATFensterLage {
    int x = 100;
    int y = 100;
    int breite = 600;
    int hoehe = 460;
};
[[nodiscard]] SATFensterLage ATFensterLageLesen(std::string_view text);
// "%d,%d,%d,%d".
[[nodiscard]] std::string ATFensterLageText(int x, int y, int breite, int hoehe);

// The report font of a window: 9 points, or the stored `ReportFont`.
[[nodiscard]] CSchrift ATBerichtSchrift(std::string_view sektion);

class CFensterATMonat : public CFenster {
public:
    explicit CFensterATMonat(std::string sektion);

    [[nodiscard]] const std::string& GetSektion() const { return m_strSektion; }
    // Brings the open window to the top; the opening of a new one is the
    // interface's (the command that made the descriptor).
    void Open(int argument) override;
    // The window goes: it is forgotten and `Window` is written.
    virtual void SaveWindowPos();

    // Set by the open window: brings it to the top; empty while closed.
    std::function<void()> m_fnNachVorne;

private:
    std::string m_strSektion;
};

class CFensterATMDL final : public CFensterATMonat {
public:
    CFensterATMDL();
};

class CFensterBesoldung final : public CFensterATMonat {
public:
    // School type 3 ("BS") takes section "AT-BS", any other "AT-HS".
    explicit CFensterBesoldung(int schulart);
    ~CFensterBesoldung() override;
    CFensterBesoldung(const CFensterBesoldung&) = delete;
    CFensterBesoldung& operator=(const CFensterBesoldung&) = delete;

    [[nodiscard]] int GetSchulart() const { return m_nSchulart; }
    CSchrift m_Schrift;  // the report font

private:
    int m_nSchulart;
};
