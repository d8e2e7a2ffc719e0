#pragma once
// The line editor: the line list of the shown case, the dialog of the selected line
// (comDialogView.h), the risk side panel and, for the variants, the case analysis.

#include "forms/dimensionPanelModel.h"
#include "zones_lines/lineListModel.h"
#include "zones_lines/listEditorFrame.h"

#include <QWidget>

namespace tavix {

class ComDialogView;
class DocumentController;

// The page of the line editor.
class CommunicationView : public QWidget {
    Q_OBJECT
public:
    CommunicationView(DocumentController& document, BuildingAccessor building, const EditorPanels& panels = {},
                      QWidget* parent = nullptr);

    LineListModel* listModel() const { return list_; }
    ListEditorFrame* frame() const { return frame_; }
    ComDialogView* dialog() const { return dialog_; }

private:
    LineListModel* list_;
    ComDialogView* dialog_;
    ListEditorFrame* frame_;
};

} // namespace tavix
