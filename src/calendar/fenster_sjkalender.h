#pragma once
// CFensterSjKalender: the descriptor of a school-year calendar window. Its
// owner (a mask of lesson groups, classes, teachers or rooms, a lesson
// mask, the focus-period planning) makes it on first use and keeps it; it
// is never written to the data file. It records the open frame and chooses
// the calendar view and the title from what the owner passes; the shell
// registers how frames are made (SetSjKalenderRahmen).

#include <functional>
#include <string>

#include "document/fenster.h"

class CElement;
class CGru;
class CHorixMDIChildWnd;
class CMaske;
class CUnt;
class CFensterSjKalender;

// What an owner passes: a lesson group, a lesson, the holidays flag, the
// element of an absence calendar, a focus record with its number of focus
// periods, and the opening mask; all may be empty.
struct CSjKalenderAufruf {
    bool m_bFerien = false;
    CGru* m_pGru = nullptr;
    CUnt* m_pUnt = nullptr;
    CMaske* m_pOeffner = nullptr;
    CElement* m_pElement = nullptr;
    const void* m_pFokus = nullptr;  // the focus record, not owned
    int m_nFokusPerioden = 0;
};

// The view classes of the calendar window.
enum class SjKalAnsicht { Normal, Unterricht, Ferien, Element, Schwerpunkt };

[[nodiscard]] SjKalAnsicht SjKalAnsichtWaehlen(const CSjKalenderAufruf& aufruf);
[[nodiscard]] const char* SjKalAnsichtKlasse(SjKalAnsicht ansicht);
// The frame title for what the owner passed.
[[nodiscard]] std::string SjKalTitel(const CSjKalenderAufruf& aufruf);

// How the shell makes, raises and titles calendar frames.
struct CSjKalenderRahmen {
    // Makes and shows the frame with the view; null when that failed.
    std::function<CHorixMDIChildWnd*(CFensterSjKalender& fenster, const CSjKalenderAufruf& aufruf,
                                     SjKalAnsicht ansicht, const std::string& titel)>
        m_fnErzeugen;
    std::function<void(CHorixMDIChildWnd& rahmen)> m_fnNachVorne;
    std::function<void(CHorixMDIChildWnd& rahmen, CGru* gru, const std::string& titel)> m_fnGruppe;
    // Closes the frame of a descriptor that goes before its window.
    std::function<void(CHorixMDIChildWnd& rahmen)> m_fnSchliessen;
};
void SetSjKalenderRahmen(CSjKalenderRahmen rahmen);

class CFensterSjKalender : public CFenster {
public:
    CFensterSjKalender();
    // An open window closes with its descriptor.
    ~CFensterSjKalender() override;
    CFensterSjKalender(const CFensterSjKalender&) = delete;
    CFensterSjKalender& operator=(const CFensterSjKalender&) = delete;

    // Brings an open window to the front (restored); otherwise opens one.
    void Oeffnen(const CSjKalenderAufruf& aufruf);
    // Opens the window (an open one comes to the front).
    void OpenArt(int argument, const CSjKalenderAufruf& aufruf);
    // The open window's lesson group becomes `gru`, with its title.
    void SetGruppe(CGru* gru);
    // The frame went.
    void FensterGeschlossen() { m_pRahmen = nullptr; }

    [[nodiscard]] CHorixMDIChildWnd* GetRahmen() const { return m_pRahmen; }

private:
    CHorixMDIChildWnd* m_pRahmen = nullptr;
};
