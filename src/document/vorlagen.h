#pragma once
// CHorixDocTemplate and CHorixDocManager: the document templates and the
// document manager. The program has one document (CHDoc) at a time and many
// kinds of child windows; each template is for that document and names the
// child frame and the view its windows get. Opening a file through a
// template creates and reads the document but opens no window: the windows
// of a file are opened afterwards from its stored window descriptors, whose
// openers create the frame through the template they pick (the interface's
// CreateNewFrame).
//
// The manager owns the twenty templates that start-up creates (only the
// main template is registered; the others are freed at exit), the documents
// the templates create (the current one, and the one before it while a new
// one closes it), and the file prompt of data files: filters, title, start
// folder and the folder remembered in [Dateiablage] "LST". What needs the
// screen (the dialog, the held keys, the wait cursor, the recent-file list)
// it asks of an IVorlagenUmgebung, which the interface installs; without
// one no dialog can be shown and a prompt counts as cancelled.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CHDoc;
class CHorixDocManager;

// ---- The twenty templates -------------------------------------------------------

// In the order start-up creates them; the value is the template's number.
enum class EVorlage : std::uint8_t {
    Haupt = 1,        // main template, registered with the manager
    HauptLight,       // the same with the reduced menu (Light mode)
    Kalender,         // calendar window
    KalenderLight,
    Absenz,           // absences window
    AbsenzLight,
    Vtr,              // substitutions window
    VPdlg,            // substitution planning dialog
    VPdlgLight,
    Kbd,              // course-band window
    TeilOpt,          // partial optimisation of bands
    PerFin,           // period window
    LektJahrW,        // change of course year
    PA,               // break supervision
    VA,               // events window
    Ber,              // stand-by window
    KalTagText,       // day texts of the calendar
    Ccc,              // conflict-chain analysis
    Fpa,              // calendar-related frame
    Anrechnung,       // reductions window
};

inline constexpr int kVorlagenZahl = 20;
inline constexpr int kMenuVoll = 129;     // resource of the full menu
inline constexpr int kMenuLight = 137;    // resource of the reduced menu

// What a template is made of: its resource (menu and document strings), the
// class of the child frame and the class of the view; an empty view class
// means the frame builds its own client (splitter panes or a form).
struct CVorlagenArt {
    int resource;
    std::string_view rahmen;
    std::string_view ansicht;
};

inline constexpr std::array<CVorlagenArt, kVorlagenZahl> kVorlagenArten{{
    {kMenuVoll, "CChildFrame", "CHView"},
    {kMenuLight, "CChildFrame", "CHView"},
    {kMenuVoll, "CChildFrameKalender", "CHView"},
    {kMenuLight, "CChildFrameKalender", "CHView"},
    {kMenuVoll, "CChildFrameAbsenz", "CHView"},
    {kMenuLight, "CChildFrameAbsenz", "CHView"},
    {kMenuVoll, "CChildFrameVtr", "CHView"},
    {kMenuVoll, "CChildFrameVPdlg", "CHView"},
    {kMenuLight, "CChildFrameVPdlg", "CHView"},
    {kMenuVoll, "CChildFrameKbd", ""},
    {kMenuVoll, "CChildFrameTeilOpt", "CTeilOptForm"},
    {kMenuVoll, "CChildFramePerFin", ""},
    {kMenuVoll, "CLektJahrWChildFrm", ""},
    {kMenuVoll, "CChildFramePA", "CHView"},
    {kMenuVoll, "CChildFrameVA", "CHView"},
    {kMenuVoll, "CChildFrameBer", "CHView"},
    {kMenuVoll, "CChildFrameKalTagText", "CKalTagesTexte"},
    {kMenuVoll, "CCccChildFrm", ""},
    {kMenuVoll, "CFpaChildFrm", ""},
    {kMenuVoll, "CChildFrameAnrechnung", "CHView"},
}};

// ---- The file prompt ------------------------------------------------------------

// Flags of the file dialog (the values of the common dialog's flags).
inline constexpr unsigned kOfnUeberschreibenFragen = 0x00000002;  // overwrite prompt
inline constexpr unsigned kOfnNurLesenVerbergen = 0x00000004;     // hide the read-only box
inline constexpr unsigned kOfnPfadMussExistieren = 0x00000800;   // path must exist
inline constexpr unsigned kOfnDateiMussExistieren = 0x00001000;   // file must exist

// Title string ids of the framework: "Open" and "Save As".
inline constexpr int kTitelOeffnen = 0xF000;
inline constexpr int kTitelSpeichern = 0xF001;

struct CDateiFilter {
    std::string text;    // "kv-Horix (*.kvn)"
    std::string muster;  // "*.kvn"

    friend bool operator==(const CDateiFilter&, const CDateiFilter&) = default;
};

// Everything the file dialog shows.
struct CDateiAuswahl {
    bool oeffnen = true;        // an open dialog, else a save dialog
    unsigned flags = 0;         // kOfn... flags
    std::string titel;          // empty: the dialog's own title
    std::vector<CDateiFilter> filter;
    std::string standardEndung;  // without the dot
    std::string dateiName;       // the file name field at the start
    std::filesystem::path startOrdner;  // empty: the dialog's own choice
};

// What the templates and the prompt need of the interface.
class IVorlagenUmgebung {
public:
    virtual ~IVorlagenUmgebung() = default;
    // The keys held down now.
    [[nodiscard]] virtual bool IsShiftGehalten() const { return false; }
    [[nodiscard]] virtual bool IsStrgGehalten() const { return false; }
    // Shows the file dialog modally: the chosen full path, none when the
    // user cancelled.
    virtual std::optional<std::filesystem::path> DateiDialog(const CDateiAuswahl& /*auswahl*/) { return std::nullopt; }
    // The wait cursor while a document reads its file.
    virtual void Sanduhr(bool /*an*/) {}
    // A template opened the file: the recent-file list takes it.
    virtual void DateiGeoeffnet(const std::filesystem::path& /*pfad*/) {}
};

// ---- Templates ------------------------------------------------------------------

class CHorixDocTemplate {
public:
    CHorixDocTemplate(CHorixDocManager& manager, EVorlage nummer);
    // A template a window makes for itself alone, with its own frame and
    // view classes (it is not one of the twenty).
    CHorixDocTemplate(CHorixDocManager& manager, const CVorlagenArt& art);
    CHorixDocTemplate(const CHorixDocTemplate&) = delete;
    CHorixDocTemplate& operator=(const CHorixDocTemplate&) = delete;

    [[nodiscard]] EVorlage GetNummer() const { return m_Nummer; }
    [[nodiscard]] const CVorlagenArt& GetArt() const;
    [[nodiscard]] int GetResource() const { return GetArt().resource; }
    [[nodiscard]] std::string_view GetRahmenKlasse() const { return GetArt().rahmen; }
    [[nodiscard]] std::string_view GetAnsichtKlasse() const { return GetArt().ansicht; }

    // Creates a document. With a path it reads that file (the wait cursor
    // shows meanwhile) and, on success, takes it as its path name, which the
    // recent-file list takes too; a file that cannot be read gives none (the
    // document told why). Without a path it starts a new, empty school.
    // A document that cannot be created gives message "Failed to create
    // empty document." and none. No window is created.
    CHDoc* OpenDocumentFile(const std::filesystem::path& pfad, bool sichtbar = true);

    // Documents without a path this template started.
    [[nodiscard]] int GetUnbenannteZahl() const { return m_nUnbenannt; }

private:
    CHorixDocManager& m_Manager;
    EVorlage m_Nummer;
    std::optional<CVorlagenArt> m_EigeneArt;
    int m_nUnbenannt = 0;
};

// ---- What the shell gives the manager -------------------------------------------

// The document class the manager makes unless a factory is set (the shell's
// CAutoSaveDoc, registered by its module); without one a plain CHDoc.
struct DokumentKlasseHaken {
    using Typ = std::function<std::unique_ptr<CHDoc>()>;
};
// Ends the current school's database session before another school is
// opened or a new one started (the database's logout); without one nothing.
struct DbSitzungEndeHaken {
    using Typ = void (*)();
};

// ---- Document manager ---------------------------------------------------------

class CHorixDocManager {
public:
    using DokumentFabrik = std::function<std::unique_ptr<CHDoc>()>;

    // Becomes the program's manager (Get) for its lifetime. Documents are
    // made by the registered document class (DokumentKlasseHaken) unless a
    // factory is set.
    CHorixDocManager();
    ~CHorixDocManager();
    CHorixDocManager(const CHorixDocManager&) = delete;
    CHorixDocManager& operator=(const CHorixDocManager&) = delete;

    // The program's manager, or null.
    static CHorixDocManager* Get();

    // Creates the twenty templates in their order; the main template is the
    // registered one.
    void VorlagenAnlegen();
    // At exit: frees every template but the registered main template.
    void VorlagenFreigeben();
    // Template `nummer`, null when it was not created or was freed.
    [[nodiscard]] CHorixDocTemplate* GetVorlage(EVorlage nummer) const;
    // The template a window opener uses for a kind of window: the variant
    // with the reduced menu (the next template) while Light mode is on and
    // the kind has one, else the template itself.
    [[nodiscard]] CHorixDocTemplate* GetFensterVorlage(EVorlage nummer) const;
    // The template of the document's ordinary windows (CHDoc's view
    // template): the reduced-menu template in Light mode, else the main one.
    [[nodiscard]] CHorixDocTemplate* GetViewTemplate() const { return GetFensterVorlage(EVorlage::Haupt); }

    void SetDokumentFabrik(DokumentFabrik fabrik) { m_Fabrik = std::move(fabrik); }
    // The interface's services; null: none (no dialog, no cursor, no list).
    void SetUmgebung(IVorlagenUmgebung* umgebung) { m_pUmgebung = umgebung; }
    [[nodiscard]] IVorlagenUmgebung& Umgebung() const;

    // The application's open: the file through the registered template. When
    // the current document already stands for that file, it is returned as
    // it is, without reading the file again. Documents no longer in use are
    // freed afterwards.
    CHDoc* OpenDocumentFile(const std::filesystem::path& pfad);
    // The new-file command: a new document through the registered template.
    CHDoc* OnFileNew();
    // File/Open: the prompt ("Open", hide read-only, file must exist) and,
    // when confirmed, OpenDocumentFile. The opened document, or null.
    CHDoc* OnFileOpen();
    // The file prompt. `pfad` starts the name field and, on OK, becomes the
    // chosen full path; the folder is stored as [Dateiablage] "LST". True
    // when the user confirmed.
    bool DoPromptFileName(std::filesystem::path& pfad, int titelId, unsigned flags, bool oeffnen);
    // What the prompt shows; the start folder follows the held keys.
    [[nodiscard]] CDateiAuswahl PromptAuswahl(const std::filesystem::path& pfad, int titelId, unsigned flags,
                                              bool oeffnen) const;
    // The save-as question of a document without a path: the save prompt
    // ("Save As") starting with the document's title. None when cancelled.
    std::optional<std::filesystem::path> FrageSpeicherPfad(const CHDoc& doc);

    // Every document asks to save its changes; false when the user cancelled.
    bool SaveAllModified();
    // Closes every document and frees it.
    void CloseAllDocuments();
    // Frees the documents that are neither the current nor the second one.
    void DokumenteAufraeumen();
    [[nodiscard]] std::size_t GetDokumentZahl() const { return m_Dokumente.size(); }

    // For the templates: a new document of the document class, owned here;
    // null when it cannot be created.
    CHDoc* DokumentAnlegen();
    // For the templates: frees a document that did not come to life.
    void DokumentVerwerfen(CHDoc* doc);

private:
    std::array<std::unique_ptr<CHorixDocTemplate>, kVorlagenZahl> m_Vorlagen;
    std::vector<std::unique_ptr<CHDoc>> m_Dokumente;
    DokumentFabrik m_Fabrik;
    IVorlagenUmgebung* m_pUmgebung = nullptr;
};
