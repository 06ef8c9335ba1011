#pragma once
// CClusterOptDlg: the cluster optimisation (4225, "$Clusteroptimierung").
// One grid row per cluster of parallel courses with its tick, the model's
// bands and the shown solution's bands as columns; the start button runs
// the search on this thread (pumping the events, so that the same button
// stops it), the solutions found are listed in the combo, and "Übernehmen"
// adds the shown solution's bands to the model.

#include <QDialog>

#include <vector>

#include "courses/kurscluster.h"

class CVSFlexGridEx;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSlider;

class CClusterOptDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4225;
    static constexpr int kGridId = 16732;
    static constexpr int kStartId = 16952;
    static constexpr int kLoesungId = 16975;
    static constexpr int kOptionIds[3] = {16953, 16958, 16967};
    static constexpr int kSliderIds[3] = {16956, 16957, 16961};
    static constexpr int kAnzeigeIds[2] = {16963, 16965};
    // The five fixed columns by key.
    static constexpr const char* kSpalten[5] = {"H", "Fa", "Anz", "Wst", "Kla"};

    explicit CClusterOptDlg(QWidget* parent = nullptr);

    // Starts a search; while one runs, asks it to stop.
    void OnStarten();
    // Line k of the combo: the k-th solution of the list.
    void OnLoesung(int zeile);
    // A click into the grid (Qt::LeftButton ticks, RightButton unticks,
    // MiddleButton toggles the selected rows when the row is selected).
    void Klick(int zeile, int spalte, Qt::MouseButton taste);
    // Space ticks, "." unticks, "-" toggles the selected rows.
    void Taste(char zeichen);
    void accept() override;
    void reject() override;

    [[nodiscard]] bool IsSuchLauf() const { return m_bSucht; }
    [[nodiscard]] CVSFlexGridEx* Grid() const { return m_pGrid; }
    [[nodiscard]] QPushButton* StartKnopf() const { return m_pStart; }
    [[nodiscard]] QPushButton* UebernehmenKnopf() const { return m_pUebernehmen; }
    [[nodiscard]] QComboBox* LoesungCombo() const { return m_pLoesung; }
    [[nodiscard]] QCheckBox* Option(int i) const { return m_apOption[i]; }
    [[nodiscard]] QSlider* Slider(int i) const { return m_apSlider[i]; }
    [[nodiscard]] CKursClusterDaten& Daten() { return m_Daten; }
    [[nodiscard]] const std::vector<CKursClusterLoesung>& Loesungen() const { return m_aLoesungen; }
    [[nodiscard]] int Spalte(int fest) const;
    // The grid again (after ticks made through the data).
    void Aktualisieren();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Zeigen(const CKursClusterLoesung& loesung);
    void Umschalten(int zeile, int art);  // 1 tick, 0 untick, -1 toggle
    void Schalten(bool an);

    CKursClusterDaten m_Daten;
    std::vector<CKursClusterLoesung> m_aLoesungen;  // newest first
    int m_nGezeigt = -1;
    int m_nGezeigteBaender = 0;
    bool m_bStop = true;
    bool m_bSucht = false;
    CVSFlexGridEx* m_pGrid;
    QPushButton* m_pStart;
    QPushButton* m_pUebernehmen;
    QComboBox* m_pLoesung;
    QCheckBox* m_apOption[3]{};
    QSlider* m_apSlider[3]{};
    QCheckBox* m_apAnzeige[2]{};
};
