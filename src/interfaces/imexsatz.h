#pragma once
// CImExSatz: the one neutral record every import and export passes through.
// An export lets the record walk the model list of its kind; at each step
// the record holds the entity's data as numbered text fields, which the
// worker formats into its file. An import fills the fields from a line and
// lets the record find or create the model object, which takes the fields
// over. Every stored field begins with a mode letter that tells the import
// how to merge it: 'R' replace, 'D' delete, 'A' append, 'N' only into an
// empty text.
//
// The record also keeps the state of an import pass (the lesson being
// assembled, the lists to rebuild) and commits it once at the end.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CDatum;
class CElement;
class CElListe;
class CUnt;
class CUntListe;

// Kinds of the interchange record.
inline constexpr int kImExRaum = 1;
inline constexpr int kImExFach = 2;
inline constexpr int kImExLehrer = 3;
inline constexpr int kImExKlasse = 4;
inline constexpr int kImExUntZeile = 5;
inline constexpr int kImExAbteilung = 6;
inline constexpr int kImExStudent = 10;
inline constexpr int kImExFerien = 16;
inline constexpr int kImExSchule = 17;
inline constexpr int kImExZeitraster = 19;
inline constexpr int kImExVertretung = 22;

class CImExSatz {
public:
    // Field mode codes.
    static constexpr int kFeldErsetzen = 0;  // 'R'
    static constexpr int kFeldLoeschen = 1;  // 'D'
    static constexpr int kFeldAnhaengen = 2; // 'A'
    static constexpr int kFeldNeu = 4;       // 'N'
    static constexpr int kFeldRoh = 8;       // no letter

    // Options (bits of the options word).
    static constexpr int kOptNormalisiert = 0x20;  // element import: retry with the normalised name
    static constexpr int kOptNichtAnlegen = 0x40;  // element import: never create
    static constexpr int kOptVererben = 0x8000;    // auxiliary records take over the options

    // Positions.
    static constexpr int kVorAnfang = -1;
    static constexpr int kEnde = -100;

    // Kind 0 (CImExSatzLeer), auto-commit on.
    CImExSatz();
    explicit CImExSatz(int art);
    // CImExSatzOpt: auxiliary records made inside an import use auto-commit 0.
    CImExSatz(int art, int autoCommit);
    // With auto-commit the pending import changes are committed.
    virtual ~CImExSatz();
    CImExSatz(const CImExSatz&) = delete;
    CImExSatz& operator=(const CImExSatz&) = delete;

    // Copies kind, line, fields, lookup modes, options, list pointers,
    // positions, lesson and entity pointers; the copy commits nothing.
    void CopyTo(CImExSatz& ziel) const;

    // ---- Kind, line, fields ----
    // The kind (low 12 bits), or the whole kind word when `ganz` is set.
    [[nodiscard]] virtual int GetSatzArt(int ganz) const;
    // A new pass: commits a changed kind (auto-commit), sets kind word,
    // list pointer and field count, and moves before the first entity.
    virtual int SetSatzArt(int art);
    [[nodiscard]] virtual bool IsValid() const;
    [[nodiscard]] virtual const std::string& GetZeile(int& zeilenArt) const;
    virtual void SetZeile(int zeilenArt, std::string_view text, int modus);
    virtual int SetSuchModus(int art, int modus);
    [[nodiscard]] virtual int GetSuchModus(int art) const;
    [[nodiscard]] virtual int GetFeldAnzahl() const;
    [[nodiscard]] virtual bool HasOption(int bits) const { return (m_nOptionen & bits) != 0; }
    [[nodiscard]] virtual int GetOptions() const { return m_nOptionen; }
    virtual int AddOptions(int bits);
    virtual void RemoveOptions(int bits) { m_nOptionen &= ~bits; }
    [[nodiscard]] virtual CUnt* GetUnterricht() const { return m_pUnt; }
    virtual void SetUnterricht(CUnt* unt) { m_pUnt = unt; }
    virtual void Reset();
    // Empties every field (the count stays) and the three element pointers,
    // unless the fields are kept.
    virtual void ClearFelder();
    // Field 2's flag letters hold 'I'.
    [[nodiscard]] virtual bool IsFlagI() const;
    // Ends an import pass: the open lesson is finished and the changed
    // lists are rebuilt once.
    virtual void CommitKind();
    // Forgets the pending changes without rebuilding.
    virtual void ClearPending();
    // FindElement; a found element writes itself into the record. 1 when
    // found, else 0.
    virtual int LoadElement(std::string_view schluessel, int modus);
    // The element of the record's list named by the key in the lookup mode
    // (0 short name, 1 foreign key, 2 alias); an empty key uses the line and
    // its kind. Null when none or without a kind.
    [[nodiscard]] virtual CElement* FindElement(std::string_view schluessel, int modus);
    // The element of the short name, created when missing (options 0x20 and
    // 0x40): 0 found, 1 not.
    virtual int FindOrCreateElement(std::string_view name, CElement*& element);
    // The element the line names, found or created, reads the fields
    // (`readFields`): 0 imported, 1 nothing to import.
    virtual int ImportElement(CElement*& element, int readFields);
    virtual void ResetPos();

    // ---- Walks, export fills and imports per kind ----
    // True once the walk has passed its end.
    [[nodiscard]] virtual bool IsEnd() const { return m_nPos == kEnde; }
    virtual int ExportElement();
    virtual void FinishUnterricht(CUnt*& unt);
    virtual int ImportUnterricht(CUnt*& unt);
    virtual int ExportUnterricht();
    virtual int ImportAlias();
    virtual int ExportAlias();
    virtual int ImportFerien();
    virtual int ExportFerien();
    virtual int ImportGruppe();
    virtual int ExportGruppe();
    virtual int ExportSchuldaten();
    virtual int ImportSchuldaten();
    // Imports nothing: 0 for a valid record, else 1.
    virtual int ImportOhne();
    virtual int ExportZeitraster();
    virtual int ExportAbsenz();
    virtual int ExportVertretung();
    virtual int ExportPeriode();
    virtual int ImportUntFolg();
    virtual int ExportUntFolg();
    virtual int ExportBandBed();
    virtual int ImportBandBed();
    virtual int ExportKlausur();
    virtual int ImportKlausur();

    // ---- Field writers and readers ----
    // Stores the mode letter and the text; code 8 the text alone.
    void SetFeld(int n, std::string_view text, int code = kFeldErsetzen);
    void SetFeldInt(int n, int wert, int code = kFeldErsetzen);
    void SetFeldDatum(int n, const CDatum& datum, int code = kFeldErsetzen);
    // Character 0 gives an empty text.
    void SetFeldChar(int n, char c, int code = kFeldErsetzen);
    // The text after the letter; empty for an empty or missing field.
    [[nodiscard]] std::string GetFeld(int n) const;
    // The stored text with its letter.
    [[nodiscard]] std::string_view GetFeldRaw(int n) const;
    // The code of the field's letter; 8 for an empty field or no letter.
    [[nodiscard]] int GetFeldArt(int n) const;
    // The first character after the letter; blank when there is none.
    void GetFeldCh(int n, char& c) const;
    // The text, and its number in the target (0 for an empty field).
    std::string GetFeldInt(int n, std::int8_t& ziel) const;
    std::string GetFeldInt(int n, std::int16_t& ziel) const;
    std::string GetFeldInt(int n, std::int32_t& ziel) const;
    std::string GetFeldInt(int n, double& ziel) const;

    // Merges a stored field into a model text by its letter; a field
    // shorter than two characters changes nothing.
    static void ApplyFeld(std::string_view roh, std::string& text);
    // The number after the letter times the multiplier, cut to the
    // target's width; 0, or `nichtGegeben` with the target unchanged when
    // the field is shorter than two characters.
    static int ApplyFeldZahl(std::string_view roh, std::int8_t& ziel, int nichtGegeben, double faktor = 1.0);
    static int ApplyFeldZahl(std::string_view roh, std::int16_t& ziel, int nichtGegeben, double faktor = 1.0);
    static int ApplyFeldZahl(std::string_view roh, std::int32_t& ziel, int nichtGegeben, double faktor = 1.0);

    // Takes over the options of `von` when it passes them on (0x8000).
    void InheritOptions(const CImExSatz& von);
    void SetStartPos(int position, int sub1, int sub3);
    [[nodiscard]] int GetGesichertePeriode() const { return m_nGesichertePeriode; }
    void SetGesichertePeriode(int periode) { m_nGesichertePeriode = periode; }
    // Exchanges red and blue of a 24-bit colour (both directions).
    [[nodiscard]] static std::uint32_t FarbeUmkehren(std::uint32_t farbe);
    // The lesson named by the key in the lookup mode (0 number, 1 foreign
    // key, 2 alias); null for none or an empty key.
    [[nodiscard]] static CUnt* FindUnterricht(std::string_view schluessel, int modus);

    // Marks the walk as past its end.
    void SetEnde() { m_nPos = kEnde; }
    [[nodiscard]] int GetPos() const { return m_nPos; }
    void SetFelderBehalten(int behalten) { m_bFelderBehalten = behalten; }
    [[nodiscard]] CElListe* GetElListe() const { return m_pElListe; }
    [[nodiscard]] bool IsGeaendert() const { return m_bGeaendert != 0; }

    // Free for the interface code; ClearFelder nulls them.
    std::array<CElement*, 3> m_apElemente{};
    // The entity whose data the record holds.
    void* m_pAktuell = nullptr;

private:
    // Hands a reference to the kind's walk: 1 at the end.
    int WalkEnde();

    int m_nArt = 0;
    int m_nZeilenArt = 0;
    std::string m_strZeile;
    std::vector<std::string> m_aFelder;
    std::array<std::int16_t, 32> m_aSuchModus{};
    int m_nOptionen = 0;
    CElListe* m_pElListe = nullptr;
    CUntListe* m_pUntListe = nullptr;
    int m_bGeaendert = 0;
    int m_nPos = kVorAnfang;
    bool m_bElListeGeaendert = false;
    bool m_bUntListeGeaendert = false;
    int m_bAutoCommit = 1;
    bool m_bBandBedGeaendert = false;
    int m_nGesichertePeriode = -1;
    CUnt* m_pUnt = nullptr;
    int m_nZeilen = 0;
    std::string m_strUntSchluessel;
    std::int16_t m_nSub1 = -1;
    std::int16_t m_nSub2 = -1;
    std::int16_t m_nSchritt = 1;
    std::int16_t m_nSub3 = -1;
    int m_bFelderBehalten = 0;
};

// Export entries collected per element before they are written.
struct CImExPosten {
    CImExPosten(CElement* element, int wert1, int wert2, std::string text)
        : m_pElement(element), m_nWert1(wert1), m_nWert2(wert2), m_strText(std::move(text))
    {
    }
    CElement* m_pElement;  // not owned
    int m_nWert1;
    int m_nWert2;
    std::string m_strText;
    int m_nWert3 = 0;  // free; an export may keep the entry's kind here
    std::string m_strText2;
};

struct CImExGruppe {
    explicit CImExGruppe(CElement* element) : m_pElement(element) {}
    CElement* m_pElement;  // not owned
    std::vector<CImExPosten> m_aPosten;
};
