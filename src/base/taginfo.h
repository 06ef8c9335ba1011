#pragma once
// CTagInfo spreads one day out into everything views, reports and file
// writers show of it: the calendar parts, the date texts, month and weekday
// names, calendar and school week, week type and the day's calendar record.
// It is refilled only when the day changes, so a caller keeps one object and
// sets it to each day it needs.

#include <cstdint>
#include <string>

#include "base/datum.h"

struct CSjTag;

class CTagInfo {
public:
    CTagInfo() = default;
    explicit CTagInfo(int tag) { SetTag(tag); }
    virtual ~CTagInfo() = default;

    // The same as the constructor with a day.
    static CTagInfo CTagInfoDay(int tag) { return CTagInfo(tag); }

    // Fills every field for day n; nothing happens when n is the current day.
    void SetTag(int n);
    void SetDatum(const CDatum& datum) { SetTag(datum.GetTag()); }

    void CalcYmd();
    void CalcWochentag();
    void CalcTexte();

    // Flag bits.
    static constexpr std::uint8_t kNachSchuljahr = 0x01;
    static constexpr std::uint8_t kSchultag = 0x02;
    static constexpr std::uint8_t kVorSchuljahr = 0x04;

    CDatum m_Datum;
    std::string m_strYmd;
    std::string m_strMonat;
    const CSjTag* m_pKalTag = nullptr;
    std::string m_strKurz;
    std::string m_strMittel;
    std::string m_strLang;
    std::string m_strWochentag;
    std::string m_strWochentagKurz;
    std::uint8_t m_nFlags = 0;
    std::uint16_t m_nJahrKurz = 0;
    std::uint16_t m_nJahr = 0;
    std::uint16_t m_nMonat = 0;
    std::uint16_t m_nMonatsTag = 0;
    std::uint16_t m_nKW = 0;
    std::uint16_t m_nSchulwoche = 0;
    std::uint16_t m_nWochentag = 0;
    char m_cWochenTyp = ' ';
    std::uint8_t m_nPeriode = 0;
    std::uint8_t m_nMonatsLaenge = 0;

private:
    // Scratch values of CalcYmd that CalcWochentag reads.
    int m_nJahresTag = 0;
    int m_nJahresLaenge = 0;
    int m_nVorjahresLaenge = 0;
};

// The month name of month 1-12 from the text table (texts 9050-9061),
// loaded once at first use; "" outside 1-12.
const std::string& MonatsName(int monat);
