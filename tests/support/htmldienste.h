#pragma once
// The publishing side of HTML output as a test sets it: a publication
// target, in-memory output collected per file, the footer setting. It is
// registered for as long as the object lives.

#include <map>
#include <optional>
#include <string>

#include "report/listehtml.h"

class HtmlTestDienste : public IListeHtmlDienste {
public:
    HtmlTestDienste() : m_pVorher(SetListeHtmlDienste(this)) {}
    ~HtmlTestDienste() override { SetListeHtmlDienste(m_pVorher); }
    HtmlTestDienste(const HtmlTestDienste&) = delete;
    HtmlTestDienste& operator=(const HtmlTestDienste&) = delete;

    std::optional<CHtmlZiel> GetZiel() override { return ziel; }
    bool ImSpeicher() override { return speicher; }
    void SpeicherAusgabe(const std::string& datei, std::string inhalt) override { seiten[datei] = std::move(inhalt); }
    int FussModus() override { return fussModus; }
    std::string FussZeile() override { return fuss; }

    std::optional<CHtmlZiel> ziel;
    bool speicher = false;
    int fussModus = 0;
    std::string fuss;
    std::map<std::string, std::string> seiten;  // in-memory pages by file name

private:
    IListeHtmlDienste* m_pVorher;
};
