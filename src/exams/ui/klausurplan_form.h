#pragma once
// The editing form of the exam planning window: date, first and last
// period (shown as labels, kept as period indexes), name and text of a
// working copy of the current exam, with OK (store), Cancel (revert) and
// "Neue Klausur", and the exam property sheet below. OK and Cancel are
// enabled exactly while the copy differs from the current exam. The form
// answers the exam list's question whether to store the copy.

#include <cstdint>
#include <functional>

#include <QWidget>

#include "exams/klausur.h"

class CDatumEdit;
class CKlausurListe;
class CKlausurPropSheet;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CKlausurplanungView : public QWidget, public IKlausurBearbeitung {
    Q_OBJECT
public:
    static constexpr std::uint32_t kHintNeu = 0x80000001;
    static constexpr std::uint32_t kHintGeaendert = 0x80000002;
    static constexpr int kSheetOben = 120;

    // The copy becomes the list's edited exam; the current exam is cleared.
    explicit CKlausurplanungView(CKlausurListe& liste, QWidget* parent = nullptr);
    ~CKlausurplanungView() override;
    // The document closes: the list goes with its school, so the form lets
    // go of it now and no longer touches it, not even when it is deleted.
    void ListeLoslassen();

    // Copy of the current exam, ranges, rights; OK and Cancel off.
    void OnInitialUpdate();
    void OnUpdate(std::uint32_t hint);
    // OK: true when stored.
    bool Speichern() override;
    // Cancel: the copy is the current exam again.
    void Verwerfen() override;
    // The copy into the controls; the list row and the sheet follow.
    void Laden();
    // The controls into the copy (the date also when the copy has none
    // while `datumGeaendert`).
    void Lesen(bool datumGeaendert);
    // The period fields into the copy (the period rows of the sheet).
    void StundenUebernehmen();
    // A period field changed: the last follows a first behind it.
    void StundeGeaendert(bool erste);
    // After every change of the copy.
    void Geaendert();

    // The list row that shows the copy; the frame's new-exam command.
    void SetZeileZeigen(std::function<void(const CKlausur&)> fn) { m_fnZeileZeigen = std::move(fn); }
    void SetNeueKlausur(std::function<void()> fn) { m_fnNeu = std::move(fn); }

    [[nodiscard]] CKlausur& Kopie() { return m_Kopie; }
    [[nodiscard]] CDatumEdit& Datum() const { return *m_pDatum; }
    [[nodiscard]] QSpinBox& Von() const { return *m_pVon; }
    [[nodiscard]] QSpinBox& Bis() const { return *m_pBis; }
    [[nodiscard]] QLineEdit& Name() const { return *m_pName; }
    [[nodiscard]] QLineEdit& Text() const { return *m_pText; }
    [[nodiscard]] QPushButton& Ok() const { return *m_pOk; }
    [[nodiscard]] QPushButton& Abbrechen() const { return *m_pAbbrechen; }
    [[nodiscard]] QPushButton& NeuKnopf() const { return *m_pNeu; }
    [[nodiscard]] CKlausurPropSheet& Sheet() const { return *m_pSheet; }

private:
    void KnoepfeAktualisieren();

    CKlausurListe& m_Liste;
    bool m_bListeWeg = false;  // the document closed: m_Liste is gone
    CKlausur m_Kopie{"", 0, 0, 0};
    std::function<void(const CKlausur&)> m_fnZeileZeigen;
    std::function<void()> m_fnNeu;
    CDatumEdit* m_pDatum = nullptr;  // owned by the widget tree
    QSpinBox* m_pVon = nullptr;
    QSpinBox* m_pBis = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pText = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pNeu = nullptr;
    CKlausurPropSheet* m_pSheet = nullptr;
    bool m_bLaedt = false;
};
