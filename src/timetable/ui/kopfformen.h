#pragma once
// The control forms of three heading editors: the weekday heading
// (CUebwForm01, template 1006), the period heading (CUebSForm01, template
// 1007) and the short-name heading of the overviews (CUebNamForm, template
// 1028). Each edits the font of the current heading item and the options
// that decide what the heading shows.

#include <array>

#include "timetable/ui/einstformbasis.h"

class QComboBox;

class CUebwForm01 final : public CEinstFormBasis {
    Q_OBJECT
public:
    static constexpr int kHilfe = 131092;
    static constexpr int kIdStellen = 10039;
    static constexpr int kIdStellenLabel = 10040;
    static constexpr int kIdTagDatum = 10694;
    static constexpr int kIdSchrift = 10054;

    explicit CUebwForm01(QWidget* parent = nullptr);
    void OnInitialUpdate() override;
    void Refresh() override;
    [[nodiscard]] int GetHilfeThema() const override { return kHilfe; }

private:
    void OnStellenJeTag();
    void OnTagDatum();
};

class CUebSForm01 final : public CEinstFormBasis {
    Q_OBJECT
public:
    static constexpr int kHilfe = 131093;
    static constexpr int kIdArtGruppe = 10061;
    static constexpr int kIdArt = 10801;
    static constexpr int kIdZeitGruppe = 10069;
    static constexpr int kIdZeilen = 10070;
    static constexpr int kIdZeilenLabel = 10071;
    static constexpr int kIdNurBeginn = 10072;
    static constexpr int kIdBeginnEnde = 10073;
    static constexpr int kIdSchrift = 10065;

    // The period-heading kinds of the combo: text (negative: one line of a
    // text) and value, ended by text 0.
    struct SKopfArt {
        int text;
        int wert;
    };
    static constexpr std::array<SKopfArt, 5> kArten{{{19034, 1}, {19036, 2}, {19038, 3}, {-1903503, 4}, {0, 0}}};

    explicit CUebSForm01(QWidget* parent = nullptr);
    void OnInitialUpdate() override;
    void Refresh() override;
    [[nodiscard]] int GetHilfeThema() const override { return kHilfe; }

    void FillArtCombo();
    void OnArtChange();

private:
    void OnZeilen();
};

class CUebNamForm final : public CEinstFormBasis {
    Q_OBJECT
public:
    static constexpr int kHilfe = 131097;
    static constexpr int kIdArtGruppe = 10102;
    static constexpr int kIdNurKurz = 10103;
    static constexpr int kIdNurName = 10104;
    static constexpr int kIdBeide = 10105;
    static constexpr int kIdLinks = 10662;
    static constexpr int kIdZentriert = 10663;
    static constexpr int kIdSchrift = 10086;

    explicit CUebNamForm(QWidget* parent = nullptr);
    void OnInitialUpdate() override;
    void Refresh() override;
    [[nodiscard]] int GetHilfeThema() const override { return kHilfe; }

private:
    void OnAuswahl(int override);
    void OnAusrichtung(bool zentriert);
};

// The item choice of a heading with two items: override index 1 the first
// only, 2 the second only, 0 both.
void KopfAuswahlSetzen(IEinstSicht& sicht, int override);
