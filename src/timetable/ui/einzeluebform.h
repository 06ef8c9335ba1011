#pragma once
// CEinzelUebForm: the control form (template 1032) of the single-timetable
// heading editor: new, changed and deleted heading fields, the scale of the
// editor view, and the current field's alignment, font and places.

#include <functional>
#include <utility>

#include "timetable/ui/einstformbasis.h"

class CEinzelUebFeldDlg;

class CEinzelUebForm final : public CEinstFormBasis {
    Q_OBJECT
public:
    static constexpr int kHilfe = 141209;
    static constexpr int kIdNeu = 10114;
    static constexpr int kIdAendern = 10776;
    static constexpr int kIdLoeschen = 10775;
    static constexpr int kIdMassstab = 10742;
    static constexpr int kIdSchrift = 10113;

    explicit CEinzelUebForm(QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void Refresh() override;
    [[nodiscard]] int GetHilfeThema() const override { return kHilfe; }

    void OnNeuesFeld();
    void OnFeldAendern();
    void OnFeldLoeschen();
    void OnMassstab();

    // The places of a new heading field of the kind.
    [[nodiscard]] static int NeueStellen(char art, bool lang, const QString& text);

    // Runs this form's kind dialog; tests replace it. True for OK.
    using DialogLauf = std::function<bool(CEinzelUebFeldDlg& dialog)>;
    void SetDialogLauf(DialogLauf lauf) { m_DialogLauf = std::move(lauf); }

private:
    bool Dialog(CEinzelUebFeldDlg& dialog);

    DialogLauf m_DialogLauf;
};
