#pragma once
// CInfoHtmlDienste: the publishing's answers to the list HTML services -
// the running export's target, output in memory, the stylesheet and the
// page names of substitution lists - taken from the current school's Info
// output context. The interface's service derives from it and adds the
// dialogs and folders.

#include "report/listehtml.h"

class CInfoHtmlDienste : public IListeHtmlDienste {
public:
    // The folder and file name of the Info output context's target, while
    // one is set.
    std::optional<CHtmlZiel> GetZiel() override;
    bool ImSpeicher() override;
    bool ZwischenablageKopie() override;
    bool MitStylesheet() override;
    std::string HtmlDateiName(char art, std::string_view name) override;
    bool VertretungsAusgabe() override;
    // "HORIX_HTML_HEADER.txt" in the Info templates' folder.
    std::filesystem::path KopfVorlage() override;
    // The running export's page files.
    CDateiStapel* DateiStapel() override;
};
