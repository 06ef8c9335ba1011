#pragma once
// CImExSatzKern: the part of the interchange record the model reads and
// writes: the key line, the numbered fields with their mode letters, the
// lookup modes, the options, the walk's sub-positions and the lesson being
// assembled. The model's ReadImEx and WriteImEx work on it; the whole
// record (CImExSatz, interfaces/imexsatz.h) adds the walks over the model
// lists and the import passes, and finds or creates the elements a field
// names on an auxiliary record (HilfsElement).
//
// Every stored field begins with a mode letter that tells the import how to
// merge it: 'R' replace, 'D' delete, 'A' append, 'N' only into an empty
// text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/satzfelder.h"

class CDatum;
class CElement;
class CUnt;

class CImExSatzKern {
public:
    // Field mode codes.
    static constexpr int kFeldErsetzen = 0;  // 'R'
    static constexpr int kFeldLoeschen = 1;  // 'D'
    static constexpr int kFeldAnhaengen = 2; // 'A'
    static constexpr int kFeldNeu = 4;       // 'N'
    static constexpr int kFeldRoh = 8;       // no letter

    // HilfsElement: how the auxiliary record takes the name.
    static constexpr int kFindenOderAnlegen = 0;  // FindOrCreateElement
    static constexpr int kAufloesen = 1;          // ImportElement without reading fields

    CImExSatzKern();
    virtual ~CImExSatzKern();
    CImExSatzKern(const CImExSatzKern&) = delete;
    CImExSatzKern& operator=(const CImExSatzKern&) = delete;

    // The kind (low 12 bits), or the whole kind word when `ganz` is set.
    [[nodiscard]] virtual int GetSatzArt(int ganz) const = 0;
    // The element of record kind `art` named by `name`, on an auxiliary
    // record of that kind (auto-commit 0, this record's lookup mode for the
    // kind, its options when it passes them on): found or created, or only
    // resolved. Null for an empty name or when nothing is found.
    [[nodiscard]] virtual CElement* HilfsElement(int art, std::string_view name, int wie) = 0;
    // The same for the name in field n: an element made for it is named in
    // the message list with the field's column (or name).
    [[nodiscard]] CElement* HilfsElementAus(int art, CImExFeld n, int wie);
    // ... for a name that is one entry of field n's list.
    [[nodiscard]] CElement* HilfsElementAus(int art, CImExFeld n, std::string_view name, int wie);

    [[nodiscard]] virtual const std::string& GetZeile(int& zeilenArt) const;
    virtual void SetZeile(int zeilenArt, std::string_view text, int modus);
    virtual int SetSuchModus(int art, int modus);
    [[nodiscard]] virtual int GetSuchModus(int art) const;
    [[nodiscard]] virtual bool HasOption(int bits) const { return (m_nOptionen & bits) != 0; }
    [[nodiscard]] virtual int GetOptions() const { return m_nOptionen; }
    virtual int AddOptions(int bits);
    virtual void RemoveOptions(int bits) { m_nOptionen &= ~bits; }
    [[nodiscard]] virtual CUnt* GetUnterricht() const { return m_pUnt; }
    virtual void SetUnterricht(CUnt* unt) { m_pUnt = unt; }

    // The create-courses switch of a plug-in run: a course choice whose
    // course is not found makes a new lesson for it (KursAnlegen).
    void SetKurseAnlegen(bool an) { m_bKurseAnlegen = an; }
    [[nodiscard]] bool GetKurseAnlegen() const { return m_bKurseAnlegen; }
    // A new lesson of one period for the teacher, class and subject short
    // names, made as a lesson line would make it; null when none is made
    // (the core alone makes none).
    virtual CUnt* KursAnlegen(std::string_view lehrer, std::string_view klasse, std::string_view fach);

    // ---- Field writers and readers ----
    // Stores the mode letter and the text; code 8 the text alone.
    void SetFeld(CImExFeld n, std::string_view text, int code = kFeldErsetzen);
    void SetFeldInt(CImExFeld n, int wert, int code = kFeldErsetzen);
    void SetFeldDatum(CImExFeld n, const CDatum& datum, int code = kFeldErsetzen);
    // Character 0 gives an empty text.
    void SetFeldChar(CImExFeld n, char c, int code = kFeldErsetzen);
    // The element's short name, or its foreign key when the lookup mode for
    // record kind `art` is not 0; nothing for no element.
    void SetFeldName(CImExFeld n, const CElement* element, int art);
    // The text after the letter; empty for an empty or missing field.
    [[nodiscard]] std::string GetFeld(CImExFeld n) const;
    // The stored text with its letter.
    [[nodiscard]] std::string_view GetFeldRaw(CImExFeld n) const;
    // The code of the field's letter; 8 for an empty field or no letter.
    [[nodiscard]] int GetFeldArt(CImExFeld n) const;
    // The first character after the letter; blank when there is none.
    void GetFeldCh(CImExFeld n, char& c) const;
    // The text, and its number in the target (0 for an empty field).
    std::string GetFeldInt(CImExFeld n, std::int8_t& ziel) const;
    std::string GetFeldInt(CImExFeld n, std::int16_t& ziel) const;
    std::string GetFeldInt(CImExFeld n, std::int32_t& ziel) const;
    std::string GetFeldInt(CImExFeld n, double& ziel) const;
    // A field holds more than its mode letter.
    [[nodiscard]] bool IsGegeben(CImExFeld n) const { return GetFeldRaw(n).size() >= 2; }
    // Merges field n into the text by its letter.
    void ApplyFeld(CImExFeld n, std::string& text) const { ApplyFeld(GetFeldRaw(n), text); }

    // Merges a stored field into a model text by its letter; a field
    // shorter than two characters changes nothing.
    static void ApplyFeld(std::string_view roh, std::string& text);
    // Field n of an imported record as a number times the multiplier into
    // the target: 0 taken; 1 not given or only blanks (target unchanged);
    // -1 when the text is no number or the value does not fit the target:
    // the record is refused with the field's text (and the range it must
    // lie in) and the target keeps its value, never a wrapped or cut one.
    int FeldZahlNehmen(CImExFeld n, std::int8_t& ziel, double faktor = 1.0);
    int FeldZahlNehmen(CImExFeld n, std::int16_t& ziel, double faktor = 1.0);
    int FeldZahlNehmen(CImExFeld n, std::int32_t& ziel, double faktor = 1.0);
    int FeldZahlNehmen(CImExFeld n, std::uint8_t& ziel, double faktor = 1.0);
    int FeldZahlNehmen(CImExFeld n, std::uint16_t& ziel, double faktor = 1.0);

    // Takes over the options of `von` when it passes them on (0x8000).
    void InheritOptions(const CImExSatzKern& von);
    // Exchanges red and blue of a 24-bit colour (both directions).
    [[nodiscard]] static std::uint32_t FarbeUmkehren(std::uint32_t farbe);

    // The walk's sub-positions: coupling line, class of the line, placement.
    [[nodiscard]] int GetSub1() const { return m_nSub1; }
    [[nodiscard]] int GetSub2() const { return m_nSub2; }
    [[nodiscard]] int GetSub3() const { return m_nSub3; }
    void SetSubPositionen(int sub1, int sub2, int sub3);
    // The import lines given to the current lesson so far.
    [[nodiscard]] int GetZeilenZaehler() const { return m_nZeilen; }
    void SetZeilenZaehler(int zeilen) { m_nZeilen = zeilen; }

    static constexpr int kOptVererben = 0x8000;

    // The texts of a refused record: 1 the message list's line (file, line
    // and reason), 2 a number outside its range, 3 a date that is none,
    // 20 a field that is no number.
    static constexpr int kTextAblehnung = 90747;
    // The characters a value of an import may hold, and a name (key, long
    // name): a data-file line keeps 1200 characters, so a longer value
    // would come back cut after saving, and names share their record with
    // each other.
    static constexpr int kMaxFeldZeichen = 1000;
    static constexpr int kMaxNamenZeichen = 255;

    // A reader that cannot take a value of the record says why (the first
    // reason counts); the driver reports it with the file and the line and
    // empties it.
    void Ablehnen(std::string grund)
    {
        if (m_strAblehnung.empty()) m_strAblehnung = std::move(grund);
    }
    [[nodiscard]] const std::string& GetAblehnung() const { return m_strAblehnung; }
    // Why the text of field n is refused as a number (text 20): it holds
    // more than blanks and is no number; else empty.
    [[nodiscard]] static std::string KeineZahl(CImExFeld n, std::string_view text);
    // The text as a number (blanks around it and a leading '+' allowed,
    // decimals too); none for a text that is no number.
    [[nodiscard]] static std::optional<double> ZahlAusText(std::string_view text);
    // Field n read as a number in von..bis: true; outside (or no number)
    // the record is refused with the field's text and the range, false.
    bool ZahlImBereich(CImExFeld n, double wert, int von, int bis);
    void AblehnungLoeschen() { m_strAblehnung.clear(); }
    // What the planner should know of a record taken (an element a field
    // named was made new); the driver names it with the file and the line.
    void Hinweisen(std::string hinweis) { m_aHinweise.push_back(std::move(hinweis)); }
    [[nodiscard]] std::vector<std::string> HinweiseNehmen() { return std::exchange(m_aHinweise, {}); }
    // A reader of columns tells which column of its file field n came from,
    // so that a refusal names the column the planner sees; a field without
    // a column is named by its number. SpaltenVergessen before each line.
    void SetSpalte(CImExFeld n, int spalte);
    [[nodiscard]] int Spalte(CImExFeld n) const;
    // The reader told the column of field n.
    [[nodiscard]] bool HatSpalte(CImExFeld n) const;
    // SetFeld with the text of the file's column `spalte`, and SetSpalte.
    void SetFeldAusSpalte(CImExFeld n, std::string_view text, int spalte)
    {
        SetFeld(n, text);
        SetSpalte(n, spalte);
    }
    // A reader of named values (an XML row's elements) tells the name that
    // field n came from instead; the reasons below then name it.
    void SetSpaltenName(CImExFeld n, std::string_view name);
    void SpaltenVergessen()
    {
        m_aSpalten.clear();
        m_aSpaltenNamen.clear();
    }
    // The reasons for field n as the planner sees it in the file: by its
    // name when it has one, else by its column (Spalte).
    [[nodiscard]] std::string BereichGrund(CImExFeld n, std::string_view text, int von, int bis) const;
    [[nodiscard]] std::string DatumGrund(CImExFeld n, std::string_view text) const;
    [[nodiscard]] std::string FehltGrund(CImExFeld n) const;
    // KeineZahl naming the field so.
    [[nodiscard]] std::string ZahlGrund(CImExFeld n, std::string_view text) const;
    // The note that the name of field n made a new element, with the name
    // or column the field came from; a field of a record the program built
    // itself (no column, or -1: a field not known) is named by no number.
    [[nodiscard]] std::string NeuGrund(CImExFeld n, std::string_view name) const;

protected:
    [[nodiscard]] const std::string* SpaltenName(CImExFeld n) const;

    int m_nZeilenArt = 0;
    std::string m_strZeile;
    std::vector<std::string> m_aFelder;
    std::array<std::int16_t, 32> m_aSuchModus{};
    int m_nOptionen = 0;
    CUnt* m_pUnt = nullptr;
    int m_nZeilen = 0;
    std::int16_t m_nSub1 = -1;
    std::int16_t m_nSub2 = -1;
    std::int16_t m_nSchritt = 1;
    std::int16_t m_nSub3 = -1;
    bool m_bKurseAnlegen = false;
    std::string m_strAblehnung;
    // Field -> column of the line read (0: none).
    std::vector<int> m_aSpalten;
    // Field -> name of the value it came from (empty: none).
    std::vector<std::string> m_aSpaltenNamen;
    // The field HilfsElementAus resolves (-1: none).
    int m_nHilfsFeld = -1;
    std::vector<std::string> m_aHinweise;
};
