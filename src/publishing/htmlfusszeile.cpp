#include "publishing/htmlfusszeile.h"

#include "report/listehtml.h"

void WriteHtmlFusszeile(CListe& liste) { WriteHtml(liste, HtmlFussText()); }
