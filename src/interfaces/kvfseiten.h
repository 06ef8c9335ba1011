#pragma once
// What the pages of the format transfer do, without their widgets: the
// import of formats, masks or screen layouts from a chosen file, the
// export of the chosen ones, the multiple choice of transfer entries and
// the single choice of one timetable format or mask.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "interfaces/kvfdatei.h"

class CElement0;

// The settings of the pages: section "KVF" of the program profile.
struct CKvfPfade {
    // The stored import path of the page's list, or its default ("*.kvn"
    // for formats, "*.KVN" for masks and screen layouts).
    static std::string Import(std::uint16_t code);
    static std::string Export();
    static void SetImport(const std::string& pfad);
    static void SetExport(const std::string& pfad);
    // "PropSheet"/"Format": the page the sheet starts on.
    static int StartSeite();
    static void SetStartSeite(int seite);
};

// The multiple choice (dialog 4015): the title, the headings and one row
// per entry; OK chooses the entries of the selected rows.
class CKvfListenAuswahl {
public:
    static constexpr int kSpalten = 5;  // short, long name, type, kind or mode, hidden index
    using Zeile = std::array<std::string, kSpalten>;

    CKvfListenAuswahl(int titel, CKvfListe& liste, bool screens);

    [[nodiscard]] std::string Titel() const;
    [[nodiscard]] Zeile Kopf() const;
    [[nodiscard]] std::vector<Zeile> Zeilen() const;
    // The entries at the indexes (hidden column) become chosen; false after
    // message 41011 when there is none.
    bool Uebernehmen(const std::vector<int>& indexe);

private:
    int m_nTitel;
    CKvfListe& m_Liste;
    bool m_bScreens;
};

// The list dialog as a page run sees it: shows the choice, false on Cancel.
using KvfWahlFn = std::function<bool(CKvfListenAuswahl& auswahl)>;

// An import page's run: 0 when done, 1 when the file is refused or the
// choice cancelled. Formats, masks or screen layouts by the list code; the
// screen layouts bring the formats and masks their windows use.
int KvfImportAusfuehren(std::uint16_t code, const std::filesystem::path& pfad, const KvfWahlFn& waehlen,
                        const CImExFile::FortschrittFn& fortschritt = {});

// The export page: the model's formats, masks and screen layouts collected
// when it is made, three flags and the choices.
class CKvfExport {
public:
    CKvfExport();
    // Run: 0 (also with no flag set), or 1 when the file could not be
    // written.
    int Ausfuehren(const std::filesystem::path& pfad, const CImExFile::FortschrittFn& fortschritt = {});

    CKvfFile m_Datei;
    bool m_bFormate = true;
    bool m_bMasken = true;
    bool m_bScreens = true;
};

// The single choice of a timetable format (type "St") or mask: the model's
// entries of the kind (every kind for 0; kind 1 classes and teachers for
// the title only), the preselected one marked.
class CFormatAuswahl {
public:
    CFormatAuswahl(char art, std::uint16_t typ, const CElement0* vorwahl, bool unter20 = false);

    [[nodiscard]] std::string Titel() const;
    [[nodiscard]] const CKvfListe& Liste() const { return m_aListe; }
    // The grid row to start on: that of the marked entry, else 1.
    [[nodiscard]] int StartZeile() const;
    // Chooses the entry and marks it; null for an index outside the list.
    CElement0* Waehle(int index);
    [[nodiscard]] CElement0* GetFormat() const { return m_pGewaehlt; }

private:
    char m_cArt;
    bool m_bFormate;
    CKvfListe m_aListe;
    CElement0* m_pGewaehlt = nullptr;
};
