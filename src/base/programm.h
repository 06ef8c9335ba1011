#pragma once
// CProgramm: what the whole program shares, whichever school is open: the
// hooks the higher folders register for the lower ones (`Dienste()`, see
// base/dienstregister.h; the document manager is one of them), the
// application object, Light mode, the log file, the drawing resources with
// their fonts, the display scaling and the colours. Everything of one school
// lives in the school, of one window in the window, of one optimiser run in
// the run. The accessors of these values keep their own names (`CHApp::Get`,
// `CProgModus`, `GetLogDatei`, `CZeichenMittel::Get`, `UserColors`,
// `AnzeigeFarben`, `GetSkalierung`) and answer from here.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "base/anzeigefarben.h"
#include "base/benutzerfarben.h"
#include "base/dienstregister.h"
#include "base/skalierung.h"

class CHApp;
class CZeichenMittel;

class CProgramm {
public:
    CProgramm();
    CProgramm(const CProgramm&) = delete;
    CProgramm& operator=(const CProgramm&) = delete;
    ~CProgramm();

    [[nodiscard]] CDienstRegister& Dienste() { return m_Dienste; }
    [[nodiscard]] const CDienstRegister& Dienste() const { return m_Dienste; }

    // The application object while it lives (CHApp::Get), or null.
    [[nodiscard]] CHApp* App() const { return m_pApp; }
    void SetApp(CHApp* app) { m_pApp = app; }

    // Light mode: the reduced menus and windows.
    [[nodiscard]] bool IsLightModus() const { return m_bLightModus.load(std::memory_order_relaxed); }
    void SetLightModus(bool light) { m_bLightModus.store(light, std::memory_order_relaxed); }

    // The log file in use; empty while none is written.
    [[nodiscard]] const std::string& LogDatei() const { return m_strLogDatei; }
    void SetLogDatei(std::string datei) { m_strLogDatei = std::move(datei); }

    // The drawing resources the main window registers, or null.
    [[nodiscard]] CZeichenMittel* ZeichenMittel() const { return m_pZeichenMittel; }
    void SetZeichenMittel(CZeichenMittel* mittel) { m_pZeichenMittel = mittel; }
    // The resources a process without a main window measures with, made by
    // `machen` on first use.
    CZeichenMittel& EigeneZeichenMittel(std::unique_ptr<CZeichenMittel> (*machen)());

    // The scaling of stored layout coordinates and the display's frame width.
    [[nodiscard]] Skalierung& Skalierungsfaktoren() { return m_Skalierung; }
    [[nodiscard]] int& RahmenBreite() { return m_nRahmenBreite; }

    // The user colour table and the display colours.
    [[nodiscard]] CBenutzerFarben& BenutzerFarben() { return m_BenutzerFarben; }
    [[nodiscard]] CAnzeigeFarben& AnzeigeFarben() { return m_AnzeigeFarben; }

private:
    CDienstRegister m_Dienste;
    CHApp* m_pApp = nullptr;
    std::atomic<bool> m_bLightModus{false};
    std::string m_strLogDatei;
    Skalierung m_Skalierung;
    int m_nRahmenBreite = 0;
    CBenutzerFarben m_BenutzerFarben{};
    CAnzeigeFarben m_AnzeigeFarben;
    // Before the resources of its own: they unregister while they go.
    CZeichenMittel* m_pZeichenMittel = nullptr;
    std::once_flag m_EigeneZeichenMittelGemacht;
    std::unique_ptr<CZeichenMittel> m_pEigeneZeichenMittel;
};

// The program's one state object.
CProgramm& TheProgramm();

// The registered hooks, short for TheProgramm().Dienste().
inline CDienstRegister& TheDienste() { return TheProgramm().Dienste(); }
