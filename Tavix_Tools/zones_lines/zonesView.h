#pragma once
// The zone editor: the zone list of the shown case, the parameter panel of the selected zone with
// its loss tabs (zoneParamPanel.h), the risk side panel and, for the variants, the case analysis.

#include "zones_lines/listEditorFrame.h"
#include "zones_lines/zoneListModel.h"

#include <QWidget>

namespace tavix {

class DocumentController;
class ZoneParamPanel;

// The page of the zone editor.
class ZonesView : public QWidget {
    Q_OBJECT
public:
    ZonesView(DocumentController& document, const EditorPanels& panels = {}, QWidget* parent = nullptr);

    ZoneListModel* listModel() const { return list_; }
    ListEditorFrame* frame() const { return frame_; }
    ZoneParamPanel* panel() const { return panel_; }

private:
    ZoneListModel* list_;
    ZoneParamPanel* panel_;
    ListEditorFrame* frame_;
};

} // namespace tavix
