#pragma once
// The program's printer set-up (Datei > Druckereinrichtung): the printer
// and the page that every print job then uses. Until the planner chooses,
// jobs print on the default printer (or into a PDF file without one) with
// its own page.

#include <functional>

class QDialog;
class QPrinter;
class QWidget;

// Shows the page set-up on the chosen printer; OK keeps printer and page
// for the jobs to come. `ausfuehren` runs the modal dialog (tests answer it
// themselves); true when the set-up was kept.
bool DruckerEinrichten(QWidget* eltern, const std::function<int(QDialog&)>& ausfuehren = {});

// Gives a job's printer the chosen printer and page, when a choice was made.
void DruckerEinrichtungAnwenden(QPrinter& drucker);
// Only the chosen page (for printers that measure).
void DruckerEinrichtungSeite(QPrinter& drucker);

// Forgets the choice (a new program start has none either).
void DruckerEinrichtungVergessen();
