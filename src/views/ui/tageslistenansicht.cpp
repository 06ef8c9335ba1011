#include "views/ui/tageslistenansicht.h"

#include <memory>

#include "report/bericht.h"
#include "report/ui/reportview.h"
#include "views/tagesliste.h"

namespace {

// A report view without a window of its own.
class CTagesListenReportView final : public ITagesListenAnsicht {
public:
    void SetTemporaer() override { m_View.SetAutoClose(1); }
    void SetBericht(std::unique_ptr<CBericht> bericht) override { m_View.SetBericht(std::move(bericht)); }
    [[nodiscard]] CBericht* GetBericht() const override { return m_View.GetBericht(); }
    void FilePrint() override { m_View.FilePrint(); }

private:
    CReportView m_View;
};

}  // namespace

int TagesListenDrucken()
{
    SetTagesListenAnsichtFabrik([] { return std::make_unique<CTagesListenReportView>(); });
    return TagesListen();
}
