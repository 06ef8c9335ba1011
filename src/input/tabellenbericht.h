#pragma once
// CTabellenBericht: a report of a table of texts as a window shows it: the
// first row gives the headings, every further row one line. The alias
// window prints its grid through it.

#include <string>
#include <vector>

#include "report/bericht.h"

class CTabellenBericht final : public CBericht {
public:
    CTabellenBericht(std::string titel, std::vector<std::vector<std::string>> zeilen,
                     const CSeitenLayout* layout = nullptr, const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;

private:
    std::string m_strTitelText;
    std::vector<std::vector<std::string>> m_aZeilen;
    int m_nKopf = 0;
    int m_nRumpf = 0;
    std::vector<int> m_aKopf;
    std::vector<int> m_aRumpf;
};
