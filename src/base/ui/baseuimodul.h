#pragma once
// CBaseUiModul: the Qt side of the base folder while a main window lives:
// the display resources' font measuring, font dialog and default font from
// the main window, the questions over it, the list dialog's event pump and
// the wait pointer of core work on the interface thread.

#include "base/modul.h"

class QWidget;

class CBaseUiModul final : public IModul {
public:
    // `schriftGewaehlt` runs when the user chose a font (the document counts
    // as changed).
    CBaseUiModul(QWidget& hauptfenster, void (*schriftGewaehlt)())
        : m_Hauptfenster(hauptfenster), m_fnSchriftGewaehlt(schriftGewaehlt)
    {
    }

    [[nodiscard]] std::string_view Name() const override { return "base/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
    void Abmelden() override;

private:
    QWidget& m_Hauptfenster;
    void (*m_fnSchriftGewaehlt)();
};
