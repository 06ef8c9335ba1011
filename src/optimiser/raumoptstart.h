#pragma once
// CRaumOptStart: the state of the room optimisation's dialog without the
// widgets. The dialog opens with both options checked and the capacity box
// from the settings; its start button runs the optimisation once (state 1
// ready, 2 and at once 3 when the run has ended), the next click closes the
// dialog (state 4). A close request is refused only in state 2.

#include <functional>
#include <string>

class CRaumOptStart {
public:
    static constexpr int kBereit = 1;
    static constexpr int kLaeuft = 2;
    static constexpr int kBeendet = 3;
    static constexpr int kSchliessen = 4;

    // What the start button shows: its text and whether it is active.
    using Knopf = std::function<void(const std::string& text, bool aktiv)>;

    // The options and the state of a dialog that opens.
    void Init();
    // The button was clicked with the controls' values; true when the
    // dialog is to close.
    bool OnStart(const Knopf& knopf);
    [[nodiscard]] bool KannSchliessen() const { return m_nZustand != kLaeuft; }

    int m_nZustand = kBereit;
    bool m_bFixierte = true;
    bool m_bDislozierte = true;
    bool m_bKapazitaet = false;
};
