#pragma once
// CDateiDruckBild: the picture of a page layout or view (a bitmap file at a
// rectangle in millimetres) as a list prints it on every page: the file is
// read when a print begins and let go when the list is reset.

#include "base/bild.h"
#include "report/druckbild.h"

class CDateiDruckBild final : public IDruckBild {
public:
    explicit CDateiDruckBild(const CBild& bild) : m_Bild(bild) {}

    // Reads the file (message 42014 when it does not open).
    void Vorbereiten() override;
    // The bitmap stretched into the picture's rectangle, measured from the
    // printable area's top left corner; nothing when the file was not read.
    void Zeichnen(CZeichenflaeche& flaeche) const override;
    void Freigeben() override { m_Bild.Unload(); }

private:
    CBild m_Bild;
};
