#pragma once
// CSchrift: the program's font description. Every window, grid, report and
// timetable format that lets the user choose a font keeps one per text role,
// stores it in the data file ("Ft" record, "Fr" inside timetable formats) and
// in the settings as a comma-separated text, and draws its texts through
// DrawText. All sizes are logical units of 0.01 inch, y growing upwards.
//
// A description owns no font object: the display resources (CZeichenMittel)
// hold the one current font and the caches of measured descriptions.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometrie.h"

class CAsciZeilen;
class CSchriftKontext;

// What the font dialog gives back: face, charset and size (tenths of a point).
struct SchriftWahl {
    std::string face;
    std::uint8_t charset = 0;
    int groesse = 0;
};

class CSchrift {
public:
    // Flag bits.
    static constexpr std::uint8_t kGeraet = 0x01;              // made on the registered drawing context
    static constexpr std::uint8_t kKursiv = 0x02;
    static constexpr std::uint8_t kDurchgestrichen = 0x04;
    static constexpr std::uint8_t kUnterstrichen = 0x08;
    static constexpr std::uint8_t kFarbe = 0x10;               // own colours for the next DrawText only
    static constexpr std::uint8_t kVertikal = 0x20;

    // Alignment values (the grid control's numbers).
    static constexpr int kLinks = 1;
    static constexpr int kZentriert = 4;
    static constexpr int kRechts = 7;

    // DrawText options.
    static constexpr int kDtSchwarz = 0x2;
    static constexpr int kDtVertikalZentriert = 0x4;
    static constexpr int kDtKuerzenPunkt = 0x8;
    static constexpr int kDtEinruecken = 0x10;
    static constexpr int kDtWeiss = 0x20;
    static constexpr int kDtZentriert = 0x80;
    static constexpr int kDtRechts = 0x100;
    static constexpr int kDtNurMessen = 0x200;
    static constexpr int kDtGrundlinie = 0x4000;
    static constexpr int kDtRahmen = 0x8000;
    static constexpr int kDtKuerzenPunkte = 0x10000;
    static constexpr int kDtFuellungTiefer = 0x20000;

    // Select modes.
    static constexpr int kSelectAnmelden = 0x1;   // the context becomes the registered drawing context
    static constexpr int kSelectAbmelden = 0x2;   // the registered drawing context is forgotten

    CSchrift() { Reset(); }

    // All description fields to their start values; the face name stays.
    void Reset();
    CSchrift& Assign(const CSchrift& other) { return *this = other; }
    void Copy(const CSchrift& other) { *this = other; }

    // Same face, size, weight, charset, device, italic, underline,
    // strikeout, vertical flag and rotation. Colours, alignment and the
    // colour flag are not compared.
    [[nodiscard]] bool IsEqual(const CSchrift* other) const;
    // Takes the other font scaled to `prozent` (0 counts as 100), keeping
    // this font's style bits, weight and charset.
    void CopyScaled(const CSchrift& other, int prozent);
    // "Arial 9.0": the face (the default face when empty) and the size.
    [[nodiscard]] std::string GetDescription() const;

    // "I", "S", "U" for italic, strikeout, underline.
    void WriteStyleLetters(std::string& text) const;
    void ReadStyleLetters(std::string_view text);

    // The settings text: eighteen comma-terminated fields.
    [[nodiscard]] std::string ToString() const;
    void FromString(std::string_view text);

    // The "Ft" record of the data file.
    void WriteRecord(CAsciZeilen& zeilen) const;
    void ReadRecord(std::string_view line);

    // The "Fr" record of timetable formats. `rechteck` is written only when
    // given and not all zero.
    void WriteFormatRecord(CAsciZeilen& zeilen, char buchstabe, int prozent, int nummer,
                           const CRect* rechteck, std::string_view text1, std::string_view text2,
                           std::string_view text3) const;
    void ReadFormatRecord(std::string_view line, std::string& text1, int& prozent, int* nummer,
                          CRect* rechteck);

    // Makes the description ready for drawing on the context: registers or
    // unregisters it by mode, then copies the measured metrics of a cached
    // equal description or creates and measures the font.
    void Select(CSchriftKontext& kontext, int modus);
    // Makes this description the current font of the display resources.
    void CreateGdiFont(CSchriftKontext& kontext);
    // Measures the font on the context into this description.
    void GetMetrics(CSchriftKontext& kontext);
    // Appends a copy to the cache of its kind and makes it the description
    // of the current font.
    void AddToFontList() const;
    // The factors of the coordinate scaling (base/skalierung.h): source
    // sizes from `quelle`, target sizes from this font; mode bit 1 takes the
    // sizes in tenths of a point on both axes.
    void SetCharSizeGlobals(const CSchrift& quelle, int modus) const;

    // Draws (or with kDtNurMessen only measures) one line of text in the
    // rectangle; returns the measured width, 0 for an empty text.
    int DrawText(CSchriftKontext& kontext, CRect rechteck, std::string_view text, int optionen);

    // A measuring context (NeuerMessKontext) with this font selected on it
    // as the registered drawing context. The caller owns it.
    [[nodiscard]] std::unique_ptr<CSchriftKontext> CreateInfoDC();

    // The font dialog (screen fonts). On OK the face, the charset and the
    // size rounded to whole points are taken, the font is selected on the
    // context and the document is marked modified; weight and style stay.
    // False when cancelled or when no dialog is registered.
    bool ChooseFont(CSchriftKontext& kontext);

    // Selects the font on the context and gives the grid its size in
    // points, bold (weight 700 and above) and face. The grid offers
    // SetFontSize, SetFontBold and SetFontName.
    template <class Grid>
    void ApplyToGrid(Grid& grid, CSchriftKontext& kontext)
    {
        Select(kontext, 0);
        grid.SetFontSize(static_cast<float>(m_nGroesse / 10.0));
        grid.SetFontBold(IsBold());
        grid.SetFontName(m_sFaceName);
    }
    template <class Grid>
    void ApplyToGrid2(Grid& grid, CSchriftKontext& kontext)
    {
        ApplyToGrid(grid, kontext);
    }

    [[nodiscard]] bool IsBold() const { return m_nGewicht >= 700; }
    [[nodiscard]] bool HasFlag(std::uint8_t flag) const { return (m_nFlags & flag) != 0; }
    void SetFlag(std::uint8_t flag, bool an);

    std::string m_sFaceName;        // empty: the default font's face
    int m_nZeichenBreite = 0;       // average character width, logical units (measured)
    int m_nZeilenHoehe = 0;         // text height plus external leading (measured)
    int m_nGeraetBreite = 0;        // the same pair in device units
    int m_nGeraetHoehe = 0;
    std::uint8_t m_nCharset = 0;
    std::int16_t m_nGroesse = 80;   // tenths of a point
    std::int16_t m_nGewicht = 400;
    std::int16_t m_nUnterlaenge = 0;
    std::int16_t m_nAbstand = 0;
    std::uint32_t m_TextFarbe = 0;
    std::uint32_t m_HintergrundFarbe = 0;
    std::uint8_t m_nFlags = 0;
    int m_nAusrichtung = kLinks;
    int m_nDrehung = 0;             // tenths of a degree
};

// The interface's font dialog: shows the font and gives the choice, nothing
// when the user cancels.
using SchriftDialog = std::function<std::optional<SchriftWahl>(const CSchrift&)>;
void SetSchriftDialog(SchriftDialog dialog);
// What a confirmed font dialog calls: the document marks itself modified.
void SetSchriftGewaehltFn(void (*fn)());
