#pragma once
// CPropLbef: the teacher page "Lehrbefähig." of the element property sheet:
// one grid row per teaching qualification (subject or subject group, grade
// range, the teacher's weekly periods in it; in Baden-Württemberg also the
// statistics keys), an empty last row for a new entry, subjects dropped
// from the element window, the colours that mark subjects and subject
// groups, and the two commands over all teachers: qualifications from the
// lessons and deleting all qualifications. In Baden-Württemberg a second
// grid holds the teacher's qualification kinds.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "input/lbefregeln.h"
#include "input/ui/erfseite.h"

class CLe;
class CVSFlexGridEx;
class QDialog;
class QMimeData;
class QPushButton;

class CPropLbef final : public CErfSeite {
    Q_OBJECT
public:
    CPropLbef(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
    ~CPropLbef() override;
    CPropLbef(const CPropLbef&) = delete;
    CPropLbef& operator=(const CPropLbef&) = delete;

    void Laden() override;
    // Refills the grid from the teacher (with `nehmen` the mask's current
    // teacher first); the number of entries, 0 without a teacher.
    int FillGrid(bool nehmen);

    // 12288 and 13018.
    void OnLbefAusUnterricht();
    void OnAlleLbefLoeschen();
    // 32093 and 32094: the colour of subjects, of subject groups.
    void OnFachFarbe();
    void OnFachgruppeFarbe();
    // The subjects of the current drag dropped on the grid row.
    void OnDrop(int zeile);

    [[nodiscard]] CVSFlexGridEx& Gitter() const { return *m_pGrid; }
    [[nodiscard]] CVSFlexGridEx* ArtenGitter() const { return m_pArten; }
    [[nodiscard]] std::uint32_t FachFarbe() const { return m_nFachFarbe; }
    [[nodiscard]] std::uint32_t FachgruppeFarbe() const { return m_nGruppenFarbe; }
    // Dialogs and colour choice run through these (tests answer them).
    std::function<int(QDialog&)> m_fnDialog;
    std::function<std::optional<std::uint32_t>(std::uint32_t)> m_fnFarbWahl;

private:
    [[nodiscard]] CLe* Le() const;
    void OnEnterCell(int zeile, int spalte);
    void OnMouseUp(short taste, short shift, float x, float y);
    void OnBeforeEdit(int zeile, int spalte, bool& abbrechen);
    void OnValidateEdit(int zeile, int spalte, bool& abbrechen);
    void OnAfterEdit(int zeile, int spalte);
    void OnKeyDown(short& taste, short shift);
    void OnDropped(const QMimeData* daten, int& wirkung, short taste, short shift, float x, float y);
    void SetFarbe(std::uint32_t& farbe, QPushButton& knopf, std::uint32_t neu);
    void SaveFarben() const;
    // The kinds grid (with statistics).
    void InitArtenGrid();
    void FillArtenGrid();
    void BuildArtCombo();
    [[nodiscard]] std::vector<CLbefArtZeile> ArtZeilen() const;
    void OnValidateEditArten(int zeile, int spalte, bool& abbrechen);
    void OnAfterEditArten(int zeile, int spalte);
    void OnChangeEditArten(int zeile, int spalte);
    void OnKeyDownArten(short& taste, short shift);

    bool m_bStatistik = false;
    bool m_bFuellt = false;
    CLe* m_pLe = nullptr;  // the teacher shown (not owned)
    CVSFlexGridEx* m_pGrid = nullptr;
    CVSFlexGridEx* m_pArten = nullptr;
    QPushButton* m_pFachFarbe = nullptr;
    QPushButton* m_pGruppenFarbe = nullptr;
    std::uint32_t m_nFachFarbe = 0xFFFFFF;
    std::uint32_t m_nGruppenFarbe = 0xFFFFFF;
    std::vector<CEStatEintrag> m_aArten;  // the E-Stat qualification kinds
};
