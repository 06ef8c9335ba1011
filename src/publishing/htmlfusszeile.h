#pragma once
// The footer line of published pages.

class CListe;

// Writes the print footer line (escaped once) as the page footer into the
// list's HTML output, when the footer setting is 2 or 3.
void WriteHtmlFusszeile(CListe& liste);
