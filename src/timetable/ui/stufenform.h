#pragma once
// CStufenForm: the control form of the lesson-field editor (template 1029
// "Stundenfenster"): which plan kind's cell fields are shown, new, changed
// and deleted fields, lining the fields up, the begin-and-end-times switch
// of the format, and the current field's alignment and font.

#include <functional>
#include <utility>

#include "timetable/ui/einstformbasis.h"

class CStundenfeldDlg;

class CStufenForm final : public CEinstFormBasis {
    Q_OBJECT
public:
    static constexpr int kHilfe = 141151;
    static constexpr int kIdKlassenplan = 10110;
    static constexpr int kIdLehrerplan = 10111;
    static constexpr int kIdRaumplan = 10112;
    static constexpr int kIdPlanGruppe = 10061;
    static constexpr int kIdNeu = 10114;
    static constexpr int kIdAendern = 10776;
    static constexpr int kIdLoeschen = 10775;
    static constexpr int kIdAusrichten = 10516;
    static constexpr int kIdBeginnEnde = 10789;
    static constexpr int kIdSchrift = 10113;
    static constexpr int kIdKopplung = 10116;

    explicit CStufenForm(QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void Refresh() override;
    [[nodiscard]] int GetHilfeThema() const override { return kHilfe; }

    void OnNeuesFeld();
    void OnFeldAendern();
    void OnFeldLoeschen();
    void OnBeginnEndzeiten();

    // Runs this form's kind dialog; tests replace it. True for OK.
    using DialogLauf = std::function<bool(CStundenfeldDlg& dialog)>;
    void SetDialogLauf(DialogLauf lauf) { m_DialogLauf = std::move(lauf); }

private:
    bool Dialog(CStundenfeldDlg& dialog);

    DialogLauf m_DialogLauf;
};
