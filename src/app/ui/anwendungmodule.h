#pragma once
// The modules of the application's interface object (CAnwendungUi), which
// it loads itself because they live with it and its main window, not with
// the module list of the program:
// - CUmgebungModul, for the object's life: the message boxes, what the
//   document asks of the program around it, the window services, what a
//   list written as HTML asks of the running program;
// - AnwendungFensterModule, for the main window's life: base/ui's services
//   over it, report/ui's exam print choice and CHauptfensterDiensteModul (the
//   change list's dialog over the main window, the main toolbar's layout per
//   substitution mode).

#include <memory>
#include <vector>

#include "base/modul.h"

class CMainFrame;
class IFensterDienste;
class IHDocUmgebung;
class IListeHtmlDienste;
class IMeldungSink;

class CUmgebungModul final : public IModul {
public:
    CUmgebungModul(IMeldungSink& meldungen, IHDocUmgebung& umgebung, IFensterDienste& fenster,
                   IListeHtmlDienste& html)
        : m_Meldungen(meldungen), m_Umgebung(umgebung), m_Fenster(fenster), m_Html(html)
    {
    }

    [[nodiscard]] std::string_view Name() const override { return "app/ui/umgebung"; }
    void Anmelden(CDienstRegister& dienste) override;

private:
    IMeldungSink& m_Meldungen;
    IHDocUmgebung& m_Umgebung;
    IFensterDienste& m_Fenster;
    IListeHtmlDienste& m_Html;
};

class CHauptfensterDiensteModul final : public IModul {
public:
    explicit CHauptfensterDiensteModul(CMainFrame& frame) : m_Frame(frame) {}

    [[nodiscard]] std::string_view Name() const override { return "app/ui/hauptfensterdienste"; }
    void Anmelden(CDienstRegister& dienste) override;

private:
    CMainFrame& m_Frame;
};

[[nodiscard]] std::vector<std::unique_ptr<IModul>> AnwendungFensterModule(CMainFrame& frame);
