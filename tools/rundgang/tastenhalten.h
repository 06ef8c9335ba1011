#pragma once
// Modifier keys held down for a step whose command reads the keys held when
// it runs (a sheet that adds a page while Ctrl is held). Under X the keys
// are pressed through the XTEST extension, as a keyboard would; elsewhere
// the application is sent the key presses.

#include <Qt>

class QWidget;

class CTastenHalten {
public:
    // Presses the keys of the modifiers (Ctrl, Shift) on the window.
    CTastenHalten(QWidget& fenster, Qt::KeyboardModifiers tasten);
    // Lets them go.
    ~CTastenHalten();
    CTastenHalten(const CTastenHalten&) = delete;
    CTastenHalten& operator=(const CTastenHalten&) = delete;

private:
    void Senden(bool druecken) const;

    QWidget& m_rFenster;
    Qt::KeyboardModifiers m_Tasten;
};
