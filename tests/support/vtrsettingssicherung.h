#pragma once
// Keeps the substitution settings a test changes and puts them back at its
// end: the stored record whole and the manager's settings fields.

#include <array>
#include <cstdint>
#include <string>

#include "model/vtreinstellungen.h"
#include "substitution/tavero.h"

class VtrSettingsSicherung {
public:
    VtrSettingsSicherung() : m_Einstellungen(TheVtrEinstellungen())
    {
        const CTavero& t = TheTavero();
        m_Flags3 = t.m_Flags3;
        m_Flags6 = t.m_Flags6;
        m_nAbsKopf1 = t.m_nAbsKopf1;
        m_nAbsKopf2 = t.m_nAbsKopf2;
        m_nZaehlZeitraum = t.m_nZaehlZeitraum;
        m_Vorschlag = t.m_Vorschlag;
        m_Gewichte = t.m_Gewichte;
        m_StatKzText = t.m_StatKzText;
    }
    ~VtrSettingsSicherung()
    {
        TheVtrEinstellungen() = m_Einstellungen;
        CTavero& t = TheTavero();
        t.m_Flags3 = m_Flags3;
        t.m_Flags6 = m_Flags6;
        t.m_nAbsKopf1 = m_nAbsKopf1;
        t.m_nAbsKopf2 = m_nAbsKopf2;
        t.m_nZaehlZeitraum = m_nZaehlZeitraum;
        t.m_Vorschlag = m_Vorschlag;
        t.m_Gewichte = m_Gewichte;
        t.m_StatKzText = m_StatKzText;
        t.ParseStatKzPunkte();
        (void)t.ZaehlerVeraltet();
    }
    VtrSettingsSicherung(const VtrSettingsSicherung&) = delete;
    VtrSettingsSicherung& operator=(const VtrSettingsSicherung&) = delete;

private:
    CVtrEinstellungen m_Einstellungen;
    std::uint8_t m_Flags3 = 0;
    std::uint8_t m_Flags6 = 0;
    int m_nAbsKopf1 = 0;
    int m_nAbsKopf2 = 0;
    int m_nZaehlZeitraum = 0;
    std::array<std::int16_t, 4> m_Vorschlag{};
    std::array<std::int16_t, 7> m_Gewichte{};
    std::string m_StatKzText;
};
