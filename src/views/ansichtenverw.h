#pragma once
// CAnsichtenVerw: the views manager, the one owner of every stored window
// definition of the views and masks: the view definitions and the mask
// definitions with the current view and the current mask. It finds,
// creates and names masks, makes the standard masks every school file has,
// keeps one default mask per kind and type for the planning mode, and
// reads and writes the definitions' records for the data file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/fenster.h"
#include "document/maskendatei.h"
#include "model/elementptrliste.h"
#include "model/maskendienste.h"

class CAnsicht;
class CMask0;
class CWertZeilenLU;
class ILeVorschlagSicht;

class CAnsichtenVerw : public IMaskenDatei, public IMaskenDienste {
public:
    CAnsichtenVerw();
    ~CAnsichtenVerw() override;
    CAnsichtenVerw(const CAnsichtenVerw&) = delete;
    CAnsichtenVerw& operator=(const CAnsichtenVerw&) = delete;

    // Deletes every view and mask (document closed or replaced).
    void DeleteAll();

    // ---- Views -----------------------------------------------------------
    // The first view of the type (for LR one of kind C), created with its
    // default geometry when none exists.
    CAnsicht& GetAnsicht(std::uint16_t typ);
    [[nodiscard]] const std::vector<std::unique_ptr<CAnsicht>>& GetAnsichten() const { return m_apAnsichten; }

    // ---- Masks ------------------------------------------------------------
    [[nodiscard]] const std::vector<std::unique_ptr<CMask0>>& GetMasken() const { return m_apMasken; }
    // The first mask of the type and kind ('A' counts as L; the kind is not
    // compared for events and for kind 0) and, when given, the name.
    [[nodiscard]] CMask0* FindMask0(std::string_view name, std::uint16_t typ, char art) const;
    // The default mask of the kind and type; it becomes the current mask.
    CMask0* GetMask0(char art, std::uint16_t typ);
    // The grid print settings (views/rasterdruckeinst.h): the default
    // curriculum master-data mask, made when the school has none. The
    // current mask stays.
    CMask0& GetGridDruck();
    // The mask with the database id; none for 0.
    [[nodiscard]] CMask0* FindMask0ById(int id) const;
    // A new mask named from the kind's list and a running number; it
    // becomes the current mask. The caller appends it (AppendMask0).
    std::unique_ptr<CMask0> CreateMask0(char art, std::uint16_t typ);
    CMask0& AppendMask0(std::unique_ptr<CMask0> maske);
    // The standard mask of the kind, type and variant 0 to 2; null when
    // none is made for them.
    CMask0* GetOrCreateMask0(char art, std::uint16_t typ, int variante);
    // After loading: duplicates removed, the standard masks made.
    void CreateStandardMasks();
    // Of masks with equal short name and kind, every later one is deleted;
    // returns the number of masks looked at.
    int RemoveDuplicates();
    // Every mask takes its default bit for the planning mode; every
    // master-data kind gets a default mask.
    void OnModusWechsel();
    // The timetable formats of the kind keep exactly one standard format
    // (nothing while no formats are registered).
    static void EnsureDefaultFormat(char art);
    // Light mode over all masks.
    void SetLightFelder();
    // After the time grid changed: every time-request mask rebuilds its
    // columns and its window closes.
    void CloseZwMasks() override;
    void MoveMask(const CMask0* maske, const CMask0* vor);
    // The masks given take the places they hold in the list in the order
    // given; every other mask stays where it is.
    void SetReihenfolge(const std::vector<CMask0*>& reihenfolge);
    // Puts a new mask in front of `vor` (at the end without it).
    CMask0& InsertMask0(std::unique_ptr<CMask0> maske, const CMask0* vor);
    // A deleted mask leaves the list for the list of deleted definitions
    // (kept for the database queue until the document goes); the current
    // mask becomes the one now at its place, or the last.
    void DeleteMask0(const CMask0* maske);
    // Takes a deleted definition of another kind (a timetable format).
    void AddGeloescht(std::unique_ptr<CFenster> fenster) { m_apGeloescht.push_back(std::move(fenster)); }
    [[nodiscard]] const std::vector<std::unique_ptr<CFenster>>& GetGeloescht() const { return m_apGeloescht; }

    // ---- The views overview ---------------------------------------------
    // The type its window lists ('Mu', 'Ms', 'Vt' or 'Sd') and its kind
    // filter (a kind letter, 0 for all).
    std::uint16_t m_nUebersichtTyp = 0;
    char m_cArtFilter = 0;
    // Opens every mask of the menu command (the lesson masks and the
    // master-data masks with the menu option; befehl::kUntFaecher the masks
    // "U-Fac");
    // 1 when one was opened.
    int OpenByCommand(int id);
    // The menu commands of the masks with the menu option, in list order.
    void VergebeMenueBefehle();
    [[nodiscard]] int IndexOfMask(const CMask0* maske) const;

    // Every open mask of the type is refilled at its next activation (flag
    // bit 0).
    void SetRefresh(std::uint16_t typ, int flags);
    // The calendar's current day changed: the open absence, calendar,
    // substitution and event masks are marked (CMaske::m_bRahmenFlag).
    void SetFrameFlag(bool an);
    // After the active period changed: the value factors of the subjects,
    // groups, classes, teachers and of every lesson.
    void RecalcFaktoren();
    // Whether the element selection of a class or teacher kind holds nearly
    // every active element (at least nine tenths); 1 for other kinds and
    // for an empty selection.
    [[nodiscard]] int IsAuswahlKomplett(char art) const;
    // The entries of the data windows' context menu (command id and text; id
    // 0 a separator): the overviews, the four master-data lists, then the
    // master-data and lesson masks with the menu option. Empty in the
    // info-display mode and without a current mask.
    struct SKontextEintrag {
        int id = 0;
        std::string text;
    };
    [[nodiscard]] std::vector<SKontextEintrag> ContextMenu(bool infoModus);
    // The cell dragged in a mask grid: its text, field and element.
    std::string m_strDragText;
    int m_nDragFeld = 0;
    class CElement* m_pDragElement = nullptr;
    // The program-wide element selection of the print and list dialogs.
    CElementPtrListe m_ElementAuswahl;
    // The current teacher-proposal view, refreshed when the current cell of
    // a coupling-line pane changes; the view clears it when it goes.
    ILeVorschlagSicht* m_pLeVorschlag = nullptr;

    [[nodiscard]] CMask0* GetAktMaske() const { return m_pAktMaske; }
    void SetAktMaske(CMask0* maske) { m_pAktMaske = maske; }
    [[nodiscard]] CAnsicht* GetAktAnsicht() const { return m_pAktAnsicht; }
    void SetAktAnsicht(CAnsicht* ansicht) { m_pAktAnsicht = ansicht; }

    // The Luxembourg value lines, made on first use and kept for the run.
    CWertZeilenLU& GetWertZeilenLU();

    // ---- Answer memory of a run of edits ------------------------------------
    void ResetAntworten();
    bool m_bSerie = false;            // a multi-row edit or series change runs
    int m_nAntwortAlle = 0;           // remembered answer to all: 1 yes, 2 no
    int m_nAntwortPeriode = 0;        // the same for the period-copy question
    bool m_bPeriodenFrage = true;     // the period-copy question may be asked
    bool m_bIgnoreFrage = true;       // the ignore question may be asked
    bool m_bAenderungenAus = false;   // change recording is off while a document is read
    bool m_bAliasGeaendert = false;

    // ---- The data file ------------------------------------------------------
    // Every definition goes, and with them the substitution manager's
    // absences and events, which point at elements as well.
    void Leeren() override;
    // Change recording is off while a document is read; at its end the
    // absences are checked and, in Light mode, the master-data, lesson and
    // substitution masks take their reduced columns. Gap: no rule says which
    // default reductions a load creates, so it creates none.
    void PrepareMaskenLoad() override { m_bAenderungenAus = true; }
    void FinishMaskenLoad() override;
    void StandardMaskenAnlegen() override { CreateStandardMasks(); }
    void ReadMaskenRecord(std::string_view line) override;
    void ReadAnsichtRecord(std::string_view line) override;
    [[nodiscard]] int GetDefinitionen() const override;
    void WriteDefinition(int index, CAsciZeilen& zeilen) override;
    [[nodiscard]] const std::vector<CFenster*>& FensterListe(bool masken) override;

private:
    std::vector<std::unique_ptr<CAnsicht>> m_apAnsichten;
    std::vector<std::unique_ptr<CMask0>> m_apMasken;
    std::vector<std::unique_ptr<CFenster>> m_apGeloescht;  // deleted definitions
    CAnsicht* m_pAktAnsicht = nullptr;
    CMask0* m_pAktMaske = nullptr;
    // The answers of FensterListe.
    std::vector<CFenster*> m_apMaskenFenster;
    std::vector<CFenster*> m_apAnsichtenFenster;
    std::unique_ptr<CWertZeilenLU> m_pWertZeilenLU;
};

// The program's views manager.
CAnsichtenVerw& TheAnsichtenVerw();
// 1 without an active period or when the day lies in its range; otherwise
// message 10084 and 0.
int CheckDatumInPeriode(int tag);
// Registers the views manager with the data file, and its Luxembourg value
// lines with the model.
void AnsichtenVerwAnmelden();
