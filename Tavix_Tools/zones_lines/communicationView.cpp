#include "zones_lines/communicationView.h"

#include "platform/localization.h"
#include "zones_lines/comDialogView.h"

#include <QVBoxLayout>

namespace tavix {

CommunicationView::CommunicationView(DocumentController& document, BuildingAccessor building,
                                     const EditorPanels& panels, QWidget* parent)
    : QWidget(parent)
{
    list_ = new LineListModel(document, this);
    auto* dialogModel = new LineDialogModel(document, this);
    // The building model is taken once, when the page is made, and held for the page's life.
    BuildingObject* held = building ? building() : nullptr;
    dialog_ = new ComDialogView(dialogModel, [held] { return held; });
    frame_ = new ListEditorFrame(list_, textKey("comView.listCom"), textKey("comView.newLine"),
                                 textKey("comView.deleteLine"), dialog_, panels, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    setObjectName(QStringLiteral("communicationView"));
}

} // namespace tavix
