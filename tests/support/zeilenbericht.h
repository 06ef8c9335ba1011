#pragma once
// A report for the print tests: a title and numbered lines "<title> NN" in
// one column of part 1, in the given font size (tenths of a point).

#include <cstdio>
#include <string>
#include <utility>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "report/bericht.h"

class CNummernBericht : public CBericht {
public:
    CNummernBericht(std::string titel, int zeilen, const CSeitenLayout* layout = nullptr,
                    const CSchrift* schrift = nullptr)
        : CBericht(layout, schrift), m_strTitelText(std::move(titel)), m_nZeilen(zeilen)
    {
    }

    void Aufbauen() override
    {
        m_strTitel = m_strTitelText;
        m_nRumpf = Teil(1, 0xF7000001);
        m_nZelle = NeueZelle(m_nRumpf);
        SetZellFormat(m_nZelle, 30, 0x8);
    }
    void Abschliessen() override
    {
        for (int i = 1; i <= m_nZeilen; ++i) {
            char text[64];
            std::snprintf(text, sizeof text, "%s %02d", m_strTitelText.c_str(), i);
            SetText(m_nZelle, text);
            NeueZeile(m_nRumpf);
        }
    }

private:
    std::string m_strTitelText;
    int m_nZeilen;
    int m_nRumpf = 0;
    int m_nZelle = 0;
};
