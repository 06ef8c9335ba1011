#pragma once
// A dBase table written for a test or a benchmark: columns C1, C2, ... of
// the types given (20 characters of text, 'N' six digits), each row's
// texts appended as one record.

#include <string>
#include <utility>
#include <vector>

#include "interfaces/dbftabelle.h"

class CDbfTextTabelle : public CDbfTabelle {
public:
    explicit CDbfTextTabelle(std::string typen) : m_strTypen(std::move(typen)) { CDbfTextTabelle::DefineFelder(); }
    void DefineFelder() override
    {
        CDbfTabelle::DefineFelder();
        for (std::size_t i = 0; i < m_strTypen.size(); ++i) {
            AddFeld(m_strTypen[i], "C" + std::to_string(i + 1), m_strTypen[i] == 'N' ? 6 : 20, 0);
        }
    }
    int DoFelder(int richtung) override
    {
        for (std::size_t i = 0; i < m_aZeile.size(); ++i) StringFeld(richtung, static_cast<int>(i) + 1, m_aZeile[i]);
        return 0;
    }
    // Appends the row (shorter rows get empty columns): 0, or -1.
    int Zeile(std::vector<std::string> zeile)
    {
        m_aZeile = std::move(zeile);
        m_aZeile.resize(m_strTypen.size());
        return AppendRecord();
    }

    std::string m_strTypen;
    std::vector<std::string> m_aZeile;
};
