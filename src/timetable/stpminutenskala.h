#pragma once
// CStpMinutenSkala: how the minutes of each day of the time grid map onto
// the minute axis of a minute timetable. Each day has the part of it that
// is shown and its place on an axis that runs through the days one after
// another; the axis part between the first and last shown day is what a
// format shows. A layout keeps one scale for its format; the planning
// dialog keeps one over its own copy of the time grid; printed lists ask a
// scale for the minutes of a range of days.

#include <array>
#include <cstdint>

#include "model/zeitraster.h"

class CStp;
class CStpLayout;
class CZeitbereich;

// What the planning dialog hands its scale: its copy of the time grid and
// its minute range (from and to 0: the whole school day).
struct CPDlgMinutenBereich {
    CZeitraster raster;
    int nVonMinute = 0;
    int nBisMinute = 0;
};

class CStpMinutenSkala {
public:
    static constexpr int kMaxTage = 15;

    // One day of the scale: the minutes shown of it, the window values the
    // minute layout keeps, and its axis positions (minutes before the day
    // and up to its end).
    struct Tag {
        std::int16_t nVon = 0;
        std::int16_t nBis = 0;
        std::int32_t nFensterVon = 0;
        std::int32_t nFensterBis = 0;
        std::int32_t nFensterPosVon = 0;
        std::int32_t nFensterPosBis = 0;
        std::int32_t nVorTag = 0;
        std::int32_t nBisTagEnde = 0;
    };

    // A format's scale; computed by Berechne.
    CStpMinutenSkala(CStp* stp, CStpLayout* layout);
    // The planning dialog's scale: the program's time grid is copied into
    // the dialog's copy, then BerechnePDlg runs.
    explicit CStpMinutenSkala(CPDlgMinutenBereich& dialog);
    virtual ~CStpMinutenSkala() = default;
    CStpMinutenSkala(const CStpMinutenSkala&) = delete;
    CStpMinutenSkala& operator=(const CStpMinutenSkala&) = delete;

    // The format's scale anew (whenever the layout is built); sets the
    // format's first and last shown day and its axis direction.
    void Berechne();
    // The planning dialog's scale anew on its grid copy.
    void BerechnePDlg();
    // The minutes of a day inside the format's range; negative when the day
    // lies outside it.
    [[nodiscard]] int TagMinuten(int tag) const;
    // Option bit 0: the minutes of the days von..bis; otherwise of every
    // school day of the range whose weekday lies in von..bis. Days outside
    // the minute range add nothing.
    [[nodiscard]] int SummeMinuten(const CZeitbereich& bereich, int option, int vonTag, int bisTag) const;

    [[nodiscard]] const Tag& GetTagZeile(int tag) const { return m_aTage[static_cast<std::size_t>(tag - 1)]; }
    // The day row to write the minute layout's window values into.
    [[nodiscard]] Tag& TagZeile(int tag) { return m_aTage[static_cast<std::size_t>(tag - 1)]; }
    [[nodiscard]] int GetTagZahl() const { return m_nTage; }

    int m_nErsterTag = 0;           // first and last shown day
    int m_nLetzterTag = 0;
    int m_nVorErstemTag = 0;        // axis position where the shown part begins
    int m_nBisLetztemTag = 0;       // ... and ends (planning dialog: all days)
    int m_nErsterOffset = 0;        // the part of the axis a window shows
    int m_nLetzterOffset = 0;

private:
    // The time grid the scale reads.
    [[nodiscard]] const CZeitraster& Raster() const;

    CStp* m_pStp = nullptr;
    CStpLayout* m_pLayout = nullptr;
    CPDlgMinutenBereich* m_pDialog = nullptr;
    std::array<Tag, kMaxTage> m_aTage{};
    int m_nTage = 0;  // day rows in use
};
