/*
 * Builds the zone editor page: a zone list model and a panel model on the document, the parameter
 * panel on that panel model, and a ListEditorFrame joining list and panel, filling the page
 * without margins.
 */
#include "zones_lines/zonesView.h"

#include "platform/localization.h"
#include "zones_lines/zoneParamPanel.h"

#include <QVBoxLayout>

namespace tavix {

ZonesView::ZonesView(DocumentController& document, const EditorPanels& panels, QWidget* parent)
    : QWidget(parent)
{
    list_ = new ZoneListModel(document, this);
    auto* panelModel = new ZonePanelModel(document, this);
    panel_ = new ZoneParamPanel(panelModel);
    frame_ = new ListEditorFrame(list_, textKey("zoneView.zoneText"), textKey("riskZone.addHelp"),
                                 textKey("riskZone.deleteHelp"), panel_, panels, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    setObjectName(QStringLiteral("zonesView"));
}

} // namespace tavix
