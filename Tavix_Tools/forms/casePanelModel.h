#pragma once
// The case selector's model: one segment per case of the project, labelled by its place in the list,
// bound to the document state's current case. A change of the current case while the selector is
// shown saves the zone and line selections of the case shown before, for the editors to take up
// again.

#include <QObject>
#include <QStringList>

namespace tavix {

class DocumentController;

class CasePanelModel : public QObject {
    Q_OBJECT
public:
    explicit CasePanelModel(DocumentController& document, QObject* parent = nullptr);

    QString title() const;
    QStringList labels() const;
    int currentCase() const;
    void choose(int index);

signals:
    void changed();

private:
    void docStateChanged();

    DocumentController& document_;
    int lastCase_;
};

} // namespace tavix
