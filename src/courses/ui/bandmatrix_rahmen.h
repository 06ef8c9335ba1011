#pragma once
// The course band matrix window (command befehl::kBandMatrixBefehl, descriptor "Kk",
// "Kurs-Band-Matrix"): the frame CChildFrameKursKopplung with its toolbar
// 4903, the matrix above the collision pane (side by side when the setting
// "Layout" of "KURSKOPPLUNG" is 1), undo of the band edits and copying the
// matrix as text.

#include <memory>
#include <optional>
#include <string_view>

#include "base/standardbefehle.h"
#include "document/ui/einzelrahmen.h"

class CBefehlsWeg;
class IMatrixRahmen;
class CKursKopplungKollView;
class CKursKopplungView;

class CChildFrameKursKopplung : public CEinzelRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameKursKopplung";
    static constexpr int kRueckgaengig = befehl::kRueckgaengig;
    static constexpr int kKopieren = befehl::kKopieren;
    static constexpr int kListeAendern = befehl::kAenderungsListe;

    CChildFrameKursKopplung(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameKursKopplung() override;

    bool OnCreateClient();
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    [[nodiscard]] bool LeisteSelbstFreigeben() const override { return false; }
    void DokumentSchliesst() override;

    [[nodiscard]] CKursKopplungView* Matrix() const { return m_pMatrix; }
    [[nodiscard]] CKursKopplungKollView* Unten() const { return m_pUnten; }
    [[nodiscard]] bool Untereinander() const { return m_bUntereinander; }
    [[nodiscard]] static CChildFrameKursKopplung* Offen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CKursKopplungView* m_pMatrix = nullptr;
    CKursKopplungKollView* m_pUnten = nullptr;
    bool m_bUntereinander = true;  // "Layout" 0
    std::unique_ptr<IMatrixRahmen> m_pLink;  // what the descriptor reaches the open frame by
};

// Registers the frame class, the opener of "Kk" and command befehl::kBandMatrixBefehl.
void KursKopplungRahmenAnmelden(CBefehlsWeg& weg);
