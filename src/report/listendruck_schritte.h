#pragma once
// The four print steps of a list - prepare, begin, print a page, end - and
// the orientation check before a print. A list view forwards them, a report
// device calls them in that order: prepare paginates, begin starts the print
// header and footer, every page is drawn through the painter layer, and end
// empties the list (a list prints once and is filled again for the next
// print or preview).

#include <cstdint>
#include <optional>

#include "report/druckfortschritt.h"

class CListe;
class CSchriftKontext;
class IDruckBild;
class CSeitenLayout;
class CZeichenflaeche;
struct CGeraetMasse;

// Paginates the list on the measuring context against the device's page and
// returns the job's page count (horizontal x vertical pages); 0 for a list
// in HTML mode or written as HTML (it is not printed).
int PreparePrinting(CListe& liste, CSchriftKontext& kontext, const CGeraetMasse& geraet,
                    IDruckFortschritt* fortschritt = nullptr);
// The same without a device (the html output of a batch run): the list is
// measured on a measuring context of its own made from the list font, which
// is dropped at the end.
int PreparePrinting(CListe& liste, const CGeraetMasse& geraet, IDruckFortschritt* fortschritt = nullptr);
// Starts the print header and footer with the list font, the list's
// no-footer flag as their mode (the header never carries the page number)
// and the list title; the heading font defaults to the list font. The
// picture, when given, is printed on every page.
void BeginPrinting(CListe& liste, CSchriftKontext& kontext, IDruckBild* bild = nullptr);
// Draws page `seite` (1-based) and, with the list flag for it, the page
// number in the lower right corner.
void PrintPage(CListe& liste, CZeichenflaeche& flaeche, int seite);
// Empties the list; finishes its HTML output in HTML mode; ends the print
// header and footer. False when the HTML output could not be stored.
bool EndPrinting(CListe& liste, CSchriftKontext* kontext);
// The device orientation to set (2 landscape, 1 portrait) when the layout's
// orientation differs from the device's (0 portrait, 1 landscape);
// nothing when they agree.
[[nodiscard]] std::optional<int> SetOrientation(const CSeitenLayout& layout, int geraetOrientierung);
