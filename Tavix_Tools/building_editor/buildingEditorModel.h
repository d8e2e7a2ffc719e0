#pragma once
// The rules of the building editor page: the block list with its selection, the block the property
// panel shows, adding a rectangular or a round block and removing the selected one, and the Ad
// switch. It computes nothing; adding and removing are edits of the building through the
// document. changed() follows what the page's list shows: the list of blocks, a block's name, and
// the editor state's selection and Ad switch.

#include "building_editor/buildingBlockControlData.h"
#include "building_model/buildingObject.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class BuildingObject;
class BuildingBlock;
class DocumentController;

class BuildingEditorModel : public QObject {
    Q_OBJECT
public:
    BuildingEditorModel(DocumentController& document, BuildingBlockControlData& state, QObject* parent = nullptr);

    DocumentController& document() const { return document_; }
    BuildingObject& building() const { return *building_; }
    BuildingBlockControlData& state() const { return *state_; }

    // The rows of the list: the blocks' names as they stand, in list order.
    std::vector<QString> rows() const;
    // Under the list, where the file's reader left blocks out: which, by their places in the
    // file's list of blocks, in the language of the repair lines that told them. Empty otherwise.
    QString leftOutNote() const;
    // The highlighted row: the selection when it names a block of the list, else none.
    std::optional<int> selectedRow() const;
    // Choosing a row (none clears the selection); an index outside the list clears it too.
    void select(std::optional<int> row);

    // The block the property panel shows: the selected one, or the first when nothing is
    // selected; none only for a building without blocks (which only a file can bring).
    std::shared_ptr<BuildingBlock> shownBlock() const;

    // New blocks, both named "New Block", appended at the end; the selection stays.
    void addRectBlock();  // 2 x 2 m, walls 2 m, corner at the plan origin, flat roof
    void addRoundBlock(); // radius 2 m, walls 2 m, centred on the plan origin, flat roof
    // The remove button: enabled while a block is selected and the building holds two or more.
    bool canRemove() const;
    // Removes the selected block; the selection moves to the preceding row (stays at 0 when the
    // first was removed). Nothing happens where canRemove() is false.
    void removeSelected();

    // The building file (.lpsb): writes the building to the path; reads the path's building into
    // this one as one edit of the building (a file that cannot be read changes nothing).
    void saveBuilding(const QString& path) const;
    void loadBuilding(const QString& path);

    bool showAd() const { return state_->showAd(); }
    void setShowAd(bool on) { state_->setShowAd(on); }

signals:
    void changed();

private:
    DocumentController& document_;
    QPointer<BuildingObject> building_;
    QPointer<BuildingBlockControlData> state_;
};

} // namespace tavix
