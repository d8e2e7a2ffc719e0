#pragma once
// The line list of the line editor: the lines of the shown case.

#include "zones_lines/listEditorModel.h"

namespace tavix {

// The line list. Adding a line gives every zone of the case one more PSPD and KS3 at the end;
// removing line i removes entry i of both lists of every zone: entry i of a zone always belongs to
// line i.
class LineListModel : public ListEditorModel {
    Q_OBJECT
public:
    LineListModel(DocumentController& document, QObject* parent = nullptr);

protected:
    int entryCount(const RiskObject& rsk) const override;
    QStringList entryNames(const RiskObject& rsk) const override;
    void addEntry(RiskObject& rsk) override;
    void removeEntry(RiskObject& rsk, int index) override;
};

} // namespace tavix
