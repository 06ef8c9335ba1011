#pragma once
// The message sink of the interface: shows a ShowMeldung box as a modal
// QMessageBox with the buttons, default button and icon of the style.

#include <QPointer>
#include <QWidget>

#include "base/meldung.h"

class CMeldungBox final : public IMeldungSink {
public:
    // The window that owns boxes while the main window exists.
    void SetOwner(QWidget* owner) { m_pOwner = owner; }

    int Show(const MeldungBox& box) override;

private:
    QPointer<QWidget> m_pOwner;
};
