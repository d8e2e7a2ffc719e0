#pragma once
// The rules of the LPS layout editor page: the class choice, the block list that restricts the
// LPS 3D view to one block, the block whose read-only properties are shown, and the element list
// of the page's LPS structure. The page binds the structure to the project's building each time
// it comes on screen (appear()).
//
// changed() follows the building, the editor state and the structure: whatever the page shows may
// then have changed.

#include "document/documentController.h"
#include "lps_editor/buildingLpsControlData.h"
#include "lps_editor/lpsStructure.h"
#include "tool_parts/lpsLevel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

namespace tavix {

class LpsEditorModel : public QObject {
    Q_OBJECT
public:
    // `selection`: the editor state to share; by default the model makes its own, which lives as
    // long as the model.
    explicit LpsEditorModel(DocumentController& document, BuildingLpsControlData* selection = nullptr,
                            QObject* parent = nullptr);
    ~LpsEditorModel() override;

    DocumentController& document() const { return document_; }
    BuildingObject& building() const { return *building_; }
    BuildingLpsControlData& selection() const { return *selection_; }
    LpsStructure& lps() const { return *lps_; }

    // The page comes on screen: the structure is bound to the building and rebuilds its elements.
    void appear();

    // The class picker: its value is the page's own; nothing else follows it.
    static QStringList classChoices();
    LpsLevel lpsClass() const { return lpsClass_; }
    int lpsClassRow() const;
    void chooseLpsClassRow(int row);

    // The block list: one row per block, its name as it is.
    QStringList blockRows() const;
    // The chosen row (the block filter), none when no row is or when it names no block.
    std::optional<int> chosenBlockRow() const;
    void chooseBlockRow(std::optional<int> row);

    // The element list: one row per element of the structure, its name as it is.
    QStringList elementRows() const;
    std::optional<int> chosenElementRow() const;
    void chooseElementRow(std::optional<int> row);

    // The block of the property panel: the selected block, the first one while none is selected;
    // none when the building has no block there.
    std::shared_ptr<BuildingBlock> propertiesBlock() const;

signals:
    void changed();

private:
    DocumentController& document_;
    QPointer<BuildingObject> building_;
    std::unique_ptr<BuildingLpsControlData> ownSelection_;
    BuildingLpsControlData* selection_;
    std::unique_ptr<LpsStructure> lps_;
    LpsLevel lpsClass_ = LpsLevel::LPS4;
};

} // namespace tavix
