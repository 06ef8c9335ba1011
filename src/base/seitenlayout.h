#pragma once
// CSeitenLayout: the page layout of one printout - orientation, the four
// margins in millimetres and the printable rectangle computed from them for
// the printer in use. Window descriptors, grid print settings and reports
// each own one; it is kept in the data file as the "DR" record and in the
// settings as a text of ten numbers.
//
// Page units are 0.01 inch with y growing upwards: the printable rectangle
// in page units has its top at or below 0 and a bottom further down
// (negative), so its height (bottom - top) is negative.

#include <string>
#include <string_view>

#include "base/geometrie.h"

class CAsciZeilen;

// What a printing context reports of its page: the size of the printable
// area in millimetres and in device pixels, and the orientation its
// settings report (-1 when they report none).
struct CGeraetMasse {
    int breiteMm = 0;   // HORZSIZE
    int hoeheMm = 0;    // VERTSIZE
    int breitePx = 0;   // HORZRES
    int hoehePx = 0;    // VERTRES
    int orientierung = -1;  // 0 portrait, 1 landscape, -1 unknown
};

// Size in page units (cy negative: y grows upwards).
struct CGroesse {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CGroesse&, const CGroesse&) = default;
};

class CSeitenLayout {
public:
    static constexpr int kStandardRandOben = 10;
    static constexpr int kStandardRandUnten = 10;
    static constexpr int kStandardRandLinks = 20;
    static constexpr int kStandardRandRechts = 10;
    static constexpr int kHochformat = 0;
    static constexpr int kQuerformat = 1;
    // The width of the "DR" record line.
    static constexpr int kSatzBreite = 16;

    CSeitenLayout() = default;
    virtual ~CSeitenLayout() = default;
    CSeitenLayout(const CSeitenLayout&) = default;
    CSeitenLayout& operator=(const CSeitenLayout&) = default;

    // Copies every value of the other layout.
    void CopyFrom(const CSeitenLayout& other) { *this = other; }

    // ---- "DR" record -----------------------------------------------------
    // Reads orientation, margins and extra flag; blank or unreadable fields
    // give 0, every field is clamped to its range.
    void ReadRecord(std::string_view line);
    // The record line (at least 16 characters, blank-padded).
    [[nodiscard]] std::string RecordText() const;
    // Appends the record line to the file being written.
    void WriteRecord(CAsciZeilen& zeilen) const;

    // ---- Settings text ---------------------------------------------------
    // Ten numbers, each followed by a comma. An empty text gives the
    // defaults; numbers missing at the end keep their default.
    void FromString(std::string_view text);
    [[nodiscard]] std::string ToString() const;

    // ---- Printable rectangle ---------------------------------------------
    // Computes the printable rectangle for a context with these measures.
    // Margins below the 1 mm unprintable border are raised to it.
    void CalcPage(const CGeraetMasse& masse);

    // Page units of a device point, and back (y turned upwards).
    [[nodiscard]] CPoint ZuSeite(CPoint geraet) const;
    [[nodiscard]] CPoint ZuGeraet(CPoint seite) const;

    // Current and base origin = the printable rectangle's top-left offset +
    // (x, y) in page units; returns the new origin in device units.
    CPoint SetOrigin(int x, int y);
    // Current origin = base origin + (x, y); returns it in device units.
    CPoint MoveOrigin(int x, int y);
    // The current origin + (x, y) in device units (the current origin is
    // kept).
    [[nodiscard]] CPoint OriginFromCurrent(int x, int y) const;
    // The drawing origin (the painter's) moves to the current origin +
    // (x, y); the current origin is kept. Returns it in device units.
    CPoint MoveOriginFromCurrent(int x, int y);
    // The drawing origin goes back to the base origin; returns it in
    // device units.
    CPoint RestoreOrigin();
    // The origin a painter draws from, in page units: SetOrigin and
    // MoveOrigin put it on the current origin.
    [[nodiscard]] CPoint GetZeichenUrsprung() const { return m_ptZeichen; }
    // The base origin in device units.
    [[nodiscard]] CPoint BaseOriginGeraet() const { return m_ptBasisGeraet; }

    // ---- Values ----------------------------------------------------------
    [[nodiscard]] int GetRandOben() const { return m_nRandOben; }
    [[nodiscard]] int GetRandUnten() const { return m_nRandUnten; }
    [[nodiscard]] int GetRandLinks() const { return m_nRandLinks; }
    [[nodiscard]] int GetRandRechts() const { return m_nRandRechts; }
    void SetRaender(int links, int oben, int rechts, int unten);
    [[nodiscard]] int GetOrientierung() const { return m_nOrientierung; }
    [[nodiscard]] bool IsQuerformat() const { return m_nOrientierung == kQuerformat; }
    void SetOrientierung(int orientierung) { m_nOrientierung = orientierung == kQuerformat ? 1 : 0; }
    [[nodiscard]] int GetExtra() const { return m_nExtra; }
    void SetExtra(int extra) { m_nExtra = extra != 0 ? 1 : 0; }

    // The printable rectangle in page units and in device units.
    [[nodiscard]] const CRect& GetSeitenRect() const { return m_rcSeite; }
    [[nodiscard]] const CRect& GetGeraetRect() const { return m_rcGeraet; }
    // Page width (right - left) and height (bottom - top, negative).
    [[nodiscard]] int GetSeitenBreite() const { return m_rcSeite.right - m_rcSeite.left; }
    [[nodiscard]] int GetSeitenHoehe() const { return m_rcSeite.bottom - m_rcSeite.top; }
    [[nodiscard]] CGroesse GetDruckGroesse() const { return m_szDruck; }
    [[nodiscard]] int GetOffsetOben() const { return m_nOffsetOben; }
    [[nodiscard]] int GetOffsetLinks() const { return m_nOffsetLinks; }
    [[nodiscard]] CPoint GetUrsprung() const { return m_ptUrsprung; }
    [[nodiscard]] CPoint GetBasisUrsprung() const { return m_ptBasis; }

private:
    CRect m_rcGeraet;
    CRect m_rcSeite;
    CPoint m_ptUrsprung;
    CPoint m_ptUrsprungGeraet;
    CPoint m_ptBasis;
    CPoint m_ptBasisGeraet;
    CPoint m_ptZeichen;
    CGroesse m_szDruck;
    int m_nRandOben = kStandardRandOben;
    int m_nRandUnten = kStandardRandUnten;
    int m_nRandLinks = kStandardRandLinks;
    int m_nRandRechts = kStandardRandRechts;
    int m_nOffsetOben = 0;
    int m_nOffsetLinks = 0;
    int m_nOrientierung = kHochformat;
    int m_nExtra = 0;
    int m_nRandQuer = 1;  // unprintable border across, mm
    int m_nRandHoch = 1;  // unprintable border down, mm
    // The measures of the last CalcPage, for the unit conversions.
    CGeraetMasse m_Masse;
};
