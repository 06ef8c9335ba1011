#pragma once
// CVtrWahl: the selection pane above the grid of the absences, events and
// substitutions windows: the span (from and to date and the span mode: a
// day, a week, from-to), the kind of element and the element listed, and,
// for substitutions, the toggles that list only the open records or only
// the removed ones. Every change applies the choice to the mask, which
// lists its records anew; the information line shows what it lists.

#include <memory>
#include <vector>

#include <QWidget>

class CAbsenz;
class CElement;
class CMaskeZeitraum;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;

class CVtrWahl final : public QWidget {
    Q_OBJECT
public:
    // The pane of the mask (not owned); the mask keeps the pane as its
    // selection pane while both live.
    explicit CVtrWahl(CMaskeZeitraum& maske, QWidget* parent = nullptr);
    ~CVtrWahl() override;
    CVtrWahl(const CVtrWahl&) = delete;
    CVtrWahl& operator=(const CVtrWahl&) = delete;

    // The choice into the mask: the element selection normalised to the
    // kind, the information line, the dates adjusted to the span mode and
    // stored into the mask and its definition, the rows rebuilt and filled
    // and the current row shown. Nothing once the mask is gone.
    void Apply();
    // The calendar's current day changed: a span of a day or a week moves to
    // it, a from-to span that does not hold it starts on it and keeps its
    // length; the choice is applied when the span moved.
    void KalenderTagFolgen();

    [[nodiscard]] QDateEdit& Von() const { return *m_pVon; }
    [[nodiscard]] QDateEdit& Bis() const { return *m_pBis; }
    // Entries: "Von-Bis", "Tag", "Woche" (the span modes 0, 1, 2).
    [[nodiscard]] QComboBox& Modus() const { return *m_pModus; }
    [[nodiscard]] QComboBox& Arten() const { return *m_pArten; }
    // The first entry lists every element (every absence) of the kind.
    [[nodiscard]] QComboBox& Elemente() const { return *m_pElemente; }
    [[nodiscard]] QCheckBox& NurOffene() const { return *m_pNurOffene; }
    [[nodiscard]] QCheckBox& NurEntfernte() const { return *m_pNurEntfernte; }
    [[nodiscard]] QLabel& Info() const { return *m_pInfo; }

private:
    [[nodiscard]] CMaskeZeitraum* Maske() const;
    // The kind letters of the mask: per absence, class, teacher, room and,
    // for substitutions, the lessons of a teacher or room.
    void ArtenFuellen();
    // The elements of the chosen kind (in mode 'A' the absences that meet
    // the span) after the entry for all; the mask's element selected.
    void ElementeFuellen();
    [[nodiscard]] char GewaehlteArt() const;
    // The dates of the span mode: a day is the from date alone, a week
    // runs from its first to its seventh day; from-to keeps to >= from.
    void DatenAnpassen();
    void Geaendert();

    CMaskeZeitraum* m_pMaske;
    std::weak_ptr<const int> m_pLebt;
    bool m_bVtr;  // a substitution mask
    QDateEdit* m_pVon = nullptr;
    QDateEdit* m_pBis = nullptr;
    QComboBox* m_pModus = nullptr;
    QComboBox* m_pArten = nullptr;
    QComboBox* m_pElemente = nullptr;
    QCheckBox* m_pNurOffene = nullptr;
    QCheckBox* m_pNurEntfernte = nullptr;
    QLabel* m_pInfo = nullptr;
    std::vector<char> m_aArten;
    std::vector<CElement*> m_apElemente;  // the element entries after the first
    std::vector<CAbsenz*> m_apAbsenzen;   // in mode 'A': the absence entries after the first
    bool m_bFuellen = false;              // the controls are being set: no apply
};
