#pragma once
// The zone list of the zone editor: the zones of the shown case.

#include "zones_lines/listEditorModel.h"

namespace tavix {

// The zone list. A new zone gets one PSPD and one KS3 per line of the case, so that entry i of
// every zone still belongs to line i; removing a zone touches no line.
class ZoneListModel : public ListEditorModel {
    Q_OBJECT
public:
    ZoneListModel(DocumentController& document, QObject* parent = nullptr);

protected:
    int entryCount(const RiskObject& rsk) const override;
    QStringList entryNames(const RiskObject& rsk) const override;
    void addEntry(RiskObject& rsk) override;
    void removeEntry(RiskObject& rsk, int index) override;
};

} // namespace tavix
