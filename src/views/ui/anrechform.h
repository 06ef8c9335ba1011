#pragma once
// CAnrechForm: the pane above the grid of the reductions window: the
// listing mode (by teacher or by reduction reason) and the teacher or
// reason listed; the first element entry lists all of them. A choice goes
// to the reductions mask, which lists its rows anew; when another view
// makes a teacher or reason current, the mask's refresh sets the controls.

#include <memory>
#include <vector>

#include <QWidget>

class CElement;
class CMaskeAnr;
class QComboBox;

class CAnrechForm final : public QWidget {
    Q_OBJECT
public:
    // The pane of the mask (not owned); nothing happens once the mask is gone.
    explicit CAnrechForm(CMaskeAnr& maske, QWidget* parent = nullptr);
    ~CAnrechForm() override;
    CAnrechForm(const CAnrechForm&) = delete;
    CAnrechForm& operator=(const CAnrechForm&) = delete;

    // Entries: by teacher ('L'), by reduction reason ('E').
    [[nodiscard]] QComboBox& Modus() const { return *m_pModus; }
    [[nodiscard]] QComboBox& Elemente() const { return *m_pElemente; }
    // The controls show the mask's listing mode and filter.
    void Aktualisieren();

private:
    [[nodiscard]] CMaskeAnr* Maske() const;
    [[nodiscard]] char GewaehlterModus() const;
    void ElementeFuellen();

    CMaskeAnr* m_pMaske;
    std::weak_ptr<const int> m_pLebt;
    QComboBox* m_pModus = nullptr;
    QComboBox* m_pElemente = nullptr;
    std::vector<CElement*> m_apElemente;  // the element entries after the first
    bool m_bFuellen = false;              // the controls are being set: no apply
};
