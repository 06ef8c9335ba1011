#pragma once
// The pages of the weighting sheet. A slider page shows one slider per goal
// (range 0 to 5, left of its label) under the captions "unwichtig" and
// "extrem wichtig"; the second teacher page adds the group of the last
// morning period, the main-subject page the group of the limit period.
// A page takes its values from the settings when it is first shown and
// gives them back when the sheet applies; a page never shown gives
// nothing. In Light mode the goals marked so, and both groups, are hidden;
// their values stay as they are.

#include <string_view>
#include <vector>

#include <QWidget>

#include "optimiser/gewichtung.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QShowEvent;
class QSlider;

class CGewichtSeite : public QWidget {
    Q_OBJECT
public:
    // The page of the class name (GewichtungSeiten).
    CGewichtSeite(std::string_view klasse, QWidget* parent);

    [[nodiscard]] const SGewichtSeite& Art() const { return m_Art; }
    // The page has taken its values (it was shown).
    [[nodiscard]] bool IstAngelegt() const { return m_bAngelegt; }
    // Takes the values: labels, slider positions from the weight text, the
    // Light-mode hiding, the edit of the page's group.
    void Anlegen();
    // Reads the group's edit (the limit period must lie in 0 to 24; the
    // last-morning maximum is held within 0 to 99); false after the
    // message when the edit refuses, the focus then in the edit.
    bool Pruefen();
    // Writes every slider's level into the weight text and the edit's value
    // into the settings, and marks the document modified.
    void Uebertragen();

    // The slider of the goal at the position; null when the page has none.
    [[nodiscard]] QSlider* Regler(int position) const;
    // The edit of the page's group; null without one.
    [[nodiscard]] QLineEdit* Edit() const { return m_pEdit; }
    [[nodiscard]] QGroupBox* Gruppe() const { return m_pGruppe; }
    // The help context of a control of the page: that of its slider or
    // edit, else (and on the time-request page always) the page's own.
    [[nodiscard]] int HilfeKontext(const QWidget* kontrolle) const;

protected:
    void showEvent(QShowEvent* event) override;
    // F1 on a control makes its help context the program's.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct SReglerZeile {
        const SGewichtZiel* ziel;
        QSlider* regler;
        QLabel* label;
    };

    void GruppeAnlegen();

    const SGewichtSeite& m_Art;
    std::vector<SReglerZeile> m_aZeilen;
    QGroupBox* m_pGruppe = nullptr;
    QLineEdit* m_pEdit = nullptr;
    QLabel* m_pEditLabel = nullptr;
    QLabel* m_pGewichtLabel = nullptr;
    int m_nEditWert = 0;
    bool m_bAngelegt = false;
};

// The pages by the names the sheet gives them.
class CGewLehrer : public CGewichtSeite {
public:
    explicit CGewLehrer(QWidget* parent) : CGewichtSeite("CGewLehrer", parent) {}
};
class CGewLehrer2 : public CGewichtSeite {
public:
    explicit CGewLehrer2(QWidget* parent) : CGewichtSeite("CGewLehrer2", parent) {}
};
class CGewKlasse : public CGewichtSeite {
public:
    explicit CGewKlasse(QWidget* parent) : CGewichtSeite("CGewKlasse", parent) {}
};
class CGewFach : public CGewichtSeite {
public:
    explicit CGewFach(QWidget* parent) : CGewichtSeite(gewichtung::kFachSeite, parent) {}
};
class CGewHauptfach : public CGewichtSeite {
public:
    explicit CGewHauptfach(QWidget* parent) : CGewichtSeite("CGewHauptfach", parent) {}
};
class CGewRaum : public CGewichtSeite {
public:
    explicit CGewRaum(QWidget* parent) : CGewichtSeite("CGewRaum", parent) {}
};
class CGewUnterricht : public CGewichtSeite {
public:
    explicit CGewUnterricht(QWidget* parent) : CGewichtSeite("CGewUnterricht", parent) {}
};
class CGewZeit : public CGewichtSeite {
public:
    explicit CGewZeit(QWidget* parent) : CGewichtSeite("CGewZeit", parent) {}
};

// The page description of the class name; null for none.
const SGewichtSeite* GewichtSeiteArt(std::string_view klasse);
