#pragma once
// The window of the partial band optimisation (descriptor "To"): the frame
// CChildFrameTeilOpt with toolbar 1087 and three stacked panes - the form,
// the band matrix and the magnifier. It opens when the parameter dialog
// ends with OK, carries the hand edits of the bands and the runs of the
// band search, and takes the bands into the model on the form's OK. While
// it is open the conflict-chain analysis stays closed; while a run goes on
// it refuses to close.

#include <string_view>
#include <functional>
#include <optional>

#include "base/standardbefehle.h"
#include "document/teilopt_fenster.h"
#include "document/ui/mdichild.h"
#include "courses/teilopt_anzeige.h"
#include "courses/ui/teilopt_panes.h"

class CFensterTeilOpt;
class QCloseEvent;

// The partial optimisation reports into the planning's message list.
class CTeilOptPlanungsMeldungen final : public ITeilOptMeldungen {
public:
    void Clear(int ueberschrift) override;
    void Add(std::string_view text, int flags) override;
    int Show(int modus) override;
};

class CChildFrameTeilOpt : public CHorixMDIChildWnd, public ITeilOptAnzeige {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameTeilOpt";
    static constexpr int kHinzufuegen = 31030;
    static constexpr int kEntfernen = 31031;
    static constexpr int kFixieren = 31032;
    static constexpr int kSperren = 31037;
    static constexpr int kOptimierung = 31038;
    static constexpr int kAbbrechen = 31039;
    static constexpr int kGuenstig = 31040;
    static constexpr int kErweitert = 31041;
    static constexpr int kUeberspringen = 31042;
    static constexpr int kDrucken = befehl::kDrucken;
    static constexpr int kKopieren = befehl::kKopieren;
    static constexpr int kToolbar = 1087;
    static constexpr int kFrageUebernehmen = 10239;
    static constexpr int kAktionUebernahme = 41;

    // Shows the parameter dialog again (with the previous selection when
    // true); the opener gives it.
    using DialogFn = std::function<void(bool wiederOffen)>;

    CChildFrameTeilOpt(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameTeilOpt() override;

    // Title, toolbar and panes, then the run data for the window. False
    // when the toolbar could not be made or no student row is left (11583;
    // the dialog comes again).
    bool OnCreateClient();
    void SetDialog(DialogFn dialog) { m_fnDialog = std::move(dialog); }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void DokumentSchliesst() override;

    // An unsaved solution is offered for taking over (10239), once.
    void LoesungFragen();
    // The form's OK: the bands are taken over in user action 41.
    void OnOk();
    // The form's Cancel: aborts a run, otherwise closes and shows the
    // dialog again with the previous selection.
    void OnAbbrechen();

    [[nodiscard]] const STeilOptPanes& Panes() const { return m_Panes; }
    // The open window, or null.
    [[nodiscard]] static CChildFrameTeilOpt* Offen();

    // ---- what the band search shows ----
    [[nodiscard]] std::int64_t Millisekunden() override;
    void PumpMessages() override;
    void LaufBeginnt() override;
    void LaufEndet() override;
    void BesteLoesung(const CTeilOptLoesung& loesung) override;
    void AktuelleLoesung(const CTeilOptLoesung& loesung) override;
    void Status(const STeilOptStatus& status) override;
    void MatrixNeuZeichnen() override;
    void LoesungenAuflisten(const std::vector<CTeilOptLoesung>& loesungen) override;
    ITeilOptMeldungen& Meldungen() override;
    void MeldungenAktualisieren() override;
    [[nodiscard]] bool DiagnoseTexte() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // After the frame closed: the dialog again.
    void DialogNachher(bool wiederOffen);

    STeilOptPanes m_Panes;
    DialogFn m_fnDialog;
    std::unique_ptr<ITeilOptMeldungen> m_pMeldungen;
    bool m_bGefragt = false;
};

// Opens the window for the descriptor, or brings the open one to the front.
void TeilOptRahmenOeffnen(CFensterTeilOpt& fenster, CChildFrameTeilOpt::DialogFn dialog);
// Registers the frame class.
void TeilOptRahmenAnmelden();
