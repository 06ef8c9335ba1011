#pragma once
// The student course-choice window "Studenten-Kurs-Wahl": its frame
// CChildFrameSkw with toolbar 4900 (the class combo box in place of 34006)
// and three panes: the choice grid top left, the course pane top right and
// the course detail form below. The frame runs the window's editing
// operations on the descriptor "Sk" and keeps grid and course pane in step.
// Opened by command befehl::kSkwBefehl; a second opening only brings it to the front.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QPointer>

#include "base/standardbefehle.h"
#include "document/ui/einzelrahmen.h"
#include "courses/skw_fenster.h"
#include "courses/ui/skw_form.h"
#include "courses/ui/wahlkombi_dlg.h"

class CBefehlsWeg;
class CElementFilterCombo;
class CKursDetailForm;
class QSplitter;

class CChildFrameSkw : public CEinzelRahmen, public ISkwFenster, public ISkwRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameSkw";
    static constexpr int kKlassenCombo = 34006;
    static constexpr int kZuordnen = 34000;
    static constexpr int kFreigeben = 34001;
    static constexpr int kNichtWaehlbar = 34002;
    static constexpr int kUnterricht = 34003;
    static constexpr int kStudentFix = 34004;
    static constexpr int kAlleLoeschen = 34072;
    static constexpr int kPeriodenKopie = 34116;
    static constexpr int kKombinationen = 34118;
    static constexpr int kKopieren = befehl::kKopieren;
    static constexpr int kEinfuegen = befehl::kEinfuegen;
    static constexpr int kRueckgaengig = befehl::kRueckgaengig;

    CChildFrameSkw(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameSkw() override;

    bool OnCreateClient();
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void DokumentSchliesst() override;
    [[nodiscard]] std::array<std::int32_t, kMaxPanes> PaneGroessen() const override;

    // ---- ISkwKursFenster ----
    [[nodiscard]] CStudent* GetStudent() const override;
    [[nodiscard]] CWal* GetWahl() const override;
    [[nodiscard]] CKla* GetKlasse() const override;
    [[nodiscard]] const std::vector<CKurs*>& GetKurse() const override;
    void SetAlternativSpalten(int anzahl) override;
    void AddKurseToWahl(const std::vector<CKurs*>& kurse, CWal* zeile) override;
    void RemoveEintraege() override;
    void ExtendAllWahlen() override;
    void SetKurseNichtWaehlbar() override;
    void SetOptionen(bool parallel, bool naechsteZeile) override;
    void SetKursSortierung(int flags, bool geaendert) override;
    void ShowKurs(const CKursDetailAnfrage& anfrage) override;
    void MarkKursStunden(CUnt* unt) override;
    void FlushHints() override;
    void OnViewActivated() override;
    void WahlGridBefehl(int id) override;

    // ---- ISkwFenster ----
    void AssignKurs() override;
    void ReleaseKurse() override;
    void AddKurseAsWahlen(const std::vector<CKurs*>& kurse) override;
    void ReadStudent() override;
    void NotifySelection() override;
    void KursPaneNeu(bool nurFarben) override;
    void OnViewUpdate(IHDocAnsicht* sender, std::uint32_t hint) override;

    // ---- ISkwRahmen ----
    void Refresh(CWal* zeile) override;

    // 34006: the combo's class is shown.
    void OnKlasseGewaehlt();
    // A class chosen in another window.
    void SelectKlasse(CKla* klasse);
    // 34072, 34116, 34118, befehl::kEinfuegen.
    void DeleteAlleWahlen();
    void KopiereInPerioden();
    void ZeigeKombinationen();
    void PasteWahlen();

    [[nodiscard]] CSkwForm* GetForm() const { return m_pForm; }
    [[nodiscard]] CSkwKursForm* GetKursForm() const { return m_pKurse; }
    [[nodiscard]] CKursDetailForm* GetDetailForm() const { return m_pDetail; }
    [[nodiscard]] CElementFilterCombo* GetKlassenCombo() const { return m_pKlasse; }
    [[nodiscard]] CStudentWahlLoesungDlg* GetKombinationen() const { return m_pKombi.data(); }
    [[nodiscard]] bool IstAktiv() const;

private:
    // The frame's undo history ends when it is left.
    void Deaktiviert();
    [[nodiscard]] bool Recht(int recht) const;
    [[nodiscard]] bool Erlaubt() const;

    CFensterSkw& m_rFenster;

    // The descriptor is its school\'s: a frame kept beyond the school leaves

    // it alone.

    std::weak_ptr<const void> m_Schule;
    CSkwForm* m_pForm = nullptr;
    CSkwKursForm* m_pKurse = nullptr;
    CKursDetailForm* m_pDetail = nullptr;
    QSplitter* m_pOben = nullptr;
    CElementFilterCombo* m_pKlasse = nullptr;
    QPointer<CStudentWahlLoesungDlg> m_pKombi;
    bool m_bKursDatenGezeigt = false;  // the course data were brought up to date for this frame
};

// Registers the frame class, the opener of "Sk" and command befehl::kSkwBefehl.
void SkwRahmenAnmelden(CBefehlsWeg& weg);
