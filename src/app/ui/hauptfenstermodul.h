#pragma once
// CHauptfensterModul: what the main window gives the program while it lives:
// itself as the data windows' main window, the window message to every
// window, the child frames' toolbar hooks, the Shift key the database
// logout asks; each a slot no other module writes, so the main window's own
// life may bound them. The main window loads it with the
// database ui module (HauptfensterModule) once it is built and unloads them
// first when it goes.

#include <memory>
#include <vector>

#include "base/modul.h"

class CMainFrame;

class CHauptfensterModul final : public IModul {
public:
    explicit CHauptfensterModul(CMainFrame& frame) : m_Frame(frame) {}

    [[nodiscard]] std::string_view Name() const override { return "app/ui/hauptfenster"; }
    void Anmelden(CDienstRegister& dienste) override;

private:
    CMainFrame& m_Frame;
};

// The modules of the main window `frame`.
[[nodiscard]] std::vector<std::unique_ptr<IModul>> HauptfensterModule(CMainFrame& frame);
