#pragma once
// The file choice of HTML output for tests: every save dialog "chooses"
// the given path.

#include <optional>
#include <string>
#include <utility>

#include "report/listehtml.h"

class CDateiWahl : public IListeHtmlDienste {
public:
    explicit CDateiWahl(std::string pfad) : m_strPfad(std::move(pfad)) {}
    std::optional<std::string> DateiWaehlen(const std::string&, const std::string&, const std::string&) override
    {
        return m_strPfad;
    }

private:
    std::string m_strPfad;
};
