#pragma once
// CUebWochForm: the control form (template 1027) of the week heading
// (teaching weeks across, editor kind 8) and of the week-hour heading
// (hours of the week, kind 4). It shows the group that fits the kind: week
// number, calendar week or date for the weeks; the week hour alone, with
// its begin time, with begin and end time, or the begin time alone for the
// week hours; the text line and the day-and-date option.

#include "timetable/ui/einstformbasis.h"

class CUebWochForm final : public CEinstFormBasis {
    Q_OBJECT
public:
    static constexpr int kHilfeWochenstunde = 131094;
    static constexpr int kHilfeWoche = 131095;
    static constexpr int kIdTextZeile = 10095;
    static constexpr int kIdTagDatum = 10694;
    static constexpr int kIdWochenGruppe = 10524;
    static constexpr int kIdSchulwoche = 10181;
    static constexpr int kIdKalenderwoche = 10182;
    static constexpr int kIdDatum = 10523;
    static constexpr int kIdStundenGruppe = 10525;
    static constexpr int kIdWochenstunde = 10180;
    static constexpr int kIdMitBeginn = 10179;
    static constexpr int kIdBeginnEnde = 10192;
    static constexpr int kIdNurBeginn = 10695;
    static constexpr int kIdSchrift = 10086;

    explicit CUebWochForm(QWidget* parent = nullptr);
    void OnInitialUpdate() override;
    void Refresh() override;
    // 131094 for the week-hour heading, 131095 otherwise; none before the
    // view linked itself.
    [[nodiscard]] int GetHilfeThema() const override;

    void SetTextZeile();

private:
    void OnTextZeile();
    void OnWoche(int id);
    void OnWochenstunde(int id);
    [[nodiscard]] bool IstWochenstunde() const;
};
