#pragma once
// CMatrixFenster: the part the descriptors of the course matrices (the
// course band matrix and the course x student matrix) share: they know
// their open frame, and opening one brings that frame to the top instead of
// a second window.

#include "document/fenster_statisch.h"

// What the open matrix window does for its descriptor.
class IMatrixRahmen {
public:
    virtual ~IMatrixRahmen() = default;
    // Brought to the top and restored.
    virtual void Aktivieren() = 0;
};

class CMatrixFenster : public CStatischesFenster {
public:
    using CStatischesFenster::CStatischesFenster;

    // The window is open: activated; else opened through the opener.
    void Open(int argument) override;
    void OnFrameClosed() { m_pRahmen = nullptr; }

    IMatrixRahmen* m_pRahmen = nullptr;  // the open frame; not owned
};
