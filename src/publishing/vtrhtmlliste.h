#pragma once
// CVtrHtmlListe: the substitution list of one day as the pages of the
// substitution monitor ("subst_%03d.htm", numbered by the template's page
// counter, each head naming the next page for page turning) and as the
// tab-separated text of the substitution export.

#include <iosfwd>

#include "views/maskliste.h"

class CHtmlVorlage;
class CTagInfo;

class CVtrHtmlListe : public CMaskListe {
public:
    CVtrHtmlListe(CMask0* maske, int zeilenProSeite);

    // Writes the monitor pages of the day into the list's HTML folder (the
    // list is in HTML output). With `schleife` the last page turns back to
    // page 1. 0, or -1 when a page file could not be opened or stored: the
    // run stops there.
    int WriteMonitor(CHtmlVorlage& vorlage, const CTagInfo& tag, bool schleife);
    // The heading rows as "VTH\t" lines and the rows as "VTD\t" lines, each
    // column's text (as stored) followed by a tab.
    void WriteText(std::ostream& aus, const CTagInfo& tag);

    [[nodiscard]] int GetSeitenZahl() const { return m_nSeitenZahl; }
    [[nodiscard]] int GetSeitenGeschrieben() const { return m_nSeitenGeschrieben; }

private:
    // Opens the next page and writes the template's head with the next
    // page's number. 0, or -1 when it cannot be opened.
    int SubstSeiteOeffnen();
    // Footer, the template's page end; stores the page.
    bool SubstSeiteSchliessen();
    [[nodiscard]] std::string MonitorTitel(const CTagInfo& tag, int seite) const;

    int m_nSeitenZahl = 0;
    int m_nZeilenProSeite = 0;
    int m_nSeitenGeschrieben = 0;
    CHtmlVorlage* m_pVorlage = nullptr;  // not owned
    int m_nSchleife = 0;
};
