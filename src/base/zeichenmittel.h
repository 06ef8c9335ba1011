#pragma once
// CZeichenMittel: the drawing resources every display shares - the default
// font, the one current font and the caches of measured font descriptions,
// the four pens whose widths follow the default font's size, a fixed palette
// of 31 colours and the screen size. One instance lives from the main
// window's creation to the end of the program; it registers itself, and a
// process without a main window (a batch run, a test) gets a stand-in on
// first use, which stays unregistered: an instance made later still
// registers.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/schrift.h"

class CSchriftKontext;

// A pen of the display resources.
struct CStift {
    enum class Art : std::uint8_t { Durchgehend, Punktiert };
    Art art = Art::Durchgehend;
    int breite = 0;
    std::uint32_t farbe = 0;
};

class CZeichenMittel {
public:
    static constexpr int kPaletteGroesse = 31;

    CZeichenMittel();
    virtual ~CZeichenMittel();
    CZeichenMittel(const CZeichenMittel&) = delete;
    CZeichenMittel& operator=(const CZeichenMittel&) = delete;

    // The registered instance, or one made on first use when none exists.
    static CZeichenMittel& Get();
    // The registered instance, or null (nothing is made; the stand-in does
    // not count).
    static CZeichenMittel* Vorhanden();
    // A measuring or drawing context goes: the registered instance and the
    // stand-in forget it, and their device caches measured on it.
    static void KontextGeht(const CSchriftKontext& kontext);

    // Chooses the default face on the context and derives the pens from its
    // line height; called once for the main window's first display.
    void Init(CSchriftKontext& kontext);
    // The pen widths from a default line height (and the frame distance).
    void SetStiftBreiten(int zeilenHoehe);

    // The cached copy equal to the description: in the device cache when
    // its device flag is set, else in the screen cache; null when none.
    [[nodiscard]] const CSchrift* FindCachedFont(const CSchrift& schrift) const;
    // Appends a copy to the cache of its kind and returns it.
    const CSchrift* AddCachedFont(const CSchrift& schrift);
    void ClearFontCaches();
    void ClearDeviceCache();

    // Palette entry 1 to 31 (black for any other number).
    [[nodiscard]] static std::uint32_t Farbe(int eintrag);

    [[nodiscard]] const CSchrift& DefaultFont() const { return m_DefaultFont; }
    CSchrift& DefaultFont() { return m_DefaultFont; }
    [[nodiscard]] const std::string& DefaultFace() const { return m_DefaultFont.m_sFaceName; }

    // The current font: the description it was made from (a cache entry)
    // and the font itself.
    [[nodiscard]] const CSchrift* AktuelleBeschreibung() const { return m_pAktuelleBeschreibung; }
    void SetAktuelleBeschreibung(const CSchrift* beschreibung) { m_pAktuelleBeschreibung = beschreibung; }
    [[nodiscard]] const std::optional<CSchrift>& AktuelleSchrift() const { return m_AktuelleSchrift; }
    void SetAktuelleSchrift(const CSchrift& schrift) { m_AktuelleSchrift = schrift; }

    // The registered drawing context (compared by identity, never used
    // after its owner has unregistered it).
    [[nodiscard]] const CSchriftKontext* ZeichenKontext() const { return m_pZeichenKontext; }
    void SetZeichenKontext(const CSchriftKontext* kontext) { m_pZeichenKontext = kontext; }
    // A context ends: when it is the registered one it is forgotten and the
    // fonts measured on it are dropped, so that a later context at the same
    // address is never taken for it.
    void KontextEntfernt(const CSchriftKontext& kontext);

    [[nodiscard]] const CStift& Stift1() const { return m_Stift1; }
    [[nodiscard]] const CStift& Stift2() const { return m_Stift2; }
    [[nodiscard]] const CStift& Stift3() const { return m_Stift3; }
    [[nodiscard]] const CStift& Stift4() const { return m_Stift4; }
    [[nodiscard]] int W1() const { return m_nW1; }
    [[nodiscard]] int W2() const { return m_nW2; }
    [[nodiscard]] int W3() const { return m_nW3; }

    // Set and read by the drawing code of the displays.
    std::uint32_t m_nFlag = 0;
    int m_nBildschirmBreite = 0;
    int m_nBildschirmHoehe = 0;

private:
    struct StandInTag {};
    // The stand-in: made without registering.
    explicit CZeichenMittel(StandInTag);
    static CZeichenMittel& StandIn();

    using Cache = std::vector<std::unique_ptr<CSchrift>>;
    [[nodiscard]] const Cache& CacheFuer(const CSchrift& schrift) const;

    std::optional<CSchrift> m_AktuelleSchrift;
    const CSchrift* m_pAktuelleBeschreibung = nullptr;
    CSchrift m_DefaultFont;
    CStift m_Stift1;
    CStift m_Stift2;
    CStift m_Stift3;
    CStift m_Stift4;
    Cache m_BildschirmCache;
    Cache m_GeraeteCache;
    int m_nW1 = 0;
    int m_nW2 = 0;
    int m_nW3 = 0;
    const CSchriftKontext* m_pZeichenKontext = nullptr;
};

// 1 when the country code is AR, RU or TH.
int IsComplexScriptCountry();
