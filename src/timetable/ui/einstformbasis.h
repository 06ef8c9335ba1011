#pragma once
// CEinstFormBasis: what the six control forms of the field editors share.
// A form registers itself in the current format sheet's slot of its class,
// takes the sheet's editor view, sets its button and label texts, hands the
// style checks, the percent and places edits and the OK, Cancel, Apply and
// Help buttons to the view and shows the current field's size, scale, font
// and percentage. Every control's object name is its dialog id.

#include <array>

#include <QString>
#include <QWidget>

#include "timetable/einstformsicht.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class CEinstFormBasis : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIdProzent = 10037;
    static constexpr int kIdProzentLabel = 10038;
    static constexpr int kIdGroesse = 10041;
    static constexpr int kIdMassstab = 10042;
    static constexpr int kIdStellen = 10101;
    static constexpr int kIdStellenLabel = 10109;
    // The field forms' alignment radios and the group of the field's kind.
    static constexpr int kIdLinks = 10772;
    static constexpr int kIdRechts = 10773;
    static constexpr int kIdZentriert = 10774;
    static constexpr int kIdFeldart = 10115;

    // The ids of a form's buttons and checks.
    struct SIds {
        int ok;
        int abbrechen;
        int uebernahme;
        int hilfe;
        std::array<int, 3> stil;  // bold, italic, underline
        bool stellen;             // the form has the places edit
        int prozentZeichen;       // longest percent text (0: no limit)
    };

    CEinstFormBasis(int slot, const SIds& ids, QWidget* parent);
    ~CEinstFormBasis() override;
    CEinstFormBasis(const CEinstFormBasis&) = delete;
    CEinstFormBasis& operator=(const CEinstFormBasis&) = delete;

    // The form's own initialisation (the protocol's part first).
    virtual void OnInitialUpdate() = 0;
    // Shows the view's current state.
    virtual void Refresh() = 0;
    // The form's help topic.
    [[nodiscard]] virtual int GetHilfeThema() const = 0;

    // The form became active: its topic becomes the current help topic.
    void OnActivateView();
    // The view the form works with; the week form is linked by its view.
    [[nodiscard]] IEinstSicht* GetSicht() const { return m_pSicht; }
    void SetSicht(IEinstSicht* sicht) { m_pSicht = sicht; }
    [[nodiscard]] IEinstFormBlatt* GetBlatt() const { return m_pBlatt; }

    // A control of the form by its id; null when none of that type.
    template <class T>
    [[nodiscard]] T* Control(int id) const
    {
        return findChild<T*>(QString::number(id));
    }

protected:
    // The protocol's initialisation: the view from the sheet, the texts of
    // the buttons, checks and the percent label.
    void ProtokollInit(bool sichtVomBlatt = true);
    // The protocol's refresh: size, scale, font description (into the
    // widget: a group box's title or a label's text), percent and places.
    void ProtokollRefresh(QWidget* schriftZiel);
    // The area below the common controls for the form's own controls.
    [[nodiscard]] QGridLayout* Bereich() const { return m_pBereich; }
    // Makes a control with its id.
    template <class T>
    T* Neu(int id)
    {
        auto* control = new T(this);
        control->setObjectName(QString::number(id));
        return control;
    }
    [[nodiscard]] CStp* Arbeitskopie() const;
    // The three alignment radios (left 0, right 256, centred 128) in a row
    // or a column of the area, and their texts.
    void AusrichtungAnlegen(int zeile, int spalte, bool senkrecht);
    void AusrichtungBeschriften();
    // The field's alignment (exactly 256 right, exactly 128 centred, any
    // other value left) and its kind in the kind group: "Feldart: " and the
    // kind's name, for an element field with its name variant.
    void FeldZeigen(const std::optional<SEinstFeldInfo>& feld);
    // The view when a field may be deleted; null after message 10001 while
    // fewer than two definitions are left.
    [[nodiscard]] IEinstSicht* SichtZumLoeschen() const;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void OnStil(int index);
    void OnProzent(const QString& text);
    void OnStellen(const QString& text);

    int m_nSlot;
    SIds m_Ids;
    IEinstFormBlatt* m_pBlatt = nullptr;
    IEinstSicht* m_pSicht = nullptr;
    std::array<QCheckBox*, 3> m_apStil{};
    QLineEdit* m_pProzent = nullptr;
    QLineEdit* m_pStellen = nullptr;
    QString m_strProzent;  // the percent text before the last change
    bool m_bFuellen = false;  // the controls are being filled
    QGridLayout* m_pBereich = nullptr;
};

// Text of the language table as a QString.
