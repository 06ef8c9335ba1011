#pragma once
// IDruckBild: a picture printed on every page of a list (the program's
// bitmap object). A print hands it to the list when it begins; the picture
// then prepares itself for the printer, draws itself at its own position
// and size on each page (relative to the page's origin), and frees what it
// prepared when the list is reset. The list does not own it.

class CZeichenflaeche;

class IDruckBild {
public:
    virtual ~IDruckBild() = default;
    // Prepares the picture for the printer.
    virtual void Vorbereiten() = 0;
    // Draws the picture on the page.
    virtual void Zeichnen(CZeichenflaeche& flaeche) const = 0;
    // Frees what Vorbereiten prepared.
    virtual void Freigeben() = 0;
};
