#pragma once
// CBild: a picture of a page layout or view: a Windows bitmap file placed at
// a rectangle given in millimetres. It holds the file name and the
// rectangle, loads the file on demand and keeps the two texts under which
// its owners store it. Decoding and drawing belong to the interface
// (base/ui/bildzeichnen.h); here the file is only read and its header
// fields are looked at with bounds checks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometrie.h"

class CBild {
public:
    static constexpr int kNichtGeladen = -1;
    static constexpr int kGeladen = 0;
    static constexpr int kKeinBitmap = -2;
    // Stored forms.
    static constexpr int kModusName = 1;
    static constexpr int kModusRechteck = 2;

    explicit CBild(std::string name = {}) : m_strName(std::move(name)) {}
    virtual ~CBild() = default;
    // A copy of name and rectangle, not loaded.
    CBild(const CBild& other)
        : m_strName(other.m_strName), m_nX(other.m_nX), m_nY(other.m_nY), m_nBreite(other.m_nBreite),
          m_nHoehe(other.m_nHoehe)
    {
    }
    CBild& operator=(const CBild& other)
    {
        CopyFrom(other);
        return *this;
    }

    // State -1, the loaded bitmap forgotten; name and rectangle copied.
    virtual void CopyFrom(const CBild& other);
    // CopyFrom of the backup, then the result copied into the target.
    void Restore(const CBild& backup, CBild& ziel);

    void SetName(std::string_view name);
    void Unload();
    [[nodiscard]] const std::string& GetName() const { return m_strName; }
    [[nodiscard]] bool IsLoaded() const { return !m_aDaten.empty(); }
    [[nodiscard]] int GetStatus() const { return m_nStatus; }

    // Pixels from the header; 0 without one.
    [[nodiscard]] int GetBmpBreite() const;
    [[nodiscard]] int GetBmpHoehe() const;
    // Colour-table entries: the header's used-colour count, else 2, 16 or
    // 256 for 1, 4 or 8 bits per pixel, 0 for every other bit count.
    [[nodiscard]] int FarbAnzahl() const;
    [[nodiscard]] int GetBitsProPixel() const;

    void SetPos(int x, int y)
    {
        m_nX = x;
        m_nY = y;
    }
    [[nodiscard]] CPoint GetPos() const { return {m_nX, m_nY}; }
    void SetBreite(int breite) { m_nBreite = breite; }
    void SetHoehe(int hoehe) { m_nHoehe = hoehe; }
    [[nodiscard]] int GetBreite() const { return m_nBreite; }
    [[nodiscard]] int GetHoehe() const { return m_nHoehe; }

    // Loads the file. A file missing at its path is looked for by its bare
    // name in the file-storage folder, then in the program folder; the
    // first found becomes the name. Shows message 42014 with the system's
    // error text when no file opens (-1); -2 when it is no bitmap ("BM").
    int Load(const std::string& ablageOrdner, const std::string& programmOrdner);

    // Mode 1: the file name; mode 2: "x~y~width~height".
    [[nodiscard]] std::string ToText(int modus) const;
    // Mode 1: SetName; otherwise the four "~" fields (missing ones give 0).
    void FromText(int modus, std::string_view text);

    // The whole file as read, for the interface to decode.
    [[nodiscard]] const std::vector<std::uint8_t>& GetDaten() const { return m_aDaten; }

    // Printing: the destination in 0.01 inch, y downwards as negative
    // numbers: x*1000/254, -(y*1000/254), width and -(height) the same way.
    [[nodiscard]] CRect DruckZiel() const;
    // DrawFit with the aspect kept: the destination size narrowed so that
    // the bitmap keeps its ratio inside it.
    static void FitGroesse(int quellBreite, int quellHoehe, int& zielBreite, int& zielHoehe);

private:
    [[nodiscard]] std::int32_t HeaderFeld(std::size_t offset, std::size_t bytes) const;

    std::string m_strName;
    int m_nStatus = kNichtGeladen;
    std::vector<std::uint8_t> m_aDaten;  // the file, file header included
    int m_nX = 0;  // mm
    int m_nY = 0;
    int m_nBreite = 0;
    int m_nHoehe = 0;
};
